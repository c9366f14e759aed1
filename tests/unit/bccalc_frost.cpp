// Growing-season dates: spring and fall threshold days from the monthly
// mean temperatures, and the season of each parcel from planting and
// harvest limits, frost dates and the maximum season length.
#include <gtest/gtest.h>

#include "cropreq/blaney.h"
#include "shared/gcommon.h"

using namespace brenloc;

namespace {

// Jan..Dec mean temperatures (F) of year index 1.
const float profile[12] = {20, 25, 35, 45, 55, 65, 72, 70, 60, 48, 35, 25};

void set_year(int y, const float* t) {
  for (int m = 1; m <= 12; ++m) tab7a.tmean(y, m) = t[m - 1];
}

class Season : public ::testing::Test {
 protected:
  void SetUp() override {
    gdata_init();  // 28-day February
    set_year(1, profile);
  }
};

struct ThresholdCase {
  bool spring;
  float threshold;
  int day;
};

class Threshold : public Season, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(Threshold, DayOfYear) {
  const ThresholdCase& c = GetParam();
  int d = 0;
  if (c.spring)
    spring(1, c.threshold, d);
  else
    fall(1, c.threshold, d);
  EXPECT_EQ(d, c.day) << (c.spring ? "spring " : "fall ") << c.threshold;
}

INSTANTIATE_TEST_SUITE_P(
    Days, Threshold,
    ::testing::Values(
        // April 45, May 55: x = trunc(5 x 30.5 / 10 + 0.5) = 15 -> April 30.
        ThresholdCase{true, 50, 120},
        // x = trunc(8 x 30.5 / 10 + 0.5) = 24 -> May 9.
        ThresholdCase{true, 53, 129},
        // February 25, March 35: x = 9 -> February 24.
        ThresholdCase{true, 28, 55},
        // Above the July mean: July 15; below every month: January 1.
        ThresholdCase{true, 80, 196}, ThresholdCase{true, 10, 1},
        // Equal to the July mean: July 15.
        ThresholdCase{true, 72, 196},
        // November 35 -> December 25: x = 9 -> November 24.
        ThresholdCase{false, 32, 328},
        // September 60 -> October 48: x = trunc(10 x 30.5 / 12 + 0.5) = 25 -> October 10.
        ThresholdCase{false, 50, 283},
        // July 72 -> August 70, interval 31 days: x = 16 -> August 1.
        ThresholdCase{false, 71, 213},
        // No month from August to December below the threshold: December 31.
        ThresholdCase{false, 20, 365}));

TEST_F(Season, MissingMonthGivesMissingDays) {
  tab7a.tmean(1, 12) = -999;
  int d = 0;
  spring(1, 50, d);
  EXPECT_EQ(d, -999);
  fall(1, 32, d);
  EXPECT_EQ(d, -999);
}

TEST_F(Season, SpringAtEqualJulyAndAugustMeansIsMidJuly) {
  const float flat[12] = {20, 25, 35, 45, 55, 65, 72, 72, 60, 48, 35, 25};
  set_year(1, flat);
  int d = 0;
  spring(1, 72, d);
  EXPECT_EQ(d, 196);
}

TEST_F(Season, FallWhenJulyIsAlreadyBelowTheThreshold) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Finite case: x = trunc(-3 x 31 / 2 + 0.5) = -46, day -31 of July.
  const float cool[12] = {20, 25, 35, 45, 55, 60, 62, 60, 55, 48, 35, 25};
  set_year(1, cool);
  int d = 0;
  EXPECT_EXIT(fall(1, 65, d), ::testing::ExitedWithCode(1), "");
  // Equal July and August means below the threshold: the same invalid day,
  // no division by zero.
  const float flat[12] = {20, 25, 35, 45, 55, 60, 60, 60, 55, 48, 35, 25};
  set_year(1, flat);
  EXPECT_EXIT(fall(1, 65, d), ::testing::ExitedWithCode(1), "");
  // A crossing thousands of days back is still an invalid day, not a
  // missing one.
  const float near[12] = {20, 25, 35, 45, 55, 60, 40, 39.99f, 35, 30, 25, 20};
  set_year(1, near);
  EXPECT_EXIT(fall(1, 65, d), ::testing::ExitedWithCode(1), "");
}

// ---- seasons of parcels

struct Crop {
  const char* name;
  int pm, pd, hm, hd;  // earliest planting, latest harvest
  int gdates;
  int tflg1, tflg2;
  float tmois1, tmois2;
};

void set_crop(int c, const Crop& k) {
  tab3.cpname(c) = k.name;
  g11.gdate1(c) = k.pm;
  g11.gdate2(c) = k.pd;
  g11.gdate3(c) = k.hm;
  g11a.gdate4(c) = k.hd;
  g11a.gdates(c) = k.gdates;
  g6a.tflg1(c) = k.tflg1;
  g6a.tflg2(c) = k.tflg2;
  g10.tmois1(c) = k.tmois1;
  g10.tmois2(c) = k.tmois2;
}

struct ParcelCase {
  const char* what;
  Crop crop;
  float t28s, t32s, t28f, t32f;  // frost days of the structure-year
  int first, last;
};

class Parcel : public Season, public ::testing::WithParamInterface<ParcelCase> {};

