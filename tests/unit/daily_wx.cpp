// Daily weather files: the period and station-list checks of pmclim with
// their stops, the station refusals of the reference ET equations, and the
// loading of the series by dread.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "input/dailywx.h"
#include "logutil_testfiles.h"
#include "shared/gcommon.h"
#include "shared/pmcommon.h"

using namespace brenloc;

namespace {

// Builds small daily weather files, points the global file names at them and checks what pmclim
// and dread make of them. Lists of Rec go through write_daily, and the returned path is stored
// through file_of. The fixture gives each test six good files, and a test swaps in a changed one.
// pmclim runs first to check periods and stations; dread then loads the values into et4. Refusals
// end the process, so they run in the child process of EXPECT_EXIT, and globals changed there stay
// unchanged in the test itself.
struct Rec {
  int yr, mon;
  std::string id;
  std::vector<float> vals;  // days 1..n; fewer than 31 leave the rest of the line empty
};

// A daily weather file: comment lines, the header "(6x,i4,11x,i4)" and
// records "(i4,2x,i2,1x,a12,31F8.0)".
std::string write_daily(const std::string& name, int y1, int y2, const std::vector<Rec>& recs) {
  char buf[64];
  // Two comment lines and this header come before the records, so the record at index n stands on
  // line n + 4. The line numbers expected in the stop messages rest on this.
  std::snprintf(buf, sizeof buf, "      %4d           %4d  CYR\n", y1, y2);
  std::string text = std::string("# daily series\n#\n") + buf;
  for (const Rec& r : recs) {
    // The prefix fills 4+2+2+1+12 = 21 columns. The width pads a short id but does not cut a long
    // one, so an id over 12 characters would shift the values out of their columns.
    std::snprintf(buf, sizeof buf, "%4d  %2d %-12s", r.yr, r.mon, r.id.c_str());
    text += buf;
    for (float v : r.vals) {
      // Values are rounded to two decimals here. The exact comparisons after loading hold because
      // the values compared are whole numbers or halves.
      std::snprintf(buf, sizeof buf, "%8.2f", v);
      text += buf;
    }
    text += "\n";
  }
  std::string path = logutil_test::scratch(name);
  logutil_test::spit(path, text);
  return path;
}

// Day k gets base + k, so a value read back tells which day it came from.
std::vector<float> days(float base, int n = 31) {
  std::vector<float> v;
  for (int k = 1; k <= n; ++k) v.push_back(base + float(k));
  return v;
}

// Stations A, B, C, years 1990-1992; every month of every station, values
// within every daily quantity's range for a base up to 50.
std::vector<Rec> all_months(float base, std::vector<std::string> ids = {"A", "B", "C"}) {
  // Records run by year, then month, then station. With three stations the index is 36*(y-1990) +
  // 3*(m-1) + i, and the value is base + 10*i + m + day, with i counted from 0.
  std::vector<Rec> recs;
  for (int y = 1990; y <= 1992; ++y)
    for (int m = 1; m <= 12; ++m)
      for (std::size_t i = 0; i < ids.size(); ++i)
        recs.push_back({y, m, ids[i], days(base + 10.0f * float(i) + float(m))});
  return recs;
}

// The position in this list is the file number k used throughout; file_of and the array of et4
// series further down must keep the same order.
const char* kNames[6] = {"tmx", "tmn", "pdy", "sol", "vap", "wnd"};

// Returns the address of the global name, so assigning through it changes which file is read. k
// must be 0..5; the vapour file name lives in gg2h, the others in gg2i.
fname_t* file_of(int k) {
  fname_t* f[6] = {&gg2i.tmxfile, &gg2i.tmnfile, &gg2i.pdyfile, &gg2i.solfile, &gg2h.vapfile, &gg2i.wndfile};
  return f[k];
}

class DailyWx : public ::testing::Test {
 protected:
  void SetUp() override {
    g1a.flag1 = 3;
    // The study starts a year after the files do, so year index 1 in et4 is 1991 and a loader that
    // failed to skip 1990 would show wrong values.
    g5.nyr1 = 1991;
    g5.nyr2 = 1992;
    g5.nyrs = 2;
    gg2k.ipdy = 1;
    g3.n_sta = 3;
    const char* ids[3] = {"A", "B", "C"};
    for (int i = 1; i <= 3; ++i) {
      gg2h.wsid(i) = ids[i - 1];
      g2.wlat(i) = 40.0f;
      g2.welev(i) = 1500.0f;
      blck11.zh(i) = 1.5f;
      blck11.zm(i) = 2.0f;
    }
    // Bases 0, 10, ... 50 set the six quantities apart, so a series loaded from the wrong file
    // gives a wrong number.
    for (int k = 0; k < 6; ++k) *file_of(k) = write_daily(kNames[k], 1990, 1992, all_months(10.0f * k));
  }
};

TEST_F(DailyWx, StationListAndLoading) {
  // Records outside the study period or of unknown stations are ignored; a
  // later record of the same station-month replaces the earlier one; a short
  // record leaves its last days at 0.
  std::vector<Rec> tmx = all_months(0.0f);
  // Comes after the full set, so it is the later record for 1992 March, station B. Its days are
  // 151 to 178 and days 29 to 31 stay empty.
  tmx.push_back({1992, 3, "B", days(150.0f, 28)});
  tmx.push_back({1992, 4, "Z", days(160.0f)});
  gg2i.tmxfile = write_daily("tmx2", 1990, 1992, tmx);
  std::vector<Rec> wnd = all_months(50.0f);
  // Index 36 + 12 + 2 = 50 in the order of all_months.
  wnd.erase(wnd.begin() + 3 * 12 + 3 * 4 + 2);  // 1991, May, station C
  // The header claims 1989 to 1995 although the records cover 1990 to 1992; the last year checked
  // below, 1995, comes from the header.
  gg2i.wndfile = write_daily("wnd2", 1989, 1995, wnd);

  pmclim();
  EXPECT_EQ(g3.n_sta, 3);
  EXPECT_TRUE(gg2h.wsid(2) == "B");
  EXPECT_EQ(blck15.tmxyr1, 1990);
  EXPECT_EQ(blck17.wndyr2, 1995);

  dread();
  // Indices are station, study year, month and day, all counted from 1.
  EXPECT_EQ(et4.tmx(1, 1, 1, 1), 0.0f + 1.0f + 1.0f);      // 1991 January, A, day 1
  EXPECT_EQ(et4.tmn(2, 2, 7, 31), 10.0f + 10.0f + 7.0f + 31.0f);
  EXPECT_EQ(et4.rs2(3, 1, 12, 5), 30.0f + 20.0f + 12.0f + 5.0f);
  EXPECT_EQ(et4.tmx(2, 2, 3, 28), 150.0f + 28.0f);
  EXPECT_EQ(et4.tmx(2, 2, 3, 29), 0.0f);
  EXPECT_EQ(et4.tmx(2, 2, 3, 31), 0.0f);
  // A month with no record at all reads as -999, unlike the missing days of a short record, which
  // read as 0. June, checked next, shows that the gap stays within its month.
  for (int k = 1; k <= 31; ++k) EXPECT_EQ(et4.wd2(3, 1, 5, k), -999.0f);
  EXPECT_EQ(et4.wd2(3, 1, 6, 1), 50.0f + 20.0f + 6.0f + 1.0f);
  // February 30 is loaded like any other day; the columns are not checked against the calendar.
  EXPECT_EQ(et4.edpt2(1, 2, 2, 30), 40.0f + 2.0f + 30.0f);
  EXPECT_EQ(et4.rf(1, 1, 1, 1), 20.0f + 1.0f + 1.0f);
}

TEST_F(DailyWx, WithoutPrecipitationFileAndForHargreaves) {
  gg2k.ipdy = 0;
  // With ipdy at 0 the missing file must not stop the run, and rf is filled with -999 instead.
  gg2i.pdyfile = "no_such_file";
  g1a.flag1 = 4;
  pmclim();
  dread();
  EXPECT_EQ(et4.rf(1, 1, 1, 1), -999.0f);
  // Method 4 leaves the vapour series at -999 although a good vapour file is present; wind is
  // still loaded.
  EXPECT_EQ(et4.edpt2(2, 2, 6, 6), -999.0f);
  EXPECT_EQ(et4.wd2(2, 2, 6, 6), 50.0f + 10.0f + 6.0f + 6.0f);
}

TEST_F(DailyWx, PeriodNotCovered) {
  const char* msg[6] = {"STOP-Maximum temperature data not available for requested simulation period",
                        "STOP-Minimum temperature data not available for requested simulation period",
                        "STOP-Precipitation data not available for requested simulation period",
                        "STOP-Solar radiation data not available for requested simulation period",
                        "STOP-Vapor pressure data not available for requested simulation period",
                        "STOP-Wind data not available for requested simulation period"};
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(kNames[k]);
    // The study is 1991 to 1992: the first header starts too late, the second ends too early. The
    // records cover all three years in both cases, so the stop depends on the header alone.
    for (auto [y1, y2] : {std::pair{1992, 1992}, std::pair{1990, 1991}}) {
      *file_of(k) = write_daily(std::string(kNames[k]) + "_p", y1, y2, all_months(0.0f));
      // EXPECT_EXIT matches standard error, so the child sends standard output there first. The
      // anchors require the stop message to be the whole output.
      EXPECT_EXIT(
          {
            dup2(2, 1);
            g1a.flag1 = 4;  // the vapour file is tested for Modified Hargreaves too
            pmclim();
          },
          ::testing::ExitedWithCode(1), std::string("^ ") + msg[k] + "\n$");
    }
    *file_of(k) = write_daily(kNames[k], 1991, 1992, all_months(0.0f));
  }
}

