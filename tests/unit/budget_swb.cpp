// Scenario water budget report ".swb": the scenario efficiencies and the report of water supply options 1, 2 and
// 4 on Work tables and scenario totals filled directly.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "budget/structure.h"
#include "budget/swb.h"
#include "logutil_testfiles.h"
#include "shared/gcommon.h"
#include "util/missing.h"

using namespace brenloc;
using namespace brenloc::budget;
using logutil_test::padr;

namespace {

using Q = Quantity;

// Holds the inputs of one scenario report. A test builds it, fills cells through cell(), month()
// or everywhere(), then calls report() and checks the text by line index and column. The
// constructor zeroes or blanks what it sets up, so a test states just the values it is about.
struct Scenario {
  std::unique_ptr<Work> w = std::make_unique<Work>();
  std::unique_ptr<ScenarioTotals> s = std::make_unique<ScenarioTotals>();
  SwbFacts f{};

  static constexpr int kProject = 2;  // one structure: the project row is 2

  Scenario(int isuply, int nyrs, int iflood = 0) {
    w->reset_call(nyrs);
    // The byte clear has to come before reset_call: run afterwards, it would wipe whatever
    // reset_call had set up in t. It also zeroes the plain sums beside t, such as numat, acret and
    // tsfeff.
    std::memset(static_cast<void*>(s.get()), 0, sizeof(ScenarioTotals));
    s->t.reset_call(nyrs);
    // The shared results live outside this struct and outlast it, so values from an earlier test
    // would otherwise show up in this report. The rows run to nyrs + 2, which takes in the
    // average-year row. The list must name the same quantities that cell() sends to shared_result.
    for (Q q : {Q::ettot, Q::effppt, Q::reqt, Q::wbu, Q::divsup, Q::tail})
      for (int m = 1; m <= nyrs + 2; ++m)
        for (int l = 1; l <= kScenario; ++l) shared_result(q, kProject, m, l) = 0.0f;
    f.isuply = isuply;
    f.iflood = iflood;
    f.nyr1 = 2000;
    // Both end years are included: two years from 2000 end in 2001.
    f.nyr2 = 2000 + nyrs - 1;
    f.nbasin = 1;
    for (fstr<10>& c : f.crops) c.blank();
    f.crops[0] = "     Total";
    // Each year starts as a copy of the crop names, so the cells after the first are blank. The
    // first still says Total until the loop below puts the acreage text there.
    f.acres.assign(std::size_t(nyrs), f.crops);
    for (CropCells& a : f.acres) a[0] = "      100.";
  }
  // A year or average-year cell: the project row for the shared results
  // that have one, the scenario sums for the supply-limited use, the Work
  // table for the working arrays.
  float& cell(Q q, int m, int l) {
    if (q == Q::ettot || q == Q::effppt || q == Q::reqt || q == Q::wbu || q == Q::divsup || q == Q::tail)
      return shared_result(q, kProject, m, l);
    // The supply-limited use sits in the scenario sums, the same table that month() reads, so its
    // year and month cells share one table. Quantities that fall through to the next line keep
    // their year cells in the Work table and their month cells in the sums.
    if (q == Q::estcrpt) return (*s->t.table(q))(m, l);
    return (*w->table(q))(m, l);
  }
  float& month(Q q, int m, int l) { return (*s->t.table(q))(m, l); }
  // The same value in the year cell (m,14), the average-year cells (A,l) and
  // (A,13) and the monthly total (m,l) of every month.
  void everywhere(Q q, float v) {
    // Sets every cell that the rows of one quantity read, so a test can expect one figure in all
    // row kinds. To make a single row differ, overwrite its cell after this call, not before.
    for (int m = 1; m <= w->nyrs; ++m) {
      cell(q, m, kScenario) = v;
      for (int l = 1; l <= 12; ++l) month(q, m, l) = v;
    }
    for (int l = 1; l <= kAnnual; ++l) cell(q, w->scenario(), l) = v;
  }

