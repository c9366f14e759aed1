// Structure water budget report ".dwb": the column-table row writer, the
// block of each water supply option on a Work table filled directly, the
// pass files and the merge in structure order.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "budget/dwb.h"
#include "budget/params.h"
#include "budget/rows.h"
#include "logutil_testfiles.h"
#include "shared/gcommon.h"

using namespace brenloc;
using namespace brenloc::budget;
using logutil_test::slurp;

namespace {

// Gives a heap-allocated table reset for nyrs years. Rows 1 to nyrs are the years and row nyrs + 1
// holds the all-years values; columns 1 to 12 are the months and 13 the annual cell. With nyrs = 2
// the all-years annual cell is therefore (3, 13).
std::unique_ptr<Work> work(int nyrs) {
  auto w = std::make_unique<Work>();
  w->reset_call(nyrs);
  return w;
}

// The years start at 2000, so nyrs = 3 gives 2000 to 2002. The size of f.years has to agree with
// the table made by work(nyrs), since the rows of both are matched by year.
BlockFacts facts(int isuply, int nyrs, int iflood = 0) {
  BlockFacts f{};
  f.isuply = isuply;
  f.iflood = iflood;
  f.imiss2 = 0;
  f.idaily = 0;
  f.nyr1 = 2000;
  f.nyr2 = 2000 + nyrs - 1;
  f.bas_id = "0100501     DITCH A";
  f.years.assign(std::size_t(nyrs), YearFacts{});
  for (YearFacts& y : f.years) {
    y.comment.blank();
    // With a crop count of 0 the first cell asked for is already the total, so these callbacks can
    // ignore their index.
    fill_crop_cells(y, 0, [](int) { return std::string_view("Total"); },
                    [](int) { return std::string_view("        0."); });
  }
  return f;
}

// The newline is dropped from each piece. An empty line stays in the list as an empty string, and
// the newline that ends the text adds no extra entry, so the size of the result is the number of
// lines in the report.
std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t p = 0;
  while (p < text.size()) {
    std::size_t e = text.find('\n', p);
    lines.push_back(text.substr(p, e - p));
    p = e + 1;
  }
  return lines;
}

// Report lines are padded with blanks to the full report width. Tests that compare a whole line
// strip that padding first; tests of the width itself must not.
std::string rtrim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The report of the given blocks, merged; structure k has the block of
// blocks[k-1], written in the pass given by pass[k-1] (all first by default).
struct Report {
  std::vector<std::string> lines;
  int width;
};

// Runs the whole path from tables to text: blocks go to the pass files, the merge writes a scratch
// file, and that file is read back and deleted. Within a pass the structures are written in index
// order, so pass = {1, 2, 1, 2} writes 1 and 3, then 2 and 4.
Report report(const std::vector<std::pair<const Work*, const BlockFacts*>>& blocks,
              std::vector<int> pass = {}) {
  gdata_init();
  const int n = int(blocks.size());
  if (pass.empty()) pass.assign(std::size_t(n), 1);
  // The line width comes from the first block, so the blocks of one call must share the supply
  // option and, for option 4, an iflood value of the same width.
  PassFiles files(dwb_width(blocks[0].second->isuply, blocks[0].second->iflood), n);
  for (int p = 1; p <= 2; ++p) {
    // The switch is made between the two passes even when no structure belongs to the second one.
    if (p == 2) files.second_pass();
    for (int i = 1; i <= n; ++i)
      if (pass[std::size_t(i - 1)] == p)
        write_structure_block(files, *blocks[std::size_t(i - 1)].first, i, *blocks[std::size_t(i - 1)].second);
  }
  const std::string name = logutil_test::scratch("report.dwb");
  merge_dwb(files, name, n);
  Report r{split(slurp(name)), files.width()};
  ::unlink(name.c_str());
  return r;
}

Report report(const Work& w, const BlockFacts& f) { return report({{&w, &f}}); }

// Index of the first line that starts with `head`.
int find(const Report& r, std::string_view head, int from = 0) {
  // Blanks in the head matter: " 2000  " finds the year's row in the yearly table, while "2000
  // " finds the line that opens the monthly block of that year. Month names occur in several
  // tables, hence the starting index.
  for (int k = from; k < int(r.lines.size()); ++k)
    if (r.lines[std::size_t(k)].starts_with(head)) return k;
  return -1;
}

// The newline is already gone here, so the width compared is that of the text alone. The assertion
// ends this helper at the first bad line but does not end the calling test.
void expect_every_line_width(const Report& r) {
  for (std::size_t k = 0; k < r.lines.size(); ++k)
    ASSERT_EQ(int(r.lines[k].size()), r.width) << "line " << k + 1;
}

// ---------------------------------------------------------------- row writer

TEST(BudgetRows, LayoutGeneratedFromTheColumnStarts) {
  // The label fills columns 1 to 17, so a start at 19 leaves one blank (1X). F11.0 then ends at 29
  // and a start at 31 leaves another blank. F7.0 ends at 37, and the field at 38 abuts it without
  // any skip.
  const FieldAt fields[] = {{19, "F11.0"}, {31, "F7.0"}, {38, "F6.2"}};
  EXPECT_EQ(row_layout_text("1X,I4,2X,A10", 17, fields), "(1X,I4,2X,A10,1X,F11.0,1X,F7.0,F6.2)");
  EXPECT_EQ(edit_width("F11.0"), 11);
  EXPECT_EQ(edit_width("I4"), 4);
}

