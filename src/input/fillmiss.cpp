// Missing-value filling: a value equal to -999 is replaced by the mean of
// the known values of the same row and column (season or month) over the
// study years 1..nyrs; a row and column without any known value stays -999.
// Reads nyrs (g5), nbasin (tab10), n_sta (g3), divonfly (fill_int); fills in
// place t28, t32 (tab7b), tmpt, tmpr (g15), divsup (gg2h).
#include "input/fillmiss.h"

#include "shared/gcommon.h"
#include "util/missing.h"

namespace brenloc {

namespace {

// Fills series(row, year, col) for rows 1..nrows and columns 1..ncols.
template <class Series>
void fill_by_mean(Series& series, int nrows, int ncols) {
  const int nyrs = g5.nyrs;
  for (int r = 1; r <= nrows; ++r) {
    for (int c = 1; c <= ncols; ++c) {
      int n = 0;
      float sum = 0.0f;
      for (int y = 1; y <= nyrs; ++y) {
        const float v = series(r, y, c);
        if (!is_missing_exact(v)) {
          sum += v;
          ++n;
        }
      }
      if (n == 0) continue;
      const float mean = sum / float(n);
      for (int y = 1; y <= nyrs; ++y)
        if (is_missing_exact(series(r, y, c))) series(r, y, c) = mean;
    }
  }
}

}  // namespace

void flyfillf() {
  fill_by_mean(tab7b.t28, tab10.nbasin, 2);
  fill_by_mean(tab7b.t32, tab10.nbasin, 2);
}

void flyfillt() { fill_by_mean(g15.tmpt, g3.n_sta, 12); }

void flyfillp() { fill_by_mean(g15.tmpr, g3.n_sta, 12); }

void flyfilld() {
  if (fill_int.divonfly == 1) {
    fill_by_mean(gg2h.divsup, tab10.nbasin, 12);
  } else if (fill_int.divonfly == 2) {
    for (int i = 1; i <= tab10.nbasin; ++i)
      for (int y = 1; y <= g5.nyrs; ++y)
        for (int m = 1; m <= 12; ++m)
          if (is_missing_exact(gg2h.divsup(i, y, m))) gg2h.divsup(i, y, m) = 0.0f;
  }
}

}  // namespace brenloc
