// Daily detail report lines (".opm"/".omh") from day values set directly;
// expected files worked out by hand in tests/data/unit/summary/derive_opm.py.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "cropreq/dailyreport.h"
#include "shared/gcommon.h"
#include "shared/pmcommon.h"

using namespace brenloc;

namespace {

// Binary mode keeps line ends as they are, for a byte-for-byte comparison. A file that cannot be
// opened gives an empty string rather than an error.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string expected(const char* name) {
  return slurp(std::string(TEST_DATA_DIR) + "/unit/summary/" + name);
}

struct Day {
  int doy;
  float refet, kc, et, ep, qi;
};

// Writes the banner and the season's days of parcel 1 of structure 1 in
// 1995 to a scratch report; returns its text.
std::string report(int meth, int rx, const std::vector<Day>& days, const ptab& re) {
  gdata_init();
  tab3.quote = " ";
  g5.nyr1 = 1995;
  g5.nyrs = 1;
  g5.rn_xco = rx;
  g1a.flag1 = meth;
  tab3a.bas_id(1) = "S1          First structure             ";
  tab3.cpname(1) = "ALFALFA";
  tab10.bkey(1, 1, 1) = 1;
  blck4.xka = 1.0f;
  blck4.xks = 0.0f;
  auto base = std::filesystem::temp_directory_path() / ("opm_unit_" + std::to_string(::getpid()));
  tab4a.dfile = base.string();
  // Name and length must be set before fopen_report() opens opmfile. The stored length is one more
  // than the number of characters in the name.
  g0.fn_len = int(base.string().size()) + 1;
  fopen_report();
  // The season runs from the first to the last element, so days must not be empty and must be in
  // ascending order.
  blck1.jstr = days.front().doy;
  blck1.jstp = days.back().doy;
  for (const Day& d : days) {
    blck6.refet(d.doy) = d.refet;
    blck9.xkcb(d.doy) = d.kc;
    blck11.et(d.doy) = d.et;
    blck8.epcp(d.doy) = d.ep;
    blck6.qirr(d.doy) = d.qi;
  }
  for (const Day& d : days) foutput(1, d.doy, 1, 1, re);
  std::string name = opmfile->name();
  opmfile->close();
  opmfile = nullptr;
  std::string s = slurp(name);
  std::filesystem::remove(name);
  return s;
}

std::vector<Day> four_days(bool daily_re) {
  const float refet[4] = {0.25f, 0.375f, 0.5f, 0.625f};
  const float kc[4] = {0.5f, 0.75f, 1.0f, 1.0f};
  const float ep[4] = {0.125f, 0.0f, 0.25f, 0.0f};
  std::vector<Day> v;
  for (int n = 0; n < 4; ++n) {
    float et = refet[n] * kc[n];
    float e = daily_re ? ep[n] : 0.0f;
    // Days 119 to 122 of 1995 are 29 April to 2 May, so the season crosses one month end. Without
    // daily effective precipitation e is 0 and the requirement equals the crop ET.
    v.push_back({119 + n, refet[n], kc[n], et, e, et - e});
  }
  return v;
}

TEST(Foutput, HeadersOnSeasonStartAndMonthStartsTotalsOnMonthEndsAndSeasonEnd) {
  ptab re{};
  EXPECT_EQ(report(3, 3, four_days(true), re), expected("opm_pm.txt"));
}

TEST(Foutput, OneDaySeasonOfModifiedHargreavesWithBlankCoefficientLabel) {
  ptab re{};
  float e = 0.3f * 1.1f;
  EXPECT_EQ(report(4, 4, {{200, 0.3f, 1.1f, e, 0.1f, e - 0.1f}}, re), expected("omh_one.txt"));
}

TEST(Foutput, MonthEndMethodsShowNotApplicableDaysAndMonthEndEffectivePrecipitation) {
  ptab re{};
  // April's crop ET is 0.125 + 0.28125 = 0.40625, so 0.1 counts in full. May's is 0.5 + 0.625 =
  // 1.125, which is all that the 2.0 can give.
  re(1, 4) = 0.1f;
  re(1, 5) = 2.0f;  // above the month's crop ET: capped
  EXPECT_EQ(report(5, 1, four_days(false), re), expected("opm_monthend.txt"));
}

}  // namespace
