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

// Pieces of the station climate tables, shared with the daily climate
// section: an empty 121-column line; the quoted month column heading; a year
// row and a "Mean" row of 13 values (12 months and the year); the matrix of
// structure weights (each structure, then its stations with a positive
// temperature or precipitation weight) under its heading (two quote items).
void sum_blank(tio::OutFile& f);
void sum_colheads(tio::OutFile& f);
void sum_yearrow(tio::OutFile& f, int year, const float* row);
void sum_meanrow(tio::OutFile& f, const float* mean);
void sum_weights(tio::OutFile& f, const tio::Layout& heading);

// Loads one monthly climate file into `tmpt` (which = 1) or `tmpr`
// (which = 2) for the study years; part of `summary`.
void sumload(const std::string& fname, int which);

}  // namespace brenloc