TEST_F(DailyWx, StationsInAnotherOrder) {
  // The maximum temperature file is the reference for the other five, so it has no message and the
  // loop starts at 1.
  const char* msg[6] = {nullptr,
                        "Stations in minimum temperature file do not match stations in maximum temperature file",
                        "Stations in precipitation file do not match stations in maximum temperature file",
                        "Stations in solar radiation file do not match stations in maximum temperature file",
                        "Stations in vapor pressure file do not match stations in maximum temperature file",
                        "Stations in wind file do not match stations in maximum temperature file"};
  for (int k = 1; k < 6; ++k) {
    SCOPED_TRACE(kNames[k]);
    *file_of(k) = write_daily(std::string(kNames[k]) + "_o", 1990, 1992, all_months(0.0f, {"A", "C", "B"}));
    EXPECT_EXIT(
        {
          dup2(2, 1);
          pmclim();
        },
        ::testing::ExitedWithCode(1), std::string("^ ") + msg[k] + "\n$");
    *file_of(k) = write_daily(kNames[k], 1990, 1992, all_months(0.0f));
  }
}

TEST_F(DailyWx, StationListAgainstTheClimateStationFile) {
  // Longer than the climate station file.
  gg2i.tmxfile = write_daily("tmx_long", 1990, 1992, all_months(0.0f, {"A", "B", "C", "D"}));
  EXPECT_EXIT(
      {
        dup2(2, 1);
        pmclim();
      },
      ::testing::ExitedWithCode(1), "lists more stations than the 3 of the climate station file");
  // Another station at a position.
  gg2i.tmxfile = write_daily("tmx_other", 1990, 1992, all_months(0.0f, {"A", "X", "C"}));
  // The message is matched as a regular expression, hence the escaped parentheses around B.
  EXPECT_EXIT(
      {
        dup2(2, 1);
        pmclim();
      },
      ::testing::ExitedWithCode(1), "station X of the maximum temperature file is not station 2 \\(B\\)");
  // More than 70 daily stations.
  std::vector<std::string> ids;
  // 71 names in the file against 70 in the climate station list: the first 70 agree, so neither a
  // wrong name nor a short list of 3 can cause the stop.
  for (int i = 1; i <= 71; ++i) ids.push_back("S" + std::to_string(i));
  for (int i = 1; i <= 70; ++i) gg2h.wsid(i) = ids[i - 1];
  g3.n_sta = 70;
  gg2i.tmxfile = write_daily("tmx_71", 1990, 1992, all_months(0.0f, ids));
  EXPECT_EXIT(
      {
        dup2(2, 1);
        pmclim();
      },
      ::testing::ExitedWithCode(1), "Error +65 +->  The number of weather stations exceeds");
}

