// Parcel computation of one structure-year on a small fixture: a perennial
// crop of the original Blaney-Criddle variant (kt = 1) with a flat curve
// kc = 1, 60 F and 10 percent daylight in every month, season May 1 to
// September 30, so the consumptive use is f = 60 x 10 / 100 = 6.00 inches
// in each season month.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cropreq/blaney.h"
#include "cropreq/gtemp.h"
#include "cropreq/mainxc.h"
#include "cropreq/obc.h"
#include "cropreq/season.h"
#include "shared/gcommon.h"
#include "shared/xccommon.h"

using namespace brenloc;

namespace {

// All inputs and results live in globals that every test in the binary shares, so SetUp writes
// what calpcrop needs and TearDown sets the year and parcel counts back to zero. Structure 1 has
// two parcels in its single year: crop 1 on 120 acres and crop 2 on 60 acres.
struct Parcels : ::testing::Test {
  std::filesystem::path dir;
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's directory.
    dir = std::filesystem::temp_directory_path() / ("calp_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string base = (dir / "calp").string();
    tab4a.dfile = base;
    g0.fn_len = int(base.size()) + 1;
    gdata_init();
    tab3.quote = " ";
    g5.nyrs = 1;
    g5.nyr1 = 2000;
    // With code 0 the inch of rain set for each month below counts for nothing: effective
    // precipitation stays 0 and the requirement equals the crop ET.
    g5.rn_xco = 0;
    xxx04.numyrs = 1;
    g1a.iflood = 0;
    tab3a.bas_id(1) = "0100501     Ditch One";
    tab6.belev(1) = 5000.0f;
    g14.awcr(1) = 0.15f;
    for (int key = 1; key <= 2; ++key) {
      z2.ncrop(key) = key;
      g9.crptyp(key) = 1;
      gg2m.ktsw(key) = 1;
      g10a.apd(key) = 0.0f;
      g11a.frz(key) = 5.0f;
      // The breakpoints rise strictly; beyond day 365 they go up by one only to fill the 25
      // places.
      const int pts[25] = {1, 15, 46, 74, 105, 135, 166, 196, 227, 258, 288, 319, 349,
                           365, 366, 367, 368, 369, 370, 371, 372, 373, 374, 375, 376};
      for (int i = 1; i <= 25; ++i) {
        ids01.nckca(key, i) = pts[i - 1];
        ids01.ckca(key, i) = 1.0f;
      }
    }
    tab3.cpname(1) = "PASTURE";
    tab3.cpname(2) = "GRASS_PASTURE";
    for (int m = 1; m <= 12; ++m) {
      tab7a.tmean(1, m) = 60.0f;
      tab5a.rntot(1, m) = 1.0f;
      xxx02.pclite(m) = 10.0f;
    }
    tab10a.nparce(1, 1) = 2;
    tab10.bkey(1, 1, 1) = 1;
    tab10.bkey(1, 2, 1) = 2;
    tab11.area(1, 1, 1) = 120.0f;
    tab11.area(1, 2, 1) = 60.0f;
    for (int k = 1; k <= 2; ++k) {
      tab6a.jbeg(k, 1) = 121;  // May 1
      tab6a.jend(k, 1) = 273;  // September 30
    }
    // Cleared so that no total left by an earlier test can pass for a result of this one.
    for (int m = 1; m <= 14; ++m) g12.reqt(1, 1, m) = g12.ettot(1, 1, m) = g12.effppt(1, 1, m) = 0.0f;
    g14.scapatot(1, 1) = 0.0f;
    obc_open();
  }
  void TearDown() override {
    obc_close();
    g5.nyrs = 0;
    xxx04.numyrs = 0;
    tab10a.nparce(1, 1) = 0;
    g5.rn_xco = 0;
    std::filesystem::remove_all(dir);
  }
};

}  // namespace

TEST_F(Parcels, RequirementCropEtAndCapacity) {
  calpcrop(1);
  for (int m = 1; m <= 12; ++m) {
    // 6 in x 120 ac / 12 + 6 in x 60 ac / 12 = 90 acre-feet in season months.
    const float want = (m >= 5 && m <= 9) ? 90.0f : 0.0f;
    EXPECT_FLOAT_EQ(g12.reqt(1, 1, m), want) << m;
    EXPECT_FLOAT_EQ(g12.ettot(1, 1, m), want) << m;
    EXPECT_FLOAT_EQ(g12.effppt(1, 1, m), 0.0f) << m;
  }
  // 5 ft x 12 x 0.15 x (120 + 60) / 12 = 135 acre-feet.
  EXPECT_FLOAT_EQ(g14.scapatot(1, 1), 135.0f);
  // Parcel number and crop key coincide in this fixture, so these subscripts do not show which of
  // the two the arrays use.
  EXPECT_FLOAT_EQ(g10.awc(2), 0.15f);
  EXPECT_FLOAT_EQ(g10a.irz(1), 5.0f);
  EXPECT_FLOAT_EQ(g10a.rz(2), 5.0f);
}