TEST(BudgetRows, OverlappingFieldsAreAFaultOfTheTable) {
  // F11.0 from column 19 ends at column 29, which is also where the second field starts: one
  // shared column is enough to stop.
  const FieldAt fields[] = {{19, "F11.0"}, {29, "F7.0"}};
  EXPECT_DEATH(row_layout_text("1X,I4", 5, fields), "overlaps");
}

TEST(BudgetRows, OneTableServesEveryRowKind) {
  struct Src { int v; };
  // The second field covers columns 14 to 19, which gives the row width of 19 checked below.
  const Column<Src> cols[] = {{8, "F5.0", {1}}, {14, "F6.2", {2}}};
  const RowLabels labels = {"1X,I4", "2X,A3", "2X,A3", "2X,A3", "2X,A3", 5};
  RowTable<Src> t(labels, cols);
  EXPECT_EQ(t.width(), 19);
  std::string line;
  // The accessor turns the sources 1 and 2 into 1.5 and 3.0. The format without decimals rounds
  // the first to "2.".
  t.format(line, RowKind::year, {2001}, [](const Src& s) { return s.v * 1.5f; });
  EXPECT_EQ(line, " 2001     2.   3.00");
  // The missing value needs seven characters with two decimals (-999.00), so a six-column field
  // fills with asterisks, while F5.0 still has room for "-999.".
  t.format(line, RowKind::month, {"Jan"}, [](const Src& s) { return -999.0f; });
  EXPECT_EQ(line, "  Jan  -999. ******");
}

// ---------------------------------------------------------------- option 1

// The worked year row of 2000.
void fill_year_2000(Work& w) {
  w.ettot(1, 13) = 1234.4f;
  w.effppt(1, 13) = 100.6f;
  w.reqt(1, 13) = 1133.8f;
  w.wbu(1, 12) = 12.0f;
  w.wbu(1, 13) = 500.0f;  // annual sum: not shown in the year row
  w.reqreqts(1, 13) = 1120.0f;
  w.divsup(1, 13) = 2000.0f;
  w.crop_cut(1, 13) = 900.0f;
  w.soil_cu(1, 13) = 50.0f;
  // The non-consumed column has no cell of its own: it is 650 here plus the 400 of closs, shown as
  // 1050.
  w.ulagt(1, 13) = 650.0f;
  w.closs(1, 13) = 400.0f;
  w.divcu(1, 13) = 950.0f;
  w.seffcu(1, 13) = 47.4f;
  // As with the carry-over, the year row takes the December content, 75, from column 12.
  w.soiltott(1, 12) = 75.0f;
  w.soiltott(1, 13) = 900.0f;
  w.cropcusoil(1, 13) = 100.0f;
  w.estcrpt(1, 13) = 1000.0f;
}

TEST(BudgetDwb, Option1YearRowOf2000) {
  auto w = work(1);
  fill_year_2000(*w);
  const BlockFacts f = facts(1, 1);
  const Report r = report(*w, f);
  const int k = find(r, " 2000  ");
  ASSERT_GE(k, 0);
  EXPECT_EQ(r.lines[std::size_t(k)],
            " 2000  Calculated       1234.    101.       1134.       12.       1120.       2000.        900."
            "       50.       1050.      950.       47.       75.        900.      100.     1000.");
  EXPECT_EQ(r.width, 179);
}

TEST(BudgetDwb, BlockLineCountsAndWidths) {
  struct Case {
    int isuply, iflood, nyrs, lines, width;
  };
  // Under option 1 each further year adds 17 lines, (91 - 57) / 2: its row in the yearly table and
  // 16 lines of monthly block. Under option 4 it adds 21 (83 - 62), because four lines on ground
  // water and efficiencies come before the crops. The width stays at 372 for iflood 0 and 2 and
  // reaches 402 for 5.
  const Case cases[] = {
      {1, 0, 1, 57, 179}, {1, 0, 3, 91, 179}, {2, 0, 1, 62, 359},
      {4, 0, 1, 62, 372}, {4, 2, 2, 83, 372}, {4, 5, 1, 62, 402},
  };
  for (const Case& c : cases) {
    auto w = work(c.nyrs);
    const BlockFacts f = facts(c.isuply, c.nyrs, c.iflood);
    const Report r = report(*w, f);
    SCOPED_TRACE(testing::Message() << "option " << c.isuply << " iflood " << c.iflood << " nyrs " << c.nyrs);
    EXPECT_EQ(int(r.lines.size()), c.lines);
    EXPECT_EQ(r.width, c.width);
    expect_every_line_width(r);
    EXPECT_EQ(r.lines[0], logutil_test::padr("    ID:    0100501     DITCH A", std::size_t(c.width)));
  }
}

