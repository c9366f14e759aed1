// Reference ET of single station-days against values worked out by hand in
// 32-bit floats (daily_refet_derive.py beside this file), and the day and
// year completeness rules of the daily reference ET.
#include <gtest/gtest.h>

#include <vector>

#include "cropreq/refet.h"
#include "shared/gcommon.h"
#include "shared/pmcommon.h"

using namespace brenloc;

namespace {

struct PmCase {
  const char* name;
  float lat, elev, zh, zm;
  int m, d;
  bool leap;
  float tx, tn;
  float prev[6];  // (max, min) of the three days before, most recent first
  float rs, wd, vp;
  float alfalfa, tall;
};

// Expected values: daily_refet_derive.py.
const PmCase kCases[] = {
    {"clear_summer", 40.0f, 1500.0f, 1.5f, 2.0f, 7, 15, false, 92.0f, 56.0f, {92.0f, 56.0f, 92.0f, 56.0f, 92.0f, 56.0f}, 680.0f, 120.0f, 11.0f, 0.38133907318115234f, 0.3716581463813782f},
    {"cloudy_spring_soil_heat", 38.5f, 1200.0f, 1.5f, 2.0f, 4, 10, false, 50.0f, 32.0f, {66.0f, 38.0f, 64.0f, 36.0f, 60.0f, 34.0f}, 180.0f, 260.0f, 6.5f, 0.10520753264427185f, 0.10012157261371613f},
    {"winter", 41.0f, 1600.0f, 1.5f, 2.0f, 1, 5, false, 30.0f, 6.0f, {28.0f, 4.0f, 33.0f, 10.0f, 35.0f, 12.0f}, 170.0f, 90.0f, 2.5f, 0.03438953310251236f, 0.031153323128819466f},
    {"leap_day", 39.0f, 1400.0f, 1.5f, 2.0f, 2, 29, true, 46.0f, 21.0f, {44.0f, 20.0f, 42.0f, 19.0f, 40.0f, 18.0f}, 320.0f, 140.0f, 4.0f, 0.095628522336483f, 0.09708172082901001f},
    {"wind_at_10ft", 40.0f, 1500.0f, 1.5f, 3.0487799644470215f, 7, 15, false, 92.0f, 56.0f, {92.0f, 56.0f, 92.0f, 56.0f, 92.0f, 56.0f}, 680.0f, 120.0f, 11.0f, 0.3592463731765747f, 0.3590635061264038f},
    {"calm", 40.0f, 1500.0f, 1.5f, 2.0f, 8, 2, false, 88.0f, 54.0f, {87.0f, 55.0f, 86.0f, 53.0f, 88.0f, 52.0f}, 600.0f, 0.0f, 10.0f, 0.14791558682918549f, 0.16094082593917847f},
    {"rs_above_clear_sky", 40.0f, 1500.0f, 1.5f, 2.0f, 6, 21, false, 85.0f, 50.0f, {85.0f, 50.0f, 85.0f, 50.0f, 85.0f, 50.0f}, 900.0f, 100.0f, 9.0f, 0.36348530650138855f, 0.3584403693675995f},
    {"vapour_above_saturation", 40.0f, 1500.0f, 1.5f, 2.0f, 5, 20, false, 60.0f, 40.0f, {62.0f, 41.0f, 61.0f, 42.0f, 63.0f, 43.0f}, 300.0f, 80.0f, 40.0f, -0.256884902715683f, -0.22349223494529724f},
    // The three days before lie in the preceding month.
    {"first_of_month", 40.3f, 1450.0f, 1.5f, 2.0f, 6, 1, false, 78.0f, 45.0f, {70.0f, 44.0f, 74.0f, 46.0f, 81.0f, 50.0f}, 610.0f, 170.0f, 8.0f, 0.3350299894809723f, 0.32773295044898987f},
};

struct MhCase {
  const char* name;
  float tx, tn, rs, wd, et;
};
const MhCase kMh[] = {
    {"mh_79", 90.0f, 60.0f, 600.0f, 79.0f, 0.2402242124080658f},
    {"mh_80", 90.0f, 60.0f, 600.0f, 80.0f, 0.25523823499679565f},
    {"mh_119", 90.0f, 60.0f, 600.0f, 119.0f, 0.25523823499679565f},
    {"mh_120", 90.0f, 60.0f, 600.0f, 120.0f, 0.2702522277832031f},
    {"mh_200", 40.0f, 10.0f, 250.0f, 200.0f, 0.037535034120082855f},
};

void set_year(bool leap) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) gg1a.month(m) = days[m - 1];
  gg1a.month(2) = leap ? 29 : 28;
}