TEST_F(DailyWx, MonthOutsideTheYear) {
  std::vector<Rec> sol = all_months(0.0f);
  sol.push_back({1991, 13, "B", days(0.0f)});
  gg2i.solfile = write_daily("sol_13", 1990, 1992, sol);
  // pmclim has to return normally here; the bad month is refused when dread loads the records.
  pmclim();
  EXPECT_EXIT(
      {
        dup2(2, 1);
        dread();
      },
      ::testing::ExitedWithCode(1), "month 13 outside 1..12 in daily weather file .*sol_13, line 112 \\(year 1991, station B\\)");
}

TEST_F(DailyWx, StationsOutsideTheEquations) {
  struct Row {
    const char* what;
    int meth;
    float lat, elev, zh, zm;
    const char* msg;  // nullptr: accepted
  } rows[] = {
      {"alfalfa wind height", 3, 40.0f, 1500.0f, 1.5f, 0.39f, "station B has instrument heights"},
      {"alfalfa temperature height", 3, 40.0f, 1500.0f, 0.34f, 2.0f, "station B has instrument heights"},
      {"tall wind height", 5, 40.0f, 1500.0f, 1.5f, 0.09f, "station B has a wind instrument height"},
      {"tall polar latitude", 5, 70.0f, 1500.0f, 1.5f, 2.0f, "station B has a latitude"},
      {"alfalfa polar latitude", 3, 89.0f, 1500.0f, 1.5f, 2.0f, "station B has a latitude and elevation"},
      {"alfalfa above the atmosphere", 3, 40.0f, 9700.0f, 1.5f, 2.0f, "station B has an elevation"},
      {"tall above the atmosphere", 5, 40.0f, 46000.0f, 1.5f, 2.0f, "station B has an elevation"},
      {"Hargreaves takes any", 4, 89.0f, 46000.0f, 0.1f, 0.1f, nullptr},
      {"ordinary station", 5, 45.0f, 1500.0f, 1.5f, 2.0f, nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Each row sets the method and all four values of station B, so nothing carries over from the
    // row before. Stations A and C keep their ordinary values.
    g1a.flag1 = r.meth;
    g2.wlat(2) = r.lat;
    g2.welev(2) = r.elev;
    blck11.zh(2) = r.zh;
    blck11.zm(2) = r.zm;
    if (r.msg) {
      EXPECT_EXIT(
          {
            dup2(2, 1);
            pmclim();
          },
          ::testing::ExitedWithCode(1), r.msg);
    } else {
      // Runs in the test process itself: a refusal would end the whole test program, so returning
      // is already the main check.
      pmclim();
      EXPECT_EQ(g3.n_sta, 3);
    }
  }
}

TEST_F(DailyWx, ValuesOutsideTheirRangeStopWithStatus2) {
  // One value of 1991 July, station B, day 15 (line 59 of the file, item 18)
  // set in each file; the edges themselves, missing values and a negative
  // vapour pressure (no measurement, the day's ET is missing) are accepted.
  struct Row {
    // Both -200 and 200 pass for temperatures while -500 is refused, yet -998.5 passes as missing.
    int k;  // file
    float v;
    bool refused;
  } rows[] = {
      {0, -500.0f, true},  {0, -200.01f, true}, {0, 200.01f, true},  {1, -395.1f, true},  {1, 250.0f, true},
      {0, -200.0f, false}, {0, 200.0f, false},  {1, -200.0f, false}, {0, -998.5f, false}, {1, -999.0f, false},
      {2, -0.01f, true},   {2, 100.01f, true},  {2, 0.0f, false},    {2, 100.0f, false},  {3, -0.01f, true},
      {3, 2000.01f, true}, {3, 2000.0f, false}, {4, 1000.01f, true}, {4, -5.0f, false},   {4, 1000.0f, false},
      {5, -0.01f, true},   {5, 5000.01f, true}, {5, 0.0f, false},    {5, 5000.0f, false}, {5, -999.0f, false},
  };
  // One call on the good files is enough; the loop then changes the file names and contents that
  // dread reads.
  pmclim();
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(kNames[r.k]) + " " + std::to_string(r.v));
    std::vector<Rec> recs = all_months(0.0f);
    recs[36 + 6 * 3 + 1].vals[14] = r.v;
    *file_of(r.k) = write_daily(std::string(kNames[r.k]) + "_r", 1990, 1992, recs);
    if (r.refused) {
      EXPECT_EXIT(
          {
            dup2(2, 1);
            dread();
          },
          ::testing::ExitedWithCode(2),
          std::string("^ Input error in file .*") + kNames[r.k] + "_r, line 59, item 18: value out of range\n$");
    } else {
      dread();
      auto* ser = std::array{&et4.tmx, &et4.tmn, &et4.rf, &et4.rs2, &et4.edpt2, &et4.wd2}[r.k];
      EXPECT_EQ((*ser)(2, 1, 7, 15), r.v);
    }
    *file_of(r.k) = write_daily(kNames[r.k], 1990, 1992, all_months(10.0f * r.k));
  }
}

TEST_F(DailyWx, MissingFileStopsWithStatus2) {
  // scratch is used for the path alone; nothing is written there.
  gg2i.solfile = logutil_test::scratch("not_there");
  EXPECT_EXIT(
      {
        dup2(2, 1);
        pmclim();
      },
      ::testing::ExitedWithCode(2), "not_there");
}

}  // namespace
