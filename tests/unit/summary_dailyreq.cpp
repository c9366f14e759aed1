// Pieces of the daily-method run from records set directly: the weighting
// of the station weather onto a structure, and the day-by-day parcel
// computation with its acre-inch sums, soil capacity and missing-climate
// handling.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "cropreq/dailyreport.h"
#include "cropreq/dailyreq.h"
#include "shared/gcommon.h"
#include "shared/pmcommon.h"

using namespace brenloc;

namespace {

TEST(Protosy, WeightsStationWeatherOntoTheStructure) {
  gdata_init();
  gg1a.month(2) = 29;  // a leap year
  g3.n_sta = 3;
  const float ww[3] = {0.6f, 0.4f, 0.0f}, wr[3] = {0.5f, 0.25f, 0.25f};
  const float pc[3] = {0.5f, 1.0f, 2.0f};
  for (int s = 1; s <= 3; ++s) {
    g4.wws(1, s) = ww[s - 1];
    g4.wrs(1, s) = wr[s - 1];
    for (int m = 1; m <= 12; ++m) add8.tave(s, m) = 50.0f + 10.0f * float(s - 1);
    for (int d = 1; d <= 366; ++d) blck8.pcp(s, d) = pc[s - 1];
  }
  // A station without temperature weight does not make the month missing.
  add8.tave(3, 3) = -999.0f;
  // A weighted station's missing month does.
  add8.tave(2, 7) = -999.0f;
  blck8.pcp(3, 60) = 0.0f;  // 29 February
  protosy(1, 2);
  EXPECT_FLOAT_EQ(tab7a.tmean(2, 1), 0.6f * 50.0f + 0.4f * 60.0f);
  EXPECT_FLOAT_EQ(tab7a.tmean(2, 3), 54.0f);
  EXPECT_EQ(tab7a.tmean(2, 7), -999.0f);
  EXPECT_EQ(g4.train(2, 1), 1.0f);
  EXPECT_EQ(g4.train(2, 60), 0.5f);
  EXPECT_EQ(g4.train(2, 366), 1.0f);
  // Calendar-month totals of the structure's own daily precipitation.
  EXPECT_EQ(tab5a.rntot(2, 1), 31.0f);
  EXPECT_EQ(tab5a.rntot(2, 2), 28.5f);
  EXPECT_EQ(tab5a.rntot(2, 12), 31.0f);
}

class Protopc : public ::testing::Test {
 protected:
  void SetUp() override {
    gdata_init();
    tab3.quote = " ";
    g1a.flag1 = 4;
    g5.rn_xco = 4;
    blck8.cn(1) = 0.5f;
    g5.nyr1 = 1995;
    g5.nyrs = 1;
    g3.n_sta = 2;
    g3.n_crps = 1;
    g3.n_crp(1) = 1;
    tab3.cpname(1) = "CORN";
    for (int j = 1; j <= 4; ++j) add9.kcday(1, j) = j == 1 ? 0 : j == 2 ? 10 : 1000;
    for (int j = 1; j <= 3; ++j) add11.kcb(1, j) = 1.0f;
    g11a.frz(1) = 4.0f;
    g10.awc(1) = 0.0f;
    tab10.nbasin = 2;
    tab3a.bas_id(1) = "S1          First structure             ";
    tab3a.bas_id(2) = "S2          Second structure            ";
    for (int i = 1; i <= 2; ++i) {
      g14.awcr(i) = 0.2f;
      g14.scapatot(i, 1) = 0.0f;
      for (int m = 1; m <= 14; ++m) g12.reqt(i, 1, m) = g12.effppt(i, 1, m) = g12.ettot(i, 1, m) = 0.0f;
      // Station 2 has no weight: its missing reference ET does not count.
      g4.wws(i, 1) = 1.0f;
      g4.wrs(i, 1) = 0.5f;
      g4.wws(i, 2) = 0.0f;
      g4.wrs(i, 2) = 0.0f;
      tab10.bkey(i, 1, 1) = 1;
      tab10.bkey(i, 2, 1) = 1;
    }
    for (int d = 1; d <= 366; ++d) {
      add8.etr(1, d) = 0.25f;
      add8.etr(2, d) = -999.0f;
      blck8.pcp(1, d) = 0.25f;
      blck8.pcp(2, d) = 5.0f;
    }
    tab11.area(1, 1, 1) = 100.0f;
    tab11.area(1, 2, 1) = 50.0f;
    tab11.area(2, 1, 1) = 100.0f;
    tab6a.jbeg(1, 1) = 121;  // 1 May
    tab6a.jend(1, 1) = 130;
    tab6a.jbeg(2, 1) = 152;  // 1 June
    tab6a.jend(2, 1) = 161;
    path_ = std::filesystem::temp_directory_path() / ("protopc_" + std::to_string(::getpid()) + ".omh");
    opmfile = tio::OutFile::open(path_.string());
  }
  std::string report() {
    opmfile->close();
    opmfile = nullptr;
    std::ifstream in(path_, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::filesystem::remove(path_);
    return ss.str();
  }
  std::filesystem::path path_;
};

TEST_F(Protopc, TwoParcelsAddAreaTimesDepthAndTheirSoilCapacity) {
  ASSERT_TRUE(protopc(1, 1, 1));
  ASSERT_TRUE(protopc(1, 2, 1));
  report();
  // Each day: ET 0.25, precipitation 0.5 x 0.25, effective half of it.
  EXPECT_EQ(gg1c.rqt(2, 1, 6), 1.875f);
  EXPECT_EQ(gg1c.effp2(2, 1, 6), 0.625f);
  EXPECT_EQ(g12.reqt(1, 1, 5), 187.5f);
  EXPECT_EQ(g12.effppt(1, 1, 5), 62.5f);
  EXPECT_EQ(g12.reqt(1, 1, 6), 93.75f);
  EXPECT_EQ(g12.effppt(1, 1, 6), 31.25f);
  EXPECT_EQ(g12.reqt(1, 1, 7), 0.0f);
  EXPECT_FLOAT_EQ(g14.scapatot(1, 1), 120.0f);
  // The parcel's crop takes the structure's soil and its full root depth.
  EXPECT_EQ(g10.awc(1), 0.2f);
  EXPECT_EQ(g10a.irz(1), 4.0f);
  EXPECT_EQ(g10a.rz(1), 4.0f);
}

TEST_F(Protopc, PenmanMonteithMethodsBuildTheParcelsCoefficientCurve) {
  g1a.flag1 = 5;
  tab3.cpname(1) = "GRASS_PASTURE";
  for (int j = 1; j <= 11; ++j) {
    add9.kcday(1, j) = 10 * (j - 1);
    add11.kcb(1, j) = 0.8f;
  }
  for (int d = 1; d <= 366; ++d) blck9.xkcb(d) = 5.0f;  // left by an earlier parcel
  g5.rn_xco = 0;
  ASSERT_TRUE(protopc(1, 1, 1));
  report();
  EXPECT_FLOAT_EQ(blck9.xkcb(125), 0.8f);
  EXPECT_FLOAT_EQ(blck11.et(125), 0.2f);
  EXPECT_FLOAT_EQ(gg1c.rqt(1, 1, 5), 2.0f);  // 10 days, no effective precipitation
  EXPECT_EQ(gg1c.effp2(1, 1, 5), 0.0f);
}

TEST_F(Protopc, MissingReferenceEtAtAWeightedStationMarksTheYear) {
  add8.etr(1, 125) = -999.0f;
  EXPECT_FALSE(protopc(2, 1, 1));
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(g12.reqt(2, 1, m), -999.0f);
    EXPECT_EQ(g12.deplet(2, 1, m), -999.0f);
    EXPECT_EQ(g12.effppt(2, 1, m), -999.0f);
    EXPECT_EQ(g12.ettot(2, 1, m), -999.0f);
  }
  // The capacity of the failing parcel is already counted.
  EXPECT_FLOAT_EQ(g14.scapatot(2, 1), 80.0f);
  EXPECT_EQ(report(),
            "\n S2          Second structure             1995\n"
            "Missing climate data for the year, no ET calculated\n");
}

TEST_F(Protopc, MissingSeasonMarksTheYear) {
  tab6a.jbeg(1, 1) = -999;
  tab6a.jend(1, 1) = -999;
  EXPECT_FALSE(protopc(1, 1, 1));
  EXPECT_EQ(g12.reqt(1, 1, 6), -999.0f);
  report();
}

TEST_F(Protopc, MonthEndUsbrFromTheStructuresCalendarMonthPrecipitation) {
  // Season 30 May - 3 June 1995; 0.1 inch every day at the weighted
  // station, so the structure's May holds 3.1 inches and June 3.0.
  g5.rn_xco = 2;
  g4.wrs(1, 1) = 1.0f;
  for (int d = 1; d <= 366; ++d) blck8.pcp(1, d) = 0.1f;
  tab6a.jbeg(1, 1) = 150;
  tab6a.jend(1, 1) = 154;
  g10a.apd(1) = 3.0f;
  protosy(1, 1);
  EXPECT_NEAR(tab5a.rntot(1, 5), 3.1f, 1e-5f);
  EXPECT_NEAR(tab5a.rntot(1, 6), 3.0f, 1e-5f);
  ASSERT_TRUE(protopc(1, 1, 1));
  report();
  // May: USBR 2.67 + 0.65 x 0.1 = 2.735, two of 31 days in the season;
  // June: 1.85 + 0.82 x 1 = 2.67, three of 30 days; each at most the
  // month's crop ET (0.25 a day) and taken off the requirement.
  const float may = 2.735f * 2.0f / 31.0f, jun = 2.67f * 3.0f / 30.0f;
  EXPECT_NEAR(gg1c.effp2(1, 1, 5), may, 1e-5f);
  EXPECT_NEAR(gg1c.rqt(1, 1, 5), 0.5f - may, 1e-5f);
  EXPECT_NEAR(gg1c.effp2(1, 1, 6), jun, 1e-5f);
  EXPECT_NEAR(gg1c.rqt(1, 1, 6), 0.75f - jun, 1e-5f);
  EXPECT_NEAR(g12.effppt(1, 1, 5), 100.0f * may, 1e-3f);
}

TEST_F(Protopc, OffSeasonCreditUsesTheStructuresOwnPreviousYear) {
  // Two structures on different stations (1 and 2 inches a day) and with
  // different harvest days (30 September, 31 August); 12 acres, so each
  // day's credit is the day's precipitation (efficiency 1).
  g5.nyrs = 2;
  g7.smef = 1.0f;
  g3.n_crps = 2;
  g3.n_crp(2) = 2;
  tab3.cpname(2) = "BEANS";
  for (int k = 1; k <= 2; ++k) {
    for (int j = 1; j <= 4; ++j) add9.kcday(k, j) = add9.kcday(1, j);
    for (int j = 1; j <= 3; ++j) add11.kcb(k, j) = 1.0f;
    g11.gdate1(k) = 5;
    g11.gdate2(k) = 1;
    g11.gdate3(k) = k == 1 ? 9 : 8;
    g11a.gdate4(k) = k == 1 ? 30 : 31;
    g11a.gdates(k) = 365;
    g6a.tflg1(k) = 1;
    g6a.tflg2(k) = 1;
    g11a.frz(k) = 4.0f;
  }
  for (int i = 1; i <= 2; ++i) {
    for (int s = 1; s <= 2; ++s) {
      g4.wws(i, s) = s == i ? 1.0f : 0.0f;
      g4.wrs(i, s) = s == i ? 1.0f : 0.0f;
      for (int m = 1; m <= 12; ++m) add8.tave(s, m) = 50.0f;
    }
    for (int y = 1; y <= 2; ++y) {
      tab10a.nparce(i, y) = 1;
      tab10.bkey(i, 1, y) = i;
      tab11.area(i, 1, y) = 12.0f;
      tab7b.t28(i, y, 1) = 1.0f;
      tab7b.t28(i, y, 2) = 365.0f;
      for (int m = 1; m <= 14; ++m) g7.wbu(i, y, m) = g12.reqt(i, y, m) = g12.effppt(i, y, m) = 0.0f;
    }
  }
  for (int d = 1; d <= 366; ++d) {
    blck8.pcp(1, d) = 1.0f;
    blck8.pcp(2, d) = 2.0f;
    add8.etr(2, d) = 0.25f;
  }
  gg1a.month(2) = 28;  // 1995
  protost(1, 1);
  protost(2, 1);
  gg1a.month(2) = 29;  // 1996
  protost(1, 2);
  protost(2, 2);
  report();
  // Before the 1995 planting day (1 May).
  EXPECT_EQ(g7.wbu(1, 1, 1), 31.0f);
  EXPECT_EQ(g7.wbu(1, 1, 5), 1.0f);
  EXPECT_EQ(g7.wbu(2, 1, 1), 62.0f);
  // After the 1995 harvest, credited by the 1996 call of the same structure.
  EXPECT_EQ(g7.wbu(1, 1, 8), 0.0f);
  EXPECT_EQ(g7.wbu(1, 1, 9), 1.0f);
  EXPECT_EQ(g7.wbu(1, 1, 10), 31.0f);
  EXPECT_EQ(g7.wbu(2, 1, 8), 2.0f);
  EXPECT_EQ(g7.wbu(2, 1, 10), 62.0f);
  // 1996, a leap year: February's 29 days before planting.
  EXPECT_EQ(g7.wbu(1, 2, 2), 29.0f);
  // Acre-feet: the crop ET of 0.25 inch a day is all met by effective
  // precipitation (half of 1 inch), 12 acres x 30 days x 0.25 / 12.
  EXPECT_EQ(g12.reqt(1, 1, 6), 0.0f);
  EXPECT_FLOAT_EQ(g12.effppt(1, 1, 6), 7.5f);
  EXPECT_FLOAT_EQ(g12.ettot(1, 1, 6), 7.5f);
  EXPECT_EQ(g12.deplet(1, 1, 6), 0.0f);
}

}  // namespace
