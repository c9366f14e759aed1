// Monthly Blaney-Criddle run: crop ET, effective precipitation and
// irrigation water requirement of every structure, year and month.
#pragma once

namespace brenloc {

// The whole run: ".obc" report, "season.csv" lines, "gtemp" when subirrigated
// crops are named, ".BD1" when no water budget follows.
void mainxc();
// All years and parcels of structure ib.
void calpcrop(int ib);
// Elevation factor of Blaney-Criddle variant v at elevation elev (feet) in
// month m.
float elevfac(int v, float elev, int m);

}  // namespace brenloc