int doy_of(int m, int d) {
  int j = d;
  for (int k = 1; k < m; ++k) j += gg1a.month(k);
  return j;
}

void md_of(int doy, int& m, int& d) {
  m = 1;
  while (doy > gg1a.month(m)) doy -= gg1a.month(m++);
  d = doy;
}

// One station's whole year: every day complete in temperature, wind,
// vapour pressure and precipitation, solar radiation missing.
void fill_station(int is, float tx, float tn) {
  for (int m = 1; m <= 12; ++m)
    for (int k = 1; k <= 31; ++k) {
      et4.tmx(is, 1, m, k) = tx;
      et4.tmn(is, 1, m, k) = tn;
      et4.rf(is, 1, m, k) = 0.0f;
      et4.rs2(is, 1, m, k) = -999.0f;
      et4.wd2(is, 1, m, k) = 100.0f;
      et4.edpt2(is, 1, m, k) = 8.0f;
    }
}

void set_day(int is, int doy, float tx, float tn) {
  int m, d;
  md_of(doy, m, d);
  et4.tmx(is, 1, m, d) = tx;
  et4.tmn(is, 1, m, d) = tn;
}

// Station is carries case c: the case's three preceding days, the day itself
// (with its solar radiation, wind and vapour pressure), the other days at
// the temperatures of the earliest preceding day.
void load_case(int is, const PmCase& c) {
  g2.wlat(is) = c.lat;
  g2.welev(is) = c.elev;
  blck11.zh(is) = c.zh;
  blck11.zm(is) = c.zm;
  fill_station(is, c.prev[4], c.prev[5]);
  const int doy = doy_of(c.m, c.d);
  for (int k = 1; k <= 3; ++k) set_day(is, doy - k, c.prev[2 * (k - 1)], c.prev[2 * (k - 1) + 1]);
  for (int d = doy; d <= (gg1a.month(2) == 29 ? 366 : 365); ++d) set_day(is, d, c.tx, c.tn);
  et4.rs2(is, 1, c.m, c.d) = c.rs;
  et4.wd2(is, 1, c.m, c.d) = c.wd;
  et4.edpt2(is, 1, c.m, c.d) = c.vp;
}

class RefEt : public ::testing::Test {
 protected:
  void SetUp() override {
    g3.n_sta = 1;
    et4.iy_pm = 1;
    gg2k.ipdy = 1;
    g1a.flag1 = 3;
    set_year(false);
  }
};

// Every non-leap case as its own station of one run, so that each station's
// temperature history is its own.
TEST_F(RefEt, StationDaysBothReferences) {
  for (int meth : {3, 5}) {
    g1a.flag1 = meth;
    for (bool leap : {false, true}) {
      set_year(leap);
      std::vector<const PmCase*> cs;
      for (const PmCase& c : kCases)
        if (c.leap == leap) cs.push_back(&c);
      g3.n_sta = int(cs.size());
      for (int is = 1; is <= g3.n_sta; ++is) load_case(is, *cs[is - 1]);
      etref();
      for (int is = 1; is <= g3.n_sta; ++is) {
        const PmCase& c = *cs[is - 1];
        const int doy = doy_of(c.m, c.d);
        SCOPED_TRACE(std::string(c.name) + (meth == 3 ? " alfalfa" : " tall"));
        EXPECT_FLOAT_EQ(add8.etr(is, doy), meth == 3 ? c.alfalfa : c.tall);
        // Days without solar radiation have no ET of their own.
        EXPECT_EQ(add8.etr(is, doy - 1), -999.0f);
        EXPECT_EQ(add8.etr(is, doy + 1), -999.0f);
      }
    }
  }
}

TEST_F(RefEt, ModifiedHargreavesWindClasses) {
  g1a.flag1 = 4;
  g2.wlat(1) = 40.0f;
  g2.welev(1) = 1500.0f;
  fill_station(1, 70.0f, 40.0f);
  int k = 1;
  for (const MhCase& c : kMh) {
    et4.tmx(1, 1, 7, k) = c.tx;
    et4.tmn(1, 1, 7, k) = c.tn;
    et4.rs2(1, 1, 7, k) = c.rs;
    et4.wd2(1, 1, 7, k) = c.wd;
    // Vapour pressure does not enter Modified Hargreaves: not even a bad one
    // holds the day back.
    et4.edpt2(1, 1, 7, k) = -5.0f;
    ++k;
  }
  etref();
  k = 1;
  for (const MhCase& c : kMh) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(add8.etr(1, doy_of(7, k)), c.et);
    ++k;
  }
}

