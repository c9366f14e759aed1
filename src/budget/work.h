// The Work table of one structure: every working array of the monthly water
// budget and of its year results, plus the structure's rows of the shared
// results while the budget computes it.
//
// Every table is (year row x column): rows 1..nyrs are the study years, row
// nyrs+1 the structure's all-years row, row nyrs+2 the scenario average year;
// columns 1..12 are the months, 13 the annual total, 14 the scenario annual
// total.  The year dimension is 132, so row nyrs+2 exists for a 129-year
// study.  Column 14 and row nyrs+2 are the scenario accumulators: they are
// cleared once per budget call (reset_call) and survive the per-structure
// reset (reset_structure).
//
// To accumulate X into a table A at (m,l) means A(m,l) += X, A(m,13) += X and
// A(nyrs+1,l) += X (accumulate()).
//
// The pass driver copies the structure's shared results (reqt, ettot, effppt,
// divsup, tail, wbu, wbused, estcrpt, custot) and its per-year parameters
// (t_area, ceff, fleff, speff, sfeff, gfeff, grass) into the Work table before
// the structure's years and copies the results back after them; the month
// and year computations touch nothing else.
#pragma once

#include <cstring>

#include "budget/quantity.h"
#include "base/arr.h"
#include "shared/limits.h"

namespace brenloc::budget {

inline constexpr int kYearRows = lim::max_years + 3;  // 132
inline constexpr int kCols = 14;
inline constexpr int kAnnual = 13;
inline constexpr int kScenario = 14;

using Table = a2<float, 1, kYearRows, 1, kCols>;
using YearValues = a1<float, 1, kYearRows>;
using YearFlags = a1<int, 1, kYearRows>;

#define BRENLOC_WORK_MEMBER_work(n) Table n;
#define BRENLOC_WORK_MEMBER_result(n) Table n;
#define BRENLOC_WORK_MEMBER_param(n) YearValues n;
#define BRENLOC_WORK_MEMBER_derived(n)
#define BRENLOC_WORK_MEMBER(n, kind) BRENLOC_WORK_MEMBER_##kind(n)

struct Work {
  int nyrs;  // study years of the call

  // One table per quantity of kind work or result, one value per year row
  // per quantity of kind param (see quantity.h for the list).
  BRENLOC_BUDGET_QUANTITIES(BRENLOC_WORK_MEMBER)

  // Subirrigated crop series of the structure: k = 2j-1 requirement volume,
  // k = 2j acreage of subirrigated crop j; columns 13 and row nyrs+1 as above.
  a3<float, 1, lim::grass_cats, 1, kYearRows, 1, kCols> grass;

  // Year bookkeeping of the structure.
  YearFlags iyear;       // 1 once a month of the year went through the budget
  YearFlags missyear;    // 1 when the year took the missing-year path
  a1<int, 1, kCols> imonth;  // years in which month l was computed
  int sfeffcnt, gfeffcnt;    // years with a positive sfeff, gfeff (all-years row)

  int all() const { return nyrs + 1; }       // all-years row
  int scenario() const { return nyrs + 2; }  // scenario average row

  // The table of a quantity of kind work or result; nullptr otherwise.
  Table* table(Quantity q);
  const Table* table(Quantity q) const { return const_cast<Work*>(this)->table(q); }
  // The year-row values of a quantity of kind param; nullptr otherwise.
  YearValues* values(Quantity q);
  const YearValues* values(Quantity q) const { return const_cast<Work*>(this)->values(q); }

  // Cell (m,l) of a work or result quantity; for a param quantity the value
  // of year row m (the same in every column).  A derived quantity is formed
  // by the report step and has no cell here (0 is returned).
  float cell(Quantity q, int m, int l) const {
    if (const Table* t = table(q)) return (*t)(m, l);
    if (const YearValues* v = values(q)) return (*v)(m);
    return 0.0f;
  }