TEST_P(Parcel, SeasonDays) {
  const ParcelCase& c = GetParam();
  const int ib = 3, y = 1;
  set_crop(5, c.crop);
  tab10a.nparce(ib, y) = 1;
  tab10.bkey(ib, 1, y) = 5;
  tab7b.t28(ib, y, 1) = c.t28s;
  tab7b.t32(ib, y, 1) = c.t32s;
  tab7b.t28(ib, y, 2) = c.t28f;
  tab7b.t32(ib, y, 2) = c.t32f;
  frost(ib, y);
  EXPECT_EQ(tab6a.jbeg(1, y), c.first) << c.what;
  EXPECT_EQ(tab6a.jend(1, y), c.last) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Crops, Parcel,
    ::testing::Values(
        // Frost days truncated: 120.7 -> 120, 280.9 -> 280; planting April 15 (105).
        ParcelCase{"frost dates", {"CORN_GRAIN", 4, 15, 10, 31, 200, 1, 2, 0, 0},
                   120.7f, 130.2f, 300.0f, 280.9f, 120, 280},
        // Longer than 100 days: cut at its end, 120 + 99.
        ParcelCase{"cut at the end", {"CORN_GRAIN", 4, 15, 10, 31, 100, 1, 2, 0, 0},
                   120.7f, 130.2f, 300.0f, 280.9f, 120, 219},
        // Planting limit later than the frost date.
        ParcelCase{"planting limit", {"GRASS_PASTURE", 5, 10, 10, 31, 365, 2, 1, 0, 0},
                   120.7f, 100.0f, 280.0f, 260.0f, 130, 280},
        // Threshold dates: spring 50 F -> April 30, fall 32 F -> November 24;
        // harvest limit October 15 (288).
        ParcelCase{"temperature thresholds", {"ALFALFA", 4, 1, 10, 15, 365, 0, 0, 50, 32},
                   0, 0, 0, 0, 120, 288},
        // Spring wheat: March 1 (60) / frost 95 -> from 95 to July 31 (212);
        // 80 days at most: cut at its start, 212 - 79.
        ParcelCase{"spring wheat", {"WHEAT_SPRING", 3, 1, 7, 31, 80, 1, 1, 0, 0},
                   95.0f, 0, 0, 0, 133, 212},
        // Fall wheat: from its earliest planting day, to the harvest limit.
        ParcelCase{"fall wheat", {"WHEAT_FALL", 1, 1, 7, 15, 365, 1, 2, 0, 0},
                   -999.0f, 0, 0, 280.0f, 1, 196},
        // A missing frost date that the crop needs: no season.
        ParcelCase{"missing spring frost", {"CORN_GRAIN", 4, 15, 10, 31, 200, 1, 2, 0, 0},
                   -999.0f, 130.0f, 300.0f, 280.9f, -999, -999},
        ParcelCase{"missing fall frost", {"CORN_GRAIN", 4, 15, 10, 31, 200, 1, 2, 0, 0},
                   120.0f, 130.0f, 300.0f, -999.0f, -999, -999},
        // A missing spring date: the fall method is not examined at all.
        ParcelCase{"missing spring, bad fall method", {"CORN_GRAIN", 4, 15, 10, 31, 200, 1, 7, 0, 0},
                   -999.0f, 0, 0, 0, -999, -999}));

TEST_F(Season, StructureYearWithoutParcelsKeepsEarlierDays) {
  const int ib = 4;
  tab10a.nparce(ib, 1) = 0;
  tab6a.jbeg(1, 1) = 111;
  tab6a.jend(1, 1) = 222;
  frost(ib, 1);
  EXPECT_EQ(tab6a.jbeg(1, 1), 111);
  EXPECT_EQ(tab6a.jend(1, 1), 222);
}

TEST_F(Season, FrostallCoversEveryYear) {
  const int ib = 6;
  g5.nyrs = 2;
  set_year(2, profile);
  set_crop(7, {"ALFALFA", 4, 1, 10, 15, 365, 1, 1, 0, 0});
  for (int y = 1; y <= 2; ++y) {
    tab10a.nparce(ib, y) = 1;
    tab10.bkey(ib, 1, y) = 7;
    tab7b.t28(ib, y, 1) = 100.0f + y;
    tab7b.t28(ib, y, 2) = 280.0f + y;
  }
  frostall(ib);
  EXPECT_EQ(tab6a.jbeg(1, 1), 101);
  EXPECT_EQ(tab6a.jbeg(1, 2), 102);
  EXPECT_EQ(tab6a.jend(1, 1), 281);
  EXPECT_EQ(tab6a.jend(1, 2), 282);
}

struct BadMethod {
  const char* name;
  int tflg1, tflg2;
};

class FrostMethod : public Season, public ::testing::WithParamInterface<BadMethod> {};

// Errors 32 (fall wheat, fall method), 33 (spring wheat, spring method),
// 34 and 35 (other crops) all end with exit status 1.
TEST_P(FrostMethod, DateMethodOutsideZeroToTwoStops) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const BadMethod& b = GetParam();
  set_crop(8, {b.name, 4, 1, 10, 15, 365, b.tflg1, b.tflg2, 0, 0});
  tab10a.nparce(9, 1) = 1;
  tab10.bkey(9, 1, 1) = 8;
  tab7b.t28(9, 1, 1) = 100;
  tab7b.t28(9, 1, 2) = 280;
  EXPECT_EXIT(frost(9, 1), ::testing::ExitedWithCode(1), "") << b.name;
}

INSTANTIATE_TEST_SUITE_P(Errors, FrostMethod,
                         ::testing::Values(BadMethod{"WHEAT_FALL", 1, 3}, BadMethod{"WHEAT_SPRING", 5, 1},
                                           BadMethod{"ALFALFA", 3, 1}, BadMethod{"ALFALFA", 1, -1}));

}  // namespace
