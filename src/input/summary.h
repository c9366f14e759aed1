// Input summary report (base name + ".sum"): options, crop acreages, crop
// characteristics, the monthly station climate with the structure weights,
// and, from the daily and water-supply writers, the daily climate and the
// historic diversions.
#pragma once

#include "textio/textio.h"

namespace brenloc {

// The open ".sum" report; nullptr before `summary` has opened it.  It stays
// open for the later writers and is closed when the run ends.
inline tio::OutFile* sumfile = nullptr;

// Writes the summary up to the crop tables and, for the Blaney-Criddle
// method, loads the monthly station climate (g15 tmpt/tmpr) and writes the
// station climate tables and the weight matrix.
void summary();

// Loads one monthly climate file into `tmpt` (which = 1) or `tmpr`
// (which = 2) for the study years; part of `summary`.
void sumload(const std::string& fname, int which);

}  // namespace brenloc