  // The accumulation rule: (m,l), (m,13) and (nyrs+1,l) each receive x.
  void accumulate(Table& a, int m, int l, float x) {
    a(m, l) += x;
    a(m, kAnnual) += x;
    a(nyrs + 1, l) += x;
  }
  // Assign (m,l) and add x to (m,13) and (nyrs+1,l).
  void set_accumulate(Table& a, int m, int l, float x) {
    a(m, l) = x;
    a(m, kAnnual) += x;
    a(nyrs + 1, l) += x;
  }

  // Start of a budget call: everything 0, scenario accumulators included.
  void reset_call(int years) {
    std::memset(static_cast<void*>(this), 0, sizeof(Work));
    nyrs = years;
  }

  // Start of a structure: rows 1..nyrs+1, columns 1..13 of every table and
  // the year bookkeeping are cleared; column 14 and row nyrs+2 keep the
  // scenario sums of the structures before.
  void reset_structure();
};

#undef BRENLOC_WORK_MEMBER
#undef BRENLOC_WORK_MEMBER_work
#undef BRENLOC_WORK_MEMBER_result
#undef BRENLOC_WORK_MEMBER_param
#undef BRENLOC_WORK_MEMBER_derived

inline Table* Work::table(Quantity q) {
  switch (q) {
#define BRENLOC_WORK_TABLE_work(n) case Quantity::n: return &n;
#define BRENLOC_WORK_TABLE_result(n) case Quantity::n: return &n;
#define BRENLOC_WORK_TABLE_param(n)
#define BRENLOC_WORK_TABLE_derived(n)
#define BRENLOC_WORK_TABLE(n, kind) BRENLOC_WORK_TABLE_##kind(n)
    BRENLOC_BUDGET_QUANTITIES(BRENLOC_WORK_TABLE)
#undef BRENLOC_WORK_TABLE
#undef BRENLOC_WORK_TABLE_work
#undef BRENLOC_WORK_TABLE_result
#undef BRENLOC_WORK_TABLE_param
#undef BRENLOC_WORK_TABLE_derived
    default: return nullptr;
  }
}

inline YearValues* Work::values(Quantity q) {
  switch (q) {
#define BRENLOC_WORK_VALUES_work(n)
#define BRENLOC_WORK_VALUES_result(n)
#define BRENLOC_WORK_VALUES_param(n) case Quantity::n: return &n;
#define BRENLOC_WORK_VALUES_derived(n)
#define BRENLOC_WORK_VALUES(n, kind) BRENLOC_WORK_VALUES_##kind(n)
    BRENLOC_BUDGET_QUANTITIES(BRENLOC_WORK_VALUES)
#undef BRENLOC_WORK_VALUES
#undef BRENLOC_WORK_VALUES_work
#undef BRENLOC_WORK_VALUES_result
#undef BRENLOC_WORK_VALUES_param
#undef BRENLOC_WORK_VALUES_derived
    default: return nullptr;
  }
}

inline void Work::reset_structure() {
  for (const QuantityInfo& qi : kQuantities) {
    Table* t = table(qi.q);
    if (!t) continue;
    for (int m = 1; m <= nyrs + 1; ++m)
      for (int l = 1; l <= kAnnual; ++l) (*t)(m, l) = 0.0f;
  }
  for (const QuantityInfo& qi : kQuantities) {
    YearValues* v = values(qi.q);
    if (!v) continue;
    for (int m = 1; m <= nyrs + 1; ++m) (*v)(m) = 0.0f;
  }
  for (int k = 1; k <= lim::grass_cats; ++k)
    for (int m = 1; m <= nyrs + 1; ++m)
      for (int l = 1; l <= kAnnual; ++l) grass(k, m, l) = 0.0f;
  for (int m = 1; m <= kYearRows; ++m) iyear(m) = missyear(m) = 0;
  for (int l = 1; l <= kCols; ++l) imonth(l) = 0;
  sfeffcnt = gfeffcnt = 0;
}

}  // namespace brenloc::budget
