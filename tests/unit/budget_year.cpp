// Year and structure results of the water budget: the all-years cells of a
// month are means over the years in which the month was computed, for the
// soil contents and the carry-over as for every flow, and a missing value of
// a subirrigated crop series leaves its all-years cell missing.
#include <gtest/gtest.h>

#include <memory>

#include "budget/balance.h"
#include "budget/structure.h"
#include "budget_support.h"

using namespace budget_test;

namespace {

// Two years of a second-pass structure: the first computed, the second
// missing and not estimated.  20 acre-feet sit in a soil of 40 all along,
// with January's off-season credit of 5 carried unused (no requirement, no
// diversion).  The missing year repeats both every month; the all-years
// month cells are the first year's values (one computed year), not their
// double, while the annual all-years cell of the contents stays the sum of
// every month of the study (24 x 20), which the reports divide by the
// years and the months.  July brings 10 acre-feet of tailwater and a
// subirrigated crop needing 10 in both years: their July averages are 10
// too.
TEST(BudgetYear, MissingYearStaysOutOfTheMonthAverages) {
  auto w = std::make_unique<Work>();
  w->reset_call(2);
  w->reset_structure();
  MonthIn in = base_month();
  in.itime = 2;
  in.missflg1 = 1;
  in.scapatot = 40;
  in.reqt = 0;
  MonthState st = soil(40, 20);
  for (int m = 1; m <= 2; ++m) {
    in.missflag = m == 2 ? 1 : 0;
    in.divsup = m == 2 ? -999.0f : 0.0f;
    for (int l = 1; l <= 12; ++l) {
      in.wintprec = m == 1 && l == 1 ? 5.0f : 0.0f;
      in.tail = l == 7 ? 10.0f : 0.0f;
      w->reqt(m, l) = m == 2 ? -999.0f : in.reqt;
      w->divsup(m, l) = in.divsup;
      w->tail(m, l) = in.tail;
      w->grass(1, m, l) = l == 7 ? 10.0f : 0.0f;
      const MonthState before = st;
      const MonthOut o = month(in, st);
      EXPECT_FALSE(check_month(in, before, st, o).has_value());
      store_month(*w, m, l, o);
    }
    end_year(*w, m);
  }
  end_structure(*w, 1, 1);
  EXPECT_EQ(w->imonth(7), 1);
  EXPECT_FLOAT_EQ(w->tail(3, 7), 10.0f);
  EXPECT_FLOAT_EQ(w->tail(3, kAnnual), 10.0f);
  EXPECT_FLOAT_EQ(w->grass(1, 3, 7), 10.0f);
  for (int l = 1; l <= 12; ++l) {
    EXPECT_FLOAT_EQ(w->soiltott(3, l), 20.0f) << l;
    EXPECT_FLOAT_EQ(w->soiltotts(3, l), 20.0f) << l;
    EXPECT_FLOAT_EQ(w->wbu(3, l), 5.0f) << l;
  }
  EXPECT_FLOAT_EQ(w->soiltott(2, 7), 20.0f);  // the missing year's own row repeats
  EXPECT_FLOAT_EQ(w->soiltott(3, kAnnual), 480.0f);
  EXPECT_FALSE(check_structure(*w).has_value());
}

// Subirrigated crop 1 of three computed years: July's requirement is missing
// (-999) in the second year.  July's all-years cell is missing; August's is
// the mean of its three years; the second year's annual cell sums the
// months it has.
TEST(BudgetYear, MissingSubirrigatedValueLeavesItsAllYearsCellMissing) {
  auto w = std::make_unique<Work>();
  w->reset_call(3);
  w->reset_structure();
  for (int l = 1; l <= 12; ++l) w->imonth(l) = 3;
  const float july[3] = {10, -999, 20}, august[3] = {10, 20, 30};
  for (int m = 1; m <= 3; ++m) {
    w->grass(1, m, 7) = july[m - 1];
    w->grass(1, m, 8) = august[m - 1];
    w->grass(2, m, 7) = w->grass(2, m, 8) = 5;
  }
  end_structure(*w, 1, 1);
  EXPECT_EQ(w->grass(1, 4, 7), -999.0f);
  EXPECT_FLOAT_EQ(w->grass(1, 4, 8), 20.0f);
  EXPECT_FLOAT_EQ(w->grass(2, 4, 7), 5.0f);
  EXPECT_FLOAT_EQ(w->grass(1, 2, kAnnual), 20.0f);
  EXPECT_FLOAT_EQ(w->grass(1, 1, kAnnual), 20.0f);
}

}  // namespace
