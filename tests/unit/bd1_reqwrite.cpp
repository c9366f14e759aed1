// The requirement-phase results file of a small scenario, written to a
// temporary folder and compared byte for byte with bytes written out by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bd1/bd1req.h"
#include "shared/bindat.h"
#include "shared/gcommon.h"
#include "shared/totals.h"

using namespace brenloc;

namespace {

// The expected bytes are built without the bd1_put functions, so an error there cannot hide in
// both sides of the comparison. Going through unsigned keeps the shifts well defined for -999.
std::string i4(int v) {
  std::string s(4, '\0');
  unsigned u = unsigned(v);
  for (int k = 0; k < 4; ++k) s[k] = char((u >> (8 * k)) & 0xFF);
  return s;
}
// Copies the bit pattern rather than converting the value; comparisons on these bytes are
// therefore exact, with no rounding tolerance.
std::string r4(float v) {
  unsigned u;
  std::memcpy(&u, &v, 4);
  std::string s(4, '\0');
  for (int k = 0; k < 4; ++k) s[k] = char((u >> (8 * k)) & 0xFF);
  return s;
}
// One resize does both jobs: shorter text is filled with blanks, longer text is cut.
std::string txt(std::string s, int w) {
  s.resize(std::size_t(w), ' ');
  return s;
}
// The width is fixed at 4 because the fields of both requirement sets are four-byte integers or
// reals.
std::string dfd(char t, std::string name, int flag, std::string units) {
  return std::string(1, t) + i4(4) + txt(name, 24) + i4(flag) + txt(units, 10);
}
// The name is used twice, as the 24-character label and again as the 60-character description.
std::string sfd(char t, int w, std::string name, int flag) {
  return std::string(1, t) + i4(w) + txt(name, 24) + i4(flag) + txt(name, 60);
}
std::string sta(int i, std::string id, std::string name) { return i4(i) + txt(id, 12) + txt(name, 12); }

// Binary mode prevents newline translation. A file that cannot be opened reads as an empty string,
// so the comparison with the expected bytes fails.
std::string slurp(const std::string& f) {
  std::ifstream in(f, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Two structures, one year 2000, 100 acres each.  Structure 1 (district 1):
// requirement 50, effective precipitation 25 acre-feet every month.
// Structure 2 (district 0): 10 and 2, the requirement of March missing.
struct ReqScenario : ::testing::Test {
  std::filesystem::path dir;
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("bd1req_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string base = (dir / "case").string();
    tab4a.dfile = base;
    g0.fn_len = int(base.size()) + 1;
    g5.nyrs = 1;
    g5.nyr1 = 2000;
    tab10.nbasin = 2;
    // The first 12 characters are the id and the next 12 the name in the station record, so this
    // name is cut to "First Struct".
    tab3a.bas_id(1) = "STRUCT000001First Structure Name";
    tab3a.bas_id(2) = "05_BB       Second";
    subbasin.sbcount = 1;
    subbasin.sbsb(1) = 1;
    subbasin.sbsb(2) = 0;
    subbasin1.sbid(0) = "DIST00";
    subbasin1.sbname(0) = "Other Structures";
    subbasin1.sbid(1) = "DIST05";
    subbasin1.sbname(1) = "District 05";
    basin1.bid = "TOTAL";
    basin1.bname = "Scenario total";
    g6.t_area(1, 1) = 100.0f;
    g6.t_area(2, 1) = 100.0f;
    for (int m = 1; m <= 12; ++m) {
      g12.reqt(1, 1, m) = 50.0f;
      g12.effppt(1, 1, m) = 25.0f;
      g12.reqt(2, 1, m) = 10.0f;
      g12.effppt(2, 1, m) = 2.0f;
      // No computed acreage is -1, so a value still at -1 after the run shows that the writer did
      // not touch it.
      g6.m_area(1, 1, m) = g6.m_area(2, 1, m) = -1.0f;
    }
    // The totals outlive the writer's call, so sums left by an earlier test are cleared first.
    clear_totals();
    g12.reqt(2, 1, 3) = -999.0f;
  }
  // The scenario lives in globals shared by the whole test program; the counts and switches go
  // back to zero so that later tests do not see two structures.
  void TearDown() override {
    tab10.nbasin = 0;
    subbasin2.sboutput = false;
    subbasin.sbcount = 0;
    g1b.iclim = 0;
    g5.nyrs = 0;
    std::filesystem::remove_all(dir);
  }
  // Builds the part common to both scenarios and ends with the two structure stations. Callers
  // append district and total stations directly afterwards, before any record.
  std::string frame(int nsta, int nf) {
    std::string s = i4(nsta) + i4(12) + i4(3) + i4(nf) + i4(12);
    s += sfd('I', 4, "Structure Index", 0) + sfd('C', 12, "Structure ID", 1) + sfd('C', 12, "Structure Name", 1);
    s += dfd('I', "Structure Index", 0, "") + dfd('I', "Year", 0, "") + dfd('I', "Month Index", 0, "");
    // Only the eight-field set has the two acreages; they stand between the keys and the volumes.
    if (nf == 8) s += dfd('R', "Total Acreage", 0, "ACRE") + dfd('R', "Modeled Acreage", 0, "ACRE");
    s += dfd('R', "Potential Crop ET", 1, "ACFT") + dfd('R', "Effective Precip", 1, "ACFT") +
         dfd('R', "Irrigation Water Reqt", 1, "ACFT");
    s += sta(1, "STRUCT000001", "First Struct") + sta(2, "05_BB", "Second");
    return s;
  }
};

}  // namespace

// Potential crop ET is the requirement plus the effective precipitation: structure 1 stores 50 +
// 25 = 75, written as 0.75.
TEST_F(ReqScenario, ClimateStationScenarioWithDistricts) {
  g1b.iclim = 0;
  subbasin2.sboutput = true;
  bd1_requirement(bd1_bc_fields);

  std::string want = frame(5, 8);
  want += sta(3, "DIST00", "Other Struct") + sta(4, "DIST05", "District 05") + sta(5, "TOTAL", "Scenario tot");
  // Checks the hand-built side first: 20 + 279 + 344 + 140 = 783 bytes before the first record.
  ASSERT_EQ(want.size(), 20u + 3 * 93 + 8 * 43 + 5 * 28);
  // Volumes are one hundredth of the stored ones; acreage unchanged.
  for (int m = 1; m <= 12; ++m)
    want += i4(1) + i4(2000) + i4(m) + r4(100) + r4(100) + r4(0.75f) + r4(0.25f) + r4(0.5f);
  // In March the missing requirement makes all three volumes -999, although the effective
  // precipitation of 2 is present. The total acreage stays 100 and the modeled acreage drops to 0.
  for (int m = 1; m <= 12; ++m) {
    if (m == 3)
      want += i4(2) + i4(2000) + i4(3) + r4(100) + r4(0) + r4(-999) + r4(-999) + r4(-999);
    else
      want += i4(2) + i4(2000) + i4(m) + r4(100) + r4(100) + r4(0.12f) + r4(0.02f) + r4(0.1f);
  }
  // District 0 holds structure 2: the missing month adds its total acreage only.
  for (int m = 1; m <= 12; ++m) {
    if (m == 3)
      want += i4(3) + i4(2000) + i4(3) + r4(100) + r4(0) + r4(0) + r4(0) + r4(0);
    else
      want += i4(3) + i4(2000) + i4(m) + r4(100) + r4(100) + r4(0.12f) + r4(0.02f) + r4(0.1f);
  }
  // District 1 holds structure 1 alone, so its records repeat that structure's values under
  // station index 4.
  for (int m = 1; m <= 12; ++m)
    want += i4(4) + i4(2000) + i4(m) + r4(100) + r4(100) + r4(0.75f) + r4(0.25f) + r4(0.5f);
  // In March only structure 1 adds volumes and modeled acreage, while the total acreage still
  // counts both structures. The other months are written as float sums because the bytes must
  // match exactly and a literal such as 0.87f could round differently.
  for (int m = 1; m <= 12; ++m) {
    if (m == 3)
      want += i4(5) + i4(2000) + i4(3) + r4(200) + r4(100) + r4(0.75f) + r4(0.25f) + r4(0.5f);
    else
      want += i4(5) + i4(2000) + i4(m) + r4(200) + r4(200) + r4(0.75f + 0.12f) + r4(0.25f + 0.02f) +
              r4(0.5f + 0.1f);
  }
  std::string got = slurp((dir / "case.BD1").string());
  // Sizes are compared first, since a wrong length says more than a failed comparison of the
  // content: 783 + 60 records of 32 bytes = 2703.
  ASSERT_EQ(got.size(), want.size());
  EXPECT_TRUE(got == want);
  // Record of station s, month m at its fixed offset.
  std::size_t off = 20 + 3 * 93 + 8 * 43 + 5 * 28 + (12 + 2) * 32;
  // The offset skips structure 1's 12 records and January and February of structure 2, which lands
  // on its March record.
  EXPECT_EQ(got.substr(off, 12), i4(2) + i4(2000) + i4(3));
  // The writer also stores the modeled acreage in the shared table, replacing the -1 with 0 for
  // the missing month and the full acreage otherwise.
  EXPECT_EQ(g6.m_area(2, 1, 3), 0.0f);
  EXPECT_EQ(g6.m_area(2, 1, 4), 100.0f);
  EXPECT_EQ(bdb.ibd1nf, 8);
  EXPECT_EQ(bdb.ibd1ts, 12);
  EXPECT_EQ(bda.bd1fn.trim(), (dir / "case.BD1").string());
}

// With the daily fields the volumes are written as stored, not divided by 100, so structure 1
// gives 75, 25 and 50.
TEST_F(ReqScenario, StructureScenarioWithoutDistrictsDailyFields) {
  g1b.iclim = 1;
  subbasin2.sboutput = false;
  bd1_requirement(bd1_daily_fields);
  // Without districts the two structures are the whole station list, so the records follow the
  // frame directly.
  std::string want = frame(2, 6);
  for (int m = 1; m <= 12; ++m) want += i4(1) + i4(2000) + i4(m) + r4(75) + r4(25) + r4(50);
  for (int m = 1; m <= 12; ++m) {
    if (m == 3)
      want += i4(2) + i4(2000) + i4(3) + r4(-999) + r4(-999) + r4(-999);
    else
      want += i4(2) + i4(2000) + i4(m) + r4(12) + r4(2) + r4(10);
  }
  EXPECT_TRUE(slurp((dir / "case.BD1").string()) == want);
  // The daily field set leaves the modeled acreage alone; the sums are kept.
  EXPECT_EQ(g6.m_area(1, 1, 1), -1.0f);
  // District and scenario sums are gathered even though no district records are written. For March
  // the scenario has 200 acres in total but 100 modeled, as structure 2 is missing.
  EXPECT_EQ(district_total(SumQ::reqt, 1, 1, 1), 50.0f);
  EXPECT_EQ(scenario_total(SumQ::tarea, 1, 3), 200.0f);
  EXPECT_EQ(scenario_total(SumQ::marea, 1, 3), 100.0f);
}

// This test runs without the fixture, so it has to reset the globals itself at the end.
TEST(Bd1Stations, CountAndIndexesWithAndWithoutDistricts) {
  tab10.nbasin = 4;
  subbasin.sbcount = 3;
  subbasin2.sboutput = false;
  EXPECT_EQ(bd1_station_count(), 4);
  subbasin2.sboutput = true;
  // Structures 1-4, districts 0-3 at 5-8, the scenario total at 9.
  EXPECT_EQ(bd1_station_count(), 9);
  // District 0 exists besides the three counted ones, so district d is at 4 + 1 + d, and the total
  // follows district 3 at 4 + 3 + 2 = 9.
  EXPECT_EQ(bd1_district_index(4, 0), 5);
  EXPECT_EQ(bd1_district_index(4, 3), 8);
  EXPECT_EQ(bd1_total_index(4, 3), 9);
  tab10.nbasin = 0;
  subbasin.sbcount = 0;
  subbasin2.sboutput = false;
}
