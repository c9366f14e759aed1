// Input summary sections written from records set directly: the daily
// climate section (dsum), the water supply section (wsupply/stable) and the
// shared helpers.  Expected files under tests/data/unit/summary were worked
// out by hand (derive_*.py beside them).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "input/dailysum.h"
#include "input/summary.h"
#include "shared/gcommon.h"
#include "shared/pmcommon.h"

using namespace brenloc;

namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string expected(const char* name) {
  return slurp(std::string(TEST_DATA_DIR) + "/unit/summary/" + name);
}

// Runs body with the ".sum" report open on a scratch file; returns its text.
std::string sum_text(const std::function<void()>& body) {
  auto path = std::filesystem::temp_directory_path() / ("summary_unit_" + std::to_string(::getpid()) + ".sum");
  sumfile = tio::OutFile::open(path.string());
  body();
  sumfile->close();
  sumfile = nullptr;
  std::string s = slurp(path.string());
  std::filesystem::remove(path);
  return s;
}

void base_records() {
  gdata_init();
  tab3.quote = " ";
  g5.nyrs = 2;
  g5.nyr1 = 1995;
  g5.nyr2 = 1996;
  g3.n_sta = 1;
  gg2h.wsid(1) = "STA1";
  tab10.nbasin = 1;
  tab3a.bas_id(1) = "S1          First structure             ";
  g4.wws(1, 1) = 1.0f;
  g4.wrs(1, 1) = 1.0f;
}

void fill(decltype(et4.tmx)& a, int y, float v, int s = 1) {
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d) a(s, y, m, d) = v;
}

TEST(Dsum, YearMarkedFromItsFirstMissingDayAndMeansOfCountedMonths) {
  base_records();
  g1a.flag1 = 3;
  gg2k.ipdy = 1;
  tab15.sout = 1.0f;
  fill(et4.tmx, 1, 80); fill(et4.tmn, 1, 40);
  fill(et4.tmx, 2, 90); fill(et4.tmn, 2, 50);
  et4.tmx(1, 2, 7, 10) = -999.0f;
  fill(et4.rf, 1, 0.25f); fill(et4.rf, 2, 0.75f);
  fill(et4.rs2, 1, 500); fill(et4.rs2, 2, 600);
  fill(et4.edpt2, 1, 10); fill(et4.edpt2, 2, 20);
  fill(et4.wd2, 1, 100); fill(et4.wd2, 2, 200);
  et4.wd2(1, 1, 1, 1) = -999.0f;
  // 29 February is never counted.
  et4.rf(1, 2, 2, 29) = 50.0f;
  EXPECT_EQ(sum_text(dsum), expected("dsum_pm.txt"));
}

// Only a report switch of exactly 1 gives the daily climate its yearly
// tables; 0 and 2 alike give the mean lines alone.
class DsumMeansOnly : public ::testing::TestWithParam<float> {};

TEST_P(DsumMeansOnly, ModifiedHargreavesMeansOnlyWithoutRainAndVapourBlocks) {
  base_records();
  g1a.flag1 = 4;
  gg2k.ipdy = 0;
  tab15.sout = GetParam();
  g3.n_sta = 10;
  for (int s = 1; s <= 10; ++s) {
    gg2h.wsid(s) = "STA" + std::to_string(s);
    fill(et4.tmx, 1, 80, s); fill(et4.tmn, 1, 40, s);
    fill(et4.tmx, 2, 90, s); fill(et4.tmn, 2, 50, s);
    fill(et4.rs2, 1, 500, s); fill(et4.rs2, 2, 600, s);
    fill(et4.wd2, 1, 100, s); fill(et4.wd2, 2, 200, s);
    // Series that are not summarised for this method and file set.
    fill(et4.rf, 1, -999, s); fill(et4.edpt2, 1, -999, s);
    g4.wws(1, s) = 0.0f;
    g4.wrs(1, s) = 0.0f;
  }
  et4.tmx(1, 2, 7, 10) = -999.0f;
  et4.wd2(1, 1, 1, 1) = -999.0f;
  g4.wws(1, 1) = 1.0f;
  g4.wrs(1, 1) = 1.0f;
  g4.wrs(1, 10) = 0.5f;
  EXPECT_EQ(sum_text(dsum), expected("dsum_mh.txt"));
}

INSTANTIATE_TEST_SUITE_P(ReportSwitch, DsumMeansOnly, ::testing::Values(0.0f, 2.0f));

void supply_records() {
  base_records();
  g5.nyr1 = 1990;
  g5.nyr2 = 1991;
  tab10.nbasin = 2;
  tab3a.bas_id(2) = "S2          Second structure            ";
  for (int m = 1; m <= 12; ++m) {
    gg2h.divsup(1, 1, m) = 10.0f * float(m);
    gg2h.divsup(1, 2, m) = 20.0f * float(m);
    gg2h.divsup(2, 1, m) = -999.0f;
    gg2h.divsup(2, 2, m) = -999.0f;
  }
  gg2h.divsup(1, 1, 3) = -999.0f;
}

TEST(Wsupply, MeansTableSkipsMissingMonthsAndTotalsExistingMeans) {
  supply_records();
  tab15.sout = 0.0f;
  EXPECT_EQ(sum_text([] { for (int i = 1; i <= tab10.nbasin; ++i) wsupply(i); }),
            expected("wsupply_means.txt"));
}

TEST(Wsupply, YearlyTablesMarkIncompleteYearsAndAverageCompleteTotals) {
  supply_records();
  tab15.sout = 2.0f;  // any value but 0 gives the yearly tables
  EXPECT_EQ(sum_text([] { for (int i = 1; i <= tab10.nbasin; ++i) wsupply(i); }),
            expected("wsupply_tables.txt"));
}

}  // namespace
