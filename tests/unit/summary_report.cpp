// The ".sum" input summary written by `summary` from records set directly
// (and, for the Blaney-Criddle method, from small monthly climate files):
// options, project crop table, crop tables, station climate and weights.
// Expected texts worked out by hand in tests/data/unit/summary/
// derive_summary.py.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "input/summary.h"
#include "shared/gcommon.h"
#include "shared/pmcommon.h"

using namespace brenloc;

namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string data(const char* name) { return std::string(TEST_DATA_DIR) + "/unit/summary/" + name; }

// Opens sumfile itself before the call, so summary() writes to this scratch file and not to one
// named after tab4a.dfile. The pointer is cleared afterwards so that no later test finds a closed
// report.
std::string run_summary() {
  auto path = std::filesystem::temp_directory_path() / ("summary_rpt_" + std::to_string(::getpid()) + ".sum");
  sumfile = tio::OutFile::open(path.string());
  summary();
  sumfile->close();
  sumfile = nullptr;
  std::string s = slurp(path.string());
  std::filesystem::remove(path);
  return s;
}

void common() {
  gdata_init();
  tab3.quote = " ";
  tab4a.dfile = "demo";
  g0.fn_len = 5;
  // A fixed date and time keep the report text the same on each run, so it can be compared with a
  // stored file.
  tab4.curdate = "20260102";
  tab4.curtime = "030405.000";
  tab4.title(1) = "Test scenario";
  tab4.title(2) = "Second title";
  tab4.title(3) = "";
  g5.nyrs = 2;
  g5.nyr1 = 1995;
  g5.nyr2 = 1996;
  g1a.isuply = 0;
  g1b.iclim = 1;
  fill_int.climonfly = 0;
  for (int y = 1; y <= 2; ++y)
    for (int j = 1; j <= 70; ++j) g6a.c_area(y, j) = 0.0f;
  // The records are global and outlive a test, so all 70 crop slots are reset; a test then fills
  // just the crops it needs with crop().
  for (int k = 1; k <= 70; ++k) {
    g9.crptyp(k) = 0;
    tab3.soil(k) = "NO SOIL";
  }
  tab10.nbasin = 1;
  tab3a.bas_id(1) = "S1          First structure             ";
  g3.n_sta = 0;
}

// Fills one crop slot. pm/pd and hm/hd are the month and day of planting and harvest. Acreage is
// not set here: it stays 0 from common() until the test gives c_area a value.
void crop(int k, const char* name, int kind, int pm, int pd, int hm, int hd, float t1, float t2, float frz,
          float irz, float mad, float awc, float apd) {
  tab3.cpname(k) = name;
  g9.crptyp(k) = kind;
  g11.gdate1(k) = pm;
  g11.gdate2(k) = pd;
  g11.gdate3(k) = hm;
  g11a.gdate4(k) = hd;
  g10.tmois1(k) = t1;
  g10.tmois2(k) = t2;
  g11a.frz(k) = frz;
  g10a.irz(k) = irz;
  g6.mad(k) = mad;
  g10.awc(k) = awc;
  g10a.apd(k) = apd;
}

TEST(Summary, DailyMethodOptionsCropTableAndCropTypes) {
  common();
  g1a.flag1 = 3;
  g5.rn_xco = 5;
  blck8.cn(1) = 70.0f;
  blck8.cn(2) = 80.0f;
  blck8.cn(3) = 90.0f;
  g1a.isuply = 1;
  tab15.sout = 0.0f;
  g3.n_crps = 3;
  crop(1, "ALFALFA", 1, 4, 1, 10, 31, 28, 28, 5, 1, 50, 0.17f, 4);
  crop(2, "CORN_GRAIN", 0, 4, 15, 10, 15, 50, 45, 4, 0.5f, 50, 0.16f, 3);
  // A planting month that is no month: the date shows as not available.
  crop(3, "BARLEY", 0, 13, 1, 7, 31, 40, 32, 3, 0.5f, 50, 0.16f, 2.5f);
  // Crop 3 gets no acreage and keeps the 0 from common(). Crop 2 has acreage in the first year
  // alone.
  g6a.c_area(1, 1) = 100.0f;
  g6a.c_area(2, 1) = 120.0f;
  g6a.c_area(1, 2) = 50.5f;
  EXPECT_EQ(run_summary(), slurp(data("sum_daily.txt")));
  // Crop-column texts left for the scenario water budget report.
  EXPECT_EQ(g6a.nu_dim, 2);
  // Two crop columns are expected although three crops are defined, and the total's heading takes
  // the slot right after them, 3.
  EXPECT_EQ(g6.nu_nme(2), "CORN_GRAIN");
  EXPECT_EQ(g6.nu_nme(3), "     Total");
  EXPECT_EQ(g6.sum_y(1), "      150.");  // 150.5 rounds to even
}

