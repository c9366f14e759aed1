// Daily detail report of the daily ET methods: base name + ".opm"
// (Penman-Monteith and ASCE methods) or ".omh" (Modified Hargreaves).
#pragma once

#include "cropreq/blaney.h"
#include "textio/textio.h"

namespace brenloc {

// The open detail report; nullptr outside the daily-method run.
inline tio::OutFile* opmfile = nullptr;

// Creates the report for the run's ET method and writes its banner.
void fopen_report();
// The two lines written instead of a parcel's days when the structure-year
// has missing climate data.
void fmissing(int ib, int iy);
// Day line of day doy of parcel ip of structure ib in year index iy, with the
// header block, month total and season total lines that fall on that day;
// re holds the parcel's month-end effective precipitation (inches).
void foutput(int ip, int doy, int ib, int iy, const ptab& re);

}  // namespace brenloc
