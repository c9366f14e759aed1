// Numbered error exit: the lines on the screen and in the log and the exit
// status of each kind of code, with the log open and closed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "log/log.h"
#include "logutil_testfiles.h"
#include "shared/gcommon.h"

using namespace brenloc;
using namespace logutil_test;

namespace {

// One row of the table: the code given to myexit, whether a log is opened first, the exit status,
// and the whole expected text of screen and log. An empty log text also stands for a log file that
// was never created, because slurp returns an empty string for both.
struct ExitCase {
  int code;
  bool log_open;
  int status;
  std::string screen, log;
};

const std::string kAborted = " Error encountered - program aborted.\n";

std::string errline(const char* prefix, const char* text) { return prefix + padr(text, 100) + "\n"; }

TEST(MyexitDeathTest, LinesAndStatusByCode) {
  const std::string logname = scratch("run.log");
  gg2f.logfile = logname;
  const std::string e63 = errline(" Error           63  ->  ",
                                  "The number of years of simulation exceeds the       dimensions of DIM_NY.");
  const std::string e1 = errline(" Error            1  ->  ", "Scenario Control File is not found.");
  const std::string e40 = errline(" Error           40  ->  ", "");
  // The sign uses up one column of the number's field, so -3 has as many blanks before it as 63.
  const std::string eneg = errline(" Error           -3  ->  ", "");
  // The stop line pads the log's name to 200 characters. Codes 999 and 100 print it alone, with
  // status 1 and nothing added to the log.
  const std::string stop = " Stopping - see log file: " + padr(logname, 200) + "\n";
  const ExitCase cases[] = {
      {63, true, 1, kAborted + e63, kAborted + e63},
      {63, false, 1, kAborted + e63, ""},
      {1, true, 1, kAborted + e1, kAborted + e1},
      {40, true, 1, kAborted + e40, kAborted + e40},  // a code without a text
      {-3, true, 1, kAborted + eneg, kAborted + eneg},
      {999, true, 1, stop, ""},
      {100, false, 1, stop, ""},
      {0, true, 0, " Run successful - program ended normally.\n", " Run successful - program ended normally.\n"},
      {0, false, 0, " Run successful - program ended normally.\n", ""},
  };
  for (const ExitCase& c : cases) {
    const std::string out = scratch("screen.txt");
    // The log name is shared by the cases, so the old file must go first. Otherwise the closed-log
    // case of code 63 would read the log left by the open-log case before it.
    std::remove(logname.c_str());
    // The block runs in a child process, which myexit ends, so redirecting stdout there leaves the
    // test's own output alone. A failed freopen aborts by signal and so cannot pass as an exit
    // status.
    EXPECT_EXIT(
        {
          if (!std::freopen(out.c_str(), "w", stdout)) std::abort();
          if (c.log_open) tio::set_log(tio::OutFile::open(logname));
          myexit(c.code);
        },
        testing::ExitedWithCode(c.status), "")
        << c.code;
    EXPECT_EQ(slurp(out), c.screen) << "code " << c.code << " log open " << c.log_open;
    EXPECT_EQ(slurp(logname), c.log) << "code " << c.code << " log open " << c.log_open;
    std::remove(out.c_str());
  }
  std::remove(logname.c_str());
}

TEST(MyexitDeathTest, LinesWrittenBeforeTheStopStayInTheLog) {
  const std::string logname = scratch("keep.log");
  const std::string out = scratch("keep.txt");
  gg2f.logfile = logname;
  EXPECT_EXIT(
      {
        if (!std::freopen(out.c_str(), "w", stdout)) std::abort();
        tio::set_log(tio::OutFile::open(logname));
        say({"Reading Response File: ", "demo.rcu"});
        myexit(999);
      },
      testing::ExitedWithCode(1), "");
  // The line from say reaches both files, but the stop line of code 999 is missing here and
  // appears on the screen below.
  EXPECT_EQ(slurp(logname), " Reading Response File: demo.rcu\n");
  EXPECT_EQ(slurp(out), " Reading Response File: demo.rcu\n Stopping - see log file: " + padr(logname, 200) + "\n");
  std::remove(out.c_str());
  std::remove(logname.c_str());
}

}  // namespace
