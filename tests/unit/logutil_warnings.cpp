// Warning registry: counting by kind and subject, the warnings block of the
// log in its fixed order of kinds, and the control options in words.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "log/log.h"
#include "logutil_testfiles.h"
#include "shared/gcommon.h"

using namespace brenloc;
using namespace logutil_test;

namespace {

// Text written by f into a fresh output file.
template <class F>
std::string written(F f) {
  // Closing the file before slurp puts buffered text on disk, so the whole output is read back.
  // The check on out is an EXPECT because gtest's ASSERT macros cannot be used in a function that
  // returns a value.
  const std::string path = scratch("lw.txt");
  tio::OutFile* out = tio::OutFile::open(path);
  EXPECT_NE(out, nullptr);
  f(*out);
  out->close();
  std::string s = slurp(path);
  std::remove(path.c_str());
  return s;
}

// lw_write puts this heading out even when nothing was counted, so each expected warnings text
// starts with it.
const std::string kHead =
    " \n"
    " \n"
    "Brenloc log file warning messages:\n"
    "==================================\n"
    "\n";

// The block of one kind: its three lines, total and subjects with counts.
std::string block(const char* l1, const char* l2, const char* l3, const char* total,
                  const std::string& subjects) {
  // Explanation lines are padded to 150 characters, the width of the registry's message fields, so
  // a blank line of text still appears as 150 blanks. The total is passed as ready text,
  // right-justified in six columns, such as "     4". The leading newline separates a block from
  // what precedes it.
  return std::string("\n") + "     ======= LOG FILE INFORMATION/WARNING  =======\n" + padr(l1, 150) + "\n" +
         padr(l2, 150) + "\n" + padr(l3, 150) + "\n" + "This warning event occurred " + total +
         " times (total) during the model run as shown below.\n" +
         "Count     ID/Name/Token String  \n"
         "-----   ------------------------\n" +
         subjects;
}

// A subject row is a six-column count, two blanks and the id padded to 50 characters, the width at
// which the registry stores subjects.
std::string subj(const char* count6, const std::string& id) { return std::string(count6) + "  " + padr(id, 50) + "\n"; }

TEST(LogWarnings, NoWarningsGivesTheHeadingOnly) {
  lw_init();
  // The flag is held in misc, apart from the logwarn counts. It starts false here so that the last
  // check shows that writing an empty registry does not raise it.
  misc.warnings = false;
  EXPECT_EQ(written([](tio::OutFile& f) { lw_write(f); }), kHead);
  EXPECT_FALSE(misc.warnings);
}

TEST(LogWarnings, SubjectsCountedAndKindsInFixedOrder) {
  lw_init();
  misc.warnings = false;
  // Kind 63 is raised first but its block must come second, which shows that the order of raising
  // does not decide the order of blocks. Within a block the subjects do keep the order of their
  // first appearance, so STR_003 precedes STR_001 under kind 63.
  lw_update(63, "STR_003");
  lw_update(62, "STR_001");
  lw_update(62, "STR_002");
  lw_update(62, "STR_001");
  lw_update(62, "STR_001   ");  // trailing blanks: the same subject
  lw_update(63, "STR_001");
  EXPECT_TRUE(misc.warnings);
  // Four updates of kind 62 fall on two subjects: STR_001 three times, counting the one with
  // trailing blanks, and STR_002 once. The total therefore equals the sum of the subject counts, 3
  // + 1.
  EXPECT_EQ(logwarn.lgwrcnt(62), 4);
  EXPECT_EQ(logwarn.lgwrscnt(62), 2);
  EXPECT_EQ(logwarn.lgwrswcnt(62, 1), 3);

  const std::string want =
      kHead +
      block("Structure File (*.STR): The following structures do not have latitude assigned in the",
            "structure file. Latitudes from associated climate stations", "will be used.", "     4",
            subj("     3", "STR_001") + subj("     1", "STR_002")) +
      block("Structure File (*.STR): The following structures do not have Available Water",
            "Content (AWC) values assigned in the structure file.",
            "No soil moisture will be considered for these structures.", "     2",
            subj("     1", "STR_003") + subj("     1", "STR_001"));
  EXPECT_EQ(written([](tio::OutFile& f) { lw_write(f); }), want);
}

TEST(LogWarnings, KindWithBlankThirdLineAndQuotedTexts) {
  lw_init();
  // Raised as 64, 52, 53 but written as 52, 64, 53, so the block order is neither the order of
  // raising nor the numeric order of the kinds.
  lw_update(64, "ALFALFA");
  lw_update(52, "S1");
  lw_update(53, "S2");
  const std::string want =
      kHead +
      block("Structure Irrigation Parameter File (*.IPY): The following structure have conveyance efficiency set to "
            "1.0 for one or more years.",
            "May be okay if application efficiency represents \"system\" efficiency or if conveyance efficiency",
            "is negligible.", "     1", subj("     1", "S1")) +
      block("Crop Distribution File (*.CDS): The following crop types are assigned",
            "irrigated acreage in the analysis.", "", "     1", subj("     1", "ALFALFA")) +
      block("Structure Irrigation Parameter File (*.IPY): The following structures have ground water acreage but.",
            "estimated pumping capacity is \"0\" for one or more years", "No pumping will be estimated for those years",
            "     1", subj("     1", "S2"));
  EXPECT_EQ(written([](tio::OutFile& f) { lw_write(f); }), want);
}

TEST(LogWarnings, EveryRaisedKindInTheFixedOrder) {
  lw_init();
  // Raising all kinds from 100 down to 1 makes a block appear for each kind that can be written.
  // The 34 kinds in order[] are those; the other 66 are counted without leaving a block. A kind
  // added to the written set needs its place in this list.
  for (int k = 100; k >= 1; --k) lw_update(k, "S");
  const int order[] = {1,  2,  3,  9,  13, 14, 62, 65, 63, 7,  8,  4,  58, 5,  6,  59, 15,
                       52, 64, 60, 61, 41, 42, 43, 44, 55, 54, 48, 49, 51, 53, 57, 66, 56};
  const std::string text = written([](tio::OutFile& f) { lw_write(f); });
  // The first explanation line of each block, in the order written.
  std::vector<std::string> firsts;
  const std::string banner = "     ======= LOG FILE INFORMATION/WARNING  =======\n";
  // Each banner is followed directly by the first explanation line, so the text from the end of
  // the banner to the next newline identifies the block. Searching on from p + 1 finds the
  // following banner.
  for (std::size_t p = text.find(banner); p != std::string::npos; p = text.find(banner, p + 1)) {
    const std::size_t b = p + banner.size();
    firsts.push_back(text.substr(b, text.find('\n', b) - b));
  }
  // The sizes must agree before the loop, since firsts sets its bound and order is indexed with
  // it.
  ASSERT_EQ(firsts.size(), std::size(order));
  for (std::size_t i = 0; i < firsts.size(); ++i)
    EXPECT_EQ(firsts[i], std::string(logwarn.lgwrmsg1(order[i]).view())) << "position " << i;
  // The loop compares the log with the registry's own texts, so a wrong text would match itself.
  // These two literals tie positions 6 and 33, kinds 62 and 56, to fixed wording.
  EXPECT_EQ(firsts[6].substr(0, 85),
            "Structure File (*.STR): The following structures do not have latitude assigned in the");
  EXPECT_EQ(firsts[33].substr(0, 84),
            "Tailwater/Drain File (*.DRA): The following structures are included in the Tailwater");
}

TEST(LogWarnings, UnknownKindsGoToKindHundredWhichIsNeverWritten) {
  lw_init();
  misc.warnings = false;
  // 0, 101 and -5 lie outside 1 to 100 and are all counted under kind 100: three events, but two
  // subjects because "A" comes twice. Kind 10 is in range and keeps its own count. Neither kind is
  // written, though the warnings flag is still raised.
  lw_update(0, "A");
  lw_update(101, "B");
  lw_update(-5, "A");
  lw_update(10, "C");  // a kind without texts
  EXPECT_EQ(logwarn.lgwrcnt(100), 3);
  EXPECT_EQ(logwarn.lgwrscnt(100), 2);
  EXPECT_EQ(logwarn.lgwrcnt(10), 1);
  EXPECT_TRUE(misc.warnings);
  EXPECT_EQ(written([](tio::OutFile& f) { lw_write(f); }), kHead);
}

TEST(LogWarnings, LongSubjectKeepsFiftyCharacters) {
  lw_init();
  // The text has 60 characters and the registry keeps 50. The second update differs only after the
  // 50th, so it must be matched by its shortened form and give one subject with a count of 2.
  const std::string type60 = "ABCDEFGHIJ0123456789ABCDEFGHIJ0123456789ABCDEFGHIJ0123456789";
  lw_update(1, type60);
  lw_update(1, type60.substr(0, 50) + "other tail");  // equal in its first 50 characters
  EXPECT_EQ(logwarn.lgwrscnt(1), 1);
  EXPECT_EQ(logwarn.lgwrsid(1, 1).view(), type60.substr(0, 50));
  const std::string want =
      kHead + block("Response File (*.RCU): Unknown file type description.",
                    "An unknown file type description was read in the RCU file. See the Brenloc documentation for "
                    "allowable file types.",
                    "Record ignored.", "     2", subj("     2", type60.substr(0, 50)));
  EXPECT_EQ(written([](tio::OutFile& f) { lw_write(f); }), want);
}

TEST(LogWarnings, PastEightHundredSubjectsTheTotalGoesOn) {
  lw_init();
  // The first 800 names fill the subject rows, and S801 to S805 raise only the total. S800 then
  // finds its row and brings it to 2, while S801 again adds to the total alone: 805 + 2 = 807.
  for (int i = 1; i <= 805; ++i) lw_update(61, "S" + std::to_string(i));
  lw_update(61, "S800");
  lw_update(61, "S801");  // dropped subject: not counted under any row
  EXPECT_EQ(logwarn.lgwrcnt(61), 807);
  EXPECT_EQ(logwarn.lgwrscnt(61), 800);
  EXPECT_EQ(logwarn.lgwrswcnt(61, 800), 2);
  EXPECT_EQ(logwarn.lgwrsid(61, 800).trim(), "S800");
}

TEST(LogWarnings, ClearedByInit) {
  lw_init();
  lw_update(3, "RN_XCO");
  // The second lw_init must clear counts and subjects yet leave the explanation texts in place:
  // kind 3 still has its message, and kind 10, which has none, reads as 150 blanks.
  lw_init();
  EXPECT_EQ(logwarn.lgwrcnt(3), 0);
  EXPECT_EQ(logwarn.lgwrscnt(3), 0);
  EXPECT_EQ(logwarn.lgwrsid(3, 1).view(), std::string(50, ' '));
  EXPECT_EQ(logwarn.lgwrmsg1(3).trim(), "Control File (*.CCU): Invalid effective precipitation method selected.");
  EXPECT_EQ(logwarn.lgwrmsg1(10).view(), std::string(150, ' '));
}

// ------------------------------------------------------------- control options

struct Options {
  // The tests fill these members by position, so their order must not change without changing each
  // list. In {1, 2, 0, 2, ...} the third value is iclim and the fourth isuply.
  int flag1, rn_xco, iclim, isuply, ism;
  float psenmo, smef;
  int idaily, idrain, imiss2;
};

// The options live in shared records that outlast a test, so all of them are set on each call and
// nothing carries over from an earlier case. Years and titles are the same for all cases, as
// ccu_head() expects.
void set_options(const Options& o) {
  g5.nyr1 = 1950;
  g5.nyr2 = 1952;
  tab4.title(1) = "Demo scenario";
  tab4.title(2) = "  second title line";
  tab4.title(3) = "";
  g1a.flag1 = o.flag1;
  g5.rn_xco = o.rn_xco;
  g1b.iclim = o.iclim;
  g1a.isuply = o.isuply;
  g7.ism = o.ism;
  g14.psenmo = o.psenmo;
  g7.smef = o.smef;
  g1b.idaily = o.idaily;
  gg2n.idrain = o.idrain;
  gg2k.imiss2 = o.imiss2;
}

// An option line is one blank, the label in 52 columns and the text in 90, so a blank text still
// gives a line of full width.
std::string opt(const char* label, const char* text) { return " " + padr(label, 52) + padr(text, 90) + "\n"; }

const std::string kDashes = " ----------------------------------------------------\n";

// Title lines have no leading blank of their own and are padded to 120, so the blanks that begin
// the second title survive and the empty third becomes 120 blanks. The year lines end right after
// the number, without padding.
std::string ccu_head() {
  return std::string(" \n \n Brenloc Control File Simulation Information Options:\n") + kDashes +
         padr("Demo scenario", 120) + "\n" + padr("  second title line", 120) + "\n" + std::string(120, ' ') +
         "\n" + kDashes + " " + padr("Simulation Begin Year", 52) + "1950\n" + " " +
         padr("Simulation End Year", 52) + "1952\n";
}

TEST(ControlOptions, ClimateStationScenarioStopsAfterTheAnalysisType) {
  // iclim 0 ends the listing at the analysis type, even though supply, soil moisture, drain and
  // filling options are all set here.
  set_options({1, 2, 0, 2, 1, 0.5f, 0.6f, 1, 1, 1});
  const std::string want = ccu_head() + opt("Consumptive Use Option", "Monthly Blaney-Criddle") +
                           opt("Effective Precipitation Method", "USBR Monthly Method") +
                           opt("Model Analysis Type", "Climate Station Scenario");
  EXPECT_EQ(written([](tio::OutFile& f) { lw_ccu(f); }), want);
}

TEST(ControlOptions, StructureScenarioWithoutSupply) {
  // isuply 0 ends the listing after the water supply line, so the ism, smef, idrain and imiss2
  // values given here leave no trace.
  set_options({3, 3, 1, 0, 1, 0.5f, 0.6f, 1, 1, 1});
  const std::string want = ccu_head() + opt("Consumptive Use Option", "Daily Penman Monteith") +
                           opt("Effective Precipitation Method", "Daily Maximum Total") +
                           opt("Model Analysis Type", "Structure Scenario") +
                           opt("Water Supply Option", "No Water Supply, IWR Only");
  EXPECT_EQ(written([](tio::OutFile& f) { lw_ccu(f); }), want);
}

TEST(ControlOptions, RightsSupplyWithSoilMoisturePercentAndWinterPrecipitation) {
  // Both fractions are shown as percentages: psenmo 0.5 as 50.00 with two decimals, smef 0.6 as a
  // whole number in three columns. With isuply 2 the water rights line appears, its text chosen by
  // idaily 4; the cases with isuply 1 and 4 have no such line.
  set_options({1, 1, 1, 2, 1, 0.5f, 0.6f, 4, 0, 1});
  const std::string want =
      ccu_head() + opt("Consumptive Use Option", "Monthly Blaney-Criddle") +
      opt("Effective Precipitation Method", "SCS Monthly Method") + opt("Model Analysis Type", "Structure Scenario") +
      opt("Water Supply Option", "Surface Supply and Rights by Structure") + " " +
      padr("Soil Moisture Option", 52) + "Consider Soil Moisture, Percent of Capacity = 50.00\n" + " " +
      padr("Winter Precipitation", 52) + "Percent of Winter Precipitation Available to Soil =  60\n" +
      opt("Water Rights Analysis Options", "Use Monthly Diversions with Monthly Administration Numbers") +
      opt("Supplemental Tailwater/Drain Supply", "Do not Consider On-farm Supplies") +
      opt("Missing Data Filling Options", "Fill Missing Supply Based on Water District Shortages");
  EXPECT_EQ(written([](tio::OutFile& f) { lw_ccu(f); }), want);
}

TEST(ControlOptions, GroundWaterSupplyUnknownCodesAndNoWinterPrecipitation) {
  // ism 3 writes no soil-moisture line; unknown codes give blank texts.
  set_options({5, 7, 1, 4, 3, 0.5f, 0.0f, 9, 2, 0});
  // An unknown code keeps its label, as rn_xco 7 does with a blank text. idaily 9 shows nowhere
  // because isuply 4 brings no water rights line. smef 0 replaces the percentage by a sentence,
  // and imiss2 0 is a known code with its own text.
  std::string want = ccu_head() + opt("Consumptive Use Option", "Daily ASCE Penman Monteith") +
                     opt("Effective Precipitation Method", "") + opt("Model Analysis Type", "Structure Scenario") +
                     opt("Water Supply Option", "Surface and Ground Water Supply") +
                     opt("Winter Precipitation", "Do Not Consider Winter Carry-over Precipitation") +
                     opt("Supplemental Tailwater/Drain Supply",
                         "Use Tailwater/Drain to Offset Diversion to Storage or Recharge") +
                     opt("Missing Data Filling Options", "No Filling of Missing Climate Data or Diversions");
  EXPECT_EQ(written([](tio::OutFile& f) { lw_ccu(f); }), want);

  // 0.53 x 100 in 32 bits is 52.999996: the winter percent is 52.
  set_options({4, 0, 1, 1, 2, 0.25f, 0.53f, 1, 1, 5});
  // ism 2 names the presimulation and shows no percentage, so psenmo 0.25 is not seen in the text.
  // rn_xco 0 is a valid choice with its own wording, unlike imiss2 5, which leaves the text blank.
  want = ccu_head() + opt("Consumptive Use Option", "Daily Modified Hargreaves") +
         opt("Effective Precipitation Method", "No Effective Precipitation") +
         opt("Model Analysis Type", "Structure Scenario") + opt("Water Supply Option", "Surface Supply by Structure") +
         opt("Soil Moisture Option", "Consider Soil Moisture, Run Presimulation to Initialize") + " " +
         padr("Winter Precipitation", 52) + "Percent of Winter Precipitation Available to Soil =  52\n" +
         opt("Supplemental Tailwater/Drain Supply", "Consider On-farm Supplies") +
         opt("Missing Data Filling Options", "");
  EXPECT_EQ(written([](tio::OutFile& f) { lw_ccu(f); }), want);
  EXPECT_EQ(g7.smef, 0.53f);  // the option itself is not changed
}

}  // namespace
