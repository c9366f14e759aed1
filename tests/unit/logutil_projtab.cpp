// Project tables: structure tables (printed or not by output type), the
// project total with missing months, zero-acreage years, the climate-station
// scenario's hundredths, and the supply-limited consumptive use file.
// Expected rows are derived in tests/data/unit/logutil/projtab_derive.py.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cropreq/projtab.h"
#include "logutil_testfiles.h"
#include "shared/gcommon.h"

using namespace brenloc;
using namespace logutil_test;

namespace {

// Closes each table twice over, as two blank lines of the full 120-column width.
const std::string B120(120, ' ');
const std::string EQ120 = std::string(120, '=') + "\n";
const std::string DASH120 = std::string(120, '-') + "\n";

// Column headings, each word between two quote fields (a blank).
std::string heading() {
  std::string h = " Year " + std::string("  ") + " Area " + " " + " Jan " + "  " + " Feb " + "  " + " Mar ";
  // April to October stand in columns of eight characters, three blanks and a five-character
  // heading. February, March and November take seven, January and December six, so the gaps around
  // this loop differ on purpose.
  for (const char* m : {"Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct"}) h += std::string("   ") + " " + m + " ";
  return h + "  " + " Nov " + " " + " Dec " + "  " + " Annual " + " " + " AF/ac" + "\n";
}

// The blanks on both sides fill the line to the table width: 35 + 46 characters of text + 39 =
// 120. A change of wording needs a change of the blanks too.
const std::string kCirTitle = std::string(35, ' ') + "  CROP IRRIGATION WATER REQUIREMENT (acre-ft) " +
                              std::string(39, ' ') + "\n";
const std::string kWslTitle = std::string(37, ' ') + "  SUPPLY-LIMITED CONSUMPTIVE USE (acre-ft) " +
                              std::string(40, ' ') + "\n";
const std::string kBcLine = std::string(35, ' ') + "      Based on Blaney-Criddle Methodology " +
                            std::string(43, ' ') + "\n";

std::string base_name() {
  const std::string base = scratch("pt");
  tab4a.dfile = base;
  // The stored length is one more than the number of characters in the name, and it must be set
  // again whenever the name changes. proj puts .cir and .wsl behind this base.
  g0.fn_len = int(base.size()) + 1;
  return base;
}

// The report without its seven header lines.
std::string body_of(const std::string& text) {
  std::size_t p = 0;
  // Each pass moves p just past the next newline, so after seven passes it stands on the first
  // character of line eight, the start of the first table.
  for (int i = 0; i < 7 && p != std::string::npos; ++i) p = text.find('\n', p) + 1;
  return text.substr(p);
}

// Fills the records with two structures over 2000 and 2001. It begins with gdata_init and sets the
// options itself, so a test that wants another option must change it after this call and before
// proj.
void structure_scenario() {
  gdata_init();
  tab3.quote = " ";
  tab4.curdate = "20260102";
  tab4.curtime = "030405.000";
  for (int i = 1; i <= 3; ++i) tab4.title(i) = "T";
  g1a.flag1 = 1;
  g1b.iclim = 1;
  // With supply on, proj writes the .wsl file beside the .cir file; tests that set this to 0 have
  // just the .cir file to remove.
  g1a.isuply = 1;
  g5.nyrs = 2;
  g5.nyr1 = 2000;
  tab10.nbasin = 2;
  tab3a.bas_id(1) = "STR_A       Ditch A";
  tab3a.bas_id(2) = "STR_B       Ditch B";
  tab5a.typout(1) = 1;
  // Structure 2 gets no table of its own, but its amounts still go into the project total.
  tab5a.typout(2) = 0;
  // The months add up to 1030, which over 100 acres gives the 10.30 of the first row.
  const float a1[12] = {0, 0, 10, 20, 100, 200, 300, 250, 100, 50, 0, 0};
  for (int m = 1; m <= 12; ++m) {
    g12.reqt(1, 1, m) = a1[m - 1];
    g12.reqt(1, 2, m) = float(2 * m);
    g12.reqt(2, 1, m) = 10;
    // One missing month is enough to make the annual value missing: the project row of 2001 shows
    // -999 for May and for the year, while its other months are still summed, such as 2 + 6 = 8 in
    // January.
    g12.reqt(2, 2, m) = m == 5 ? -999.0f : 6.0f;
    for (int i = 1; i <= 2; ++i)
      for (int y = 1; y <= 2; ++y) g12.estcrpt(i, y, m) = 1.0f;
  }
  g6.t_area(1, 1) = 100;
  g6.t_area(1, 2) = 0;  // every month known, no acreage: AF/ac 0
  g6.t_area(2, 1) = 50;
  g6.t_area(2, 2) = 50;
  // The fractions show how the project area is treated. The row prints 150, cut and not rounded,
  // yet its last column divides by the full value: 1150 / 150.7 = 7.63, where 150 would give 7.67.
  tab11a.pjarea(1) = 150.7f;
  tab11a.pjarea(2) = 50.2f;
}

std::string block_head(const std::string& title, const std::string& method) {
  // The line is 120 wide: the underscore, 40 characters of name, one blank and 78 blanks. The name
  // is fixed because STR_A is the one structure these tests print.
  return "_" + padr("STR_A       Ditch A", 40) + " " + std::string(78, ' ') + "\n" + title + method + EQ120 +
         heading() + DASH120;
}

std::string project_head(const std::string& title, const std::string& method) {
  return " Project Total " + std::string(105, ' ') + "\n" + title + method + EQ120 + heading() + DASH120;
}

TEST(ProjectTables, RequirementOfAStructureScenario) {
  structure_scenario();
  const std::string base = base_name();
  proj();
  // Means skip missing values. The project's May mean is 110, from 2000 alone, while January is
  // (10 + 8) / 2 = 9. The annual mean is likewise the 1150 of 2000, divided by the printed mean
  // area of 100 to give 11.50. For STR_A the zero-acreage year does count: area (100 + 0) / 2 =
  // 50, annual (1030 + 156) / 2 = 593, and 593 / 50 = 11.86.
  const std::string want =
      block_head(kCirTitle, kBcLine) +
      " 2000     100.    0.     0.    10.     20.    100.    200.    300.    250.    100.     50.     0.    0.     1030.  10.30\n"
      " 2001       0.    2.     4.     6.      8.     10.     12.     14.     16.     18.     20.    22.   24.      156.   0.00\n" +
      DASH120 +
      " Mean      50.    1.     2.     8.     14.     55.    106.    157.    133.     59.     35.    11.   12.      593.  11.86\n" +
      B120 + "\n" + B120 + "\n" +
      // STR_B is not printed but counts in the project total; its missing
      // May of 2001 makes the project's May and year 2001 missing.
      project_head(kCirTitle, kBcLine) +
      " 2000      150   10.    10.    20.     30.    110.    210.    310.    260.    110.     60.    10.   10.     1150.   7.63\n"
      " 2001       50    8.    10.    12.     14.   -999.     18.     20.     22.     24.     26.    28.   30.     -999.-999.00\n" +
      DASH120 +
      " Mean      100    9.    10.    16.     22.    110.    114.    165.    141.     67.     43.    19.   20.     1150.  11.50\n" +
      B120 + "\n" + B120 + "\n";
  const std::string cir = slurp(base + ".cir");
  EXPECT_EQ(body_of(cir), want);
  // body_of cuts the header off, so its first line is checked here, trailing blanks included.
  EXPECT_EQ(cir.substr(0, cir.find('\n')), "Brenloc Version 14.0.1            10/04/21    ");
  std::remove((base + ".cir").c_str());
  std::remove((base + ".wsl").c_str());
}

TEST(ProjectTables, SupplyLimitedUseHasNoHeader) {
  structure_scenario();
  const std::string base = base_name();
  proj();
  // Each structure uses 1 in each month, so STR_A shows 12 a year and the project 24. No month is
  // missing here, unlike in the requirement table, so both years enter the project means.
  const std::string want =
      block_head(kWslTitle, kBcLine) +
      " 2000     100.    1.     1.     1.      1.      1.      1.      1.      1.      1.      1.     1.    1.       12.   0.12\n"
      " 2001       0.    1.     1.     1.      1.      1.      1.      1.      1.      1.      1.     1.    1.       12.   0.00\n" +
      DASH120 +
      " Mean      50.    1.     1.     1.      1.      1.      1.      1.      1.      1.      1.     1.    1.       12.   0.24\n" +
      B120 + "\n" + B120 + "\n" + project_head(kWslTitle, kBcLine) +
      " 2000      150    2.     2.     2.      2.      2.      2.      2.      2.      2.      2.     2.    2.       24.   0.16\n"
      " 2001       50    2.     2.     2.      2.      2.      2.      2.      2.      2.      2.     2.    2.       24.   0.48\n" +
      DASH120 +
      " Mean      100    2.     2.     2.      2.      2.      2.      2.      2.      2.      2.     2.    2.       24.   0.24\n" +
      B120 + "\n" + B120 + "\n";
  // The whole file is compared, without body_of, so a header line before the first table would
  // fail the test.
  EXPECT_EQ(slurp(base + ".wsl"), want);
  std::remove((base + ".cir").c_str());
  std::remove((base + ".wsl").c_str());
}

TEST(ProjectTables, WithoutSupplyOnlyTheRequirementFile) {
  structure_scenario();
  g1a.isuply = 0;
  const std::string base = base_name();
  proj();
  EXPECT_NE(slurp(base + ".cir"), "");
  // slurp could not tell a missing file from an empty one, so the test tries to open it. The base
  // name is new, so no earlier run of proj can have left such a file.
  std::FILE* f = std::fopen((base + ".wsl").c_str(), "r");
  EXPECT_EQ(f, nullptr);
  if (f) std::fclose(f);
  std::remove((base + ".cir").c_str());
}

// Runs the same scenario under methods 3, 4 and 5 and compares the headings, not the rows. Each
// method text is 21 characters long, so 41 + 21 + 58 blanks and text again make 120.
TEST(ProjectTables, MethodLineOfEachDailyMethod) {
  const struct {
    int flag1;
    std::string line;
  } cases[] = {
      {3, std::string(41, ' ') + "     Penman-Monteith " + std::string(58, ' ') + "\n"},
      {4, std::string(41, ' ') + " Modified Hargreaves " + std::string(58, ' ') + "\n"},
      {5, std::string(41, ' ') + " ASCEPenman-Monteith " + std::string(58, ' ') + "\n"},
  };
  for (const auto& c : cases) {
    structure_scenario();
    g1a.isuply = 0;
    // Must follow structure_scenario, which sets the method back to 1 in each round.
    g1a.flag1 = c.flag1;
    const std::string base = base_name();
    proj();
    const std::string cir = body_of(slurp(base + ".cir"));
    const std::string head = block_head(kCirTitle, c.line);
    // The structure's heading opens the body and is compared in place. The project heading comes
    // after a number of rows, so the next check searches for it.
    EXPECT_EQ(cir.substr(0, head.size()), head) << c.flag1;
    EXPECT_NE(cir.find(project_head(kCirTitle, c.line)), std::string::npos) << c.flag1;
    std::remove((base + ".cir").c_str());
  }
}

// With iclim 0 the amounts are hundredths: 260 acres becomes 2.60, printed as 3, and the months of
// 2001 run from 0.10 to 1.20. Their sum 7.80 over the unrounded 2.60 gives 3.00.
TEST(ProjectTables, ClimateStationScenarioInHundredthsWithoutProjectTable) {
  structure_scenario();
  g1b.iclim = 0;
  g1a.isuply = 0;
  g5.nyrs = 3;
  tab10.nbasin = 1;
  tab5a.typout(1) = 1;
  // The missing January makes the year 2000 missing and takes January out of the mean: (0.10 +
  // 0.10) / 2 = 0.10. April still averages three years, (0.40 + 0.40 + 0.10) / 3 = 0.30.
  const float c1[12] = {-999, 0, 0, 40, 120, 210, 330, 260, 90, 60, 0, 0};
  for (int m = 1; m <= 12; ++m) {
    g12.reqt(1, 1, m) = c1[m - 1];
    g12.reqt(1, 2, m) = float(10 * m);
    g12.reqt(1, 3, m) = m == 12 ? -999.0f : 10.0f;
  }
  for (int y = 1; y <= 3; ++y) g6.t_area(1, y) = 260;
  const std::string base = base_name();
  proj();
  // A year with a negative January is written without decimals; a missing
  // December overflows its F6.2 field.
  const std::string want =
      block_head(kCirTitle, kBcLine) +
      " 2000       3. -999.     0.     0.      0.      1.      2.      3.      3.      1.      1.     0.    0.     -999.  -999.\n"
      " 2001       3.  0.10   0.20   0.30    0.40    0.50    0.60    0.70    0.80    0.90    1.00   1.10  1.20      7.80   3.00\n"
      " 2002       3.  0.10   0.10   0.10    0.10    0.10    0.10    0.10    0.10    0.10    0.10   0.10******   -999.00-999.00\n" +
      DASH120 +
      " Mean       3.  0.10   0.10   0.13    0.30    0.60    0.93    1.37    1.17    0.63    0.57   0.40  0.60      7.80   3.00\n" +
      B120 + "\n" + B120 + "\n";
  // The expected text ends after the one station's block, so a project table behind it would fail
  // the comparison.
  EXPECT_EQ(body_of(slurp(base + ".cir")), want);
  std::remove((base + ".cir").c_str());
}

}  // namespace