TEST(Summary, ClimateStationFractionsInTwoColumnGroupsAndCropInformation) {
  common();
  g1a.flag1 = 4;
  g5.rn_xco = 0;
  g1b.iclim = 0;
  tab15.sout = 1.0f;
  g3.n_crps = 12;
  for (int j = 1; j <= 12; ++j) {
    std::string nm = (j < 10 ? "C0" : "C") + std::to_string(j);
    crop(j, nm.c_str(), 0, 5, 1, 9, 30, 50, 45, 4, 0.5f, 40, 0.15f, 3);
    g6a.c_area(1, j) = float(j);
  }
  // Replaces what the loop stored for crop 1 with a type 1 crop without planting or harvest dates.
  // Its acreage of 1 from the loop stays.
  crop(1, "C01", 1, 0, 0, 0, 0, 28, 28, 5, 1, 50, 0.17f, 4);
  tab10a.nparce(1, 1) = 2;
  tab10a.nparce(1, 2) = 0;
  tab10.bkey(1, 1, 1) = 1;
  tab10.bkey(1, 2, 1) = 2;
  tab11.area(1, 1, 1) = 60.0f;
  tab11.area(1, 2, 1) = 40.0f;
  // The parcel areas 60 and 40 add up to this total, giving crop shares of 0.6 and 0.4. The second
  // year has neither parcels nor area, which covers the case of a zero total.
  g6.t_area(1, 1) = 100.0f;
  g6.t_area(1, 2) = 0.0f;
  EXPECT_EQ(run_summary(), slurp(data("sum_fractions.txt")));
}

TEST(Summary, DailyRunNamesEachEffectivePrecipitationCode) {
  // line is the expected option text without its last line end. Codes 3 and 4 take two report
  // lines, each padded to 121 characters: for None, 33 characters of text and 88 blanks.
  struct Case {
    int code;
    std::string line;
  };
  const Case cases[] = {
      {0, " Daily Precip Method    :    None" + std::string(88, ' ')},
      {1, " Monthly Precip Method  :    SCS" + std::string(89, ' ')},
      {2, " Monthly Precip Method  :    USBR" + std::string(88, ' ')},
      {3, " Daily Precip Method    :    All daily total rainfall below 1.0 inch are effective." +
              std::string(38, ' ') + "\n" + "                        :    Maximum effective rainfall = 1.0 inch" +
              std::string(55, ' ')},
      {4, " Daily Precip Method    :    Effective rainfall = factor x total rainfall" + std::string(48, ' ') +
              "\n" + "                        :    Factor = 0.35" + std::string(79, ' ')},
  };
  for (const Case& c : cases) {
    common();
    g1a.flag1 = 5;
    g5.rn_xco = c.code;
    blck8.cn(1) = 0.35f;
    tab15.sout = 0.0f;
    g3.n_crps = 0;
    std::string text = run_summary();
    // The search includes the blank lines on both sides, so an extra or missing line around the
    // option text also fails. The rest of the report is not compared.
    EXPECT_NE(text.find(" Penman-Monteith Method :    Enabled " + std::string(84, ' ') + "\n" + std::string(121, ' ') +
                        "\n" + c.line + "\n" + std::string(121, ' ') + "\n"),
              std::string::npos)
        << "code " << c.code;
  }
}

TEST(SummaryDeath, ReportThatCannotBeCreatedStopsTheRun) {
  common();
  g1a.flag1 = 3;
  tab4a.dfile = "/nonexistent-folder/demo";
  g0.fn_len = 25;
  // With no report open, summary() has to create its own from tab4a.dfile, whose folder does not
  // exist. EXPECT_EXIT runs the call in a child process, so the exit does not end the test
  // program.
  sumfile = nullptr;
  EXPECT_EXIT(summary(), ::testing::ExitedWithCode(1), "");
}

