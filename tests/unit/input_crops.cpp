// Crop characteristics: record order and keys, records over several lines,
// the fall-wheat key, the alfalfa cutting defaults and their log lines, and
// the refusal of a 71st crop type.
#include "input/input.h"
#include "input_support.h"

using namespace brenloc;
using namespace inputtest;

namespace {

TEST(InputCrops, ReadsEveryRecordInKeyOrder) {
  fresh();
  gg2f.cchfile = data("crops.cch");
  LogCapture log("crops.log");
  rdcch();
  ASSERT_EQ(g3.n_crps, 7);
  EXPECT_EQ(tab3.cpname(3).trim(), "GRASS_PASTURE");  // a record continued on the next line
  EXPECT_EQ(tab10.ckey(3), 3);
  EXPECT_EQ(g6a.tflg2(3), 0);
  EXPECT_FLOAT_EQ(g10a.apd(3), 3.0f);
  EXPECT_EQ(tab3.cpname(4).trim(), "CORN_GRAIN");
  EXPECT_EQ(g11.gdate1(4), 5);
  EXPECT_EQ(g11.gdate3(4), 10);
  EXPECT_EQ(g11a.gdate4(4), 15);
  EXPECT_EQ(g11a.gdate5(4), 75);
  EXPECT_EQ(g11a.gdates(4), 140);
  EXPECT_FLOAT_EQ(g10.tmois1(4), 55.0f);
  EXPECT_FLOAT_EQ(g10.tmois2(4), 32.0f);
  EXPECT_FLOAT_EQ(g6.mad(4), 50.0f);
  EXPECT_FLOAT_EQ(g10a.irz(4), 1.0f);
  EXPECT_FLOAT_EQ(g11a.frz(4), 4.0f);
  EXPECT_FLOAT_EQ(g10.awc(4), 0.17f);
  EXPECT_EQ(g6a.tflg1(4), 0);
  EXPECT_EQ(g6a.tflg2(4), 2);
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(g3.n_crp(k), k);
    EXPECT_EQ(g9.n_soil(k), 13);
    EXPECT_EQ(tab3.soil(k).view(), "NO SOIL        ");
    EXPECT_FLOAT_EQ(g10a.rz(k), g11a.frz(k));
  }
  // The last crop whose name begins with WHEAT_FALL, suffix or not.
  EXPECT_EQ(g1b.iwheat, 6);
  // Alfalfa crops read two cutting lengths; 0 becomes 45 days.
  EXPECT_EQ(tab9a.cut2(1), 45);
  EXPECT_EQ(tab9a.cut3(1), 40);
  EXPECT_EQ(tab9a.cut2(5), 30);
  EXPECT_EQ(tab9a.cut3(5), 45);
  EXPECT_EQ(tab9a.cut2(2), 0);
  EXPECT_TRUE(misc.warnings);
  EXPECT_EQ(wcount(0) + wcount(100), 0);
  const std::string pad(23, ' '), pad2(19, ' ');
  EXPECT_EQ(afterfirst(log.text()),
            " Warning: Missing alfalfa cut date 2 in CCH file. Crop name: ALFALFA" + pad +
                " Set to default of 45.\n"
                " Warning: Missing alfalfa cut date 3 in CCH file. Crop name: ALFALFA_DRY" +
                pad2 + " Set to default of 45.\n");
}

TEST(InputCrops, Stops) {
  fresh();
  INPUT_EXPECT_STOP(rdcch(), 1, "No crop characteristic file defined in the \\*\\.rcu file\\.");
  gg2f.cchfile = data("crops71.cch");
  INPUT_EXPECT_STOP(rdcch(), 1, "more than 70 crop types");
}

}  // namespace
