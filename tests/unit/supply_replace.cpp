// Replacement requirement files (*.rcr whole table, *.pcr given months
// only) in calendar and water years, and the excess effective
// precipitation file: what each value replaces, what stays, and the stops.
#include "supply/replace.h"
#include "supply_support.h"

using namespace brenloc;
using namespace inputtest;
using namespace supplytest;

namespace {

// Computed requirements: 100 * structure + month in every year.
void computed() {
  for (int k = 1; k <= tab10.nbasin + 1; ++k)
    for (int y = 1; y <= g5.nyrs; ++y) {
      for (int l = 1; l <= 12; ++l) g12.reqt(k, y, l) = float(100 * k + l);
      g12.reqt(k, y, 13) = 1234.0f;
      g12.reqt(k, y, 14) = 4321.0f;
    }
}

TEST(SupplyReplace, WholeTableCalendarYears) {
  study(1990, 1992, {"DITCH_A", "DITCH_B"});
  computed();
  std::vector<std::string> v1990 = run(1);
  v1990[1] = "-998.9";  // applied
  v1990[2] = "-999.0";  // passed over: stays missing
  v1990[3] = "-1500";   // passed over
  std::vector<std::string> early = run(70), late = run(80);
  const std::string name = file("whole.rcr", {"# replacement requirements", "#", header(1989, 1993, "CYR"),
                                              mline(1989, "DITCH_A", run(50)), mline(1990, "DITCH_A", v1990),
                                              mline(1991, "DITCH_A", early), mline(1990, "UNKNOWN", run(60)),
                                              mline(1991, "DITCH_A", late), mline(1993, "DITCH_A", run(90))});
  readrcr(1, name);
  EXPECT_EQ(g12.reqt(1, 1, 1), 1.0f);
  EXPECT_EQ(g12.reqt(1, 1, 2), -998.9f);
  EXPECT_EQ(g12.reqt(1, 1, 3), -999.0f);
  EXPECT_EQ(g12.reqt(1, 1, 4), -999.0f);
  EXPECT_EQ(g12.reqt(1, 1, 5), 5.0f);
  // A later line of a structure-year replaces the earlier one.
  for (int l = 1; l <= 12; ++l) EXPECT_EQ(g12.reqt(1, 2, l), float(79 + l));
  // Year 1992 of DITCH_A and every month of DITCH_B (and of the project
  // row) are not in the file: missing.
  for (int l = 1; l <= 12; ++l) {
    EXPECT_EQ(g12.reqt(1, 3, l), -999.0f);
    for (int y = 1; y <= 3; ++y) EXPECT_EQ(g12.reqt(2, y, l), -999.0f);
    EXPECT_EQ(g12.reqt(3, 1, l), -999.0f);
  }
  for (int k = 1; k <= 3; ++k)
    for (int y = 1; y <= 3; ++y) {
      EXPECT_EQ(g12.reqt(k, y, 13), 0.0f);
      EXPECT_EQ(g12.reqt(k, y, 14), 0.0f);
    }
  // The lines as read.
  EXPECT_EQ(g12.tmprcr(1, 1, 2), -998.9f);
  EXPECT_EQ(g12.tmprcr(1, 2, 1), 80.0f);
  EXPECT_EQ(g12.tmprcr(2, 1, 1), -999.0f);
}

TEST(SupplyReplace, PartialFileKeepsTheMonthsItDoesNotGive) {
  study(1990, 1992, {"DITCH_A", "DITCH_B"});
  computed();
  std::vector<std::string> v = run(1);
  v[2] = "-999.0";  // March: the computed requirement stays
  v[6] = "-998.9";  // July: replaced by -998.9
  readrcr(0, file("part.pcr", {header(1990, 1992, "CYR"), mline(1991, "DITCH_B", v)}));
  EXPECT_EQ(g12.reqt(2, 2, 1), 1.0f);
  EXPECT_EQ(g12.reqt(2, 2, 2), 2.0f);
  EXPECT_EQ(g12.reqt(2, 2, 3), 203.0f);
  EXPECT_EQ(g12.reqt(2, 2, 7), -998.9f);
  EXPECT_EQ(g12.reqt(2, 2, 12), 12.0f);
  EXPECT_EQ(g12.reqt(2, 1, 3), 203.0f);
  EXPECT_EQ(g12.reqt(1, 2, 5), 105.0f);
  EXPECT_EQ(g12.reqt(2, 2, 13), 0.0f);
  EXPECT_EQ(g12.reqt(1, 1, 14), 0.0f);
}

TEST(SupplyReplace, PartialAfterWholeReplacesTheReplacement) {
  study(1990, 1990, {"DITCH_A"});
  computed();
  readrcr(1, file("first.rcr", {header(1990, 1990, "CYR"), mline(1990, "DITCH_A", run(1))}));
  std::vector<std::string> v(12, "-999");
  v[5] = "44.5";
  readrcr(0, file("second.pcr", {header(1990, 1990, "CYR"), mline(1990, "DITCH_A", v)}));
  EXPECT_EQ(g12.reqt(1, 1, 5), 5.0f);
  EXPECT_EQ(g12.reqt(1, 1, 6), 44.5f);
  EXPECT_EQ(g12.reqt(1, 1, 7), 7.0f);
}

// Water years 1991..1994 against a study of 1991..1993: the first line
// gives January-September 1991 (its October-December precede the study),
// each line October-December of the year before, and the 1994 line
// October-December 1993.  Nothing the file holds for the study is lost.
TEST(SupplyReplace, WaterYearsPlaceEveryValueOfTheStudy) {
  study(1991, 1993, {"DITCH_A"});
  computed();
  readrcr(1, file("wy.rcr", {header(1990, 1995, "WYR"), mline(1990, "DITCH_A", run(900)),
                             mline(1991, "DITCH_A", run(100)), mline(1992, "DITCH_A", run(200)),
                             mline(1993, "DITCH_A", run(300)), mline(1994, "DITCH_A", run(400)),
                             mline(1995, "DITCH_A", run(500))}));
  for (int y = 1; y <= 3; ++y) {
    for (int l = 1; l <= 9; ++l) EXPECT_EQ(g12.reqt(1, y, l), float(100 * y + l + 2)) << y << " " << l;
    for (int l = 10; l <= 12; ++l) EXPECT_EQ(g12.reqt(1, y, l), float(100 * (y + 1) + l - 10)) << y << " " << l;
  }
  EXPECT_EQ(g12.tmprcr(1, 4, 1), 400.0f);
}

TEST(SupplyReplace, WaterYearPartialLineWithMissingMonths) {
  study(1991, 1992, {"DITCH_A"});
  computed();
  std::vector<std::string> v = run(1);
  v[0] = "-999";  // October 1991: computed stays
  v[5] = "-999";  // March 1992: computed stays
  readrcr(0, file("wy.pcr", {header(1991, 1993, "WYR"), mline(1992, "DITCH_A", v)}));
  EXPECT_EQ(g12.reqt(1, 1, 10), 110.0f);
  EXPECT_EQ(g12.reqt(1, 1, 11), 2.0f);
  EXPECT_EQ(g12.reqt(1, 1, 12), 3.0f);
  EXPECT_EQ(g12.reqt(1, 2, 1), 4.0f);
  EXPECT_EQ(g12.reqt(1, 2, 3), 103.0f);
  EXPECT_EQ(g12.reqt(1, 2, 9), 12.0f);
  EXPECT_EQ(g12.reqt(1, 1, 9), 109.0f);
  EXPECT_EQ(g12.reqt(1, 2, 10), 110.0f);
}

TEST(SupplyReplace, BlankNameDoesNothing) {
  study(1990, 1990, {"DITCH_A"});
  computed();
  readrcr(1, std::string(200, ' '));
  readepr(1, "");
  EXPECT_EQ(g12.reqt(1, 1, 4), 104.0f);
  EXPECT_EQ(g12.reqt(1, 1, 13), 1234.0f);
}

TEST(SupplyReplace, ExcessPrecipitationInLineOrder) {
  study(1990, 1991, {"DITCH_A", "DITCH_B"});
  readepr(1, file("x.epr", {header(1989, 1992, "WYR"), mline(1989, "DITCH_A", run(1)),
                            mline(1991, "DITCH_B", run(20)), mline(1992, "DITCH_B", run(40)),
                            mline(1990, "NONE", run(60))}));
  for (int l = 1; l <= 12; ++l) {
    EXPECT_EQ(g17.exprec(2, 2, l), float(19 + l));  // never placed by the year type
    EXPECT_EQ(g17.exprec(1, 1, l), -999.0f);
    EXPECT_EQ(g17.exprec(2, 1, l), -999.0f);
  }
  EXPECT_EQ(g17.exprec(1, 1, 13), 0.0f);
  EXPECT_EQ(g17.exprec(2, 2, 14), 0.0f);
}

struct BadFile {
  const char* what;
  std::vector<std::string> lines;
  int status;
  const char* message;
};

class SupplyReplaceStop : public testing::TestWithParam<BadFile> {};

TEST_P(SupplyReplaceStop, EndsTheRun) {
  study(1990, 1990, {"DITCH_A"});
  const std::string name = file(std::string(GetParam().what) + ".rcr", GetParam().lines);
  INPUT_EXPECT_STOP(readrcr(1, name), GetParam().status, GetParam().message);
  INPUT_EXPECT_STOP(readepr(1, name), GetParam().status, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SupplyReplaceStop,
    testing::Values(
        BadFile{"malformed", {header(1990, 1990, "CYR"), mline(1990, "DITCH_A", run(1)), mline(1990, "DITCH_A", {"1", "2", "x3"})},
                2, "Input error in file .*malformed\\.rcr, line 3, item 5: "},
        BadFile{"cut", {"# only comments"}, 2, "End of file in file .*cut\\.rcr after line 1\\."},
        BadFile{"absurd", {header(1990, 1990, "CYR"), mline(1990, "DITCH_A", {"1", "2e30"})},
                2, "Input error in file .*absurd\\.rcr, line 2, item 4: value out of range"}));

// A requirement is never negative: the budget would carry a negative
// requirement into negative consumptive use.  -999 and anything below -998
// are missing marks; the excess precipitation, used by no result, keeps
// whatever it holds.
TEST(SupplyReplace, NegativeRequirementIsRefused) {
  study(1990, 1990, {"DITCH_A"});
  std::vector<std::string> v = run(1);
  v[4] = "-0.5";
  const std::vector<std::string> lines = {header(1990, 1990, "CYR"), mline(1990, "DITCH_A", run(1)),
                                          mline(1990, "DITCH_A", v)};
  const char* msg = "Input error in file .*neg\\.[rp]cr, line 3, item 7: negative value \\(-999 marks a missing value\\)";
  INPUT_EXPECT_STOP(readrcr(1, file("neg.rcr", lines)), 2, msg);
  INPUT_EXPECT_STOP(readrcr(0, file("neg.pcr", lines)), 2, msg);
  readepr(1, file("neg.epr", lines));
  EXPECT_EQ(g17.exprec(1, 1, 5), -0.5f);
  v[4] = "-998.01";  // missing: the month stays as it stands
  readrcr(1, file("miss.rcr", {header(1990, 1990, "CYR"), mline(1990, "DITCH_A", v)}));
  EXPECT_EQ(g12.reqt(1, 1, 5), -998.01f);
}

TEST(SupplyReplace, MissingFileIsError6) {
  study(1990, 1990, {"DITCH_A"});
  INPUT_EXPECT_STOP(readrcr(0, scratch("none.pcr")), 1, "Error +6  ->  Water Supply File is not found\\.");
  INPUT_EXPECT_STOP(readepr(1, scratch("none.epr")), 1, "Error +6  ->  Water Supply File is not found\\.");
}

}  // namespace
