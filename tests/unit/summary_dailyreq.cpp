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
    delete opmfile;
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

}  // namespace
