// Four-land-category report ".4wb": header, the headings generated from the
// group table, the values of a month (on a month computed by the budget and
// on results filled directly) and the selection of the structures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "budget/fourcat.h"
#include "budget/swb.h"
#include "budget_support.h"
#include "logutil_testfiles.h"
#include "shared/gcommon.h"
#include "util/missing.h"

using namespace brenloc;
using namespace budget_test;
using logutil_test::padr;
using logutil_test::slurp;

namespace {

fstr<12> selector(std::string_view s) {
  fstr<12> f;
  f = s;
  return f;
}

// Value column k (1-based) of a row.
std::string column(const std::string& row, int k) { return row.substr(std::size_t(8 + 8 * (k - 1)), 8); }

TEST(BudgetFourcat, HeaderLines) {
  tab4a.dfile = "scen";
  tab4.curdate = "20240131";
  tab4.curtime = "123456.789";
  tab4.title(1) = "Title one";
  tab4.title(2) = "Title two";
  tab4.title(3).blank();
  const std::string name = logutil_test::scratch("h.4wb");
  fourcat_open(name, selector("0100501"), 0);
  fourcat_close();
  const std::vector<std::string> r = logutil_test::file_lines(name);
  ASSERT_EQ(r.size(), 16u);
  EXPECT_EQ(r[0], "# Brenloc Version 14.0.1            10/04/21    ");
  EXPECT_EQ(r[1], "# Scenario name: " + padr("scen", 200));
  EXPECT_EQ(r[2], "# Model execution time: 01-31-2024  12:34:56");
  EXPECT_EQ(r[3], "# " + padr("Title one", 120));
  EXPECT_EQ(r[5], "# " + std::string(120, ' '));
  EXPECT_EQ(r[6], "# ");
  EXPECT_EQ(r[7], "# Four Land Category Report for Structure         0100501     ");
  ::unlink(name.c_str());
}

TEST(BudgetFourcat, HeadingsFromTheGroupTable) {
  const std::vector<std::string>& h = fourcat_headings();
  ASSERT_EQ(h.size(), 8u);
  for (const std::string& l : h) EXPECT_EQ(l.size(), 878u);
  EXPECT_EQ(h[0], h[3]);
  EXPECT_EQ(h[0], h[7]);
  EXPECT_TRUE(h[0].starts_with("#---|---|" + std::string(39, '-') + "|"));
  EXPECT_TRUE(h[0].ends_with("|" + std::string(12, '-') + "|"));
  EXPECT_EQ(std::count(h[0].begin(), h[0].end(), '|'), 2 + 24 + 1);  // the 24 rule segments
  EXPECT_EQ(std::count(h[1].begin(), h[1].end(), '|'), 2 + 21 + 1);  // the 21 groups
  EXPECT_TRUE(h[1].starts_with("#   |   |" + std::string(11, ' ') + "Irrigated Acreage" + std::string(11, ' ') + "|"));
  EXPECT_TRUE(h[1].ends_with("|Structure ID|"));
  EXPECT_TRUE(h[2].ends_with("|" + std::string(12, ' ') + "|"));
  // Tail water, column 39; the recharge and the other water's tail in the
  // farm delivery group (columns 44 and 49).
  auto cell = [&](int line, int k) { return h[std::size_t(line)].substr(std::size_t(9 + 8 * (k - 1)), 8); };
  EXPECT_EQ(cell(1, 39), "  Tail |");
  EXPECT_EQ(cell(2, 39), " Water |");
  EXPECT_EQ(cell(4, 44) + cell(5, 44), "  re-  | charge|");
  EXPECT_EQ(cell(4, 49) + cell(5, 49), " other |  tail |");
  EXPECT_EQ(cell(4, 85) + cell(5, 85), "  Max  |  Rate |");
  EXPECT_EQ(cell(6, 5) + cell(6, 6), "(Acres)|   (AF)|");
  EXPECT_TRUE(h[6].starts_with("#Yr |Mon|(Acres)|"));
  EXPECT_TRUE(h[3].starts_with("#---|---|"));
}

TEST(BudgetFourcat, July2000RowOfTwoCategories) {
  MonthIn in{};
  in.t_area = 100.0f;
  in.swflac = 60.0f;
  in.swspac = 40.0f;
  const MonthOut o{};
  const std::string row = fourcat_row(2000, 7, fourcat_values(10.0f, 2.0f, in, o), "0100501     ");
  EXPECT_EQ(row.size(), 877u);
  EXPECT_TRUE(row.starts_with("2000   7    60.0    40.0     0.0     0.0   100.0     6.0     4.0     0.0     0.0    10.0"
                              "     1.2     0.8     0.0     0.0     2.0"));
  EXPECT_TRUE(row.ends_with(" 0100501     "));
}

// The worked month T1 (option 1, 100 acres of surface-water flood land, a
// diversion of 100 with 0.8 conveyance and 0.6 application efficiency for a
// requirement of 50) through the budget and into its row.
TEST(BudgetFourcat, ComputedMonthOfOption1HasNoGroundWater) {
  MonthIn in = base_month();
  in.reqt = 50;
  in.divsup = 100;
  in.mprate = 0;
  MonthState st = soil(0);
  const MonthOut o = month(in, st);
  const std::string row = fourcat_row(2000, 7, fourcat_values(60.0f, 10.0f, in, o), "0100501     ");
  const std::pair<int, std::string> expect[] = {
      {1, "   100.0"},  {5, "   100.0"},  {10, "    60.0"}, {15, "    10.0"}, {16, "    50.0"}, {20, "    50.0"}, {30, "    50.0"},
      {31, "   100.0"}, {34, "   100.0"}, {35, "    80.0"}, {38, "    80.0"}, {40, "    80.0"},
      {45, "    80.0"}, {46, "    80.0"}, {50, "    80.0"}, {51, "    48.0"}, {55, "    48.0"},
      {56, "    48.0"}, {68, "    32.0"}, {71, "    32.0"}, {94, "    48.0"}, {98, "    48.0"},
      {99, "     2.0"}, {103, "     2.0"},
  };
  for (const auto& [k, v] : expect) EXPECT_EQ(column(row, k), v) << "column " << k;
  for (int k = 81; k <= 93; ++k) EXPECT_EQ(column(row, k), "     0.0") << "column " << k;
  for (int k = 96; k <= 97; ++k) EXPECT_EQ(column(row, k), "     0.0") << "column " << k;
}

TEST(BudgetFourcat, NoAcreageGivesZeroSharesNeverNegativeZero) {
  MonthIn in{};
  in.reqt = kMissing;  // an estimated year's month without a requirement
  MonthOut o{};
  o.reqreq = kMissing;
  o.sfcu = 3.0f;
  const FourcatValues v = fourcat_values(kMissing, kMissing, in, o);
  const std::string row = fourcat_row(2000, 1, v, "X");
  for (int k : {6, 7, 8, 9, 16, 17, 18, 19}) EXPECT_EQ(column(row, k), "     0.0") << "column " << k;
  EXPECT_EQ(column(row, 10), "  -999.0");
  EXPECT_EQ(column(row, 20), "  -999.0");
  EXPECT_EQ(column(row, 30), "  -999.0");
  EXPECT_EQ(column(row, 99), "    -3.0");  // the shortage is minus the use
}

TEST(BudgetFourcat, SelectionOfTheStructures) {
  MonthIn in = base_month();
  MonthOut computed{};
  MonthOut missing{};
  missing.missing = true;
  MonthOut no_requirement{};
  no_requirement.req_missing = true;
  g5.nyr1 = 2000;
  const char* ids[] = {"0100501     DITCH A", "0100502     DITCH B", "DITCH_A", "S1", "S2", "S3"};
  for (int i = 1; i <= 6; ++i) {
    tab3a.bas_id(i) = ids[i - 1];
    g12.ettot(i, 1, 1) = 4.0f;
  }

  // Blank: no report, an existing file untouched.
  const std::string name = logutil_test::scratch("s.4wb");
  logutil_test::spit(name, "earlier\n");
  fourcat_open(name, selector(""), 0);
  EXPECT_FALSE(fourcat_selects("0100501     "));
  fourcat_month(1, 1, 1, in, computed);
  fourcat_close();
  EXPECT_EQ(slurp(name), "earlier\n");

  // Presimulation: nothing either.
  fourcat_open(name, selector("0100501"), 1);
  EXPECT_FALSE(fourcat_selects("0100501     "));
  fourcat_close();
  EXPECT_EQ(slurp(name), "earlier\n");

  // Letter case counts: header and headings only.
  fourcat_open(name, selector("ditch_a"), 0);
  fourcat_month(3, 1, 1, in, computed);
  fourcat_close();
  EXPECT_EQ(logutil_test::file_lines(name).size(), 16u);

  // One structure: its computed months, not those of the missing path.
  fourcat_open(name, selector("0100501"), 0);
  fourcat_month(1, 1, 1, in, computed);
  fourcat_month(1, 1, 2, in, missing);
  fourcat_month(2, 1, 1, in, computed);
  fourcat_month(1, 2, 3, in, no_requirement);
  fourcat_close();
  std::vector<std::string> r = logutil_test::file_lines(name);
  ASSERT_EQ(r.size(), 18u);
  EXPECT_TRUE(r[16].starts_with("2000   1   100.0"));
  EXPECT_EQ(column(r[16], 10), "     4.0");  // the crop ET of the shared results
  EXPECT_TRUE(r[17].starts_with("2001   3"));
  EXPECT_EQ(column(r[17], 10), "  -999.0");  // none without a requirement
  EXPECT_TRUE(r[17].ends_with(" 0100501     "));

  // Everything: every structure, in the order the budget computes them.
  fourcat_open(name, selector("everything"), 2);
  for (int i : {4, 6, 5}) fourcat_month(i, 1, 1, in, computed);
  fourcat_close();
  r = logutil_test::file_lines(name);
  ASSERT_EQ(r.size(), 19u);
  EXPECT_EQ(r[7], "# Four Land Category Report for Structure         everything  ");
  EXPECT_TRUE(r[16].ends_with(" S1          "));
  EXPECT_TRUE(r[17].ends_with(" S3          "));
  EXPECT_TRUE(r[18].ends_with(" S2          "));
  ::unlink(name.c_str());
}

TEST(BudgetFourcat, ReportThatCannotBeCreatedStops) {
  EXPECT_EXIT(fourcat_open("/nonexistent-folder/x.4wb", selector("everything"), 0), ::testing::ExitedWithCode(1),
              "");
}

TEST(BudgetSwbFile, ReportThatCannotBeCreatedStops) {
  EXPECT_EXIT(swb_open("/nonexistent-folder/x.swb"), ::testing::ExitedWithCode(1), "");
}

}  // namespace
