// Crop distribution: fraction and acreage modes with their proration rules
// and log lines, climate-station scenarios, structures missing from the
// file, records outside the study period, the stops, and acreage totals.
#include "input/input.h"
#include "input_support.h"

using namespace brenloc;
using namespace inputtest;

namespace {

void setup(int iclim) {
  fresh();
  g1b.iclim = iclim;
  g5.nyr1 = 1990;
  g5.nyr2 = 1991;
  g5.nyrs = 2;
  gg2f.cchfile = data("crops.cch");
  rdcch();
  tab10.nbasin = 6;
  const char* ids[] = {"S1", "S2", "S3", "S4", "S5", "S6"};
  for (int i = 1; i <= 6; ++i) tab3a.bas_id(i) = std::string(ids[i - 1]).append(10, ' ') + "NAME " + ids[i - 1];
}

TEST(InputCropDist, BothModesOfAStructureScenario) {
  setup(1);
  gg2f.cdsfile = data("cds_modes.cds");
  LogCapture log("cds.log");
  rdcds();
  // Fraction mode: 0.4 and 0.5 of 200 acres scaled to a sum of 1.
  ASSERT_EQ(tab10a.nparce(1, 1), 2);
  EXPECT_EQ(tab10.bkey(1, 1, 1), 1);
  EXPECT_EQ(tab10.bkey(1, 2, 1), 4);
  EXPECT_EQ(tab11.area(1, 1, 1), 88.888893f);
  EXPECT_EQ(tab11.area(1, 2, 1), 111.111115f);
  // Acreage mode: 60 + 50 against 100 acres, rescaled by 100 / 110.
  const float r = 100.0f / 110.0f;
  EXPECT_EQ(tab11.area(2, 1, 1), 60.0f * r);
  EXPECT_EQ(tab11.area(2, 2, 1), 50.0f * r);
  EXPECT_NEAR(tab11.area(2, 1, 1), 54.545f, 0.001f);
  // One two-item line puts the record in fraction mode.
  EXPECT_EQ(tab11.area(3, 1, 1), 0.5f * 150.0f);
  EXPECT_EQ(tab11.area(3, 2, 1), 0.3f * 150.0f);
  EXPECT_EQ(tab11.area(3, 3, 1), 0.2f * 150.0f);
  EXPECT_EQ(tab10.bkey(3, 3, 1), 2);
  // No acreage against a positive total: nothing to rescale, still warned.
  EXPECT_EQ(tab11.area(4, 1, 1), 0.0f);
  EXPECT_EQ(tab11.area(4, 2, 1), 0.0f);
  // A sum of 0.99 is scaled without a log line.
  EXPECT_EQ(tab11.area(5, 1, 1), 0.5f / 0.99f * 300.0f);
  EXPECT_EQ(tab11.area(5, 2, 1), 0.49f / 0.99f * 300.0f);
  // 1991: the negative total becomes 0; a record of no crops.
  EXPECT_EQ(tab10a.nparce(1, 2), 1);
  EXPECT_EQ(tab11.area(1, 1, 2), 0.0f);
  EXPECT_EQ(tab10a.nparce(2, 2), 0);
  // Fractions summing to 0: nothing to scale, no acreage.
  EXPECT_EQ(tab10a.nparce(3, 2), 2);
  EXPECT_EQ(tab11.area(3, 1, 2), 0.0f);
  EXPECT_EQ(tab11.area(3, 2, 2), 0.0f);
  // S6 is not in the file.
  EXPECT_EQ(tab10a.nparce(6, 1), 0);

  using V = std::vector<std::string>;
  EXPECT_EQ(wsubjects(60), (V{"S2          NAME S2", "S4          NAME S4"}));
  EXPECT_EQ(wsubjects(61), (V{"S6          NAME S6"}));
  EXPECT_TRUE(misc.warnings);
  EXPECT_EQ(afterfirst(log.text()),
            " Warning: The crop percentages do not add up to 1.000 for structure S1          (total "
            "percentage= 0.900),\n"
            "   Adjusting crop types proportionally so total = 1.000\n"
            " WARNING: CDS file: Year:  " + std::string(7, ' ') + "1991  Structure: S1          " +
                " Total acreage < 0.  Reset to 0.\n");

  // Totals by structure, project and crop.
  acretot();
  EXPECT_EQ(g6.t_area(1, 1), 88.888893f + 111.111115f);
  EXPECT_EQ(g6.t_area(4, 1), 0.0f);
  float pj = 0.0f;
  for (int i = 1; i <= 6; ++i) pj = pj + g6.t_area(i, 1);
  EXPECT_EQ(tab11a.pjarea(1), pj);
  EXPECT_EQ(g6a.c_area(1, 2), 0.2f * 150.0f);  // WHEAT_FALL, S3 only
  float alf = 0.0f;
  for (int i = 1; i <= 5; ++i) alf = alf + tab11.area(i, 1, 1);
  EXPECT_EQ(g6a.c_area(1, 1), alf);
  EXPECT_EQ(g6a.c_area(2, 1), 0.0f);
  EXPECT_EQ(tab11a.pjarea(2), 0.0f);
}

TEST(InputCropDist, ClimateStationScenarioSpreadsFractionsOver100Acres) {
  setup(0);
  gg2f.cdsfile = data("cds_modes.cds");
  rdcds();
  EXPECT_EQ(tab11.area(1, 1, 1), 0.4f / 0.9f * 100.0f);
  EXPECT_EQ(tab11.area(2, 1, 1), 100.0f * 0.6f);  // acreage mode: the fraction, not the acres
  EXPECT_EQ(tab11.area(2, 2, 1), 100.0f * 0.5f);
  EXPECT_EQ(wcount(60), 3);  // S2 twice: its 1991 record has no crop lines
}

TEST(InputCropDist, ASecondRecordOfAStructureYearReplacesTheFirstAndIsLogged) {
  setup(1);
  gg2f.cdsfile = data("cds_again.cds");
  LogCapture log("cds_again.log");
  rdcds();
  // The later 1990 record of S1 holds: one parcel of fall wheat on 90 acres.
  ASSERT_EQ(tab10a.nparce(1, 1), 1);
  EXPECT_EQ(tab10.bkey(1, 1, 1), 2);
  EXPECT_EQ(tab11.area(1, 1, 1), 90.0f);
  EXPECT_EQ(tab10a.nparce(1, 2), 1);
  EXPECT_EQ(tab11.area(1, 1, 2), 80.0f);
  EXPECT_EQ(tab10a.nparce(2, 1), 1);
  EXPECT_TRUE(misc.warnings);
  EXPECT_EQ(afterfirst(log.text()),
            " WARNING: CDS file: Year:  " + std::string(7, ' ') + "1990  Structure: S1          " +
                " listed again.  The later record replaces the earlier one.\n");
}

TEST(InputCropDist, StructuresSharingAnIdEachTakeItsRecords) {
  setup(1);
  // Structures 2 and 5 repeat the ids of 1 and 3; the records of S2 and S5
  // belong to no structure.
  tab3a.bas_id(2) = tab3a.bas_id(1);
  tab3a.bas_id(5) = std::string("S3").append(10, ' ') + "OTHER NAME";
  gg2f.cdsfile = data("cds_modes.cds");
  LogCapture log("cds_shared.log");
  rdcds();
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    ASSERT_EQ(tab10a.nparce(i, 1), 2);
    EXPECT_EQ(tab11.area(i, 1, 1), 88.888893f);
    EXPECT_EQ(tab11.area(i, 2, 1), 111.111115f);
    EXPECT_EQ(tab10a.nparce(i, 2), 1);
  }
  for (int i : {3, 5}) {
    SCOPED_TRACE(i);
    ASSERT_EQ(tab10a.nparce(i, 1), 3);
    EXPECT_EQ(tab11.area(i, 1, 1), 0.5f * 150.0f);
    EXPECT_EQ(tab10.bkey(i, 3, 1), 2);
  }
  using V = std::vector<std::string>;
  EXPECT_EQ(wsubjects(61), (V{"S6          NAME S6"}));
  // The fractions are rescaled once, for the first structure of the id.
  EXPECT_EQ(afterfirst(log.text()).find("Adjusting"), afterfirst(log.text()).rfind("Adjusting"));
}

