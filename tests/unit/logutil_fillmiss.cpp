// Missing-value filling of frost dates, monthly climate and diversions.
#include <gtest/gtest.h>

#include "input/fillmiss.h"
#include "shared/gcommon.h"

using namespace brenloc;

namespace {

TEST(Flyfillf, SeasonsFilledSeparatelyFromTheirOwnYears) {
  g5.nyrs = 3;
  tab10.nbasin = 2;
  // The last index of t32 and t28 is the season, 1 for spring and 2 for fall. The known fall
  // values average (280 + 290) / 2 = 285 and the spring ones (120 + 130) / 2 = 125.
  const float fall32[3] = {280, -999, 290};
  const float spring32[3] = {120, 130, -999};
  const float t28s2[3] = {-999, -999, -999};
  for (int y = 1; y <= 3; ++y) {
    tab7b.t32(1, y, 2) = fall32[y - 1];
    tab7b.t32(1, y, 1) = spring32[y - 1];
    tab7b.t28(1, y, 1) = 100;
    tab7b.t28(1, y, 2) = t28s2[y - 1];
    tab7b.t32(2, y, 1) = -999;
    tab7b.t32(2, y, 2) = 300;
    tab7b.t28(2, y, 1) = y == 2 ? -999.0f : -998.5f;  // -998.5 is a value here
    tab7b.t28(2, y, 2) = 0;
  }
  tab7b.t32(3, 1, 1) = -999;  // past nbasin: untouched
  flyfillf();
  EXPECT_EQ(tab7b.t32(1, 2, 2), 285.0f);
  EXPECT_EQ(tab7b.t32(1, 1, 2), 280.0f);
  EXPECT_EQ(tab7b.t32(1, 3, 1), 125.0f);  // spring from spring values only
  EXPECT_EQ(tab7b.t28(1, 2, 1), 100.0f);
  for (int y = 1; y <= 3; ++y) {
    EXPECT_EQ(tab7b.t28(1, y, 2), -999.0f);  // no known value: stays missing
    EXPECT_EQ(tab7b.t32(2, y, 1), -999.0f);
  }
  // Year 2 takes the mean of two -998.5 values, which shows that only -999 is treated as missing.
  EXPECT_EQ(tab7b.t28(2, 2, 1), -998.5f);
  EXPECT_EQ(tab7b.t32(3, 1, 1), -999.0f);
}

TEST(FlyfilltFlyfillp, MonthlyStationSeries) {
  g5.nyrs = 4;
  g3.n_sta = 1;
  for (int y = 1; y <= 4; ++y)
    for (int m = 1; m <= 12; ++m) {
      // Gives July 27 and June 26 in every year, so a value filled from the wrong month would
      // show.
      g15.tmpt(1, y, m) = 20.0f + m;
      g15.tmpr(1, y, m) = 1.0f;
    }
  for (int y = 1; y <= 4; ++y) g15.tmpt(1, y, 1) = -999;  // every January missing
  g15.tmpt(1, 3, 7) = -999;
  g15.tmpt(1, 1, 7) = 26.5f;
  g15.tmpr(1, 2, 5) = -999;
  g15.tmpr(1, 4, 5) = 0.0f;  // a station-year without a record holds 0 and counts
  g15.tmpr(1, 1, 5) = 0.1f;
  g15.tmpr(1, 3, 5) = 0.2f;
  flyfillt();
  for (int y = 1; y <= 4; ++y) EXPECT_EQ(g15.tmpt(1, y, 1), -999.0f);
  // The comparison is exact, so the sum is written in float and in year order, skipping the
  // missing year 3.
  EXPECT_EQ(g15.tmpt(1, 3, 7), (26.5f + 27.0f + 27.0f) / 3.0f);
  EXPECT_EQ(g15.tmpr(1, 2, 5), -999.0f);  // flyfillt leaves precipitation alone
  flyfillp();
  EXPECT_EQ(g15.tmpr(1, 2, 5), (0.1f + 0.2f + 0.0f) / 3.0f);
  EXPECT_EQ(g15.tmpt(1, 2, 6), 26.0f);
}

TEST(Flyfilld, MeanZeroOrNothingByOption) {
  // Option 1 fills with the mean, (100 + 200) / 2 = 150, and leaves a month without known values
  // missing. Option 2 writes 0 in both situations, and 0 and 3 change nothing.
  const struct {
    int divonfly;
    float want_y2, want_col_all_missing;
  } cases[] = {{1, 150.0f, -999.0f}, {2, 0.0f, 0.0f}, {0, -999.0f, -999.0f}, {3, -999.0f, -999.0f}};
  for (const auto& c : cases) {
    g5.nyrs = 3;
    tab10.nbasin = 1;
    fill_int.divonfly = c.divonfly;
    // flyfilld fills in place, so the whole table is rewritten for each option.
    for (int y = 1; y <= 3; ++y)
      for (int m = 1; m <= 12; ++m) gg2h.divsup(1, y, m) = 10.0f;
    gg2h.divsup(1, 1, 4) = 100.0f;
    gg2h.divsup(1, 2, 4) = -999.0f;
    gg2h.divsup(1, 3, 4) = 200.0f;
    for (int y = 1; y <= 3; ++y) gg2h.divsup(1, y, 9) = -999.0f;
    flyfilld();
    EXPECT_EQ(gg2h.divsup(1, 2, 4), c.want_y2) << c.divonfly;
    EXPECT_EQ(gg2h.divsup(1, 1, 9), c.want_col_all_missing) << c.divonfly;
    EXPECT_EQ(gg2h.divsup(1, 1, 4), 100.0f);
  }
}

}  // namespace
