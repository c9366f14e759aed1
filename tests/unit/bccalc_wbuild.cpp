// Off-season precipitation credited to soil, monthly (wintprec) and daily
// (wbu).  Expected values: float32 hand derivation in
// tests/data/unit/bccalc/derive.py.
#include <gtest/gtest.h>

#include "cropreq/blaney.h"
#include "shared/gcommon.h"

using namespace brenloc;

namespace {

constexpr float full = 4.16666651f;  // 0.5 x 1 in x 100 ac / 12

class Offseason : public ::testing::Test {
 protected:
  static constexpr int ib = 5;
  void SetUp() override {
    gdata_init();
    g5.nyrs = 2;
    g5.nyr1 = 2000;
    g7.smef = 0.5f;
    for (int y = 1; y <= 3; ++y) {
      tab10a.nparce(ib, y) = 1;
      tab11.area(ib, 1, y) = 100.0f;
      tab6a.jbeg(1, y) = 130;  // May 10
      tab6a.jend(1, y) = 288;  // October 15
      for (int m = 1; m <= 14; ++m) {
        if (m <= 12) tab5a.rntot(y, m) = 1.0f;
        g7.wintprec(ib, y, m) = 0.0f;
        g7.wbu(ib, y, m) = 0.0f;
        g12.ettot(ib, y, m) = (m >= 6 && m <= 9) ? 3.0f : 0.0f;
      }
    }
  }
  static void expect_year(int y, const float* e) {
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(g7.wintprec(ib, y, m), e[m - 1]) << "year " << y << " month " << m;
  }
};

TEST_F(Offseason, MonthlyCreditBeforePlantingAndAfterHarvest) {
  wbuildall(2, ib);
  // May 10/31 before planting, October 17/31 (the harvest day and after),
  // months with crop ET 0.
  const float y1[12] = {full, full, full, full, 1.34408593f, 0, 0, 0, 0, 2.2849462f, full, full};
  expect_year(1, y1);
  // The last study year has no after-harvest credit.
  const float y2[12] = {full, full, full, full, 1.34408593f, 0, 0, 0, 0, 0, 0, 0};
  expect_year(2, y2);
}

TEST_F(Offseason, MissingPrecipitationMarksTheMonth) {
  tab5a.rntot(1, 2) = -999.0f;   // before planting
  tab5a.rntot(1, 11) = -999.0f;  // after harvest
  tab5a.rntot(1, 7) = -999.0f;   // in season, with crop ET
  g12.ettot(ib, 1, 11) = 0.5f;   // crop ET in November: no credit, no mark
  wbuild(2, ib, 1);
  EXPECT_EQ(g7.wintprec(ib, 1, 2), -999.0f);
  EXPECT_EQ(g7.wintprec(ib, 1, 11), 0.0f);
  EXPECT_EQ(g7.wintprec(ib, 1, 7), 0.0f);
  EXPECT_EQ(g7.wintprec(ib, 1, 1), full);
}

TEST_F(Offseason, MissingSeasonDaysTakeTheDefaults) {
  tab6a.jbeg(1, 1) = -999;  // April 1
  tab6a.jend(1, 1) = -999;  // October 31
  wbuild(2, ib, 1);
  EXPECT_EQ(g7.wintprec(ib, 1, 4), 0.138888896f);
  EXPECT_EQ(g7.wintprec(ib, 1, 5), 0.0f);
  EXPECT_EQ(g7.wintprec(ib, 1, 10), 0.134408593f);
  EXPECT_EQ(g7.wintprec(ib, 1, 11), full);
}

TEST_F(Offseason, NextYearsExtraParcelTakesTheDefaultHarvestDay) {
  // Two parcels next year, one this year: the second position has no
  // harvest day this year (whatever its slot holds) and takes October 31.
  tab10a.nparce(ib, 2) = 2;
  tab11.area(ib, 2, 2) = 100.0f;
  tab6a.jend(2, 1) = 100;  // left over from another structure
  wbuild(2, ib, 1);
  EXPECT_EQ(g7.wintprec(ib, 1, 10), 2.2849462f + 0.134408593f);
  EXPECT_EQ(g7.wintprec(ib, 1, 4), full);  // nothing from the stale day
  EXPECT_EQ(g7.wintprec(ib, 1, 11), full + full);
}

TEST_F(Offseason, DailyCredit) {
  // 0.1 in every day, 120 acres: 0.5 acre-feet a day.
  for (int y = 1; y <= 2; ++y)
    for (int d = 1; d <= 366; ++d) g4.train(y, d) = 0.1f;
  tab11.area(ib, 1, 1) = 120.0f;
  tab11.area(ib, 1, 2) = 120.0f;
  tab6a.jbeg(1, 1) = 60;    // February 29 of 2000
  tab6a.jend(1, 1) = 350;   // December 15 of 2000
  tab6a.jbeg(1, 2) = -999;  // April 1 of 2001
  wbuild(1, ib, 1);
  EXPECT_EQ(g7.wbu(ib, 1, 1), 15.5f);
  EXPECT_EQ(g7.wbu(ib, 1, 2), 14.5f);  // 29 days
  EXPECT_EQ(g7.wbu(ib, 1, 3), 0.0f);
  // No earlier year: nothing is credited or marked for it, so the first
  // year's own months stay unmarked.
  EXPECT_EQ(g7.wintprec(ib, 1, 11), 0.0f);
  EXPECT_EQ(g7.wintprec(ib, 1, 12), 0.0f);
  EXPECT_EQ(g7.wintprec(ib, 1, 7), 0.0f);
  EXPECT_EQ(gg1a.month(2), 29);

  wbuild(1, ib, 2);
  // December 15 to 31 of 2000 (a 366-day year) into 2000's row.
  EXPECT_EQ(g7.wbu(ib, 1, 12), 8.5f);
  EXPECT_EQ(g7.wbu(ib, 2, 1), 15.5f);
  EXPECT_EQ(g7.wbu(ib, 2, 2), 14.0f);
  EXPECT_EQ(g7.wbu(ib, 2, 3), 15.5f);
  EXPECT_EQ(g7.wbu(ib, 2, 4), 0.5f);
  EXPECT_EQ(g7.wintprec(ib, 2, 12), 0.0f);
  EXPECT_EQ(gg1a.month(2), 28);
}

TEST_F(Offseason, DailyMissingHarvestDayAndExtraParcelTakeNovemberFirst) {
  // 0.1 in every day, 120 acres: 0.5 acre-feet a day.  Last year's harvest
  // day is missing, and this year's second parcel has no parcel of last
  // year at its position (its slot holds another structure's day 100).
  for (int y = 1; y <= 2; ++y)
    for (int d = 1; d <= 366; ++d) g4.train(y, d) = 0.1f;
  tab11.area(ib, 1, 2) = 120.0f;
  tab10a.nparce(ib, 2) = 2;
  tab11.area(ib, 2, 2) = 120.0f;
  tab10.bkey(ib, 2, 2) = 1;
  tab6a.jend(1, 1) = -999;
  tab6a.jend(2, 1) = 100;
  tab6a.jbeg(2, 2) = 130;
  wbuild(1, ib, 2);
  // November 1 of 2000 (day 306 of the leap year) to December 31, twice.
  EXPECT_EQ(g7.wbu(ib, 1, 10), 0.0f);
  EXPECT_EQ(g7.wbu(ib, 1, 11), 30.0f);
  EXPECT_EQ(g7.wbu(ib, 1, 12), 31.0f);
  EXPECT_EQ(g7.wbu(ib, 1, 4), 0.0f);  // nothing from the stale day
}

TEST_F(Offseason, DailyMissingPrecipitation) {
  for (int y = 1; y <= 2; ++y)
    for (int d = 1; d <= 366; ++d) g4.train(y, d) = 0.1f;
  g4.train(2, 20) = -999.0f;   // January 20 of 2001, before planting
  g4.train(1, 300) = -999.0f;  // October 26 of 2000, after harvest of 2000
  tab6a.jend(1, 1) = 290;
  wbuild(1, ib, 2);
  EXPECT_EQ(g7.wintprec(ib, 2, 1), -999.0f);
  // The missing day after the 2000 harvest marks 2000's October, the row
  // its credit belongs to, not 2001's.
  EXPECT_EQ(g7.wintprec(ib, 1, 10), -999.0f);
  EXPECT_EQ(g7.wintprec(ib, 2, 10), 0.0f);
  EXPECT_EQ(g7.wintprec(ib, 2, 2), 0.0f);
}

TEST_F(Offseason, DailyCreditFoldedIntoTheBudgetsCredit) {
  // The credit kept in wbu becomes the budget's wintprec: kept where the
  // month has no crop ET and no missing day, 0 with crop ET (even when
  // marked), -999 where a day is missing.
  for (int y = 1; y <= 2; ++y)
    for (int d = 1; d <= 366; ++d) g4.train(y, d) = 0.1f;
  tab11.area(ib, 1, 1) = tab11.area(ib, 1, 2) = 120.0f;
  tab6a.jbeg(1, 1) = 91;  // April 1 2000
  tab6a.jend(1, 1) = 300;
  g4.train(1, 310) = -999.0f;  // November 5 2000
  g4.train(2, 10) = -999.0f;   // January 10 2001
  wbuild(1, ib, 1);
  wbuild(1, ib, 2);
  g12.ettot(ib, 1, 1) = 5.0f;  // crop ET in January 2000
  wbuild_fold(ib);
  EXPECT_EQ(g7.wintprec(ib, 1, 1), 0.0f);
  EXPECT_EQ(g7.wintprec(ib, 1, 2), 14.5f);
  EXPECT_EQ(g7.wintprec(ib, 1, 11), -999.0f);
  EXPECT_EQ(g7.wintprec(ib, 1, 12), 15.5f);  // the first year's credit after its harvest is kept
  EXPECT_EQ(g7.wintprec(ib, 2, 1), -999.0f);
  EXPECT_EQ(g7.wintprec(ib, 2, 2), 14.0f);
}

}  // namespace
