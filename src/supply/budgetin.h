// Structure inputs of the water budget, read at the opening of every budget
// call (the presimulation call and the final call alike), in this order:
//
//   read_ipy();    // irrigation practice *.ipy (always)
//   read_pvh();    // wells *.pvh (when one is named)
//   read_dra();    // drain and tailwater supply *.dra (when idrain >= 1)
//   ...            // the budget's own resets and output files
//   read_gtemp();  // subirrigated crops from "gtemp" (when iflood > 0)
//
// Each reader first clears every record it fills (structure rows
// 1..nbasin+1, every year row), so a second call starts from nothing the
// first one left, and each is called whether or not its file applies: it
// then leaves its records cleared.  The warnings of these readers are
// recorded only when the call is not a presimulation (ipresim != 1).  The
// readers' stops write their message to the error stream and the log and
// end the run with exit status 1; a malformed field stops the run naming
// the file, line and item (exit status 2), as does a file that ends before
// its header.
//
// Expected to be set: nbasin and bas_id (structures), nyr1, nyr2, nyrs,
// isuply, flag1, iflood, idrain, ipresim, t_area (crop acreage of every
// structure-year), the file names ipyfile, pvhfile, drafile.  Not done here
// (the budget's own opening): def_irr_frac, custot, wbu, wbused and the
// working arrays.
#pragma once

namespace brenloc {

// Irrigation practice file ipyfile, one line "(i4,1x,a12,3f6.0,4f8.0,f12.0,i4)"
// per structure and calendar year: conveyance, flood and sprinkler
// efficiency (fractions, or percent when above 1), the acreages of the four
// land categories (surface water only flood / sprinkler, surface and ground
// water flood / sprinkler), the pumping capacity (acre-feet per month of
// 30.4 days) and the ground-water mode (option 4 only).  Lines of years
// outside the study and of unknown structures are passed over.
// Leaves, per structure i and year index m: subbasin.ceff, g13 fleff, speff
// (fractions), swflac, swspac, swgwflac, swgwspac (acres, scaled to the crop
// acreage t_area), gper, sper, sfeff, gfeff, gmode (1..3; 2 unless
// isuply = 4), iflag = 1, and mprate(i,m,1..12) = capacity / 30.4 x days of
// the month (February 28 days in a monthly-method run, the year's own
// length with a daily method).  Warnings 41-44, 48, 49, 51-55.  Stops: no
// file, period not covered, an efficiency below 0.001, negative or above 1
// (after the percent conversion), a structure-year without a line.
void read_ipy();

// Well file pvhfile (skipped when the name is blank), a monthly structure
// file "(i4,1x,a12,12f8.0)" in calendar or water years: each value given
// (not below -998) replaces mprate(i,m,l) and sets iflag2(i,m,l) = 1, the
// month's volume then being pumped in full.  Months the file does not give
// keep the irrigation-practice capacity with iflag2 0.  Stops: a named file
// that cannot be opened, period not covered, a negative volume that is not
// a missing mark (malformed, exit status 2).
void read_pvh();

// Drain and tailwater file drafile (when idrain >= 1 and the name is not
// blank), same layout: each value given is added to tail(i,m,l), negative
// values taken as 0 unless idrain = 2; itail(i) = 1 for a listed structure;
// an unknown structure id raises warning 56.  Stops as read_pvh.
void read_dra();

// File "gtemp" of the Blaney-Criddle run (when iflood > 0): for each
// structure, year, subirrigated crop and month one line "(i5,20f8.2)" with
// the crop number c, its requirement R and acreage A:
// grass(i,m,l,2c-1) = R, grass(i,m,l,2c) = A.  A crop number outside
// 1..iflood is refused as malformed.  The file is deleted afterwards unless
// the call is a presimulation.  Clears (and fills) the series 1..2 x iflood
// only: no other series ever holds a value.
void read_gtemp();

}  // namespace brenloc