struct StopCase {
  const char* file;
  int status;
  const char* message;
};

class InputCropDistStop : public testing::TestWithParam<StopCase> {};

TEST_P(InputCropDistStop, EndsTheRun) {
  const StopCase c = GetParam();
  setup(1);
  gg2f.cdsfile = data(c.file);
  INPUT_EXPECT_STOP(rdcds(), c.status, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Files, InputCropDistStop,
    testing::Values(
        StopCase{"cds_many.cds", 1, "Error +64  ->  The number of parcels for a subarea exceeds"},
        StopCase{"cds_neg.cds", 1, "Error +64  ->"},
        StopCase{"cds_items.cds", 1,
                 " Error reading CDS file; line =   CORN_GRAIN 0\\.5 50\\.0 extra {173}\n ID = S1 {10}"
                 " Year = {9}1990  crop # {12}2\n Program stopped\\.\n"},
        StopCase{"cds_crop.cds", 1,
                 "Stop\\. File \\*\\.cds crop name BARLEY {25}does not match crops identified in crop "
                 "characteristic \\*\\.cch file\\."},
        StopCase{"cds_period.cds", 1,
                 "STOP-Acreage data not available for requested simu lation period\\."},
        StopCase{"cds_cut.cds", 2, "End of file in file .*cds_cut\\.cds"}));

TEST(InputCropDist, BlankLinesAfterTheLastRecordEndTheFile) {
  setup(1);
  gg2f.cdsfile = data("cds_blanktail.cds");
  rdcds();
  EXPECT_EQ(tab10a.nparce(1, 1), 1);
  EXPECT_EQ(tab11.area(1, 1, 1), 200.0f);
  EXPECT_EQ(tab10a.nparce(1, 2), 0);
}

TEST(InputCropDist, BlankNameStops) {
  setup(1);
  INPUT_EXPECT_STOP(rdcds(), 1, "No crop acreage file defined in the \\*\\.rcu file\\.");
}

}  // namespace