TEST(BudgetDwb, AveragesShowMeansOfTheAllYearsCells) {
  // Two years; the all-years carry-over cell is already a mean over the
  // years (one division by 12), the soil contents a sum of every month of
  // every year (divided by nyrs and 12).
  auto w = work(2);
  // 120 / 12 gives the 10 expected in the average row, and 2400 / (2 x 12) the 100.
  w->wbu(3, 13) = 120.0f;
  w->soiltott(3, 13) = 2400.0f;
  w->ulagt(3, 4) = 30.0f;
  w->closs(3, 4) = 12.0f;
  // The annual value is far from April's 30 + 12 = 42, so a monthly row that read column 13 by
  // mistake would show it.
  w->ulagt(3, 13) = 500.0f;
  const BlockFacts f = facts(1, 2);
  const Report r = report(*w, f);
  const int ave = find(r, "  Ave  ");
  ASSERT_GE(ave, 0);
  // Offsets given to substr count from 0, whereas the column tables count from 1: substr(50, 9)
  // reads columns 51 to 59.
  EXPECT_EQ(r.lines[std::size_t(ave)].substr(50, 9), "      10.");
  EXPECT_EQ(r.lines[std::size_t(ave)].substr(138, 9), "     100.");
  // Each monthly-average row shows its own month's non-consumed water.
  const int apr = find(r, "  Apr  ", ave);
  EXPECT_EQ(r.lines[std::size_t(apr)].substr(106, 11), "        42.");
  // The total row repeats the average row.
  const int tot = find(r, "  Tot  ");
  ASSERT_GE(tot, 0);
  // The comparison starts after the five characters of the label, where the two rows differ.
  EXPECT_EQ(r.lines[std::size_t(tot)].substr(5), r.lines[std::size_t(ave)].substr(5));
}

TEST(BudgetDwb, NonConsumedIsMissingWhenEitherPartIs) {
  auto w = work(1);
  w->ulagt(1, 13) = 650.0f;
  // One part is given and the other missing. A plain sum would print -349, which looks like a real
  // quantity, so the missing value has to win.
  w->closs(1, 13) = -999.0f;
  const BlockFacts f = facts(1, 1);
  const Report r = report(*w, f);
  EXPECT_EQ(r.lines[std::size_t(find(r, " 2000  "))].substr(106, 11), "      -999.");
}

TEST(BudgetDwb, ProratedYearsLabelTheirRowsAndThePeriodRows) {
  auto w = work(2);
  // The label "Prorated" needs both the estimating option and the year's own flag. One such year
  // among the two is enough to mark the average row, the twelve monthly averages and the total
  // row, while year 2000 keeps "Calculated".
  BlockFacts f = facts(1, 2);
  f.imiss2 = 1;
  f.years[1].missdiv = 1;
  const Report r = report(*w, f);
  EXPECT_EQ(r.lines[std::size_t(find(r, " 2000  "))].substr(7, 10), "Calculated");
  EXPECT_EQ(r.lines[std::size_t(find(r, " 2001  "))].substr(7, 10), "Prorated  ");
  const int ave = find(r, "  Ave  ");
  EXPECT_EQ(r.lines[std::size_t(ave)].substr(7, 10), "Prorated  ");
  // January of the monthly averages stands five lines below the average row.
  for (int l = 0; l < 12; ++l) EXPECT_EQ(r.lines[std::size_t(ave + 5 + l)].substr(7, 10), "Prorated  ");
  EXPECT_EQ(r.lines[std::size_t(find(r, "  Tot  "))].substr(7, 10), "Prorated  ");
  // The monthly rows of each year carry the year's own label.
  const int y2000 = find(r, "2000    ");
  const int y2001 = find(r, "2001    ");
  // In options 1 and 2 January is three lines below the year line, after the crop and acreage
  // lines.
  EXPECT_EQ(r.lines[std::size_t(y2000 + 3)].substr(0, 17), "  Jan  Calculated");
  EXPECT_EQ(r.lines[std::size_t(y2001 + 3)].substr(0, 17), "  Jan  Prorated  ");

  // Without the estimating option the same year stays "Calculated".
  f.imiss2 = 0;
  const Report r0 = report(*w, f);
  EXPECT_EQ(find(r0, "  Ave  Prorated"), -1);
  EXPECT_EQ(r0.lines[std::size_t(find(r0, " 2001  "))].substr(7, 10), "Calculated");
}

TEST(BudgetDwb, CropAndAcreageLines) {
  auto w = work(1);
  BlockFacts f = facts(1, 1);
  const char* names[] = {"ALFALFA", "GRASS_PAST", "Total"};
  const char* acres[] = {"       60.", "       40.", "      100."};
  // The callbacks are asked for indexes 1 to 3: two crops, then the total at count + 1. The arrays
  // count from 0, hence k - 1.
  fill_crop_cells(f.years[0], 2, [&](int k) { return std::string_view(names[k - 1]); },
                  [&](int k) { return std::string_view(acres[k - 1]); });
  const Report r = report(*w, f);
  const int c = find(r, "Crops ");
  EXPECT_EQ(rtrim(r.lines[std::size_t(c)]), "Crops  ALFALFA    GRASS_PAST Total");
  EXPECT_EQ(rtrim(r.lines[std::size_t(c + 1)]), "Acres         60.        40.       100.");
}

