// Water-budget inputs: the irrigation practice file (efficiencies, the four
// land categories scaled to the crop acreage, ground-water modes, pumping
// capacity and its February, warnings and stops), the well file and the
// drain and tailwater file (year types, months not given, lines after the
// study) and the subirrigated crops of "gtemp".
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "supply/budgetin.h"
#include "supply_support.h"

using namespace brenloc;
using namespace inputtest;
using namespace supplytest;

namespace {

// Two ditches over 1990..1992, 100 acres each, water supply option `opt`.
void practice_study(int opt, int nyr1 = 1990, int nyr2 = 1992) {
  study(nyr1, nyr2, {"DITCH_A", "DITCH_B"});
  g1a.isuply = opt;
  g1a.flag1 = 1;
  for (int i = 1; i <= 2; ++i)
    for (int m = 1; m <= g5.nyrs; ++m) g6.t_area(i, m) = 100.0f;
}

// An irrigation practice file: every structure-year of the study with
// efficiencies 0.8/0.6/0.9, 100 acres surface-water flood and 304 AF of
// capacity, then the given lines (which replace the earlier ones).
std::string practice(const std::string& name, std::vector<std::string> extra) {
  std::vector<std::string> lines = {"# irrigation practice", header(g5.nyr1, g5.nyr2, "CYR")};
  for (int y = g5.nyr1; y <= g5.nyr2; ++y)
    for (const char* id : {"DITCH_A", "DITCH_B"})
      lines.push_back(ipyline(y, id, "0.8", "0.6", "0.9", "100", "0", "0", "0", "304", 2));
  for (std::string& l : extra) lines.push_back(l);
  return file(name, lines);
}

TEST(SupplyPractice, EfficienciesAsFractionsOrPercent) {
  practice_study(1);
  gg2j.ipyfile = practice("eff.ipy", {ipyline(1990, "DITCH_A", "0.85", "70", "1", "100", "0", "0", "0", "0", 2),
                                      ipyline(1991, "DITCH_A", "100", "55", "0.5", "100", "0", "0", "0", "0", 2),
                                      ipyline(1992, "DITCH_B", "1", "0.6", "0.9", "100", "0", "0", "0", "0", 2)});
  read_ipy();
  EXPECT_EQ(subbasin.ceff(1, 1), 0.85f);
  EXPECT_EQ(g13.fleff(1, 1), 70.0f / 100.0f);
  EXPECT_EQ(g13.speff(1, 1), 1.0f);  // 1 is not above 1: a fraction
  EXPECT_EQ(subbasin.ceff(1, 2), 1.0f);
  EXPECT_EQ(g13.fleff(1, 2), 0.55f);
  EXPECT_EQ(subbasin.ceff(2, 2), 0.8f);
  EXPECT_EQ(g13.iflag(2, 3), 1);
  // Conveyance efficiency 1 (as a fraction and as 100 percent).
  EXPECT_EQ(wcount(52), 2);
  EXPECT_EQ(wsubjects(52), (std::vector<std::string>{"DITCH_A     Name of DITCH_A", "DITCH_B     Name of DITCH_B"}));
}

struct AcreCase {
  float crop;                      // crop acreage t_area
  const char* t[4];                // the four acreages as written
  float expect[4];                 // after scaling
  bool warn55;
};

class SupplyPracticeAcres : public testing::TestWithParam<AcreCase> {};

TEST_P(SupplyPracticeAcres, ScaledToTheCropAcreage) {
  const AcreCase& c = GetParam();
  practice_study(1, 1990, 1990);
  g6.t_area(1, 1) = c.crop;
  gg2j.ipyfile = file("acres.ipy", {header(1990, 1990, "CYR"),
                                    ipyline(1990, "DITCH_B", "0.8", "0.6", "0.9", "100", "0", "0", "0", "0", 2),
                                    ipyline(1990, "DITCH_A", "0.8", "0.6", "0.9", c.t[0], c.t[1], c.t[2], c.t[3], "0", 2)});
  read_ipy();
  EXPECT_EQ(g13.swflac(1, 1), c.expect[0]);
  EXPECT_EQ(g13.swspac(1, 1), c.expect[1]);
  EXPECT_EQ(g13.swgwflac(1, 1), c.expect[2]);
  EXPECT_EQ(g13.swgwspac(1, 1), c.expect[3]);
  EXPECT_EQ(wcount(55), c.warn55 ? 1 : 0);
  if (c.crop == 0.0f) {
    EXPECT_EQ(g13.gper(1, 1), 0.0f);
    EXPECT_EQ(g13.sper(1, 1), 0.0f);
  }
}

const float k100_995 = 100.0f / 99.5f;
const float k100_97 = 100.0f / 97.0f;

INSTANTIATE_TEST_SUITE_P(
    Cases, SupplyPracticeAcres,
    testing::Values(
        // 99.5 against 100: scaled, no warning (|D| is not above 1 acre).
        AcreCase{100.0f, {"49.5", "50", "0", "0"}, {49.5f * k100_995, 50.0f * k100_995, 0, 0}, false},
        // 97 against 100: 3 % and 3 acres off, warned and scaled.
        AcreCase{100.0f, {"0", "0", "97", "0"}, {0, 0, 97.0f * k100_97, 0}, true},
        // Nothing given against 40 acres: all surface water only, flood.
        AcreCase{40.0f, {"0", "0", "0", "0"}, {40.0f, 0, 0, 0}, true},
        // No crop acreage: the relative test is not made, the acreages
        // become 0; warned only beyond one acre.
        AcreCase{0.0f, {"2", "3", "0", "0"}, {0, 0, 0, 0}, true},
        AcreCase{0.0f, {"0.25", "0", "0.25", "0"}, {0, 0, 0, 0}, false},
        AcreCase{0.0f, {"0", "0", "0", "0"}, {0, 0, 0, 0}, false},
        // Negative acreages are taken as 0 (warnings 41-44, see below).
        AcreCase{100.0f, {"60", "-5", "40", "0"}, {60, 0, 40, 0}, false}));

TEST(SupplyPractice, NegativeAcreagesWarnEachCategory) {
  practice_study(1, 1990, 1990);
  gg2j.ipyfile = practice("neg.ipy", {ipyline(1990, "DITCH_B", "0.8", "0.6", "0.9", "-1", "-2", "-3", "-4", "0", 2)});
  read_ipy();
  for (int k = 41; k <= 44; ++k) EXPECT_EQ(wsubjects(k), std::vector<std::string>{"DITCH_B     Name of DITCH_B"});
  EXPECT_EQ(g13.swflac(2, 1), 100.0f);
}

TEST(SupplyPractice, SharesAndLandEfficienciesByMode) {
  practice_study(4, 1990, 1991);
  gg2j.ipyfile = practice("mode.ipy", {ipyline(1990, "DITCH_A", "0.8", "0.5", "0.8", "10", "20", "30", "40", "304", 2),
                                       ipyline(1991, "DITCH_A", "0.8", "0.5", "0.8", "10", "20", "30", "40", "304", 1)});
  read_ipy();
  const float fl = 0.5f, sp = 0.8f;
  EXPECT_EQ(g13.gper(1, 1), (30.0f + 40.0f) / 100.0f);
  EXPECT_EQ(g13.sper(1, 1), (20.0f + 40.0f) / 100.0f);
  EXPECT_EQ(g13.sfeff(1, 1), (10 * fl + 20 * sp + 30 * fl + 40 * sp) / 100.0f);
  EXPECT_EQ(g13.gfeff(1, 1), (30 * fl + 40 * sp) / 70.0f);
  // Mode 1: the ground-water sprinklers are left out of the surface lands.
  EXPECT_EQ(g13.gmode(1, 2), 1);
  EXPECT_EQ(g13.sfeff(1, 2), (20 * sp + 10 * fl + 30 * fl) / 60.0f);
  EXPECT_EQ(g13.gfeff(1, 2), (30 * fl + 40 * sp) / 70.0f);
  // Only surface-water lands: no ground-water efficiency.
  EXPECT_EQ(g13.gfeff(2, 1), 0.0f);
  EXPECT_EQ(g13.sfeff(2, 1), 0.6f * 100.0f / 100.0f);
}

struct ModeCase {
  int opt, written, mode, warning;
  const char* subject;
};

class SupplyPracticeModes : public testing::TestWithParam<ModeCase> {};

TEST_P(SupplyPracticeModes, GroundWaterModeOnlyUnderOption4) {
  const ModeCase& c = GetParam();
  practice_study(c.opt, 1990, 1990);
  gg2j.ipyfile = practice("gm.ipy", {ipyline(1990, "DITCH_A", "0.8", "0.6", "0.9", "100", "0", "0", "0", "304", c.written),
                                     ipyline(1990, "DITCH_B", "0.8", "0.6", "0.9", "100", "0", "0", "0", "304", 3)});
  read_ipy();
  EXPECT_EQ(g13.gmode(1, 1), c.mode);
  int raised = 0;
  for (int k : {48, 49, 51, 54}) {
    const std::vector<std::string> subjects = wsubjects(k);
    if (std::find(subjects.begin(), subjects.end(), c.subject) != subjects.end()) raised = k;
  }
  EXPECT_EQ(raised, c.warning);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SupplyPracticeModes,
    testing::Values(ModeCase{4, 1, 1, 48, "DITCH_A     Name of DITCH_A"},
                    ModeCase{4, 3, 3, 49, "DITCH_A     Name of DITCH_A"},
                    ModeCase{4, 2, 2, 51, "gmode=2"},
                    ModeCase{4, 7, 2, 54, "DITCH_A     Name of DITCH_A"},
                    ModeCase{4, 0, 2, 54, "DITCH_A     Name of DITCH_A"},
                    ModeCase{1, 1, 2, 0, "DITCH_A     Name of DITCH_A"},
                    ModeCase{2, 7, 2, 0, "DITCH_A     Name of DITCH_A"}));

TEST(SupplyPractice, CapacityByDaysOfTheMonth) {
  practice_study(4, 1991, 1992);
  gg2j.ipyfile = practice("cap.ipy", {ipyline(1992, "DITCH_A", "0.8", "0.6", "0.9", "50", "0", "50", "0", "0", 2)});
  gg1a.month(2) = 29;  // as a daily run ending in a leap year leaves it
  read_ipy();
  // A monthly-method run counts 28 days in every February.
  EXPECT_EQ(g13.mprate(1, 1, 1), 310.0f);
  EXPECT_EQ(g13.mprate(1, 1, 2), 280.0f);
  EXPECT_EQ(g13.mprate(1, 1, 4), 300.0f);
  EXPECT_EQ(g13.mprate(2, 2, 2), 280.0f);
  // Ground-water acreage without capacity (option 4).
  EXPECT_EQ(wsubjects(53), std::vector<std::string>{"DITCH_A     Name of DITCH_A"});
  EXPECT_EQ(g13.mprate(1, 2, 7), 0.0f);
  // A daily-method run: each year's own February.
  g1a.flag1 = 3;
  read_ipy();
  EXPECT_EQ(g13.mprate(1, 1, 2), 280.0f);
  EXPECT_EQ(g13.mprate(2, 2, 2), 290.0f);
  EXPECT_EQ(g13.mprate(2, 2, 3), 310.0f);
}

TEST(SupplyPractice, NoWarningsDuringThePresimulation) {
  practice_study(4, 1990, 1990);
  gg2k.ipresim = 1;
  gg2j.ipyfile = practice("pre.ipy", {ipyline(1990, "DITCH_A", "100", "0.6", "0.9", "-1", "0", "50", "0", "0", 7)});
  read_ipy();
  EXPECT_EQ(g13.gmode(1, 1), 2);
  EXPECT_EQ(g13.swflac(1, 1), 0.0f * 100.0f / 50.0f);
  EXPECT_FALSE(misc.warnings);
}

// A file sorted by structure: the lines after the study of the first
// structure do not end the reading.
TEST(SupplyPractice, LinesAfterTheStudyArePassedOver) {
  practice_study(1, 1990, 1991);
  std::vector<std::string> lines = {header(1980, 2000, "CYR")};
  for (const char* id : {"DITCH_A", "DITCH_B"})
    for (int y = 1989; y <= 1993; ++y) lines.push_back(ipyline(y, id, "0.8", "0.6", "0.9", "100", "0", "0", "0", "304", 2));
  gg2j.ipyfile = file("major.ipy", lines);
  read_ipy();
  EXPECT_EQ(g13.iflag(2, 1), 1);
  EXPECT_EQ(g13.iflag(2, 2), 1);
}

struct PracticeStop {
  const char* name;
  std::vector<std::string> extra;  // lines after the complete file (or, with a header of its own, the file)
  int status;
  const char* message;
};

class SupplyPracticeStop : public testing::TestWithParam<PracticeStop> {};

TEST_P(SupplyPracticeStop, EndsTheRun) {
  const PracticeStop& c = GetParam();
  practice_study(1);
  const bool own = !c.extra.empty() && c.extra[0].rfind("    1/", 0) == 0;
  gg2j.ipyfile = own ? file(c.name, c.extra) : practice(c.name, c.extra);
  INPUT_EXPECT_STOP(read_ipy(), c.status, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SupplyPracticeStop,
    testing::Values(
        PracticeStop{"period.ipy", {header(1991, 1992, "CYR")}, 1,
                     "Stop-irrigation practice data \\(\\*\\.ipy file\\) not available for all years"},
        PracticeStop{"zero.ipy", {ipyline(1991, "DITCH_B", "0.8", "0.0", "0.9", "100", "0", "0", "0", "0", 2)}, 1,
                     "Stop, efficiency is equal to zero for Structure DITCH_B {17} check irrigation practice "
                     "\\(\\*\\.ipy\\) file"},
        PracticeStop{"negative.ipy", {ipyline(1991, "DITCH_B", "-0.8", "0.6", "0.9", "100", "0", "0", "0", "0", 2)}, 1,
                     "Stop, efficiency is negative or above 1 \\(100 percent\\) for Structure DITCH_B {17} check "
                     "irrigation practice \\(\\*\\.ipy\\) file"},
        PracticeStop{"above.ipy", {ipyline(1991, "DITCH_B", "0.8", "0.6", "150", "100", "0", "0", "0", "0", 2)}, 1,
                     "Stop, efficiency is negative or above 1 \\(100 percent\\) for Structure DITCH_B"},
        PracticeStop{"gap.ipy", {header(1990, 1992, "CYR"),
                                 ipyline(1990, "DITCH_A", "0.8", "0.6", "0.9", "100", "0", "0", "0", "0", 2),
                                 ipyline(1991, "DITCH_A", "0.8", "0.6", "0.9", "100", "0", "0", "0", "0", 2),
                                 ipyline(1992, "DITCH_A", "0.8", "0.6", "0.9", "100", "0", "0", "0", "0", 2),
                                 ipyline(1990, "DITCH_B", "0.8", "0.6", "0.9", "100", "0", "0", "0", "0", 2),
                                 ipyline(1992, "DITCH_B", "0.8", "0.6", "0.9", "100", "0", "0", "0", "0", 2)},
                     1, "Stop-no irrigation parameters found for structure DITCH_B     for year +1991"},
        PracticeStop{"malformed.ipy", {ipyline(1991, "DITCH_B", "0.8", "0.6", "0.9", "1x0", "0", "0", "0", "0", 2)}, 2,
                     "Input error in file .*malformed\\.ipy, line 9, item 6: "},
        PracticeStop{"absurd.ipy", {ipyline(1991, "DITCH_B", "0.8", "0.6", "0.9", "100", "0", "0", "0", "9e30", 2)}, 2,
                     "Input error in file .*absurd\\.ipy, line 9, item 10: value out of range"}));

TEST(SupplyPractice, MissingOrUnnamedFileStops) {
  practice_study(1);
  const char* msg = "Stop - An irrigation practice file \\(\\*\\.ipy\\) must be provided when ISUPLY is greater than 0";
  // Another test writes a file of this name; a process of an earlier run
  // with the same number may have left one.
  gg2j.ipyfile = scratch("none.ipy");
  std::remove(scratch("none.ipy").c_str());
  INPUT_EXPECT_STOP(read_ipy(), 1, msg);
  gg2j.ipyfile.blank();
  INPUT_EXPECT_STOP(read_ipy(), 1, msg);
  gg2j.ipyfile = file("empty.ipy", {"# nothing but a comment"});
  INPUT_EXPECT_STOP(read_ipy(), 2, "End of file in file .*empty\\.ipy after line 1\\.");
}

// ---------------------------------------------------------------- wells

TEST(SupplyWells, CalendarYearVolumesPumpedInFull) {
  practice_study(4);
  gg2j.ipyfile = practice("w.ipy", {});
  read_ipy();
  std::vector<std::string> v = run(1);
  v[2] = "-999";  // March: not given
  gg2j.pvhfile = file("w.pvh", {"# wells", header(1990, 1992, "CYR"), mline(1991, "DITCH_A", v),
                                mline(1993, "DITCH_A", run(50)), mline(1990, "DITCH_B", run(20)),
                                mline(1991, "UNKNOWN", run(30))});
  read_pvh();
  EXPECT_EQ(g13.mprate(1, 2, 1), 1.0f);
  EXPECT_EQ(g13.iflag2(1, 2, 1), 1);
  EXPECT_EQ(g13.mprate(1, 2, 3), 310.0f);  // the irrigation-practice capacity ...
  EXPECT_EQ(g13.iflag2(1, 2, 3), 0);       // ... within which pumping meets the requirement
  EXPECT_EQ(g13.mprate(1, 2, 12), 12.0f);
  EXPECT_EQ(g13.iflag2(1, 1, 5), 0);
  EXPECT_EQ(g13.mprate(1, 3, 5), 310.0f);
  // A line after the study does not end the reading.
  EXPECT_EQ(g13.mprate(2, 1, 2), 21.0f);
  EXPECT_EQ(g13.iflag2(2, 1, 2), 1);
  EXPECT_EQ(wcount(56), 0);
}

// Water years 1990..1994 for a study of 1991..1993: every study month comes
// from the file, January-September 1991 from the 1991 line and
// October-December 1993 from the 1994 line.
TEST(SupplyWells, WaterYearsFillEveryMonthOfTheStudy) {
  practice_study(4, 1991, 1993);
  gg2j.ipyfile = practice("wy.ipy", {});
  read_ipy();
  std::vector<std::string> lines = {header(1990, 1994, "WYR")};
  for (int y = 1990; y <= 1995; ++y) lines.push_back(mline(y, "DITCH_A", run(100 * (y - 1989))));
  lines.push_back(mline(1992, "DITCH_B", run(900)));
  gg2j.pvhfile = file("wy.pvh", lines);
  read_pvh();
  for (int m = 1; m <= 3; ++m) {
    for (int l = 1; l <= 9; ++l) {
      EXPECT_EQ(g13.mprate(1, m, l), float(100 * (m + 1) + l + 2)) << m << " " << l;
      EXPECT_EQ(g13.iflag2(1, m, l), 1);
    }
    for (int l = 10; l <= 12; ++l) {
      EXPECT_EQ(g13.mprate(1, m, l), float(100 * (m + 2) + l - 10)) << m << " " << l;
      EXPECT_EQ(g13.iflag2(1, m, l), 1);
    }
  }
  EXPECT_EQ(g13.mprate(2, 1, 10), 900.0f);
  EXPECT_EQ(g13.mprate(2, 2, 1), 903.0f);
  EXPECT_EQ(g13.iflag2(2, 1, 9), 0);
  EXPECT_EQ(g13.mprate(2, 1, 9), 300.0f);
}

TEST(SupplyWells, UnnamedFileLeavesTheCapacities) {
  practice_study(4);
  gg2j.ipyfile = practice("none.ipy", {});
  read_ipy();
  g13.iflag2(1, 1, 1) = 1;
  gg2j.pvhfile.blank();
  read_pvh();
  EXPECT_EQ(g13.iflag2(1, 1, 1), 0);
  EXPECT_EQ(g13.mprate(1, 1, 1), 310.0f);
}

TEST(SupplyWells, Stops) {
  practice_study(4, 1991, 1993);
  // A water-year file must reach from the water year before the study's
  // first to the one after its last.
  gg2j.pvhfile = file("short.pvh", {header(1991, 1994, "WYR")});
  INPUT_EXPECT_STOP(read_pvh(), 1, "Stop\\.Monthly pumping capacity data not available for all years");
  gg2j.pvhfile = file("late.pvh", {header(1992, 1993, "CYR")});
  INPUT_EXPECT_STOP(read_pvh(), 1, "Stop\\.Monthly pumping capacity data not available for all years");
  gg2j.pvhfile = file("bad.pvh", {header(1991, 1993, "CYR"), mline(1991, "DITCH_A", {"1", "2", "3", "4-"})});
  INPUT_EXPECT_STOP(read_pvh(), 2, "Input error in file .*bad\\.pvh, line 2, item 6: ");
  // A pumped volume is never negative (it would be pumped in full as
  // negative water); -999 and below are not given.
  gg2j.pvhfile = file("neg.pvh", {header(1991, 1993, "CYR"), mline(1991, "DITCH_A", {"1", "-999", "-1500", "-2"})});
  INPUT_EXPECT_STOP(read_pvh(), 2, "Input error in file .*neg\\.pvh, line 2, item 6: negative value");
  // A named file that cannot be read is not passed over: the run would
  // pump the irrigation-practice capacities instead of the wells' volumes.
  gg2j.pvhfile = file("cut.pvh", {"# wells, cut before the header"});
  INPUT_EXPECT_STOP(read_pvh(), 2, "End of file in file .*cut\\.pvh after line 1\\.");
  gg2j.pvhfile = scratch("absent.pvh");
  INPUT_EXPECT_STOP(read_pvh(), 2, "Input file cannot be opened: .*absent\\.pvh");
}

// ---------------------------------------------------------------- drains and tailwater

TEST(SupplyDrains, ValuesAddUpAndDeficitsOnlyUnderOption2) {
  std::vector<std::string> a = run(1), b = run(10);
  a[1] = "-5";     // February: a deficit
  a[2] = "-999";   // March: not given
  b[2] = "-1500";  // March: not given
  for (int opt : {1, 2}) {
    practice_study(1);
    gg2n.idrain = opt;
    gg2n.drafile = file("d.dra", {header(1990, 1992, "CYR"), mline(1991, "DITCH_A", a), mline(1991, "DITCH_A", b),
                                  mline(1991, "LOST_DITCH", run(1)), mline(1989, "OLD_DITCH", run(1))});
    LogCapture log("dra.log");
    read_dra();
    EXPECT_EQ(g13.tail(1, 2, 1), 1.0f + 10.0f);
    EXPECT_EQ(g13.tail(1, 2, 2), opt == 2 ? -5.0f + 11.0f : 0.0f + 11.0f);
    EXPECT_EQ(g13.tail(1, 2, 3), 0.0f);
    EXPECT_EQ(g13.tail(1, 1, 1), 0.0f);
    EXPECT_EQ(g13.itail(1), 1);
    EXPECT_EQ(g13.itail(2), 0);
    EXPECT_EQ(wsubjects(56), std::vector<std::string>{"LOST_DITCH"});
    EXPECT_EQ(log.text().substr(0, 33), " Reading in drain/tailwater file ");
  }
}

TEST(SupplyDrains, WaterYearsAndNoDrainOption) {
  practice_study(1, 1991, 1992);
  gg2n.idrain = 1;
  gg2k.ipresim = 1;
  gg2n.drafile = file("wy.dra", {header(1990, 1993, "WYR"), mline(1993, "DITCH_B", run(1)),
                                 mline(1991, "DITCH_B", run(20)), mline(1992, "NOBODY", run(1))});
  read_dra();
  EXPECT_EQ(g13.tail(2, 2, 10), 1.0f);
  EXPECT_EQ(g13.tail(2, 2, 9), 0.0f);
  EXPECT_EQ(g13.tail(2, 1, 1), 23.0f);
  EXPECT_EQ(g13.tail(2, 1, 10), 0.0f);
  EXPECT_FALSE(misc.warnings);  // not during the presimulation
  // Without the drain option the file is not read and nothing is left.
  gg2n.idrain = 0;
  gg2n.drafile = scratch("absent.dra");
  read_dra();
  EXPECT_EQ(g13.tail(2, 1, 1), 0.0f);
  EXPECT_EQ(g13.itail(2), 0);
  gg2n.idrain = 2;
  gg2n.drafile = file("short.dra", {header(1991, 1992, "WYR")});
  INPUT_EXPECT_STOP(read_dra(), 1, "Stop\\.Monthly drain/tailwater supply data not available for all years\\.");
}

// ---------------------------------------------------------------- gtemp

// Runs in a folder of its own: "gtemp" lies in the current folder.
class SupplyGtemp : public testing::Test {
 protected:
  std::filesystem::path old, dir;
  void SetUp() override {
    old = std::filesystem::current_path();
    dir = scratch("gtemp_dir");
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    study(1990, 1990, {"DITCH_A", "DITCH_B"});
    g1a.iflood = 2;
  }
  void TearDown() override {
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
  }
  // Lines "(I5,F8.2,F8.2)" of the structure-years in order, each group of
  // 12 lines of crop c with requirement 10c + month and acreage 5c.
  void write(std::vector<int> crops, int lines = -1) {
    FILE* f = std::fopen("gtemp", "w");
    int n = 0;
    for (int c : crops)
      for (int l = 1; l <= 12; ++l)
        if (lines < 0 || n++ < lines) std::fprintf(f, "%5d%8.2f%8.2f\n", c, 10.0 * c + l, 5.0 * c);
    std::fclose(f);
  }
};

TEST_F(SupplyGtemp, EachStructureYearTakes24Lines) {
  // DITCH_A's crop 2 was matched first; DITCH_B had a parcel of crop 1 only.
  write({2, 1, 1, 2});
  g13.grass(1, 2, 1, 3) = 7.0f;  // left by an earlier call
  read_gtemp();
  for (int l = 1; l <= 12; ++l)
    for (int i = 1; i <= 2; ++i) {
      EXPECT_EQ(g13.grass(i, 1, l, 1), 10.0f + l);
      EXPECT_EQ(g13.grass(i, 1, l, 2), 5.0f);
      EXPECT_EQ(g13.grass(i, 1, l, 3), 20.0f + l);
      EXPECT_EQ(g13.grass(i, 1, l, 4), 10.0f);
    }
  EXPECT_EQ(g13.grass(1, 2, 1, 3), 0.0f);
  EXPECT_FALSE(std::filesystem::exists("gtemp"));
}

TEST_F(SupplyGtemp, KeptForTheFinalCallAfterThePresimulation) {
  write({1, 2, 1, 2});
  gg2k.ipresim = 1;
  read_gtemp();
  EXPECT_TRUE(std::filesystem::exists("gtemp"));
  EXPECT_EQ(g13.grass(2, 1, 12, 3), 32.0f);
}

TEST_F(SupplyGtemp, NoSubirrigatedCropsNeedNoFile) {
  g1a.iflood = 0;
  read_gtemp();
  EXPECT_FALSE(std::filesystem::exists("gtemp"));
}

TEST_F(SupplyGtemp, Stops) {
  write({1, 3, 1, 2});
  INPUT_EXPECT_STOP(read_gtemp(), 2, "Input error in file gtemp, line 13, item 1: subirrigated crop number outside 1\\.\\.2");
  write({1, 2, 1, 2}, 47);
  INPUT_EXPECT_STOP(read_gtemp(), 2, "End of file in file gtemp after line 47\\.");
  std::filesystem::remove("gtemp");
  INPUT_EXPECT_STOP(read_gtemp(), 2, "Input file cannot be opened: gtemp");
}

}  // namespace
