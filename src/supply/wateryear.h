// Placement of the twelve values of a monthly time-series line into the
// calendar months of the study, for every monthly file with a year type in
// its header (historic diversions ".ddh", pumping capacities ".pvh", drain
// and tailwater ".dra", replacement requirements ".rcr"/".pcr").
//
// A line of calendar year Y (type anything but "WYR") holds January to
// December of Y.  A line of water year Y (type "WYR", October to September)
// holds October, November and December of Y-1 in positions 1-3 and January
// to September of Y in positions 4-12.  A study of nyr1..nyr2 therefore
// needs the calendar lines nyr1..nyr2, or the water-year lines nyr1..nyr2+1:
// the first study year's January-September come from water year nyr1 and
// the last study year's October-December from water year nyr2+1.  Every
// value of a line that falls inside the study is placed exactly once;
// values of months outside the study are dropped.
//
// Reads nyr1, nyr2, nyrs (g5); leaves nothing.
#pragma once

#include "base/arr.h"

namespace brenloc {

enum class YearType { calendar, water };

// Year type of a header's year-type field: "WYR" is water years, anything
// else calendar years.
YearType year_type(const fstr<3>& ytype);

// Header years as calendar study years covered: water years lose one year
// at each end (first + 1, last - 1), calendar years stay.
void header_study_years(YearType t, int& first, int& last);

// Row of a line of year `year` in a line-indexed table: 1 for the line of
// nyr1; 0 when the line holds no month of the study.  Calendar rows run
// 1..nyrs, water-year rows 1..nyrs + 1 (the row after the last study year
// is the line of water year nyr2 + 1).
int line_row(YearType t, int year);

// Calendar month of position p (1..12) of the line of year `year`: the study
// year index y (1..nyrs) and month l (1..12).  False when that month lies
// outside the study (y and l are then left alone).
bool place_water_year(YearType t, int year, int p, int& y, int& l);

// Last calendar or water year of a line that holds values of the study
// period: nyr2, or nyr2 + 1 in water-year form.
int last_line_year(YearType t);

}  // namespace brenloc