// Sets up two stations, one crop and one parcel a year. sout selects station means (0) or yearly
// tables (1). Tests change single records after this call, since it starts from common() and would
// overwrite them.
void bc_records(float sout) {
  common();
  g1a.flag1 = 1;
  g5.rn_xco = 1;
  fill_int.climonfly = 1;
  tab15.sout = sout;
  g3.n_crps = 1;
  crop(1, "CORN_GRAIN", 0, 4, 15, 10, 15, 50, 45, 4, 0.5f, 50, 0.16f, 3);
  for (int y = 1; y <= 2; ++y) {
    g6a.c_area(y, 1) = 100.0f;
    tab10a.nparce(1, y) = 1;
    tab10.bkey(1, 1, y) = 1;
    tab11.area(1, 1, y) = 100.0f;
    g6.t_area(1, y) = 100.0f;
  }
  g3.n_sta = 2;
  gg2h.wsid(1) = "STA_A";
  gg2h.wsid(2) = "STA_B";
  g2.wlat(1) = 40.0f;
  g2.wlat(2) = 40.0f;
  g4.wws(1, 1) = 1.0f;
  g4.wrs(1, 1) = 0.6f;
  // Station 2 counts for precipitation (0.6 + 0.4 = 1) but has no temperature weight.
  g4.wws(1, 2) = 0.0f;
  g4.wrs(1, 2) = 0.4f;
  gg2e.tmpfile = data("bc.tmp");
  gg2e.pptfile = data("bc.prc");
}

TEST(Summary, BlaneyCriddleStationMeansFromLoadedAndFilledClimate) {
  bc_records(0.0f);
  EXPECT_EQ(run_summary(), slurp(data("sum_bc0.txt")));
  // Loaded series: a station-year absent from the file was missing and is
  // filled from the other year; records out of the period or of unknown
  // stations are ignored.
  EXPECT_EQ(g15.tmpt(2, 2, 5), 30.0f);
  // The indexes are station, year of the period and month, so this is STA_A in December 1996.
  EXPECT_EQ(g15.tmpt(1, 2, 12), 25.0f);
  EXPECT_EQ(g15.tmpt(1, 1, 2), 25.0f);
  EXPECT_EQ(g15.tmpr(1, 2, 7), 0.5f);
  EXPECT_EQ(g15.tmpr(2, 2, 7), 2.0f);
  EXPECT_EQ(tab4.stname(1), "STA_A");
}

TEST(Summary, BlaneyCriddleStationTenTakesTheTwoDigitHeading) {
  bc_records(0.0f);
  // Code 0 leaves the precipitation file unread, so only temperatures have to be supplied for the
  // ten stations.
  g5.rn_xco = 0;
  g3.n_sta = 10;
  for (int s = 1; s <= 10; ++s) {
    gg2h.wsid(s) = (s < 10 ? "S0" : "S") + std::to_string(s);
    g2.wlat(s) = 40.0f;
    g4.wws(1, s) = s == 1 ? 1.0f : 0.0f;
    g4.wrs(1, s) = s == 1 ? 1.0f : 0.0f;
  }
  gg2e.tmpfile = data("bc10.tmp");
  const std::string text = run_summary();
  const std::string h9 = " Blaney-Criddle Weather Parameters = (St9)S09" + std::string(67, ' ') + " " + std::string(8, ' ');
  // Both headings fill 121 characters: "(St10)" is one longer than "(St9)", so one blank fewer
  // follows it, 7 instead of 8.
  const std::string h10 = " Blaney-Criddle Weather Parameters = (St10)S10" + std::string(67, ' ') + " " + std::string(7, ' ');
  EXPECT_NE(text.find("\n" + h9 + "\n"), std::string::npos);
  EXPECT_NE(text.find("\n" + h10 + "\n"), std::string::npos);
}

TEST(Summary, BlaneyCriddleYearlyStationTables) {
  bc_records(1.0f);
  EXPECT_EQ(run_summary(), slurp(data("sum_bc1.txt")));
}

TEST(Summary, WithoutEffectivePrecipitationThePrecipitationFileIsNotRead) {
  bc_records(0.0f);
  g5.rn_xco = 0;
  // Turns off the filling that bc_records() switched on, so a station-year absent from the file
  // keeps its missing mark of -999.
  fill_int.climonfly = 0;
  gg2e.pptfile = "no-such-file.prc";
  // Clears precipitation that an earlier test may have loaded; otherwise the zero check below
  // could not tell old values from newly read ones.
  for (int y = 1; y <= 2; ++y)
    for (int m = 1; m <= 12; ++m) g15.tmpr(1, y, m) = g15.tmpr(2, y, m) = 0.0f;
  run_summary();
  EXPECT_EQ(g15.tmpr(1, 1, 1), 0.0f);
  EXPECT_EQ(g15.tmpt(2, 2, 1), -999.0f);  // absent station-year, not filled
}

}  // namespace