  // Writes the report to a scratch file, reads it back as lines and deletes it. The tables and f
  // are left as they were, so a test may change f and call this again.
  std::vector<std::string> report() const {
    gdata_init();
    const std::string name = logutil_test::scratch("report.swb");
    swb_open(name);
    swb_write(*w, *s, f);
    std::vector<std::string> lines = logutil_test::file_lines(name);
    ::unlink(name.c_str());
    return lines;
  }
};

// Line indexes of the report (0-based) for nyrs years.
constexpr int kFirstYearRow = 12;
// One line separates the last year row from the average row: with two years the year rows are 12
// and 13 and the average is 15.
int average_row(int nyrs) { return kFirstYearRow + nyrs + 1; }
// Four lines lie between the average row and January, the last three being headings or rules below
// the title at average_row + 4 or above it.
int first_month_average(int nyrs) { return average_row(nyrs) + 5; }
int total_row(int isuply, int nyrs) { return first_month_average(nyrs) + 12 + (isuply == 2 ? 0 : 1); }
// Month row l of year m.
int month_row(int isuply, int nyrs, int m, int l) { return total_row(isuply, nyrs) + 3 + (m - 1) * 16 + 3 + l; }

// Columns count from 1 and both ends are included, as in a Fortran format: 22 to 24 gives three
// characters. A start beyond the end of the line makes substr throw.
std::string field(const std::string& line, int from, int to) {
  return line.substr(std::size_t(from - 1), std::size_t(to - from + 1));
}

// ---------------------------------------------------------------- option 1

TEST(BudgetSwb, Option1YearRowIsTheWorkedRow) {
  Scenario sc(1, 1);
  const int m = 1, c = kScenario;
  // 150 of 200 acres are included, which gives the 75.0% at the start of the row.
  sc.s->numat(m) = 150.0f;
  sc.s->acret(m) = 200.0f;
  sc.cell(Q::ettot, m, c) = 2000.0f;
  sc.cell(Q::effppt, m, c) = 300.0f;
  sc.cell(Q::reqt, m, c) = 1700.0f;
  sc.cell(Q::wbu, m, c) = 20.0f;
  sc.cell(Q::reqreqts, m, c) = 1690.0f;
  sc.cell(Q::divsup, m, c) = 3000.0f;
  sc.cell(Q::crop_cut, m, c) = 1200.0f;
  sc.cell(Q::soil_cu, m, c) = 100.0f;
  sc.cell(Q::closs, m, c) = 500.0f;  // non-consumed 500 + 1200
  sc.cell(Q::ulagt, m, c) = 1200.0f;
  sc.cell(Q::divcu, m, c) = 1300.0f;
  sc.cell(Q::seniorf, m, c) = 2500.0f;  // system efficiency 1300 / 3000 = 43.3 %
  sc.cell(Q::soiltott, m, c) = 80.0f;
  sc.cell(Q::cropcusoil, m, c) = 150.0f;
  sc.cell(Q::estcrpt, m, c) = 1350.0f;
  const std::vector<std::string> r = sc.report();
  EXPECT_EQ(r[kFirstYearRow],
            "  75.0%  Calculated  2000       2000.    300.       1700.       20.       1690.       3000.       "
            "1200.      100.       1700.     1300.       43.       80.       1200.      150.     1350.");
  EXPECT_EQ(r[kFirstYearRow].size(), 187u);
  // The year line of the per-year section repeats the share.
  EXPECT_EQ(r[total_row(1, 1) + 4], padr("  75.0% 2000", 187));
}

TEST(BudgetSwb, LineCountsAndWidthsForTwoYears) {
  Scenario one(1, 2);
  const std::vector<std::string> r1 = one.report();
  // Each year takes a block of 16 lines, so with two years the last December is index 33 + 3 + 16
  // + 3 + 12 = 67, hence 68 lines.
  ASSERT_EQ(r1.size(), 68u);
  for (std::size_t k = 0; k < r1.size(); ++k) EXPECT_EQ(r1[k].size(), 187u) << "line " << k + 1;

  Scenario two(2, 2);
  const std::vector<std::string> r2 = two.report();
  ASSERT_EQ(r2.size(), 67u);
  for (std::size_t k = 0; k < r2.size(); ++k) {
    // Under option 2 the starting soil line is one character wider than the rest and the first
    // heading line one narrower. Those uneven widths are part of the expected layout.
    const std::size_t want = k == 1 ? 368u : k == 5 ? 366u : 367u;
    EXPECT_EQ(r2[k].size(), want) << "line " << k + 1;
  }
  // Option 2 has no blank line between the monthly averages and "Tot.".
  EXPECT_EQ(field(r2[std::size_t(total_row(2, 2) - 1)], 22, 24), "Dec");
  // The total label has one blank before Tot. here and two under option 1, so it ends one column
  // earlier.
  EXPECT_EQ(field(r2[std::size_t(total_row(2, 2))], 10, 24), "Calculated Tot.");
  EXPECT_EQ(field(r1[std::size_t(total_row(1, 2) - 1)], 1, 30), std::string(30, ' '));
  EXPECT_EQ(field(r1[std::size_t(total_row(1, 2))], 10, 25), "Calculated  Tot.");
}

TEST(BudgetSwb, SoilLinesAndTitles) {
  Scenario sc(1, 2);
  sc.s->tspcapz = 350.2f;
  sc.s->ttotmo = 12.5f;
  const std::vector<std::string> r = sc.report();
  EXPECT_EQ(r[0], padr("    Soil Moisture Capacity:                350.20 af", 187));
  EXPECT_EQ(r[1], padr("    Starting Soil Moisture:                 12.50 af", 187));
  EXPECT_EQ(r[3], padr("Yearly Totals for Scenario   2000 - 2001", 187));
  EXPECT_EQ(r[4], std::string(187, '-'));
  EXPECT_EQ(r[std::size_t(average_row(2) + 4)], padr("Project Monthly Averages 2000 - 2001", 187));
}

TEST(BudgetSwb, Option2SoilLineAndFirstHeadingAreVerbatim) {
  Scenario sc(2, 1);
  sc.s->tsenmo = 10.0f;
  sc.s->tjunmo = 5.0f;
  sc.s->tothmo = 0.0f;
  const std::vector<std::string> r = sc.report();
  EXPECT_EQ(r[1], "    Starting Soil Moisture:  Senior =    10.00   Junior =     5.00   Other =     0.00" +
                      std::string(283, ' '));
  EXPECT_EQ(r[5],
            "|   %   |          |Year/| Potential | Effect| Irrigation|   EOM   |    IWR    |                                                                           River Diversion Accounting                                                                           |Deliverd EOM Soil Moisture Content|                       Estimated Crop CU                     |Replacement|");
  // Option 2 puts two blanks before the first year, where option 1 has three.
  EXPECT_EQ(r[3], padr("Yearly Totals for Scenario  2000 - 2000", 367));
}

TEST(BudgetSwb, Option2RequirementAndCarryOverMoveInTheMonthlyRows) {
  Scenario sc(2, 1);
  sc.everywhere(Q::reqt, 1234.0f);
  sc.everywhere(Q::wbu, 56.0f);
  sc.everywhere(Q::estcrpo, 7.0f);
  sc.everywhere(Q::estcrpt, 9.0f);
  const std::vector<std::string> r = sc.report();
  const std::string& year = r[kFirstYearRow];
  EXPECT_EQ(field(year, 21, 24), "2000");
  // Both layouts end at column 67, so the columns that follow stay aligned. Only the boundary
  // between the two figures moves, by one column.
  EXPECT_EQ(field(year, 46, 67), "      1234.        56.");  // F10.0 at 47, F10.0 at 58
  EXPECT_EQ(field(r[std::size_t(average_row(1))], 21, 24), "Ave.");
  for (int k : {first_month_average(1), month_row(2, 1, 1, 3)})
    EXPECT_EQ(field(r[std::size_t(k)], 46, 67), "       1234.       56.") << "line " << k + 1;  // F11.0, F9.0 at 59
  // The total use abuts the use of other water before it.
  EXPECT_EQ(field(year, 336, 354), "        7.       9.");
}

TEST(BudgetSwb, CropLinesShowNineCropsAndTheTotal) {
  // These global records are the source that swb_facts_from_records reads. It is called after the
  // constructor, so its facts replace the default ones in sc.f.
  g5.nyrs = 1;
  g5.nyr1 = g5.nyr2 = 2000;
  g1a.isuply = 1;
  tab10.nbasin = 1;
  g6a.nu_dim = 12;
  for (int k = 1; k <= 12; ++k) {
    g6.nu_nme(k) = "CROP" + std::to_string(k);
    g6.nu_sum(1, k) = "       " + std::to_string(10 + k) + ".";
  }
  g6.nu_nme(13) = "     Total";
  g6.sum_y(1) = "      222.";
  Scenario sc(1, 1);
  swb_facts_from_records(sc.f);
  std::vector<std::string> r = sc.report();
  std::string crops = "Crops ", acres = "Acres ";
  // Eight blanks, two digits and the point make 11 characters, the same as a blank plus a
  // ten-character crop name, so each acreage stands under its crop.
  for (int k = 1; k <= 9; ++k) {
    crops += " " + padr("CROP" + std::to_string(k), 10);
    acres += "        " + std::to_string(10 + k) + ".";
  }
  crops += "      Total";
  acres += "       222.";
  EXPECT_EQ(r[std::size_t(month_row(1, 1, 1, 1) - 2)], padr(crops, 187));
  EXPECT_EQ(r[std::size_t(month_row(1, 1, 1, 1) - 1)], padr(acres, 187));

  // With no crops the total name moves to slot 1, while its acreage still comes from sum_y. The
  // names left in the later slots must not be printed.
  g6a.nu_dim = 0;
  g6.nu_nme(1) = "     Total";
  swb_facts_from_records(sc.f);
  r = sc.report();
  EXPECT_EQ(r[std::size_t(month_row(1, 1, 1, 1) - 2)], padr("Crops       Total", 187));
  EXPECT_EQ(r[std::size_t(month_row(1, 1, 1, 1) - 1)], padr("Acres        222.", 187));
  g6a.nu_dim = 0;
}

// ---------------------------------------------------------------- efficiencies

TEST(BudgetSwb, EfficiencyOfTheWorkedExample) {
  // Application efficiency is 1300 / 3000 = 43.3 percent. System efficiency adds the conveyance
  // loss to the divisor: 1300 / 3500 = 37.1 percent.
  const Efficiency e = efficiency(1300.0f, 3000.0f, 0.0f, 500.0f);
  EXPECT_NEAR(e.application, 43.333f, 1e-3f);
  EXPECT_NEAR(e.system, 37.143f, 1e-3f);
  const Efficiency none = efficiency(0.0f, 3000.0f, 0.0f, 500.0f);  // delivery but no use
  EXPECT_EQ(none.application, 0.0f);
  EXPECT_EQ(none.system, 0.0f);
  // The third argument is taken off the delivery, so 300 - 300 leaves a divisor of 0, and the
  // result must be 0 instead of a division.
  const Efficiency unapplied = efficiency(100.0f, 300.0f, 300.0f, 0.0f);  // nothing applied
  EXPECT_EQ(unapplied.application, 0.0f);

  Scenario sc(1, 1);
  sc.everywhere(Q::divcu, 1300.0f);
  // The delivery is the sum of the senior, junior and other parts: 0 + 1000 + 2000. With the loss
  // of 500 the rows show 1300 / 3500, rounded to 37.
  sc.everywhere(Q::juniorf, 1000.0f);
  sc.everywhere(Q::otherf, 2000.0f);
  sc.everywhere(Q::closs, 500.0f);
  const std::vector<std::string> r = sc.report();
  // The year, average, monthly-average and month rows all show 37.
  for (int k : {kFirstYearRow, average_row(1), first_month_average(1), total_row(1, 1), month_row(1, 1, 1, 7)})
    EXPECT_EQ(field(r[std::size_t(k)], 137, 145), "      37.") << "line " << k + 1;
}

TEST(BudgetSwb, AYearWithoutQualifyingStructuresShowsZeros) {
  Scenario sc(1, 2);
  // Year 1 divides 0 by 100 acres. Year 2 has a divisor of 0 as well and must still print 0.0%.
  sc.s->acret(1) = 100.0f;  // acreage, none included
  const std::vector<std::string> r = sc.report();
  EXPECT_EQ(field(r[kFirstYearRow], 1, 7), "   0.0%");
  EXPECT_EQ(field(r[kFirstYearRow], 137, 145), "       0.");
  EXPECT_EQ(field(r[kFirstYearRow + 1], 1, 7), "   0.0%");  // no acreage at all
}

TEST(BudgetSwb, NonConsumedIsMissingWhenEitherPartIs) {
  Scenario sc(1, 1);
  sc.everywhere(Q::ulagt, 40.0f);
  sc.everywhere(Q::closs, 10.0f);
  // Only the year cell becomes missing. The average row reads its own cells and still shows 40 +
  // 10 = 50, so a missing year does not spread there by itself.
  sc.cell(Q::closs, 1, kScenario) = kMissing;
  sc.month(Q::ulagt, 1, 2) = kMissing;
  const std::vector<std::string> r = sc.report();
  EXPECT_EQ(field(r[kFirstYearRow], 115, 125), "      -999.");
  EXPECT_EQ(field(r[std::size_t(average_row(1))], 115, 125), "        50.");
  EXPECT_EQ(field(r[std::size_t(month_row(1, 1, 1, 1))], 115, 125), "        50.");
  EXPECT_EQ(field(r[std::size_t(month_row(1, 1, 1, 2))], 115, 125), "      -999.");
}

TEST(BudgetSwb, TotalRowRepeatsTheAverageRowWithTheLastYearsSoil) {
  Scenario sc(1, 2);
  sc.everywhere(Q::ettot, 500.0f);
  sc.everywhere(Q::soiltott, 9999.0f);
  // The soil content is a state at a point in time, not a flow to be averaged. The average row
  // therefore shows this 75 and not the 9999 of the average-year cell, which the monthly averages
  // do show.
  sc.cell(Q::soiltott, 2, kScenario) = 75.0f;  // end of the last year
  const std::vector<std::string> r = sc.report();
  const std::string& ave = r[std::size_t(average_row(2))];
  const std::string& tot = r[std::size_t(total_row(1, 2))];
  EXPECT_EQ(field(ave, 147, 155), "      75.");
  EXPECT_EQ(field(r[std::size_t(first_month_average(2))], 147, 155), "    9999.");
  // The two rows may differ only in columns 22 to 25, where one says Ave. and the other Tot.
  EXPECT_EQ(ave.substr(0, 21), tot.substr(0, 21));
  EXPECT_EQ(ave.substr(25), tot.substr(25));
}

// ---------------------------------------------------------------- option 4

TEST(BudgetSwb, Option4WidthsWithAndWithoutSubirrigatedCrops) {
  for (int iflood : {0, 1}) {
    Scenario sc(4, 1, iflood);
    const std::vector<std::string> r = sc.report();
    // Subirrigated crops add columns at the right end. The heading lines are then one character
    // wider than the data rows; without them both are 275.
    const std::size_t heads = iflood ? 302u : 275u, rows = iflood ? 301u : 275u;
    ASSERT_EQ(r.size(), 51u);
    for (int k : {0, 1, 2, 3, total_row(4, 1) + 4, month_row(4, 1, 1, 1) - 1})
      EXPECT_EQ(r[std::size_t(k)].size(), 263u) << "iflood " << iflood << " line " << k + 1;
    for (int k = 4; k <= 11; ++k) EXPECT_EQ(r[std::size_t(k)].size(), heads) << "line " << k + 1;
    for (int k : {kFirstYearRow, average_row(1), first_month_average(1), total_row(4, 1), month_row(4, 1, 1, 12)})
      EXPECT_EQ(r[std::size_t(k)].size(), rows) << "iflood " << iflood << " line " << k + 1;
    EXPECT_EQ(field(r[std::size_t(total_row(4, 1))], 22, 25), "Tot.");
  }
}

TEST(BudgetSwb, Option4MaximumApplicationEfficiencyIsTheMeanOverStructuresAndYears) {
  Scenario sc(4, 2);
  sc.f.nbasin = 2;
  // tsfeff is a sum over structures, so the report divides by nbasin: 1.4 / 2 = 70 percent in year
  // 1 and 1.2 / 2 = 60 in year 2. The average rows divide by the years too: 2.6 / 4 = 65.
  sc.s->tsfeff(1) = 0.6f + 0.8f;
  sc.s->tsfeff(2) = 0.5f + 0.7f;
  const std::vector<std::string> r = sc.report();
  EXPECT_EQ(field(r[kFirstYearRow], 126, 132), "    70.");
  EXPECT_EQ(field(r[kFirstYearRow + 1], 126, 132), "    60.");
  for (int l = 1; l <= 12; ++l) {
    EXPECT_EQ(field(r[std::size_t(month_row(4, 2, 1, l))], 126, 132), "    70.");
    EXPECT_EQ(field(r[std::size_t(month_row(4, 2, 2, l))], 126, 132), "    60.");
    EXPECT_EQ(field(r[std::size_t(first_month_average(2) + l - 1)], 126, 132), "    65.");
  }
  EXPECT_EQ(field(r[std::size_t(average_row(2))], 126, 132), "    65.");
  EXPECT_EQ(field(r[std::size_t(total_row(4, 2))], 126, 132), "    65.");
}

TEST(BudgetSwb, NoStructuresGiveNoDivisionInTheMeanEfficiency) {
  Scenario sc(4, 1);
  // Both the sum and the structure count are 0 here, so an unguarded mean would be 0 / 0 and print
  // as not a number.
  sc.f.nbasin = 0;
  sc.s->tsfeff(1) = 0.0f;
  const std::vector<std::string> r = sc.report();
  EXPECT_EQ(field(r[kFirstYearRow], 126, 132), "     0.");
}

TEST(BudgetSwb, Option4ConveyanceEfficiency) {
  Scenario sc(4, 2);
  sc.cell(Q::divsup, 1, kScenario) = 1000.0f;
  sc.cell(Q::fdiv, 1, kScenario) = 800.0f;
  // 50 / (0 + 50) would read 1.00, but a row without river diversion shows 0.00.
  sc.cell(Q::fdiv, 2, kScenario) = 50.0f;  // drain water delivered, no river diversion
  sc.cell(Q::tail, 2, kScenario) = 50.0f;
  sc.month(Q::divsup, 1, 1) = 100.0f;
  sc.month(Q::tail, 1, 1) = 25.0f;
  // Drain water counts as supply: 100 / (100 + 25) = 0.80.
  sc.month(Q::fdiv, 1, 1) = 100.0f;
  sc.month(Q::divsup, 1, 2) = 40.0f;  // cancelled by a negative drain supply
  sc.month(Q::tail, 1, 2) = -40.0f;
  const std::vector<std::string> r = sc.report();
  EXPECT_EQ(field(r[kFirstYearRow], 93, 98), "  0.80");
  EXPECT_EQ(field(r[kFirstYearRow + 1], 93, 98), "  0.00");
  EXPECT_EQ(field(r[std::size_t(month_row(4, 2, 1, 1))], 93, 98), "  0.80");
  EXPECT_EQ(field(r[std::size_t(month_row(4, 2, 1, 2))], 93, 98), "  0.00");
}

TEST(BudgetSwb, Option4CountsGroundWaterStoredInTheSoilOnce) {
  Scenario sc(4, 1, 1);
  sc.everywhere(Q::crop_cut, 100.0f);
  sc.everywhere(Q::gwcu, 50.0f);
  // Of the 50 used, 10 went into the soil and comes back through cropcusoil. The crops thus get 50
  // - 10 = 40 directly, the diversions give 100 + 40 = 140, and soil use of 20 makes 160. Adding
  // the full 50 would give 170.
  sc.everywhere(Q::gwcusm, 10.0f);
  sc.everywhere(Q::cropcusoil, 20.0f);
  sc.everywhere(Q::gdiv, 100.0f);
  sc.everywhere(Q::gsdiv, 30.0f);
  sc.everywhere(Q::gfdiv, 40.0f);
  sc.everywhere(Q::gwdivsm, 10.0f);
  const std::vector<std::string> r = sc.report();
  for (int k : {kFirstYearRow, average_row(1), first_month_average(1), month_row(4, 1, 1, 5)}) {
    const std::string& row = r[std::size_t(k)];
    EXPECT_EQ(field(row, 185, 191), "   0.50") << "line " << k + 1;          // ground-water efficiency 50 / 100
    EXPECT_EQ(field(row, 192, 202), "        40.") << "line " << k + 1;      // ground water to crops
    EXPECT_EQ(field(row, 203, 213), "        10.") << "line " << k + 1;      // to the soil
    EXPECT_EQ(field(row, 233, 245), "         140.") << "line " << k + 1;    // from the diversions
    EXPECT_EQ(field(row, 256, 264), "     160.") << "line " << k + 1;        // in total
    EXPECT_EQ(field(row, 275, 301), "      30.      40.      10.") << "line " << k + 1;
  }
}

}  // namespace
