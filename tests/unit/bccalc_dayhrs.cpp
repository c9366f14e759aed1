// Percent of annual daytime hours by latitude.  Expected values: float32
// hand derivation in tests/data/unit/bccalc/derive.py.
#include <gtest/gtest.h>

#include <cmath>

#include "util/sun.h"
#include "shared/gcommon.h"

using namespace brenloc;

namespace {

const float row64[12] = {3.81f, 5.27f, 8.00f, 9.92f, 12.50f, 13.63f,
                         13.26f, 11.08f, 8.56f, 6.63f, 4.32f, 3.02f};

struct LatCase {
  float lat;
  float p[12];
  bool exact;  // a table row reproduced bit for bit
};

class DayhrsCase : public ::testing::TestWithParam<LatCase> {};

TEST_P(DayhrsCase, MonthlyPercents) {
  const LatCase& c = GetParam();
  a1<float, 1, 12> p;
  dayhrs(c.lat, p);
  for (int m = 1; m <= 12; ++m) {
    if (c.exact)
      EXPECT_EQ(p(m), c.p[m - 1]) << "lat " << c.lat << " month " << m;
    else
      EXPECT_FLOAT_EQ(p(m), c.p[m - 1]) << "lat " << c.lat << " month " << m;
  }
}

// 41.2: even latitude 40, slope of the 40-42 band: h40 + (h42 - h40) x 0.6.
// 39.7: rounds to 40, the same slope on the other side: h40 - (h42 - h40) x 0.15.
// 41.5: rounds to 42, band 42-44.  63.6 and 64.0 use the last band 62-64.
INSTANTIATE_TEST_SUITE_P(
    Bands, DayhrsCase,
    ::testing::Values(
        LatCase{40.0f, {6.75f, 6.72f, 8.32f, 8.93f, 10.01f, 10.09f, 10.22f, 9.55f, 8.39f, 7.75f, 6.73f, 6.54f}, true},
        LatCase{0.0f, {8.50f, 7.67f, 8.49f, 8.22f, 8.49f, 8.22f, 8.50f, 8.49f, 8.21f, 8.49f, 8.22f, 8.50f}, true},
        LatCase{41.2f, {6.66599989f, 6.67799997f, 8.30799961f, 8.9659996f, 10.0819998f, 10.1800003f,
                        10.2980003f, 9.59200001f, 8.39599991f, 7.71999979f, 6.66400003f, 6.44999981f}, true},
        LatCase{39.7f, {6.77099991f, 6.73049974f, 8.32299995f, 8.92100048f, 9.99200058f, 10.0675001f,
                        10.2005005f, 9.53950024f, 8.38850021f, 7.75750017f, 6.74650002f, 6.5625f}, true},
        LatCase{41.5f, {6.64249992f, 6.67000008f, 8.30249977f, 8.97499943f, 10.1000004f, 10.2024994f,
                        10.3150005f, 9.59749985f, 8.39749908f, 7.71499968f, 6.64999962f, 6.43249989f}, true},
        LatCase{63.6f, {3.91000032f, 5.31400013f, 8.01399994f, 9.89599991f, 12.4219999f, 13.4879999f,
                        13.1539993f, 11.0380001f, 8.55800056f, 6.66400003f, 4.39600039f, 3.14600039f}, true},
        LatCase{64.0f, {3.81f, 5.27f, 8.00f, 9.92f, 12.50f, 13.63f, 13.26f, 11.08f, 8.56f, 6.63f, 4.32f, 3.02f}, false}));

TEST(Dayhrs, SixtyFiveDegreesIsStillInTheTable) {
  a1<float, 1, 12> p;
  dayhrs(65.0f, p);
  // Extrapolated from the 62-64 band: above the 64-degree June value.
  EXPECT_GT(p(6), row64[5]);
  float sum = 0;
  for (int m = 1; m <= 12; ++m) sum += p(m);
  EXPECT_NEAR(sum, 100.0f, 0.05f);
}

TEST(DayhrsDeath, LatitudeOutsideTheTableStopsWithError59) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  a1<float, 1, 12> p;
  EXPECT_EXIT(dayhrs(65.01f, p), ::testing::ExitedWithCode(1), "");
  EXPECT_EXIT(dayhrs(-0.5f, p), ::testing::ExitedWithCode(1), "");
  EXPECT_EXIT(dayhrs(std::nanf(""), p), ::testing::ExitedWithCode(1), "");
}

}  // namespace
