// Frost dates: field-to-season mapping, weighting onto structures by the
// temperature weights, missing dates of weighted stations, filling by the
// mean of the other years, and the stops of the reader.
#include "input/input.h"
#include "input_support.h"

using namespace brenloc;
using namespace inputtest;

namespace {

void setup(int climonfly) {
  fresh();
  g5.nyr1 = 1990;
  g5.nyr2 = 1992;
  g5.nyrs = 3;
  fill_int.climonfly = climonfly;
  stations({"A", "B"});
  tab10.nbasin = 3;
  g4.wws(1, 1) = 0.5f;
  g4.wws(1, 2) = 0.5f;
  g4.wws(2, 1) = 1.0f;  // B listed with weight 0
  g4.wws(3, 1) = 0.9f;  // weights summing to 0.9
  gg2f.fdfile = data("frost.fd");
}

TEST(InputFrost, FieldsMapToSeasonsAndAreWeighted) {
  setup(0);
  rdfd();
  // 1990: A 110 121 274 288, B 100 111 284 298 (28-day February).
  EXPECT_EQ(tab7b.t28(1, 1, 1), 105.0f);  // spring 28 F
  EXPECT_EQ(tab7b.t32(1, 1, 1), 116.0f);  // spring 32 F
  EXPECT_EQ(tab7b.t32(1, 1, 2), 279.0f);  // fall 32 F
  EXPECT_EQ(tab7b.t28(1, 1, 2), 293.0f);  // fall 28 F
  EXPECT_EQ(tab7b.t28(3, 1, 1), 0.0f + 110.0f * 0.9f);
  // 1991: A's spring 28 F and B's fall 28 F missing.
  EXPECT_EQ(tab7b.t28(1, 2, 1), -999.0f);
  EXPECT_EQ(tab7b.t28(1, 2, 2), -999.0f);
  EXPECT_EQ(tab7b.t32(1, 2, 1), 118.0f);
  EXPECT_EQ(gg1d.i11(1, 2), 1);
  EXPECT_EQ(gg1d.i22(1, 2), 1);
  EXPECT_EQ(gg1d.i33(1, 2), 0);
  EXPECT_EQ(tab7b.t28(2, 2, 1), -999.0f);
  // A station of weight 0 does not make a structure's date missing.
  EXPECT_EQ(tab7b.t28(2, 2, 2), 290.0f);
  EXPECT_EQ(gg1d.i22(2, 2), 0);
  // 1989 lies before the study period.
  EXPECT_EQ(tab7b.t28(1, 3, 1), 108.0f);
}

TEST(InputFrost, MissingDatesFilledByTheMeanOfTheOtherYears) {
  setup(1);
  rdfd();
  EXPECT_EQ(tab7b.t28(1, 2, 1), (105.0f + 108.0f) / 2.0f);
  EXPECT_EQ(tab7b.t28(1, 2, 2), (293.0f + 297.0f) / 2.0f);
  EXPECT_EQ(tab7b.t28(2, 2, 1), (110.0f + 112.0f) / 2.0f);
}

struct StopCase {
  const char* file;
  const char* message;
};

class InputFrostStop : public testing::TestWithParam<StopCase> {};

TEST_P(InputFrostStop, EndsTheRun) {
  setup(0);
  gg2f.fdfile = data(GetParam().file);
  INPUT_EXPECT_STOP(rdfd(), 1, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Files, InputFrostStop,
    testing::Values(
        // A later year naming a station outside the list stops as the first year does.
        StopCase{"frost_bad.fd",
                 "Climate station C {12}in the Frost Date data file  \\(\\*\\.prc\\)  is not included in "
                 "the climate station file \\(\\*\\.cli\\)\\.  There must be a one to one correspondence "
                 "between the two files\\. Exiting Brenloc\\."},
        StopCase{"frost_count.fd",
                 "Error: Frost date file has a different number of climate stations \\( {11}1 \\) than the "
                 "climate station file \\( {11}2 \\)\\. Correct the files before proceeding\\.  Exiting "
                 "Brenloc\\."},
        StopCase{"frost_wyr.fd", "Stop-frost data not on calendar year basis\\."},
        StopCase{"frost_period.fd", "Stop-frost data not for full study period\\."},
        StopCase{"frost_month.fd", "THE MONTH +0 +IS NOT A VALID MONTH\n Error encountered - program aborted\\.\n Error +72  ->"}));

TEST(InputFrost, BlankNameStops) {
  setup(0);
  gg2f.fdfile.blank();
  INPUT_EXPECT_STOP(rdfd(), 1, "No frost date data file defined in the \\*\\.rcu file\\.");
}

}  // namespace
