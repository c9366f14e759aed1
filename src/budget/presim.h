// The presimulation of the water budget: a whole budget call run only to
// obtain each structure's soil contents at the end of the study, which the
// final call then starts from (soil-moisture option 2).
//
// It is a save / run / restore: the shared records that a budget call
// changes (divsup, reqt, ettot, effppt, estcrpt and the pass flags) are
// saved, the call runs with ipresim = 1 and a silent warning registry, and
// the records are put back, so results with and without a presimulation
// differ only through the starting soil contents.  Called by the run driver
// before the final call; leaves the end contents (wsupsum.h end_soil).
#pragma once

namespace brenloc::budget {

void presimulate();

}  // namespace brenloc::budget
