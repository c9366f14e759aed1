// Daily effective precipitation: the daily maximum, the fraction and the
// SCS curve-number rules with their antecedent moisture classes, and the
// monthly rules applied at a month's end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <string>

#include "cropreq/dailyrain.h"
#include "shared/gcommon.h"
#include "shared/pmcommon.h"
#include "shared/xccommon.h"

using namespace brenloc;

namespace {

void clear_days() {
  for (int d = 1; d <= 366; ++d) {
    blck8.rnfall(d) = 0.0f;
    blck11.et(d) = 0.0f;
  }
}

// Curve numbers 60, 75, 90: S = 6.6667, 3.3333, 1.1111 inches.
float scs(float p, float cn) {
  double s = 1000.0 / cn - 10.0;
  double x = p - 0.2 * s;
  return x <= 0.0 ? p : float(p - x * x / (p + 0.8 * s));
}

TEST(DailyRain, DailyMaximumAndFraction) {
  clear_days();
  struct Row {
    int code;
    float cn1, p, eff;
  } rows[] = {
      {3, 0.5f, 1.2f, 0.5f}, {3, 0.5f, 0.3f, 0.3f}, {3, 0.5f, 0.5f, 0.5f}, {3, 0.5f, 0.0f, 0.0f},
      {4, 0.8f, 0.5f, 0.4f}, {4, 0.8f, 0.0f, 0.0f}, {0, 0.8f, 1.0f, 0.0f}, {1, 0.8f, 1.0f, 0.0f},
      {2, 0.8f, 1.0f, 0.0f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "code " << r.code << " P " << r.p);
    g5.rn_xco = r.code;
    blck8.cn(1) = r.cn1;
    blck8.rnfall(100) = r.p;
    float eff = -1.0f;
    rain(100, eff);
    EXPECT_FLOAT_EQ(eff, r.eff);
  }
}

TEST(DailyRain, CurveNumberClasses) {
  g5.rn_xco = 5;
  blck8.cn(1) = 60.0f;
  blck8.cn(2) = 75.0f;
  blck8.cn(3) = 90.0f;
  struct Row {
    const char* what;
    int doy;
    float before[5];  // precipitation of doy-5 .. doy-1
    float six;        // precipitation of doy-6
    int et_day;       // a day (offset back from doy) with crop ET, or -1
    float cn;         // curve number that applies
  } rows[] = {
      {"dry, class I", 100, {0.2f, 0.3f, 0.0f, 0.4f, 0.3f}, 0.0f, -1, 60.0f},
      {"just below 1.4, class I", 100, {0.0f, 0.0f, 0.0f, 0.0f, 1.39f}, 0.0f, -1, 60.0f},
      {"class II from 1.4", 100, {0.0f, 0.0f, 0.0f, 0.0f, 1.4f}, 0.0f, -1, 75.0f},
      {"class II spread over the days", 100, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f}, 0.0f, -1, 75.0f},
      {"just below 2.1, class II", 100, {0.0f, 0.0f, 0.0f, 0.0f, 2.09f}, 0.0f, -1, 75.0f},
      {"class III from 2.1", 100, {2.1f, 0.0f, 0.0f, 0.0f, 0.0f}, 0.0f, -1, 90.0f},
      {"rain six days before does not count", 100, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 3.0f, -1, 60.0f},
      {"crop ET today forces class III", 100, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 0.0f, 0, 90.0f},
      {"crop ET four days before forces class III", 100, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 0.0f, 4, 90.0f},
      {"crop ET five days before does not", 100, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 0.0f, 5, 60.0f},
      {"day 1 is class I", 1, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 0.0f, -1, 60.0f},
      {"day 1 with crop ET", 1, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 0.0f, 0, 90.0f},
      {"day 3 counts days 1 and 2", 3, {0.0f, 0.0f, 0.0f, 1.0f, 1.2f}, 0.0f, -1, 90.0f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    clear_days();
    for (int k = 0; k < 5; ++k) {
      const int d = r.doy - 5 + k;
      if (d >= 1) blck8.rnfall(d) = r.before[k];
    }
    if (r.doy > 6) blck8.rnfall(r.doy - 6) = r.six;
    if (r.et_day >= 0) blck11.et(r.doy - r.et_day) = 0.2f;
    for (float p : {2.0f, 0.2f}) {
      blck8.rnfall(r.doy) = p;
      float eff = -1.0f;
      rain(r.doy, eff);
      EXPECT_NEAR(eff, scs(p, r.cn), 2e-6f) << "P " << p;
    }
  }
  // Hand values for P = 2 inches: class I 1.93939, II 1.61905, III 0.90598.
  EXPECT_NEAR(scs(2.0f, 60.0f), 1.93939f, 1e-5f);
  EXPECT_NEAR(scs(2.0f, 75.0f), 1.61905f, 1e-5f);
  EXPECT_NEAR(scs(2.0f, 90.0f), 0.90598f, 1e-5f);
  // Below the initial abstraction everything is effective.
  EXPECT_EQ(scs(0.2f, 60.0f), 0.2f);
}

TEST(DailyRain, UnknownCodeStopsWithError99) {
  g5.rn_xco = 6;
  EXPECT_EXIT(
      {
        dup2(2, 1);
        float eff;
        rain(10, eff);
      },
      ::testing::ExitedWithCode(1), "Error +99 +->  Type of error not identified.");
}

TEST(DailyRain, MonthEndUsesTheMonthlyRule) {
  // USBR, 2.5 inches in May: 2.26 for the whole month; a season starting
  // May 21 gets 11/31 of it, and its table of monthly crop ET stays.
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) gg1a.month(m) = days[m - 1];
  g5.rn_xco = 2;
  xxx01.nyr = 3;
  tab5a.rntot(3, 5) = 2.5f;
  static ptab cu, re;
  cu(2, 5) = 3.0f;
  int nendda = 15;
  dxcrain(cu, re, 2, 11, 5, 21, 9, nendda, 2.0f, 5);
  EXPECT_FLOAT_EQ(re(2, 5), 2.26f * 11.0f / 31.0f);
  EXPECT_EQ(cu(2, 5), 3.0f);
  EXPECT_EQ(nendda, 15);
  g5.rn_xco = 1;
  dxcrain(cu, re, 2, 11, 5, 21, 9, nendda, 0.0f, 5);
  // TR-21 with the full-month equivalent of 3 inches over 11 days.
  const float c = 31.0f * 3.0f / 11.0f;
  const float r = (0.70917f * std::pow(2.5f, 0.82416f) - 0.11556f) * std::pow(10.0f, 0.02426f * c);
  EXPECT_NEAR(re(2, 5), r * 11.0f / 31.0f, 1e-5f);
  EXPECT_EQ(cu(2, 5), 3.0f);
}

}  // namespace