TEST(BudgetDwb, MoreThanFourteenCropsShowFourteenAndTheTotal) {
  YearFacts y{};
  std::vector<std::string> names, acres;
  // The acreages 1 to 20 add up to the 210 given as the total in entry 21.
  for (int k = 1; k <= 20; ++k) names.push_back("CROP" + std::to_string(k)), acres.push_back(std::to_string(k));
  names.push_back("Total");
  acres.push_back("210");
  fill_crop_cells(y, 20, [&](int k) { return std::string_view(names[std::size_t(k - 1)]); },
                  [&](int k) { return std::string_view(acres[std::size_t(k - 1)]); });
  // Crops 15 to 20 are not shown, yet the total keeps 210 because it is taken from entry 21 and
  // not summed from the visible cells.
  EXPECT_EQ(y.crops[13], "CROP14");
  EXPECT_EQ(y.crops[14], "Total");
  EXPECT_EQ(y.acres[14], "210");
  // Exactly 14 crops fill every cell, the total last.
  fill_crop_cells(y, 14, [&](int k) { return std::string_view(k == 15 ? names[20] : names[std::size_t(k - 1)]); },
                  [&](int k) { return std::string_view(k == 15 ? acres[20] : acres[std::size_t(k - 1)]); });
  EXPECT_EQ(y.crops[13], "CROP14");
  EXPECT_EQ(y.crops[14], "Total");

  auto w = work(1);
  BlockFacts f = facts(1, 1);
  f.years[0] = y;
  f.years[0].comment.blank();
  const Report r = report(*w, f);
  const std::string& line = r.lines[std::size_t(find(r, "Crops "))];
  // Six characters of heading and fifteen cells of eleven. The last cell, " Total     ", loses its
  // five trailing blanks to rtrim, which leaves 166.
  EXPECT_EQ(rtrim(line).size(), 6u + 15u * 11u - 5u);
  EXPECT_EQ(line.substr(6 + 14 * 11, 11), " Total     ");
}

TEST(BudgetDwb, YearNoteLine) {
  auto w = work(1);
  BlockFacts f = facts(1, 1);
  f.years[0].comment = "Note: Soil Moisture Contents reduced to 80 % of previous due to acreage reduction.";
  const Report r = report(*w, f);
  EXPECT_EQ(rtrim(r.lines[std::size_t(find(r, "2000    "))]),
            "2000    Note: Soil Moisture Contents reduced to 80 % of previous due to acreage reduction.");
}

// ---------------------------------------------------------------- option 2

TEST(BudgetDwb, Option2HeaderWithRightsAndCutoff) {
  auto w = work(1);
  BlockFacts f = facts(2, 1);
  // This rights option selects the cutoff lines in the header. The total rights line is the sum of
  // the senior and junior rights, 10 + 2.5 = 12.50, and needs no field of its own here.
  f.idaily = 3;
  f.scapatot = 350.2f;
  f.senmo = 10.0f;
  f.junmo = 5.0f;
  f.othmo = 0.0f;
  f.eff = 0.5625f;
  f.adminent = 12345.5;
  f.senasp = 10.0f;
  f.junasp = 2.5f;
  const Report r = report(*w, f);
  const std::vector<std::string> want = {
      "    ID:    0100501     DITCH A",
      "",
      "    Soil Moisture Capacity:                350.20 af",
      "    Starting Soil Moisture:  Senior =    10.00   Junior =     5.00   Other =     0.00",
      "    Maximum Irrigation Efficiency:           0.56",
      "",
      "    Administration Cutoff:                               12345.50000",
      "    Total Rights :                                          12.50 cfs",
      "    Water rights senior or equal to Cutoff Admin Date:      10.00 cfs",
      "    Water rights junior to Cutoff Admin Date:                2.50 cfs",
      "",
      "Yearly Totals   2000 - 2000",
  };
  for (std::size_t k = 0; k < want.size(); ++k) EXPECT_EQ(rtrim(r.lines[k]), want[k]) << "line " << k + 1;
  // The rule below the title runs over the full width of an option 2 report.
  EXPECT_EQ(r.lines[12], std::string(359, '-'));

  // Any other rights option: the variable-dates line and three blank lines.
  f.idaily = 1;
  const Report v = report(*w, f);
  EXPECT_EQ(rtrim(v.lines[6]), " Variable               administration dates");
  // The blank lines take the place of the cutoff and rights lines, so the header keeps its length
  // and the title stays at index 11.
  for (int k = 7; k <= 10; ++k) EXPECT_EQ(rtrim(v.lines[std::size_t(k)]), "");
  EXPECT_EQ(rtrim(v.lines[11]), "Yearly Totals   2000 - 2000");
}

TEST(BudgetDwb, Option2RowColumns) {
  auto w = work(1);
  // Each cell gets a different number, so a value printed in the wrong column is noticed. The 140
  // is stored as such and is not the sum of the other cells.
  w->seniorf(1, 3) = 100.0f;
  w->allf(1, 3) = 140.0f;
  w->ulago(1, 3) = 7.0f;
  w->soiltotts(1, 12) = 33.0f;
  w->estcrpj(1, 3) = 21.0f;
  w->estcrpo(1, 3) = 5.0f;
  w->estcrpt(1, 3) = 9876.0f;
  const BlockFacts f = facts(2, 1);
  const Report r = report(*w, f);
  const int y = find(r, "2000    ");
  // January is three lines below the year line, so March is five below it.
  const std::string& mar = r.lines[std::size_t(y + 5)];
  ASSERT_EQ(mar.substr(0, 5), "  Mar");
  EXPECT_EQ(mar.substr(72, 11), "       100.");
  EXPECT_EQ(mar.substr(108, 11), "       140.");
  EXPECT_EQ(mar.substr(210, 8), "      7.");
  EXPECT_EQ(mar.substr(316, 10), "       21.");
  // The total abuts the other use; two blanks, then the replacement
  // requirement repeats the junior use.
  EXPECT_EQ(mar.substr(327, 21), "        5.    9876.  ");
  EXPECT_EQ(rtrim(mar).size(), 359u);
  EXPECT_EQ(mar.substr(348, 11), "        21.");
  // Year rows show the December soil contents of each priority.
  EXPECT_EQ(r.lines[std::size_t(find(r, " 2000  "))].substr(249, 8), "     33.");
}

