// The monthly run on 25 structures without parcels: station weighting of
// temperature and precipitation, negative precipitation, progress lines and
// the decision on the results file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cropreq/mainxc.h"
#include "shared/bindat.h"
#include "shared/gcommon.h"
#include "shared/xccommon.h"

using namespace brenloc;

namespace {

struct Run : ::testing::Test {
  std::filesystem::path dir;
  std::string base;
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("mainxc_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    base = (dir / "run").string();
    tab4a.dfile = base;
    g0.fn_len = int(base.size()) + 1;
    gdata_init();
    tab3.quote = " ";
    g1a.flag1 = 1;
    g1a.iflood = 0;
    g1b.iclim = 1;
    g1a.isuply = 0;
    g5.nyrs = 1;
    g5.nyr1 = 2000;
    xxx04.numyrs = 1;
    // The number of structures matters for the progress output: the run is expected to report
    // structure 25 once.
    tab10.nbasin = 25;
    g3.n_sta = 2;
    tab4.stname(1) = "North station";
    tab4.stname(2) = "South station";
    for (int ib = 1; ib <= 25; ++ib) {
      tab3a.bas_id(ib) = "S" + std::to_string(ib);
      tab6.blat(ib) = 40.0f;
      // Without parcels the run needs no crops or coefficient curves, and the test can look at the
      // climate weighting alone.
      tab10a.nparce(ib, 1) = 0;
      // The temperature offset is added before weighting, and the precipitation factor multiplies
      // the weighted value. The weights of each kind sum to 1.
      g4.wws(ib, 1) = 0.6f;
      g4.wws(ib, 2) = 0.4f;
      g4.wrs(ib, 1) = 1.0f;
      g4.wrs(ib, 2) = 0.0f;
      g4.ota(ib, 1) = -2.0f;
      g4.ota(ib, 2) = 0.0f;
      g4.opa(ib, 1) = 1.1f;
      g4.opa(ib, 2) = 1.0f;
    }
    for (int m = 1; m <= 12; ++m) {
      g15.tmpt(1, 1, m) = 50.0f;
      g15.tmpt(2, 1, m) = 60.0f;
      g15.tmpr(1, 1, m) = 2.0f;
      // A missing value at a station of weight 0 must not make the result missing. The April
      // temperature set below has weight 0.4 and does.
      g15.tmpr(2, 1, m) = -999.0f;  // unweighted for precipitation
    }
    g15.tmpr(1, 1, 3) = -0.5f;
    g15.tmpt(2, 1, 4) = -999.0f;
  }
  void TearDown() override {
    tab10.nbasin = 0;
    g3.n_sta = 0;
    g5.nyrs = 0;
    xxx04.numyrs = 0;
    g1a.flag1 = 0;
    g1b.iclim = 0;
    g1a.isuply = 0;
    std::filesystem::remove_all(dir);
  }
};

}  // namespace

TEST_F(Run, WeightsProgressAndResultsFile) {
  // The warning counter is global and may already hold counts from other tests, so only the
  // increase is checked.
  const int before = logwarn.lgwrcnt(15);
  ::testing::internal::CaptureStderr();
  mainxc();
  std::string err = ::testing::internal::GetCapturedStderr();
  // The whole text is compared, including the blanks that right-align the structure number.
  EXPECT_EQ(err, " Calculating consumptive use: \n  processed through structure #          25\n  finished\n");

  // Last structure's weighted climate: (50 - 2) x 0.6 + 60 x 0.4, and
  // precipitation 2 x 1 x 1.1; a missing weighted temperature is missing.
  EXPECT_FLOAT_EQ(tab7a.tmean(1, 1), 48.0f * 0.6f + 60.0f * 0.4f);
  EXPECT_EQ(tab7a.tmean(1, 4), -999.0f);
  EXPECT_FLOAT_EQ(tab5a.rntot(1, 1), 2.0f * 1.0f * 1.1f);
  // The negative value became 0 at the first structure: one warning.
  EXPECT_EQ(g15.tmpr(1, 1, 3), 0.0f);
  EXPECT_EQ(tab5a.rntot(1, 3), 0.0f);
  EXPECT_EQ(logwarn.lgwrcnt(15) - before, 1);
  EXPECT_FLOAT_EQ(xxx02.pclite(6), 10.09f);

  EXPECT_TRUE(bdb.lbd1out);
  // The size is 20 + 279 + 344 + 700 + 9600 = 10943 bytes: 25 stations without districts or a
  // total, each with 12 records of 32 bytes.
  EXPECT_EQ(std::filesystem::file_size(base + ".BD1"), 20u + 3 * 93 + 8 * 43 + 25 * 28 + 25 * 12 * 32);
  EXPECT_TRUE(std::filesystem::exists(base + ".obc"));
  EXPECT_EQ(gg1a.month(2), 28);
}

TEST_F(Run, NoResultsFileWhenAWaterBudgetFollows) {
  // With iclim 0 the file is written whatever isuply is; with iclim 1 only when isuply is 0; with
  // iclim 2 it is not written even then.
  struct { int iclim, isuply; bool out; } cases[] = {{0, 0, true}, {0, 1, true}, {1, 0, true}, {1, 1, false},
                                                     {1, 4, false}, {2, 0, false}};
  for (auto& c : cases) {
    // The file of the previous case is removed first, or it would still exist and hide a run that
    // wrote none.
    std::filesystem::remove(base + ".BD1");
    g1b.iclim = c.iclim;
    g1a.isuply = c.isuply;
    ::testing::internal::CaptureStderr();
    mainxc();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(bdb.lbd1out, c.out) << c.iclim << " " << c.isuply;
    EXPECT_EQ(std::filesystem::exists(base + ".BD1"), c.out) << c.iclim << " " << c.isuply;
  }
}
