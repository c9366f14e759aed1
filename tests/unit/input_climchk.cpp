// Monthly temperature and precipitation files checked against the station
// list: comment lines, single-year files, station counts, unlisted
// stations, study period and year type, in each file's order of checks.
#include "input/input.h"
#include "input_support.h"

using namespace brenloc;
using namespace inputtest;

namespace {

// A one-year study of 1990 with two listed stations. fresh() has to run first, since the values
// below it are the state that the checks compare each file with.
void setup() {
  fresh();
  g5.nyr1 = 1990;
  g5.nyr2 = 1990;
  g5.nyrs = 1;
  g5.rn_xco = 1;
  stations({"A", "B"});
}

// A file may cover more than the study: data for 1990 to 1991 is accepted for a study of 1990
// alone. The temperature check stores the file's own period in g5a.
TEST(InputClimChk, AcceptedFiles) {
  setup();
  gg2e.tmpfile = data("tmp_ok.tmp");
  chktmp();
  EXPECT_EQ(g5a.gnyr1, 1990);
  EXPECT_EQ(g5a.gnyr2, 1991);
  EXPECT_EQ(g5a.gnyrs, 2);
  // One year of data, stations in another order.
  gg2e.tmpfile = data("tmp_one.tmp");
  chktmp();
  EXPECT_EQ(g5a.gnyrs, 1);
  gg2e.pptfile = data("tmp_ok.tmp");
  chkprc();
  // The file just read spans two years, so a stored header would give 2. The 1 is left from the
  // single-year temperature file before it.
  EXPECT_EQ(g5a.gnyrs, 1);  // the precipitation header is not kept
}

// One file that must end the run. The flag picks which of the two checks reads it, and message is
// a regular expression, so brackets, dots and asterisks in it are escaped.
struct StopCase {
  bool temperature;
  const char* file;
  const char* message;
};

class InputClimChkStop : public testing::TestWithParam<StopCase> {};

TEST_P(InputClimChkStop, EndsTheRun) {
  const StopCase c = GetParam();
  setup();
  if (c.temperature) {
    gg2e.tmpfile = data(c.file);
    INPUT_EXPECT_STOP(chktmp(), 1, c.message);
  } else {
    gg2e.pptfile = data(c.file);
    INPUT_EXPECT_STOP(chkprc(), 1, c.message);
  }
}

// Counts are printed right-aligned in twelve columns, hence eleven blanks before the 3, and a
// station name is padded to twelve. The file tmp_wyr.tmp serves both checks, whose texts differ.
INSTANTIATE_TEST_SUITE_P(
    Files, InputClimChkStop,
    testing::Values(
        StopCase{true, "tmp_count.tmp",
                 "Error: Monthly temperature file has a different number of climate stations \\( {11}3 \\) "
                 "than the climate station file \\( {11}2 \\)\\. Correct the files before proceeding\\.  "
                 "Exiting Brenloc\\."},
        StopCase{true, "tmp_miss.tmp",
                 "Climate station B {11} in the Temperature Station data file  \\(\\*\\.tmp\\)  is not "
                 "included in the climate station file \\(\\*\\.cli\\)\\.  There must be a one to one "
                 "correspondence between the two files\\. Exiting Brenloc\\."},
        StopCase{true, "tmp_period.tmp",
                 "STOP-Temperature data not available for requested simulation period\\."},
        StopCase{true, "tmp_wyr.tmp", "Stop-temperature data not on calendar year basis\\."},
        // The precipitation check tests the period before the station count.
        StopCase{false, "prc_both.prc",
                 "STOP-Precipitation data not available for requested simulation period\\."},
        StopCase{false, "prc_nohdr.prc",
                 "STOP-Precipitation data not available for requested simulation period\\."},
        StopCase{false, "prc_miss.prc",
                 "Climate station B {11} in the Precipitation Station data file  \\(\\*\\.prc\\)  is not "
                 "included"},
        StopCase{false, "tmp_wyr.tmp", "Stop-precip data not on calendar year basis\\."}));

// The log has its own wording, without the word "data" that the stop message carries. The capture
// is created inside the child process that exits, and the path is fixed beforehand so the parent
// can read the same file afterwards.
TEST(InputClimChk, TemperatureYearTypeMessageOfTheLog) {
  setup();
  gg2e.tmpfile = data("tmp_wyr.tmp");
  const std::string path = scratch("wyr.log");
  EXPECT_EXIT(
      {
        LogCapture log(path);
        chktmp();
      },
      testing::ExitedWithCode(1), "");
  std::ifstream in(path);
  std::string first;
  std::getline(in, first);
  // The name is written in a field of 200 columns, so the line ends in blanks: a path of 60
  // characters is followed by 140.
  EXPECT_EQ(first, std::string(" Reading Monthly Temperature File: ") + data("tmp_wyr.tmp") +
                       std::string(200 - data("tmp_wyr.tmp").size(), ' '));
  std::string second;
  std::getline(in, second);
  EXPECT_EQ(second, " Stop-temperature not on calendar year basis.");
}

// Neither file name is assigned after setup(), so the test relies on fresh() leaving both blank.
// Each check must stop at its own name, with its own message.
TEST(InputClimChk, BlankNamesStop) {
  setup();
  INPUT_EXPECT_STOP(chktmp(), 1, "No temperature data file defined in the \\*\\.rcu file\\.");
  INPUT_EXPECT_STOP(chkprc(), 1, "No precipitation data file defined in the \\*\\.rcu file\\.");
}

}  // namespace