// ---------------------------------------------------------------- option 4

TEST(BudgetDwb, Option4HeadsGrowWithTheSubirrigatedCrops) {
  // The heads take 267 columns without subirrigated crops. The first crop adds 63: 36 for ground
  // water, 18 for the crop itself and 9 for the tail. Each further crop adds 18, so five give 267
  // + 63 + 4 x 18 = 402.
  const int widths[] = {267, 330, 348, 366, 384, 402};
  for (int k = 0; k <= 5; ++k) {
    auto w = work(1);
    const BlockFacts f = facts(4, 1, k);
    const Report r = report(*w, f);
    const int d = find(r, "Yearly Totals") + 1;
    SCOPED_TRACE(testing::Message() << "iflood " << k);
    EXPECT_EQ(rtrim(r.lines[std::size_t(d)]), std::string(std::size_t(widths[k]), '-'));
    // Six heading lines stand between the two rules, and each must reach exactly the width of the
    // rules.
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(rtrim(r.lines[std::size_t(d + j)]).size(), std::size_t(widths[k]));
    EXPECT_EQ(rtrim(r.lines[std::size_t(d + 7)]), std::string(std::size_t(widths[k]), '-'));
    const std::string& third = r.lines[std::size_t(d + 2)];
    for (int c = 1; c <= k; ++c)
      EXPECT_EQ(third.substr(std::size_t(267 + 36 + 18 * (c - 1)), 18), "      Crop " + std::to_string(c) + "     |");
    if (k == 1) {
      EXPECT_EQ(r.lines[std::size_t(d + 1)].substr(267, 63),
                "       Ground Water       |        |   SubIrrigated  | Tail-  |");
      EXPECT_EQ(r.lines[std::size_t(d + 6)].substr(267, 63),
                " Acreage| Acreage|  Zone  |        |        |        |  sion  |");
    }
  }
}

TEST(BudgetDwb, Option4RowWidthsAndTotalLabel) {
  struct Case {
    int iflood, row;
    const char* total;
  };
  // Data rows end one column before the heads, 266 against 267 for instance. The closing row of
  // the monthly averages is labelled "Tot" for iflood 0 and "Ave" in the two cases with
  // subirrigated crops.
  const Case cases[] = {{0, 266, "  Tot  "}, {2, 347, "  Ave  "}, {5, 401, "  Ave  "}};
  for (const Case& c : cases) {
    auto w = work(1);
    const BlockFacts f = facts(4, 1, c.iflood);
    const Report r = report(*w, f);
    SCOPED_TRACE(testing::Message() << "iflood " << c.iflood);
    EXPECT_EQ(rtrim(r.lines[std::size_t(find(r, " 2000  "))]).size(), std::size_t(c.row));
    const int title = find(r, "Monthly Averages");
    EXPECT_EQ(r.lines[std::size_t(title + 14)].substr(0, 7), c.total);
    EXPECT_EQ(r.lines[std::size_t(title - 4)].substr(0, 7), "  Ave  ");
  }
}

TEST(BudgetDwb, Option4MonthRowWithMissingSurfaceWater) {
  auto w = work(1);
  w->ddhmonot(1, 6) = 500.0f;
  w->divsup(1, 6) = 9999.0f;  // the monthly rows show ddhmonot
  // Efficiencies are kept by year, not by month, so the June row shows this one. Its field is six
  // wide with two decimals, too narrow for -999.00, and therefore prints asterisks.
  w->ceff(1) = -999.0f;
  w->closs(1, 6) = -999.0f;
  w->fdiv(1, 6) = -999.0f;
  w->arech(1, 6) = -999.0f;
  w->sfeff(1) = 0.65f;
  const BlockFacts f = facts(4, 1);
  const Report r = report(*w, f);
  const int y = find(r, "2000    ");
  // Option 4 puts four more lines before the crops, so January is seven lines below the year line
  // and June twelve.
  const std::string& jun = r.lines[std::size_t(y + 12)];
  ASSERT_EQ(jun.substr(0, 5), "  Jun");
  EXPECT_EQ(jun.substr(72, 51), "       500.******   -999.      -999.   -999.   0.65");
}

