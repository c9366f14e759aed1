// Requirement computation of the daily ET methods.
#pragma once

namespace brenloc {

// Daily-method run: every study year, structure and parcel, day by day
// through the parcel's season; leaves reqt, deplet, effppt, ettot, scapatot
// and wbu, writes the ".opm"/".omh" report and, for the two Penman-Monteith
// methods, the ".BD1" results.
void proto();

// Pieces of the run, for one structure i and year index y:
// the whole structure-year (weather, seasons, off-season credit, parcels,
// acre-feet);
void protost(int i, int y);
// the structure's weighted weather (tmean, train, rntot);
void protosy(int i, int y);
// parcel p day by day into the structure's acre-inch sums; false when the
// structure-year has missing climate (then marked -999 and reported).
bool protopc(int i, int p, int y);

}  // namespace brenloc
