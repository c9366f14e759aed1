// Placement of a line of a monthly time-series file into the study's year
// rows.  A monthly file with a year type holds one line of twelve values per
// structure and year: in calendar-year form ("CYR") January to December of
// the line's year; in water-year form ("WYR", October to September) the line
// of water year Y holds October, November and December of calendar year
// Y-1 in its positions 1-3 and January to September of Y in positions 4-12.
//
// So the study's first water-year line gives January-September of the
// first study year (its October-December lie before the study), and the
// line of water year nyr2+1 gives October-December of the last study year.
// Every value the file holds for the study period lands in exactly one
// study month; nothing is shifted to another month or turned into a zero.
//
// Used by the readers of the pumping, drain and tailwater, and replacement
// requirement files; reads and leaves no records.
#pragma once

namespace brenloc {

// Calls put(p, yy, l) for each position p = 1..12 of the line of year index
// y (calendar or water year nyr1 + y - 1) whose month lies in the study:
// yy is the year index (1..nyrs) and l the month (1 = January) of the value
// at position p.  water_years chooses the form.  y may be 1..nyrs, and
// nyrs + 1 for a water-year line (it gives only October-December of the
// last year).
template <class Put>
void place_water_year(bool water_years, int y, int nyrs, Put&& put) {
  for (int p = 1; p <= 12; ++p) {
    int yy = y, l = p;
    if (water_years) {
      if (p <= 3) {
        yy = y - 1;  // October-December of the year before
        l = p + 9;
      } else {
        l = p - 3;
      }
    }
    if (yy >= 1 && yy <= nyrs) put(p, yy, l);
  }
}

// Last calendar or water year of a line that holds values of the study
// period: nyr2, or nyr2 + 1 in water-year form.
inline int last_line_year(bool water_years, int nyr2) { return water_years ? nyr2 + 1 : nyr2; }

}  // namespace brenloc