TEST(BudgetDwb, Option4YearLines) {
  auto w = work(1);
  w->t_area(1) = 100.0f;
  w->ceff(1) = 0.8f;
  w->fleff(1) = 0.55f;
  w->speff(1) = 0.75f;
  BlockFacts f = facts(4, 1);
  // 20 sprinklered and 30 flooded acres make 50 of the 100 acres, or 50 %. The sprinkler share is
  // taken of the ground-water acreage, not of the total: 20 / 50 = 40 %.
  f.years[0].swgwspac = 20.0f;
  f.years[0].swgwflac = 30.0f;
  f.years[0].gmode = 2;
  Report r = report(*w, f);
  int y = find(r, "2000    ");
  EXPECT_EQ(rtrim(r.lines[std::size_t(y + 1)]), "% of Acreage with Ground Water:    50.00           50. acres");
  EXPECT_EQ(rtrim(r.lines[std::size_t(y + 2)]), "% of GW Acreage w/Sprinklers:      40.00           20. acres");
  EXPECT_EQ(rtrim(r.lines[std::size_t(y + 3)]),
            "Conveyance Efficiency =   0.80  Flood Efficiency =   0.55  Sprinkler Efficiency =   0.75");
  EXPECT_EQ(r.lines[std::size_t(y + 4)].substr(0, 53), "Analysis Uses Surface Water as Primary Use           ");
  EXPECT_EQ(r.lines[std::size_t(y + 5)].substr(0, 6), "Crops ");

  // No acreage: both shares are 0; mode 1 puts ground water first.
  w->t_area(1) = 0.0f;
  // With the total area also 0, both percentages would divide by zero; the report must print 0.00
  // for each instead.
  f.years[0].swgwspac = f.years[0].swgwflac = 0.0f;
  f.years[0].gmode = 1;
  r = report(*w, f);
  y = find(r, "2000    ");
  EXPECT_EQ(rtrim(r.lines[std::size_t(y + 1)]), "% of Acreage with Ground Water:     0.00            0. acres");
  EXPECT_EQ(rtrim(r.lines[std::size_t(y + 2)]), "% of GW Acreage w/Sprinklers:       0.00            0. acres");
  EXPECT_EQ(rtrim(r.lines[std::size_t(y + 4)]), "Analysis Uses Ground Water First on Sprinklered Lands");
}

TEST(BudgetDwb, Option4ConsumptiveUseWithGroundWater) {
  auto w = work(1);
  // June: 40 of ground water to the crops directly (50 pumped to CU, 10 of
  // it through the soil).
  w->crop_cut(1, 6) = 300.0f;
  w->gwcu(1, 6) = 50.0f;
  w->gwcusm(1, 6) = 10.0f;
  w->estcrpt(1, 6) = 320.0f;
  // The ground water going directly to the crops is 50 - 10 = 40. That makes 300 + 40 = 340 from
  // both sources and 320 + 40 = 360 in total, and leaves 400 - 360 = 40 of the requirement as
  // shortage.
  w->reqreqts(1, 6) = 400.0f;
  BlockFacts f = facts(4, 1, 1);
  std::vector<MonthRow> seen;
  gdata_init();
  PassFiles files(dwb_width(4, 1), 1);
  // The callback receives the derived values of each monthly row before they are formatted, which
  // allows exact comparison. It is called for the twelve months in order, so the number of rows
  // already seen gives the month expected next.
  write_structure_block(files, *w, 1, f, [&](int m, int l, const MonthRow& row) {
    EXPECT_EQ(m, 1);
    EXPECT_EQ(l, int(seen.size()) + 1);
    seen.push_back(row);
  });
  ASSERT_EQ(seen.size(), 12u);
  EXPECT_EQ(seen[5].method, "Calculated");
  EXPECT_EQ(seen[5].cutot, 340.0f);
  EXPECT_EQ(seen[5].custot, 360.0f);
  EXPECT_EQ(seen[5].shortage, 40.0f);
  const std::string name = logutil_test::scratch("gw.dwb");
  merge_dwb(files, name, 1);
  const Report r{split(slurp(name)), files.width()};
  ::unlink(name.c_str());
  const std::string& jun = r.lines[std::size_t(find(r, "2000    ") + 12)];
  EXPECT_EQ(jun.substr(182, 11), "        40.");   // ground water to CU
  EXPECT_EQ(jun.substr(223, 13), "         340.");  // from surface and ground water
  EXPECT_EQ(jun.substr(246, 9), "     360.");       // total
  EXPECT_EQ(jun.substr(293, 9), "      40.");       // shortage
}

TEST(BudgetDwb, Option4YearLeftMissing) {
  auto w = work(1);
  // The months are set as well as the annual cell, because the year row and the January row are
  // both checked below.
  for (Quantity q : {Quantity::crop_cut, Quantity::gwcu, Quantity::gwcusm, Quantity::estcrpt, Quantity::wbu})
    for (int l = 1; l <= 13; ++l) (*w->table(q))(1, l) = -999.0f;
  // A value is stored here on purpose: the year row must still print -999.00 for the ground-water
  // efficiency when the year's quantities are missing.
  w->effgw(1, 13) = 0.7f;
  w->soiltott(1, 12) = 45.0f;
  const BlockFacts f = facts(4, 1, 1);
  const Report r = report(*w, f);
  const std::string& y = r.lines[std::size_t(find(r, " 2000  "))];
  EXPECT_EQ(y.substr(50, 9), "    -999.");         // carry-over
  EXPECT_EQ(y.substr(175, 7), "-999.00");          // ground-water efficiency of the year
  EXPECT_EQ(y.substr(182, 11), "         0.");     // GW to CU: difference of two missing values
  EXPECT_EQ(y.substr(213, 10), "       45.");      // December soil content as carried
  // The direct ground-water part comes out as 0 from two missing values, but the totals built on
  // it must stay missing.
  EXPECT_EQ(y.substr(223, 13), "        -999.");   // from surface and ground water
  EXPECT_EQ(y.substr(246, 9), "    -999.");        // total
  EXPECT_EQ(y.substr(293, 9), "    -999.");        // shortage
  const std::string& jan = r.lines[std::size_t(find(r, "2000    ") + 7)];
  EXPECT_EQ(jan.substr(246, 9), "    -999.");
}

