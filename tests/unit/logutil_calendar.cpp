// Day-of-year conversions with common and leap February, and their stops.
#include <gtest/gtest.h>

#include <cstdio>

#include "logutil_testfiles.h"
#include "shared/gcommon.h"
#include "util/util.h"

using namespace brenloc;
using namespace logutil_test;

namespace {

// Fills the shared month lengths that julian and clndr work from. The table keeps its values
// between tests, so each test sets February before it converts anything.
void set_february(int days) {
  const int len[12] = {31, days, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) gg1a.month(m) = len[m - 1];
}

struct JulianCase {
  int feb, mon, day, want;
};

TEST(Julian, DayOfYear) {
  // The days of the earlier months are added to the day: 1 March is 31 + 28 + 1 = 60, or 61 in a
  // leap year. Day 0 is accepted and gives the last day of the month before, so 0 March is 59.
  const JulianCase cases[] = {
      {28, 1, 1, 1},       {28, 1, 31, 31},   {28, 2, 1, 32},     {28, 3, 1, 60},
      {29, 3, 1, 61},      {28, 12, 31, 365}, {29, 12, 31, 366},  {28, 3, 0, 59},
      {28, 2, 31, 62},     // the day is never checked against the month's length
      {28, 1, 0, 0},       {28, 6, -999, -999}, {28, 14, -999, -999},  // missing day first
  };
  for (const JulianCase& c : cases) {
    set_february(c.feb);
    EXPECT_EQ(julian(c.mon, c.day), c.want) << "month " << c.mon << " day " << c.day << " feb " << c.feb;
  }
  set_february(28);
  EXPECT_EQ(julian(-999, 10), -999);
  // Any month below -999 counts as missing as well, and the result is still exactly -999.
  EXPECT_EQ(julian(-1500, 10), -999);
}

// Runs f in a death test with standard output sent to a scratch file; the
// parent compares that file afterwards.
template <class F>
void with_stdout(const std::string& path, F f) {
  // EXPECT_EXIT matches standard error only, so standard output has to go to a file to be
  // compared. If the file cannot be opened, the abort makes the exit status check fail.
  if (!std::freopen(path.c_str(), "w", stdout)) std::abort();
  f();
}

struct JulianStop {
  int mon, day;
  const char* screen;
  int status;
};

TEST(JulianDeathTest, InvalidDayOrMonthStops) {
  // The day is checked before the month: month 14 with day -1 reports the day. -998 is not the
  // missing marker and stops the run.
  const JulianStop cases[] = {
      {1, 32, " THE DAY           32  IS NOT A VALID DATE\n"
              " Error encountered - program aborted.\n"
              " Error           71  ->  Error with converting a day to julian date.",
       1},
      {14, -1, " THE DAY           -1  IS NOT A VALID DATE\n"
               " Error encountered - program aborted.\n"
               " Error           71  ->  Error with converting a day to julian date.",
       1},
      {-998, -998, " THE DAY         -998  IS NOT A VALID DATE\n"
                   " Error encountered - program aborted.\n"
                   " Error           71  ->  Error with converting a day to julian date.",
       1},
      {13, 5, " THE MONTH           13  IS NOT A VALID MONTH\n"
              " Error encountered - program aborted.\n"
              " Error           72  ->  Error with converting a month to julian date.",
       1},
      {0, 5, " THE MONTH            0  IS NOT A VALID MONTH\n"
             " Error encountered - program aborted.\n"
             " Error           72  ->  Error with converting a month to julian date.",
       1},
  };
  set_february(28);
  for (const JulianStop& c : cases) {
    const std::string out = scratch("julian.out");
    // The empty pattern matches any output; the text itself is checked below from the file.
    EXPECT_EXIT(with_stdout(out, [&] { julian(c.mon, c.day); }), testing::ExitedWithCode(c.status), "");
    // The error line carries the 100-character table text.
    std::string want = c.screen;
    const std::size_t last = want.rfind('\n') + 1;
    // Only the last line is padded: 25 characters up to the end of the arrow, then the 100 of the
    // table text.
    want = want.substr(0, last) + padr(want.substr(last), 25 + 100) + "\n";
    EXPECT_EQ(slurp(out), want) << "month " << c.mon << " day " << c.day;
    std::remove(out.c_str());
  }
}

struct ClndrCase {
  int feb, jday, mon, day;
};

TEST(Clndr, MonthAndDay) {
  // Day 60 shows the leap shift: 60 - 31 - 28 = 1 gives 1 March, but with 29 days in February it
  // is 29 February. A missing day of year makes both month and day -999.
  const ClndrCase cases[] = {
      {28, 1, 1, 1},     {28, 31, 1, 31},   {28, 32, 2, 1},    {28, 59, 2, 28},  {28, 60, 3, 1},
      {29, 59, 2, 28},   {29, 60, 2, 29},   {29, 61, 3, 1},    {28, 334, 11, 30}, {28, 335, 12, 1},
      {28, 365, 12, 31}, {29, 365, 12, 30}, {29, 366, 12, 31}, {28, -999, -999, -999},
      {29, -999, -999, -999},
  };
  for (const ClndrCase& c : cases) {
    set_february(c.feb);
    // No case expects 0, so an output that clndr leaves unset fails the comparison.
    int m = 0, d = 0;
    clndr(c.jday, m, d);
    EXPECT_EQ(m, c.mon) << "day of year " << c.jday << " feb " << c.feb;
    EXPECT_EQ(d, c.day) << "day of year " << c.jday << " feb " << c.feb;
  }
}

TEST(ClndrDeathTest, InvalidDayOfYearStopsWithMessageOnScreenAndLog) {
  struct Stop {
    int feb, jday;
    const char* shown;  // the value as the free-form line shows it
  };
  // 366 is valid only with a 29-day February. Only -999 itself counts as missing: -1000 stops
  // here, whereas julian takes a month of -1500 as missing.
  const Stop cases[] = {{28, 366, "         366"}, {29, 367, "         367"}, {28, 0, "           0"},
                        {28, -998, "        -998"}, {28, -1000, "       -1000"}};
  for (const Stop& c : cases) {
    set_february(c.feb);
    const std::string out = scratch("clndr.out");
    const std::string log = scratch("clndr.log");
    EXPECT_EXIT(with_stdout(out,
                            [&] {
                              // The log is opened inside the child process, so the parent's log
                              // setting stays as it was. Nothing here closes it; the stop has to
                              // leave the complete line in the file.
                              tio::set_log(tio::OutFile::open(log));
                              int m, d;
                              clndr(c.jday, m, d);
                            }),
                testing::ExitedWithCode(1), "");
    const std::string line = std::string(" An invalid day of year value was passed to CLNDR() function: ") + c.shown +
                             " .  Exiting Brenloc.  Please contact Brenloc developer.\n";
    EXPECT_EQ(slurp(out), line) << c.jday;
    EXPECT_EQ(slurp(log), line) << c.jday;
    std::remove(out.c_str());
    std::remove(log.c_str());
  }
}

}  // namespace
