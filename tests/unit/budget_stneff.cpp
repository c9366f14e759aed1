// Station efficiency files ".def" and ".wef" of the water budget, written to
// a temporary folder from Work tables filled directly.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "budget/stneff.h"
#include "budget/work.h"
#include "shared/gcommon.h"

using namespace brenloc;
using brenloc::budget::Work;

namespace {

std::vector<std::string> lines_of(const std::string& f) {
  std::ifstream in(f);
  std::vector<std::string> v;
  for (std::string s; std::getline(in, s);) v.push_back(s);
  return v;
}

struct StationEff : ::testing::Test {
  std::filesystem::path dir;
  std::string base;
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("stneff_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    base = (dir / "case").string();
    tab4a.dfile = base;
    g0.fn_len = int(base.size()) + 1;
    tab3a.bas_id(1) = "0100501     DITCH A";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // nyrs years of conveyance 0.8, maximum application 0.6 and maximum
  // ground-water application 0.75, summed in the all-years row as the year
  // results leave them; system efficiency 55.4 percent every month but
  // January (0.3 percent), ground-water efficiency 0.5 but in January (0).
  static std::unique_ptr<Work> work(int nyrs) {
    auto w = std::make_unique<Work>();
    w->reset_call(nyrs);
    const int y = w->all();
    for (int m = 1; m <= nyrs; ++m) {
      w->ceff(y) += 0.8f;
      w->sfeff(y) += 0.6f;
      w->gfeff(y) += 0.75f;
    }
    w->sfeffcnt = w->gfeffcnt = nyrs;
    for (int l = 1; l <= 12; ++l) {
      w->seffcu(y, l) = l == 1 ? 0.3f : 55.4f;
      w->effgw(y, l) = l == 1 ? 0.0f : 0.5f;
    }
    return w;
  }
  // One budget call that writes results, with the structure's rows.
  static void run(const Work& w, int ddcsw, int isuply) {
    budget::stneff_open(ddcsw, isuply);
    budget::stneff_rows(w, 1);
    budget::stneff_close();
  }
};

const std::string kRow =
    "     0100501          48.     55.     55.     55.     55.     55.     55.     55.     55.     55.     55."
    "     55.             ";

}  // namespace

TEST_F(StationEff, DiversionRowTakesTheFallbackOfALowMonth) {
  auto w = work(1);
  run(*w, 1, 1);
  const auto def = lines_of(base + ".def");
  ASSERT_EQ(def.size(), 17u);
  EXPECT_EQ(def[0], "# *.def: Diversion Station Efficiency file for TOLLBECK");
  EXPECT_EQ(def[13].size(), 104u);
  EXPECT_EQ(def[14].size(), 128u);
  EXPECT_EQ(def[9], "#     ...      ....      ...");
  EXPECT_EQ(def[15], "#");
  EXPECT_EQ(def[16], kRow);
  EXPECT_EQ(def[16].size(), 126u);
  EXPECT_FALSE(std::filesystem::exists(base + ".wef"));
}

// The all-years parameters are sums over the years: the fallback uses their
// means (ten years of 0.8 x 0.6 are still 48 percent).
TEST_F(StationEff, FallbackUsesTheMeansOverTheYears) {
  auto w = work(10);
  const budget::StationEfficiencies e = budget::station_efficiencies(*w);
  EXPECT_FLOAT_EQ(e.diversion[0], 0.48f);
  EXPECT_FLOAT_EQ(e.well[0], 0.75f);
  run(*w, 2, 1);  // water-year river-model files: the same rows
  EXPECT_EQ(lines_of(base + ".def").back(), kRow);
}

TEST_F(StationEff, WellFileTakesTheGroundWaterFallback) {
  auto w = work(1);
  run(*w, 1, 4);
  const auto wef = lines_of(base + ".wef");
  ASSERT_EQ(wef.size(), 17u);
  EXPECT_EQ(wef[0], "# *.wef:      Well Station Efficiency file for TOLLBECK");
  EXPECT_EQ(wef[16].substr(0, 33), "     0100501          75.     50.");
  EXPECT_EQ(wef[16].size(), 126u);
  // The fallback does not reach the Work table: the report shows 0.
  EXPECT_EQ(w->effgw(w->all(), 1), 0.0f);
  EXPECT_EQ(lines_of(base + ".def").size(), 17u);
}

TEST_F(StationEff, RightsOptionHeaderOnlyAndNoFileWithoutRiverModelOutput) {
  auto w = work(1);
  run(*w, 1, 2);
  EXPECT_EQ(lines_of(base + ".def").size(), 16u);
  EXPECT_FALSE(std::filesystem::exists(base + ".wef"));
  std::filesystem::remove(base + ".def");

  run(*w, 0, 4);
  EXPECT_FALSE(std::filesystem::exists(base + ".def"));
  EXPECT_FALSE(std::filesystem::exists(base + ".wef"));
}