TEST(BudgetDwb, AllYearsEfficienciesAreMeans) {
  // Ten years of 0.8 conveyance and 0.6 maximum application efficiency,
  // the latter positive in five of them.
  auto w = work(10);
  for (int m = 1; m <= 10; ++m) w->ceff(m) = 0.8f;
  for (int m = 1; m <= 5; ++m) w->sfeff(m) = 0.6f;
  float c = 0, s = 0;
  for (int m = 1; m <= 10; ++m) c += w->ceff(m), s += w->sfeff(m);
  // The all-years row, 11 for ten years, holds sums: 8.0 for conveyance and 3.0 for application.
  // The first is divided by the ten years, the second by the count of positive years, 3.0 / 5 =
  // 0.6; dividing it by ten would give 0.3.
  w->ceff(11) = c;
  w->sfeff(11) = s;
  w->sfeffcnt = 5;
  EXPECT_FLOAT_EQ(all_years_mean(*w, Quantity::ceff), 0.8f);
  EXPECT_FLOAT_EQ(all_years_mean(*w, Quantity::sfeff), 0.6f);
  EXPECT_EQ(all_years_mean(*w, Quantity::gfeff), 0.0f);  // no year with a positive value
  const BlockFacts f = facts(4, 10);
  const Report r = report(*w, f);
  const std::string& ave = r.lines[std::size_t(find(r, "  Ave  "))];
  EXPECT_EQ(ave.substr(83, 6), "  0.80");
  EXPECT_EQ(ave.substr(116, 7), "   0.60");
  // Year rows show the year's own values.
  EXPECT_EQ(r.lines[std::size_t(find(r, " 2009  "))].substr(116, 7), "   0.00");
}

TEST(BudgetDwb, Option4SubirrigatedCropColumns) {
  auto w = work(1);
  // The first index runs through the crop columns, two of nine characters for each crop. With
  // iflood 2 the four values fill both crops and the tail follows directly after them.
  w->grass(1, 1, 13) = 11.0f;
  w->grass(2, 1, 13) = 22.0f;
  w->grass(3, 1, 13) = 33.0f;
  w->grass(4, 1, 13) = 44.0f;
  w->tail(1, 13) = 55.0f;
  w->gwdivsm(1, 13) = 66.0f;
  const BlockFacts f = facts(4, 1, 2);
  const Report r = report(*w, f);
  const std::string& y = r.lines[std::size_t(find(r, " 2000  "))];
  EXPECT_EQ(y.substr(284, 9), "      66.");
  EXPECT_EQ(y.substr(302, 45), "      11.      22.      33.      44.      55.");
}

// ---------------------------------------------------------------- merge

TEST(BudgetDwb, MergeListsBlocksInStructureOrder) {
  std::vector<std::unique_ptr<Work>> works;
  std::vector<BlockFacts> fs;
  for (int i = 1; i <= 4; ++i) {
    works.push_back(work(1));
    fs.push_back(facts(1, 1));
    // The structure's number is stored as its first quantity, so the year row tells which table a
    // block came from even where two structures share an id.
    works.back()->ettot(1, 13) = float(i);
  }
  // Structures 2 and 4 share an id: blocks are found by index, not by id.
  fs[0].bas_id = "0100501     DITCH A";
  fs[1].bas_id = "0100502     DITCH B";
  fs[2].bas_id = "0100503     DITCH C";
  fs[3].bas_id = "0100502     DITCH B";
  std::vector<std::pair<const Work*, const BlockFacts*>> blocks;
  for (int i = 0; i < 4; ++i) blocks.push_back({works[std::size_t(i)].get(), &fs[std::size_t(i)]});
  // Entry k is the pass in which structure k is written. Mixed passes, everything in the second
  // and everything in the first must all give the same report.
  const std::vector<std::vector<int>> orders = {{1, 2, 1, 2}, {2, 2, 2, 2}, {1, 1, 1, 1}, {2, 1, 1, 2}};
  for (const std::vector<int>& pass : orders) {
    const Report r = report(blocks, pass);
    ASSERT_EQ(int(r.lines.size()), 4 * 57);
    expect_every_line_width(r);
    for (int i = 0; i < 4; ++i) {
      const std::string& id = r.lines[std::size_t(57 * i)];
      // Here substr counts from 0 and sub from 1; both take the twelve characters of the id.
      EXPECT_EQ(id.substr(11, 12), fs[std::size_t(i)].bas_id.sub(1, 12));
      // The search starts at the structure's own block of 57 lines; from the top it would keep
      // finding the row of structure 1.
      const int y = find(r, " 2000  ", 57 * i);
      EXPECT_EQ(r.lines[std::size_t(y)].substr(18, 11), "         " + std::to_string(i + 1) + ".");
    }
  }
}

TEST(BudgetDwb, MergeStopsOnAStructureWithoutABlock) {
  auto w = work(1);
  const BlockFacts f = facts(1, 1);
  gdata_init();
  // The merge takes the id for its message from the shared table, as structure 2 has no block that
  // could supply it.
  tab3a.bas_id(2) = "0100502     DITCH B";
  const std::string name = logutil_test::scratch("stop.dwb");
  // The statement runs in a child process. Its exit leaves this process running, and the scratch
  // file it wrote can be read afterwards.
  EXPECT_EXIT(
      {
        PassFiles files(179, 2);
        write_structure_block(files, *w, 1, f);
        merge_dwb(files, name, 2);
      },
      // The structure's id, padded with blanks to 24 characters (no name).
      ::testing::ExitedWithCode(1), "Error - structure not found in temp dwb files0100502 {17}\n");
  // The report keeps the block copied before the stop.
  EXPECT_EQ(split(slurp(name)).size(), 57u);
  ::unlink(name.c_str());
}