// Fills a station with a simple complete year: every day complete, with
// solar radiation, so every day has an ET.
void complete_year(int is) {
  g2.wlat(is) = 40.0f;
  g2.welev(is) = 1500.0f;
  blck11.zh(is) = 1.5f;
  blck11.zm(is) = 2.0f;
  fill_station(is, 80.0f, 50.0f);
  for (int m = 1; m <= 12; ++m)
    for (int k = 1; k <= 31; ++k) {
      et4.rs2(is, 1, m, k) = 500.0f;
      et4.rf(is, 1, m, k) = 0.1f;
    }
}

TEST_F(RefEt, MissingTemperatureMakesTheStationYearMissing) {
  g3.n_sta = 2;
  complete_year(1);
  complete_year(2);
  et4.tmn(1, 1, 7, 10) = -999.0f;
  et4.rf(1, 1, 3, 5) = 0.7f;
  etref();
  for (int d = 1; d <= 366; ++d) EXPECT_EQ(add8.etr(1, d), -999.0f) << d;
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(add8.tave(1, m), -999.0f) << m;
  // The station's precipitation of its complete days stays.
  EXPECT_EQ(blck8.pcp(1, doy_of(3, 5)), 0.7f);
  // The other station is untouched.
  EXPECT_GT(add8.etr(2, doy_of(7, 10)), 0.0f);
  EXPECT_FLOAT_EQ(add8.tave(2, 7), 65.0f);
}

TEST_F(RefEt, MissingDayValuesMissOnlyThatDay) {
  struct {
    const char* what;
    int meth;
    float* cell;
    float value;
  } rows[] = {
      {"wind", 3, &et4.wd2(1, 1, 7, 10), -999.0f},
      {"solar", 5, &et4.rs2(1, 1, 7, 10), -999.0f},
      {"precipitation", 4, &et4.rf(1, 1, 7, 10), -999.0f},
      {"vapour pressure", 3, &et4.edpt2(1, 1, 7, 10), -999.0f},
      {"negative vapour pressure", 5, &et4.edpt2(1, 1, 7, 10), -3.0f},
  };
  for (auto& r : rows) {
    SCOPED_TRACE(r.what);
    g1a.flag1 = r.meth;
    complete_year(1);
    et4.tmx(1, 1, 7, 10) = 90.0f;
    *r.cell = r.value;
    etref();
    const int d = doy_of(7, 10);
    EXPECT_EQ(add8.etr(1, d), -999.0f);
    EXPECT_EQ(blck8.pcp(1, d), 0.0f);
    EXPECT_GT(add8.etr(1, d - 1), 0.0f);
    EXPECT_GT(add8.etr(1, d + 1), 0.0f);
    EXPECT_EQ(blck8.pcp(1, d + 1), 0.1f);
    // The day's temperature still counts in the month's mean.
    EXPECT_FLOAT_EQ(add8.tave(1, 7), (30.0f * 65.0f + 70.0f) / 31.0f);
  }
}

TEST_F(RefEt, WithoutDailyPrecipitationFileEtIsComputed) {
  gg2k.ipdy = 0;
  complete_year(1);
  for (int m = 1; m <= 12; ++m)
    for (int k = 1; k <= 31; ++k) et4.rf(1, 1, m, k) = -999.0f;
  etref();
  for (int d = 1; d <= 365; ++d) {
    EXPECT_GT(add8.etr(1, d), -998.0f) << d;
    EXPECT_EQ(blck8.pcp(1, d), 0.0f) << d;
  }
}

TEST_F(RefEt, LeapYearEndsOnDay366) {
  complete_year(1);
  set_year(true);
  etref();
  EXPECT_GT(add8.etr(1, 366), 0.0f);
  EXPECT_FLOAT_EQ(add8.tave(1, 2), 65.0f);
  set_year(false);
  etref();
  EXPECT_GT(add8.etr(1, 365), 0.0f);
  EXPECT_EQ(add8.etr(1, 366), -999.0f);
}

}  // namespace
