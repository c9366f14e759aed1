// Water-year and calendar-year placement of monthly lines (see wateryear.h).
#include "supply/wateryear.h"

#include "shared/gcommon.h"

namespace brenloc {

YearType year_type(const fstr<3>& ytype) {
  return ytype == "WYR" ? YearType::water : YearType::calendar;
}

void header_study_years(YearType t, int& first, int& last) {
  if (t == YearType::water) {
    // Both bounds are changed in place, so a second call on the same pair would narrow the span
    // again.
    first = first + 1;
    last = last - 1;
  }
}

int last_line_year(YearType t) { return t == YearType::water ? g5.nyr2 + 1 : g5.nyr2; }

int line_row(YearType t, int year) {
  const int last = last_line_year(t);
  // For a study of 1950 to 1980, line year 1981 gives row 32 in water years but 0 in calendar
  // years.
  if (year < g5.nyr1 || year > last) return 0;
  return year - g5.nyr1 + 1;
}

bool place_water_year(YearType t, int year, int p, int& y, int& l) {
  int cy = year, cm = p;
  if (t == YearType::water) {
    if (p <= 3) {
      cy = year - 1;
      cm = p + 9;
    } else {
      cm = p - 3;
    }
  }
  // Tests the shifted year, not the line's: water year nyr2 + 1 passes for positions 1-3 and fails
  // from position 4 on.
  if (cy < g5.nyr1 || cy > g5.nyr2) return false;
  y = cy - g5.nyr1 + 1;
  l = cm;
  return true;
}

}  // namespace brenloc