// With parcel 1 missing, the 30 acre-feet of parcel 2 must not replace the -999 already set; with
// parcel 2 missing, the -999 must replace the 60 already summed. Months outside the season go
// missing too.
TEST_F(Parcels, ParcelWithoutSeasonMakesTheYearsEtMissingInAnyOrder) {
  for (int first = 1; first <= 2; ++first) {
    SCOPED_TRACE(first);
    // Without this the -999 of the first pass would still be there and the second pass could not
    // fail.
    for (int m = 1; m <= 14; ++m) g12.reqt(1, 1, m) = g12.ettot(1, 1, m) = g12.effppt(1, 1, m) = 0.0f;
    for (int k = 1; k <= 2; ++k) {
      tab6a.jbeg(k, 1) = k == first ? -999 : 121;
      tab6a.jend(k, 1) = k == first ? -999 : 273;
    }
    calpcrop(1);
    for (int m = 1; m <= 12; ++m) {
      EXPECT_EQ(g12.ettot(1, 1, m), -999.0f) << m;
      EXPECT_EQ(g12.effppt(1, 1, m), -999.0f) << m;
      EXPECT_EQ(g12.reqt(1, 1, m), -999.0f) << m;
    }
  }
}

TEST_F(Parcels, MissingPrecipitationInOneMonthMissesTheParcelsWholeYear) {
  g5.rn_xco = 2;              // USBR
  // February's own ET stays 0, since no crop grows then, yet its requirement is missing like that
  // of every other month.
  tab5a.rntot(1, 2) = -999.0f;  // February, outside the season
  calpcrop(1);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(g12.reqt(1, 1, m), -999.0f) << m;
    // Season months with a missing effective precipitation are missing.
    const float want = (m >= 5 && m <= 9) ? -999.0f : 0.0f;
    EXPECT_EQ(g12.ettot(1, 1, m), want) << m;
    EXPECT_EQ(g12.effppt(1, 1, m), want) << m;
  }
}

// Unlike a missing precipitation value, a missing temperature does not spread: the other season
// months keep their 90 acre-feet.
TEST_F(Parcels, MissingTemperatureMissesOnlyThatMonthsRequirement) {
  tab7a.tmean(1, 7) = -999.0f;  // a full season month: f and cu of July missing
  calpcrop(1);
  for (int m = 1; m <= 12; ++m) {
    const float want = m == 7 ? -999.0f : (m >= 5 && m <= 9) ? 90.0f : 0.0f;
    EXPECT_EQ(g12.reqt(1, 1, m), want) << m;
    EXPECT_EQ(g12.ettot(1, 1, m), want) << m;
  }
}

TEST_F(Parcels, SeasonListAndSubirrigatedCategories) {
  auto here = std::filesystem::current_path();
  // The files are read back below by bare name, so the working directory must change before they
  // are opened.
  std::filesystem::current_path(dir);
  season_open();
  // Two categories are in use. Only GRASS_PASTURE falls under GRASS, and neither crop falls under
  // SEDGE.
  g1a.iflood = 2;
  subirr.subname(1) = "GRASS";
  subirr.subname(2) = "SEDGE";
  gtemp_open();
  calpcrop(1);
  // Both files are closed before they are read, so that buffered lines have reached the disk.
  gtemp_close();
  season_close();
  g1a.iflood = 0;

  std::vector<std::string> season, gt;
  {
    std::ifstream in("season.csv");
    for (std::string s; std::getline(in, s);) season.push_back(s);
    std::ifstream g("gtemp");
    for (std::string s; std::getline(g, s);) gt.push_back(s);
  }
  // Restored before TearDown deletes the directory.
  std::filesystem::current_path(here);
  EXPECT_EQ(season, (std::vector<std::string>{" 0100501     Ditch One,   1,PASTURE, 121, 273",
                                              " 0100501     Ditch One,   1,GRASS_PASTURE, 121, 273"}));
  // GRASS_PASTURE: 6 in x 60 ac / 12 = 30 acre-feet in season months.
  std::vector<std::string> want;
  // The columns are category, acre-feet and acres; the 60 acres stand in the months without water
  // use as well.
  for (int m = 1; m <= 12; ++m) want.push_back(m >= 5 && m <= 9 ? "    1   30.00   60.00" : "    1    0.00   60.00");
  for (int m = 1; m <= 12; ++m) want.push_back("    2    0.00    0.00");
  EXPECT_EQ(gt, want);
}

// Only parcel 2 loses its curve, and that alone ends the program with status 1. EXPECT_EXIT makes
// the call in a child process, so the test run itself goes on.
TEST_F(Parcels, CropWithoutCoefficientCurveStops) {
  g9.crptyp(2) = 0;
  EXPECT_EXIT(calpcrop(1), ::testing::ExitedWithCode(1),
              "");
}