TEST(BudgetDwb, ReportThatCannotBeCreatedStops) {
  auto w = work(1);
  const BlockFacts f = facts(1, 1);
  // The empty pattern accepts whatever message is printed; what is tested is the exit with status
  // 1.
  EXPECT_EXIT(
      {
        PassFiles files(179, 1);
        write_structure_block(files, *w, 1, f);
        merge_dwb(files, "/nonexistent-folder/x.dwb", 1);
      },
      ::testing::ExitedWithCode(1), "");
}

}  // namespace

namespace {

TEST(BudgetDwb, PassFilesLeaveNothingInTheWorkingFolder) {
  const std::string dir = logutil_test::scratch("passdir");
  ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
  char here[4096];
  ASSERT_NE(::getcwd(here, sizeof here), nullptr);
  // The pass files are opened while the new folder is the working one, so a file left behind would
  // be found there.
  ASSERT_EQ(::chdir(dir.c_str()), 0);
  {
    auto w = work(1);
    const BlockFacts f = facts(1, 1);
    gdata_init();
    PassFiles files(179, 1);
    files.second_pass();
    write_structure_block(files, *w, 1, f);
    EXPECT_TRUE(files.has_block(1));
    // Two structures were announced but one was written, so the second must be reported as having
    // no block.
    EXPECT_FALSE(files.has_block(2));
  }
  ASSERT_EQ(::chdir(here), 0);
  EXPECT_EQ(::rmdir(dir.c_str()), 0);  // fails unless the folder is still empty
}

}  // namespace

namespace {

TEST(BudgetDwb, FactsFromTheSharedRecords) {
  const int i = 1199;  // a row no other test fills
  // These records are shared by the whole test program. They are saved whole and put back right
  // after the call, before the assertion that could leave the test early.
  const G1a keep_g1a = g1a;
  const G5 keep_g5 = g5;
  g1a.isuply = 4;
  g1a.iflood = 1;
  g5.nyr1 = 1990;
  g5.nyr2 = 1991;
  tab3a.bas_id(i) = "0100599     LAST DITCH";
  g14.scapatot(i, 1) = 350.2f;
  g14.senasp(i) = 12.5f;
  g13.sper(i, 1) = 0.25f;
  g13.fleff(i, 1) = 0.5f;
  g13.speff(i, 1) = 0.75f;
  subbasin.ceff(i, 1) = 0.9f;
  // The records count years from 1 and f.years from 0, so year 2 here is f.years[1] below.
  gg2m.missdiv(i, 2) = 1;
  g13.swgwspac(i, 2) = 20.0f;
  g13.gmode(i, 2) = 1;
  tab10a.nparce(i, 2) = 16;
  for (int k = 1; k <= 16; ++k) {
    // Crop names are stored by crop and year, without a structure index; the acreage texts do have
    // one.
    subbasin.crpname(k, 2) = "C" + std::to_string(k);
    gg2n.atxt(i, k, 2) = std::to_string(10 * k);
  }
  subbasin.crpname(17, 2) = "Total";
  // The total belongs at entry nparce + 1 = 17. It is 10 x (1 + ... + 16) = 1360 and so includes
  // crops 15 and 16, which get no cell of their own.
  gg2n.atxt(i, 17, 2) = "1360";
  BlockFacts f{};
  facts_from_records(f, i, 2);
  g1a = keep_g1a;
  g5 = keep_g5;
  EXPECT_EQ(f.isuply, 4);
  EXPECT_EQ(f.iflood, 1);
  EXPECT_EQ(f.nyr1, 1990);
  EXPECT_EQ(f.bas_id.sub(1, 12), "0100599     ");
  EXPECT_EQ(f.scapatot, 350.2f);
  EXPECT_EQ(f.senasp, 12.5f);
  // ((1 - 0.25) x 0.5 + 0.25 x 0.75) x 0.9, kept in the structure's record.
  EXPECT_FLOAT_EQ(f.eff, 0.50625f);
  // The call also writes to the shared record, so the efficiency there must be the very value
  // returned.
  EXPECT_EQ(g14.eff(i), f.eff);
  ASSERT_EQ(f.years.size(), 2u);
  EXPECT_EQ(f.years[0].missdiv, 0);
  EXPECT_EQ(f.years[1].missdiv, 1);
  EXPECT_EQ(f.years[1].swgwspac, 20.0f);
  EXPECT_EQ(f.years[1].gmode, 1);
  EXPECT_EQ(f.years[1].comment, "");
  EXPECT_EQ(f.years[1].crops[13], "C14");
  EXPECT_EQ(f.years[1].crops[14], "Total");
  EXPECT_EQ(f.years[1].acres[14], "1360");
  // A year without crops shows the total cell alone.
  EXPECT_EQ(f.years[0].crops[0], subbasin.crpname(1, 1));
  EXPECT_EQ(f.years[0].crops[1], "");
}

}  // namespace
