// Basal crop coefficient curves of the daily methods: the percent and day
// interpolators, the season segments of each crop family, and the Modified
// Hargreaves day rule.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "cropreq/dailykc.h"
#include "logutil_testfiles.h"
#include "shared/gcommon.h"
#include "shared/pmcommon.h"

using namespace brenloc;

namespace {

// Crop rows: 1 CORN_GRAIN, 2 GRASS_PASTURE_DRY, 3 ALFALFA_2.
const int kPct[11] = {0, 10, 40, 50, 60, 70, 80, 90, 95, 98, 100};
const int kDays[11] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

void set_curve(int cid, int first, const int* bp, float kc0, float step) {
  for (int k = 0; k < 11; ++k) {
    add9.kcday(cid, first + k) = bp[k];
    add11.kcb(cid, first + k) = kc0 + step * float(k);
  }
}

class DailyKc : public ::testing::Test {
 protected:
  void SetUp() override {
    tab3.cpname(1) = "CORN_GRAIN";
    tab3.cpname(2) = "GRASS_PASTURE_DRY";
    tab3.cpname(3) = "ALFALFA_2";
    for (int c = 1; c <= 3; ++c)
      for (int p = 1; p <= 33; ++p) {
        add9.kcday(c, p) = 0;
        add11.kcb(c, p) = 0.0f;
      }
    // Corn: percent curve to full cover rising 0.2 .. 1.2, then a day curve
    // after full cover falling 1.2 .. 0.2.
    set_curve(1, 1, kPct, 0.2f, 0.1f);
    set_curve(1, 12, kDays, 1.2f, -0.1f);
    set_curve(2, 1, kPct, 0.5f, 0.05f);
    set_curve(3, 1, kPct, 0.3f, 0.07f);
    set_curve(3, 12, kPct, 0.4f, 0.06f);
    set_curve(3, 23, kPct, 0.45f, 0.05f);
    g11a.gdate5(1) = 60;
    g11a.gdate5(2) = 0;
    g11a.gdate5(3) = 30;
    tab9a.cut2(3) = 35;
    tab9a.cut3(3) = 35;
  }
  static void season(int a, int b) {
    blck1.jstr = a;
    blck1.jstp = b;
  }
};

TEST_F(DailyKc, PercentCurveSteps) {
  season(100, 199);
  for (int d = 1; d <= 366; ++d) blck9.xkcb(d) = 0.0f;
  kcpm(1, 100, 1, 0);
  // Day 1 of the segment lies between 0 % and 10 %.
  EXPECT_FLOAT_EQ(blck9.xkcb(100), 0.2f + 0.1f * 0.1f);
  // Day 10 reaches the second point, day 11 is the first step towards the
  // third (40 %, 30 days further).
  EXPECT_FLOAT_EQ(blck9.xkcb(109), 0.3f);
  EXPECT_FLOAT_EQ(blck9.xkcb(110), 0.3f + 0.1f / 30.0f);
  EXPECT_FLOAT_EQ(blck9.xkcb(199), 1.2f);
  EXPECT_EQ(blck9.xkcb(200), 0.0f);
}

TEST_F(DailyKc, SegmentsOfEachCropFamily) {
  struct Row {
    const char* what;
    int cid, jstr, jstp, doy;
    float kc;
  } rows[] = {
      // Corn, season 150 days from day 120: 60 days to full cover.
      {"corn first day", 1, 120, 269, 120, 0.2f + 0.1f * (1.0f / 6.0f)},
      {"corn full cover", 1, 120, 269, 179, 1.2f},
      {"corn 5 days after cover", 1, 120, 269, 184, 1.2f - 0.1f * 0.5f},
      {"corn 90 days after cover", 1, 120, 269, 269, 1.2f - 0.9f},
      // Past the last day point the last coefficient holds.
      {"corn past last day point", 1, 100, 300, 300, 0.2f},
      {"corn after season", 1, 120, 269, 270, 0.0f},
      {"corn before season", 1, 120, 269, 119, 0.0f},
      // A season shorter than the period to full cover ends the first curve.
      {"corn short season end", 1, 120, 159, 159, 0.2f + 0.1f * 4.0f + 0.1f * (40.0f - 36.0f) / 6.0f},
      {"corn short season after", 1, 120, 159, 160, 0.0f},
      // Grass: one curve over the season of 100 days.
      {"grass day 50", 2, 101, 200, 150, 0.5f + 0.05f * 3.0f},
      {"grass last day", 2, 101, 200, 200, 1.0f},
      // Alfalfa, 200 days: 30 to cover, cycles of 35 and 35, then the third
      // cycle's curve stretched once over the last 100 days.
      {"alfalfa cover", 3, 101, 300, 130, 1.0f},
      {"alfalfa cycle 2 day 1", 3, 101, 300, 131, 0.4f + 0.06f * (1.0f / 3.5f)},
      {"alfalfa cycle 2 end", 3, 101, 300, 165, 1.0f},
      {"alfalfa cycle 3 day 1", 3, 101, 300, 166, 0.45f + 0.05f * (1.0f / 3.5f)},
      {"alfalfa cycle 3 end", 3, 101, 300, 200, 0.95f},
      {"alfalfa later day 10", 3, 101, 300, 210, 0.5f},
      {"alfalfa later end", 3, 101, 300, 300, 0.95f},
      // A season ending within the third cycle leaves no fourth segment.
      {"alfalfa short third", 3, 101, 200, 200, 0.95f},
      {"alfalfa short after", 3, 101, 200, 201, 0.0f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    season(r.jstr, r.jstp);
    growth(r.cid, r.cid);
    EXPECT_NEAR(blck9.xkcb(r.doy), r.kc, 2e-6f);
  }
}

TEST_F(DailyKc, ZeroCoefficientAfterTheFirstDayStops) {
  add11.kcb(1, 5) = 0.0f;
  season(120, 269);
  EXPECT_EXIT(
      {
        dup2(2, 1);
        growth(1, 1);
      },
      ::testing::ExitedWithCode(1), "Stop: Crop coefficients not available for crop typeCORN_GRAIN");
}

TEST_F(DailyKc, ModifiedHargreavesRule) {
  // Corn: d1 20, d2 50, d3 90, d4 120; c1 0.3, c2 1.1, c3 0.5.
  const int dc[4] = {20, 50, 90, 120};
  // Alfalfa: d1 10, d2 40, d3 60, d4 80, d5 100, d6 130.
  const int da[6] = {10, 40, 60, 80, 100, 130};
  for (int k = 0; k < 4; ++k) add9.kcday(1, k + 1) = dc[k];
  for (int k = 0; k < 6; ++k) add9.kcday(3, k + 1) = da[k];
  add11.kcb(1, 1) = 0.3f, add11.kcb(1, 2) = 1.1f, add11.kcb(1, 3) = 0.5f;
  add11.kcb(3, 1) = 0.4f, add11.kcb(3, 2) = 1.0f, add11.kcb(3, 3) = 0.8f;
  season(101, 300);
  struct Row {
    int cid, t;
    float kc;
  } rows[] = {
      {1, 0, 0.3f},   {1, 20, 0.3f},  {1, 35, 0.3f + 15.0f * 0.8f / 30.0f}, {1, 50, 1.1f},
      {1, 90, 1.1f},  {1, 105, 1.1f + 15.0f * (0.5f - 1.1f) / 30.0f},      {1, 120, 0.5f},
      {1, 150, 0.5f},
      {3, 10, 0.4f},  {3, 25, 0.4f + 15.0f * 0.6f / 30.0f}, {3, 59, 1.0f},
      {3, 60, 0.4f},  // first cutting
      {3, 67, 0.4f + 7.0f * 0.6f / 14.0f},  {3, 74, 1.0f}, {3, 80, 1.0f},
      {3, 90, 1.0f + 10.0f * (0.8f - 1.0f) / 50.0f},
      {3, 100, 0.4f},  // second cutting
      {3, 107, 0.4f + 7.0f * (1.09333f - 0.4f) / 14.0f},
      {3, 114, 0.4f + 14.0f * (1.09333f - 0.4f) / 14.0f},
      {3, 120, 1.0f + 40.0f * (0.8f - 1.0f) / 50.0f},
      {3, 130, 0.8f},  {3, 131, 0.8f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "crop " << r.cid << " t " << r.t);
    EXPECT_FLOAT_EQ(kcmh(r.cid, 101 + r.t), r.kc);
  }
}

// ---------------------------------------------------------------- the .kpm file

std::string write_kpm(const std::string& name, const std::string& text) {
  std::string path = logutil_test::scratch(name);
  logutil_test::spit(path, text);
  return path;
}

// Point lines "breakpoint coefficient" of one 11-point curve.
std::string curve(const int* bp, float kc0, float step) {
  std::string s;
  char buf[64];
  for (int k = 0; k < 11; ++k) {
    std::snprintf(buf, sizeof buf, "%d %.3f\n", bp[k], kc0 + step * float(k));
    s += buf;
  }
  return s;
}

std::string pm_file() {
  return "# daily crop coefficients\n#\nPenman-Monteith basal coefficients\n3\n"
         "1 ALFALFA_2\n" +
         curve(kPct, 0.3f, 0.07f) + curve(kPct, 0.4f, 0.06f) + curve(kPct, 0.45f, 0.05f) +
         "2, CORN_GRAIN\n" + curve(kPct, 0.2f, 0.1f) + curve(kDays, 1.2f, -0.1f) +
         "3 GRASS_PASTURE_DRY\n" + curve(kPct, 0.5f, 0.05f);
}

const char* kMhFile =
    "Modified Hargreaves coefficients\n"
    "2\n"
    "1 CORN_GRAIN\n20\n50  extra\n90\n120\n0.3\n1.1 0.9\n0.5\n"
    "2 ALFALFA_2\n10\n40\n60\n80\n100\n130\n0.4\n1.0\n0.8\n";

class Kpm : public DailyKc {};

TEST_F(Kpm, PenmanMonteithCurvesByCropKey) {
  g1a.flag1 = 5;
  gg2g.kpmfile = write_kpm("pm.kpm", pm_file());
  kbasal();
  // Rows are the crop keys of the crop characteristics, not the file order.
  EXPECT_EQ(add9.kcday(3, 2), 10);
  EXPECT_FLOAT_EQ(add11.kcb(3, 1), 0.3f);
  EXPECT_FLOAT_EQ(add11.kcb(3, 33), 0.95f);
  EXPECT_EQ(add9.kcday(1, 22), 100);
  EXPECT_FLOAT_EQ(add11.kcb(1, 22), 0.2f);
  EXPECT_FLOAT_EQ(add11.kcb(2, 11), 1.0f);
  EXPECT_EQ(add9.kcday(2, 12), 0);
}

TEST_F(Kpm, ModifiedHargreavesPoints) {
  g1a.flag1 = 4;
  gg2g.kpmfile = write_kpm("mh.kpm", kMhFile);
  kbasal();
  const int corn[4] = {20, 50, 90, 120};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(add9.kcday(1, k + 1), corn[k]);
  EXPECT_FLOAT_EQ(add11.kcb(1, 2), 1.1f);
  EXPECT_FLOAT_EQ(add11.kcb(1, 3), 0.5f);
  EXPECT_EQ(add9.kcday(3, 6), 130);
  EXPECT_FLOAT_EQ(add11.kcb(3, 3), 0.8f);
}

TEST_F(Kpm, Refusals) {
  std::string pm = pm_file();
  std::string unknown = pm;
  unknown.replace(unknown.find("CORN_GRAIN"), 10, "CORN_SILAGE");
  std::string bad = pm;
  bad.replace(bad.find("10 0.370"), 8, "x0 0.370");
  std::string equal = pm;
  equal.replace(equal.find("\n10 0.300"), 9, "\n0 0.300");
  std::string mh_rise = kMhFile;
  mh_rise.replace(mh_rise.find("130\n"), 4, "80\n");
  struct Row {
    const char* what;
    int meth;
    std::string text;
    int status;
    const char* msg;
  } rows[] = {
      {"crop that is not a crop type", 3, unknown, 1,
       "Crop name, CORN_SILAGE                   , assigned acreage in the \\* .cds file not included"},
      {"malformed point line", 3, bad, 1, "Error +11 +->  File \\*.kpm does not have correct data format."},
      {"equal breakpoints", 5, equal, 1, "Error +11 +->  File \\*.kpm does not have correct data format."},
      {"alfalfa rise without length", 4, mh_rise, 1, "Error +11 +->  File \\*.kpm"},
      {"file ending early", 3, pm.substr(0, pm.size() - 20), 2, "End of file"},
  };
  int n = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    g1a.flag1 = r.meth;
    gg2g.kpmfile = write_kpm("bad" + std::to_string(++n) + ".kpm", r.text);
    EXPECT_EXIT(
        {
          dup2(2, 1);
          kbasal();
        },
        ::testing::ExitedWithCode(r.status), r.msg);
  }
}

}  // namespace
