// Station efficiency files for the river model: base name + ".def" (the
// diversion efficiency of every structure) and, with ground water (water
// supply option 4), base name + ".wef" (the well efficiency).  Each holds a
// fixed 16-line comment header and one row per structure with the twelve
// monthly efficiencies in percent, January first, averaged over the study:
//
//   columns   1-5    blanks
//             6-17   structure id (12 characters)
//            18-113  12 x F8.0, the efficiencies in percent
//           114-126  blanks
//
// The diversion efficiency of a month is the structure's all-years system
// efficiency of that month; below 0.5 percent (no year of the month had a
// positive efficiency) it is the structure's average conveyance efficiency
// times its average maximum application efficiency.  The well efficiency is
// the all-years ground-water application efficiency of the month; below
// 0.005 it is the structure's average maximum ground-water application
// efficiency.  Under the water-rights option (2) the diversion file holds
// the header alone and no well file is written.
//
// Reads the structure's Work table and bas_id; leaves the files.  Called by
// the final budget call: open at its start when ddcsw > 0, the rows of each
// structure after the monthly-average rows of its report block (in pass
// order), close at the end of the call.
#pragma once

#include <array>

#include "budget/work.h"

namespace brenloc::budget {

// The twelve monthly efficiencies (fractions) of a structure.
struct StationEfficiencies {
  std::array<float, 12> diversion;  // ".def"
  std::array<float, 12> well;       // ".wef" (option 4)
};
StationEfficiencies station_efficiencies(const Work& w);

// Creates base name + ".def" and, under option 4, ".wef" (replacing earlier
// files; a file that cannot be created stops the run) and writes their
// headers, when ddcsw > 0.
void stneff_open(int ddcsw, int isuply);
// The rows of structure i into the open files (none under option 2).
void stneff_rows(const Work& w, int i);
// Closes the open files.
void stneff_close();

}  // namespace brenloc::budget
