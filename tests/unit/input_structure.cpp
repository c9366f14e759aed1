// Climate stations and structures: station weights, orographic adjustments,
// defaults from the stations, weight-sum warnings, daily-method units and
// the stops of the two readers.
#include <cstdio>

#include "input/input.h"
#include "input_support.h"

using namespace brenloc;
using namespace inputtest;

namespace {

// The order matters: flag1 selects the method before anything is read, the station list must exist
// before rdstr matches station ids against it, and sb_init must clear the district registry before
// rdstr adds structures to it.
void readboth(int flag1, const char* str = "oro.str") {
  fresh();
  g1a.flag1 = flag1;
  gg2j.clifile = data("oro.cli");
  gg2g.strfile = data(str);
  rdcli();
  sb_init();
  rdstr();
}

TEST(InputStructure, WeightsAndOrographicAdjustmentsOfTheMonthlyMethod) {
  readboth(1);
  ASSERT_EQ(g3.n_sta, 5);
  ASSERT_EQ(tab10.nbasin, 5);
  EXPECT_EQ(tab3a.bas_id(1).view(), "0100001     ONE                         ");
  // 3.5 F per 1000 ft on a station 1000 ft lower: 3.5 F cooler.
  EXPECT_FLOAT_EQ(g4.ota(1, 1), -3.5f);
  EXPECT_FLOAT_EQ(g4.opa(1, 1), 1.0f);
  EXPECT_FLOAT_EQ(g4.wws(1, 1), 1.0f);
  EXPECT_FLOAT_EQ(g4.wws(1, 2), 0.0f);
  EXPECT_FLOAT_EQ(g4.opa(1, 2), 1.0f);  // stations not named keep the defaults
  // No structure elevation: no adjustment; latitude and elevation from the station.
  EXPECT_FLOAT_EQ(g4.ota(2, 1), 0.0f);
  // Structure 2 gives neither value, so both come from its station, and kinds 62 and 65 below name
  // it.
  EXPECT_FLOAT_EQ(tab6.blat(2), 40.0f);
  EXPECT_FLOAT_EQ(tab6.belev(2), 5000.0f);
  // Negative lapse rate on a higher station; precipitation factor 1.2 used as read.
  EXPECT_FLOAT_EQ(g4.ota(3, 2), (6500.0f - 7000.0f) / 1000.0f * 2.0f);
  EXPECT_FLOAT_EQ(g4.opa(3, 2), 1.2f);
  EXPECT_FLOAT_EQ(g4.ota(3, 3), 0.0f);  // station without elevation
  EXPECT_FLOAT_EQ(g14.awcr(3), 0.0f);
  // A station id listed twice gets the weights at both positions.
  EXPECT_FLOAT_EQ(g4.wws(4, 4), 0.5f);
  EXPECT_FLOAT_EQ(g4.wws(4, 5), 0.5f);
  EXPECT_FLOAT_EQ(g4.wrs(4, 4), 0.6f);
  // Two positions at 0.6 bring the wrs sum to 1.2 while wws sums to 1.0; kind 8 below names this
  // structure.
  EXPECT_FLOAT_EQ(g4.wrs(4, 5), 0.6f);
  // With two weighted stations the default latitude is their weighted mean, here 20.5 + 21.5 = 42.
  EXPECT_FLOAT_EQ(tab6.blat(5), 0.5f * 41.0f + 0.5f * 43.0f);
  // Weights are never normalised.
  EXPECT_FLOAT_EQ(g4.wws(3, 3), 0.495f);

  using V = std::vector<std::string>;
  // The parentheses around the braced list keep its commas from splitting the macro's arguments.
  // Subjects are compared in order, so a warning that is repeated or out of structure order fails
  // too.
  EXPECT_EQ(wsubjects(5), (V{"0100001     ONE", "0200003     THREE"}));
  EXPECT_EQ(wsubjects(6), (V{"0200003     THREE"}));
  EXPECT_EQ(wsubjects(58), (V{"0100002     TWO", "0200003     THREE"}));
  EXPECT_EQ(wsubjects(62), (V{"0100002     TWO", "0300005     FIVE"}));
  EXPECT_EQ(wsubjects(65), (V{"0100002     TWO"}));
  EXPECT_EQ(wsubjects(7), (V{"0200003     THREE"}));
  EXPECT_EQ(wsubjects(8), (V{"0200004     FOUR"}));
  // Kind 4 belongs to the station heights, which the daily-method test below expects.
  EXPECT_EQ(wcount(4), 0);
  EXPECT_TRUE(misc.warnings);

  // Districts 01, 02, 03 in order of first use.
  EXPECT_EQ(subbasin.sbcount, 3);
  // Rows follow the first two id characters: 0100001 and 0100002 share 01, 0200003 opens 02 and
  // 0300005 opens 03.
  EXPECT_EQ(subbasin.sbsb(1), 1);
  EXPECT_EQ(subbasin.sbsb(2), 1);
  EXPECT_EQ(subbasin.sbsb(3), 2);
  EXPECT_EQ(subbasin.sbsb(5), 3);
  EXPECT_TRUE(subbasin2.sb_flag);
  EXPECT_TRUE(subbasin2.b_flag);
  EXPECT_FALSE(subbasin2.sb0_flag);
}

TEST(InputStructure, DailyMethodUnitsHeightsAndNoOrographicAdjustment) {
  readboth(3);
  // 0.304878 converts feet to metres, so 5000 ft becomes about 1524.4 m.
  EXPECT_FLOAT_EQ(g2.welev(1), 5000.0f * 0.304878f);
  // The default heights 4.92 ft and 6.56 ft come to about 1.5 m and 2.0 m.
  EXPECT_FLOAT_EQ(blck11.zh(1), 4.92f * 0.304878f);
  EXPECT_FLOAT_EQ(blck11.zm(1), 6.56f * 0.304878f);
  // Either height 0 (or blank): both take the defaults.
  EXPECT_FLOAT_EQ(blck11.zh(2), 4.92f * 0.304878f);
  EXPECT_FLOAT_EQ(blck11.zm(2), 6.56f * 0.304878f);
  EXPECT_FLOAT_EQ(blck11.zm(3), 6.56f * 0.304878f);
  // Station 4 has both heights, so its own 3.0 ft is kept and only converted.
  EXPECT_FLOAT_EQ(blck11.zh(4), 3.0f * 0.304878f);
  EXPECT_EQ(wsubjects(4), (std::vector<std::string>{"TOP", "FLAT"}));
  // The same file gives -3.5 and 1.2 for these two entries under flag1 1; here they keep the
  // neutral values 0 and 1.
  EXPECT_FLOAT_EQ(g4.ota(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(g4.opa(3, 2), 1.0f);
  EXPECT_EQ(wcount(5) + wcount(6) + wcount(58), 0);
  EXPECT_FLOAT_EQ(tab6.belev(2), 5000.0f * 0.304878f);  // metres
  EXPECT_EQ(wcount(65), 1);
}

TEST(InputStructure, EndOfFileInsideStationLinesEndsTheList) {
  readboth(1, "str_eof.str");
  ASSERT_EQ(tab10.nbasin, 2);
  EXPECT_FLOAT_EQ(g4.wws(2, 2), 0.5f);
  // The cut structure keeps what it read: no defaults from its stations,
  // but its weights are still checked.
  EXPECT_FLOAT_EQ(tab6.blat(2), 0.0f);
  EXPECT_EQ(wcount(62), 0);
  EXPECT_EQ(wsubjects(7), (std::vector<std::string>{"0100002     TWO"}));
  // The structure cut short by the end of the file is still counted in its district.
  EXPECT_EQ(subbasin.sbstrcnt(1), 2);
}

TEST(InputStructure, ANullOrographicValueKeepsItsStartValue) {
  readboth(1, "str_nullopa.str");
  ASSERT_EQ(tab10.nbasin, 3);
  // No precipitation factor given: precipitation as measured.
  EXPECT_FLOAT_EQ(g4.ota(1, 1), -3.5f);
  EXPECT_FLOAT_EQ(g4.opa(1, 1), 1.0f);
  EXPECT_FLOAT_EQ(g4.ota(2, 1), 0.0f);
  // Structure 2 is the reverse case: a factor is read, while its temperature adjustment stays at
  // 0.
  EXPECT_FLOAT_EQ(g4.opa(2, 1), 0.8f);
  EXPECT_FLOAT_EQ(g4.ota(3, 1), -3.5f);
  EXPECT_FLOAT_EQ(g4.opa(3, 1), 1.0f);
  // A factor left at 1.0 raises no warning of kind 6; only the 0.8 does.
  EXPECT_EQ(wsubjects(6), (std::vector<std::string>{"0100002     TWO"}));
}

struct StopCase {
  const char* file;
  const char* message;
};

class InputStructureStop : public testing::TestWithParam<StopCase> {};

TEST_P(InputStructureStop, EndsTheRun) {
  const StopCase c = GetParam();
  // The whole of readboth runs in the child process, so a stop in rdcli would also end it, but
  // with a message that does not match.
  INPUT_EXPECT_STOP(readboth(1, c.file), 1, c.message);
}

// The messages are regular expressions, so the parentheses, stars and full stops of the real text
// are escaped.
INSTANTIATE_TEST_SUITE_P(
    Files, InputStructureStop,
    testing::Values(
        StopCase{"str_nosta.str", "Error: Structure 0100002      has no assigned climate stations\\. Stop\\."},
        StopCase{"str_badsta.str",
                 "Climate Station NOPEassigned in structure file does not match station in Climate Station "
                 "file \\(\\*\\.cli\\)\\."},
        StopCase{"str_badoro.str",
                 "Error reading orographic adjustment parameters\\.\n for structure: 0100001      and "
                 "station: MID         \n Please correct\\."},
        StopCase{"str_zerow.str",
                 "Error: Temperature weights for structure0100001     ONE                         sum to 0\\. "
                 "No ET can be calculated\\. Stop\\."}));

TEST(InputStructure, BlankNamesStop) {
  // Earlier tests in the same process set both file names, so this test relies on fresh to blank
  // them.
  fresh();
  INPUT_EXPECT_STOP(rdcli(), 1, "No climate station file defined in the \\*\\.rcu file\\.");
  INPUT_EXPECT_STOP(rdstr(), 1, "No structure file defined in the \\*\\.rcu file\\.");
}

TEST(InputStructure, MissingFileStopsWithStatusTwo) {
  fresh();
  gg2j.clifile = data("no_such.cli");
  // A file that cannot be opened ends with status 2, unlike the status 1 of the readers' own
  // stops.
  INPUT_EXPECT_STOP(rdcli(), 2, "no_such\\.cli");
}

// Capacity: 301 stations (71 with a daily method) and 1200 structures.
void writestations(const std::string& path, int n) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  // "ST" and a number padded to ten characters fill the 12-character station id exactly, and each
  // id is different.
  for (int s = 1; s <= n; ++s) std::fprintf(f, "ST%-10d 40.00   5000.0\n", s);
  std::fclose(f);
}

TEST(InputStructure, TooManyStationsStopWithError65) {
  const std::string p300 = scratch("st300.cli"), p301 = scratch("st301.cli");
  writestations(p300, 300);
  writestations(p301, 301);
  fresh();
  gg2j.clifile = p300;
  rdcli();
  EXPECT_EQ(g3.n_sta, 300);
  fresh();
  gg2j.clifile = p301;
  INPUT_EXPECT_STOP(rdcli(), 1, "Error +65  ->  The number of weather stations exceeds");
  const std::string p71 = scratch("st71.cli");
  writestations(p71, 71);
  fresh();
  // The limit depends on the method: 300 stations pass with flag1 1, but 71 are refused with flag1
  // 5.
  g1a.flag1 = 5;
  gg2j.clifile = p71;
  INPUT_EXPECT_STOP(rdcli(), 1, "Error +65  ->");
}

TEST(InputStructure, TooManyStructuresStopWithError62) {
  const std::string cli = scratch("one.cli");
  writestations(cli, 1);
  const std::string str = scratch("many.str");
  std::FILE* f = std::fopen(str.c_str(), "w");
  for (int i = 1; i <= 1200; ++i) {
    // Seven-digit ids up to 0001200 all begin with "00", so every structure falls into district 0
    // and the limit of 100 districts cannot stop the run first.
    std::fprintf(f, "%07d      40.00   5000.0  %-20s%-8s  %-24s   1    0.15\n", i, "C", "H", "N");
    std::fprintf(f, "ST1           1.00     1.00\n");
  }
  std::fclose(f);
  fresh();
  gg2j.clifile = cli;
  gg2g.strfile = str;
  rdcli();
  sb_init();
  INPUT_EXPECT_STOP(rdstr(), 1, "Error +62  ->  The number of structures exceeds");
}

}  // namespace
