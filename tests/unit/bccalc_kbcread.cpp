// Crop coefficient file reader: curve kinds, curves, method variants from
// name extension and flag, and the errors of a missing or malformed file.
#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

#include "cropreq/blaney.h"
#include "log/log.h"
#include "shared/gcommon.h"

using namespace brenloc;

namespace {

std::string fixture(const char* name) { return std::string(TEST_DATA_DIR) + "/unit/bccalc/" + name; }

const char* const crops[] = {"ALFALFA.TR21", "CORN.TR21", "BLUEGRASS.POCHOP", "PASTURE",
                             "WHEAT_SPRING.TR21", "ORCHARD"};

class Kbc : public ::testing::Test {
 protected:
  void SetUp() override {
    gdata_init();
    lw_init();
    g5.nyr1 = 1990;
    g5.nyr2 = 1999;
    g3.n_crps = 6;
    for (int c = 1; c <= 6; ++c) {
      tab3.cpname(c) = crops[c - 1];
      g3.n_crp(c) = c;
      g11a.gdates(c) = 100 + c;
      g9.crptyp(c) = 0;
      gg2m.ktsw(c) = 0;
    }
  }
  static void use(const char* name) { gg2e.kbcfile = fixture(name); }
};

TEST(Cropext, TextAfterTheFirstDotOrUnderscore) {
  struct {
    const char* name;
    const char* ext;
  } const cases[] = {{"ALFALFA.TR21", "TR21"},
                     {"WHEAT_FALL.TR21", "FALL.TR21"},
                     {"GRASS_PASTURE.CCUP", "PASTURE.CC"},
                     {"CORN", ""},
                     {"BLUEGRASS.POCHOP", "POCHOP"}};
  for (const auto& c : cases) {
    fstr<30> n;
    n = c.name;
    fstr<10> e;
    cropext(n, e);
    EXPECT_TRUE(e == c.ext) << c.name << " -> [" << e.str() << "]";
  }
}

TEST_F(Kbc, ReadsCurvesAndVariants) {
  int b = 0, e = 0;
  use("good.kbc");
  readin(b, e);
  EXPECT_EQ(b, 1990);
  EXPECT_EQ(e, 1999);
  EXPECT_EQ(xxx04.numyrs, 10);
  EXPECT_EQ(z2.ncrop(4), 4);
  EXPECT_EQ(z2.ngrows(5), 105);

  const int kind[6] = {1, 2, 2, 1, 2, 0};
  // TR21 with flag 2: elevation-adjusted TR21.  TR21 with flag 1: TR21
  // (and warning 59).  POCHOP without a flag: Pochop (warning 59).  No
  // extension: the flag.  "WHEAT_SPRING.TR21": the extension is
  // "SPRING.TR2", so the flag.
  const int variant[6] = {2, 0, 4, 3, 1, 0};
  for (int c = 1; c <= 6; ++c) {
    EXPECT_EQ(g9.crptyp(c), kind[c - 1]) << crops[c - 1];
    EXPECT_EQ(gg2m.ktsw(c), variant[c - 1]) << crops[c - 1];
  }
  EXPECT_EQ(logwarn.lgwrcnt(59), 2);
  EXPECT_TRUE(logwarn.lgwrsid(59, 1) == "CORN.TR21");
  EXPECT_TRUE(logwarn.lgwrsid(59, 2) == "BLUEGRASS.POCHOP");

  // Each day-curve crop keeps its own points.
  EXPECT_EQ(ids01.nckca(1, 5), 105);
  EXPECT_EQ(ids01.nckca(4, 5), 106);
  EXPECT_EQ(ids01.nckca(1, 25), 365);
  EXPECT_EQ(ids01.ckca(1, 1), 0.5f);
  EXPECT_EQ(ids01.ckca(4, 25), 1.04f);
  EXPECT_EQ(ids01.nckcp(2, 21), 100);
  EXPECT_EQ(ids01.ckcp(3, 21), 1.0f);
  EXPECT_EQ(ids01.ckcp(5, 2), 0.12f);
}

TEST_F(Kbc, NoCrops) {
  int b = 0, e = 0;
  use("empty.kbc");
  readin(b, e);
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(g9.crptyp(c), 0);
}

struct BadFile {
  const char* file;
  int status;
  const char* out;  // expected on standard output
};

class KbcDeath : public Kbc, public ::testing::WithParamInterface<BadFile> {};

TEST_P(KbcDeath, Stops) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const BadFile& c = GetParam();
  int b = 0, e = 0;
  if (*c.file)
    use(c.file);
  else
    gg2e.kbcfile.blank();
  // Standard output goes to standard error, where the death test sees it.
  EXPECT_EXIT(
      {
        fflush(stdout);
        dup2(2, 1);
        readin(b, e);
      },
      ::testing::ExitedWithCode(c.status), c.out)
      << c.file;
}

INSTANTIATE_TEST_SUITE_P(
    Errors, KbcDeath,
    ::testing::Values(
        BadFile{"", 1, "No crop coefficient file defined in the \\*\\.rcu file"},
        BadFile{"no-such.kbc", 1, "Error +5 +->  Crop Coefficient File is not found\\."},
        BadFile{"badcount.kbc", 1, "Error +12 +->  Crop Coefficient File does not have correct data format\\."},
        BadFile{"badcurve.kbc", 1, "Error +12 +->"},
        BadFile{"unknown.kbc", 1,
                "Stop:Crop characteristics not available for cropSORGHUM {23}read in the crop coefficient file\\."},
        BadFile{"badkind.kbc", 1, "Stop: A crop listed in the \\*\\.kbc file does not\n include Day or Percent designation"},
        BadFile{"short.kbc", 2, "End of file"},
        BadFile{"badflag.kbc", 2, "Input error"}));

}  // namespace
