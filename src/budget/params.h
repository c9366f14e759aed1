// Irrigation parameters of a structure over the study years.
//
// The all-years row of the conveyance efficiency `ceff` and of the maximum
// surface- and ground-water application efficiencies `sfeff`, `gfeff` holds
// their sums over the years (structure.cpp: every year for ceff, the years in
// which the efficiency is positive for sfeff and gfeff, counted in
// `sfeffcnt`, `gfeffcnt`).  A report or a fallback that shows "the average
// efficiency" divides the sum by its count here, so ten years of 0.8 are
// 0.80 and not 8.00.  A count of 0 gives 0.
//
// Reads the Work table only.
#pragma once

#include "budget/work.h"

namespace brenloc::budget {

// Mean over the years of ceff, sfeff or gfeff (any other parameter: its
// all-years cell as it stands).
inline float all_years_mean(const Work& w, Quantity q) {
  const float sum = w.cell(q, w.all(), 1);
  int n;
  switch (q) {
    case Quantity::ceff: n = w.nyrs; break;
    case Quantity::sfeff: n = w.sfeffcnt; break;
    case Quantity::gfeff: n = w.gfeffcnt; break;
    default: return sum;
  }
  return n > 0 ? sum / float(n) : 0.0f;
}

}  // namespace brenloc::budget
