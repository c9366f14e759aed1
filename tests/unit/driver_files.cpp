// Response file keywords and warnings; control-file records, defaults and
// checks of both parts.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include "driver/driver.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "shared/pmcommon.h"

using namespace brenloc;

namespace {

// Files of this process only: the release and checked test programs run at once.
std::string write_file(const std::string& name, const std::string& text) {
  std::string path = testing::TempDir() + "/brenloc_driver_" + std::to_string(::getpid()) + "_" + name;
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before a reader opens the path.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

void read_rcu(const std::string& text) {
  // File names and warning counts are global and outlive a call, so both are cleared before each
  // read. The drain flag and ipdy are cleared by hand, because a drain or daily precipitation
  // keyword switches them on.
  fnm_init();
  lw_init();
  drv.drain_named = false;
  gg2k.ipdy = 0;
  tio::InFile* f = tio::InFile::open(write_file("t.rcu", text));
  // A failed ASSERT leaves this helper but not the calling test, whose own checks then run on the
  // cleared globals.
  ASSERT_NE(f, nullptr);
  read_response_file(*f);
  f->close();
}

// Closes the control file after a first part read on its own.
void close_ctl() {
  // read_control_part1 leaves the file open in drv.ctl for the second part to read on. A test that
  // stops after the first part closes it here and clears the pointer, so that no stale one
  // remains.
  drv.ctl->close();
  drv.ctl = nullptr;
}

}  // namespace

TEST(ResponseFile, KeywordsFillTheirFileNames) {
  read_rcu(
      "# scenario files\n"
      "ccu = first.ccu\n"
      "CUControl = second.ccu\n"
      "\"my stations.cli\" , ignored\n"
      "ClimateStation = \"my stations.cli\"\n"
      "demo.str,str\n"
      "Precipitation_Daily = d.pdy\n"
      "dra = d.dra\n"
      "Replacement_Crop_Requirement = r.rcr\n"
      "epr = e.epr\n");
  EXPECT_EQ(gg2e.ccufile, "second.ccu");  // the last line wins
  EXPECT_EQ(gg2j.clifile, "my stations.cli");
  EXPECT_EQ(gg2g.strfile, "demo.str");
  EXPECT_EQ(gg2i.pdyfile, "d.pdy");
  // Naming a daily precipitation file also switches ipdy on; read_rcu had set it to 0.
  EXPECT_EQ(gg2k.ipdy, 1);
  EXPECT_EQ(gg2n.drafile, "d.dra");
  EXPECT_TRUE(drv.drain_named);
  EXPECT_EQ(gg2o.rcrfile, "r.rcr");
  EXPECT_EQ(gg2o.eprfile, "e.epr");
  EXPECT_EQ(logwarn.lgwrcnt(1), 1);  // "ignored" is no file type
  EXPECT_EQ(logwarn.lgwrsid(1, 1), "ignored");
  // The comment line at the top of the file does not count as a line without a type.
  EXPECT_EQ(logwarn.lgwrcnt(2), 0);
}

TEST(ResponseFile, EveryKeywordHasItsMember) {
  struct Case {
    const char* longk;
    const char* shortk;
    fname_t* member;
  } cases[] = {
      {"CUControl", "ccu", &gg2e.ccufile}, {"Structure", "str", &gg2g.strfile},
      {"ClimateStation", "cli", &gg2j.clifile}, {"Blaney-Criddle_CropCoefficient", "kbc", &gg2e.kbcfile},
      {"CropDistribution_Yearly", "cds", &gg2f.cdsfile}, {"MeanTemperature_Monthly", "tmp", &gg2e.tmpfile},
      {"Precipitation_Monthly", "ppt", &gg2e.pptfile}, {"FrostDate_Yearly", "fd", &gg2f.fdfile},
      {"CropCharacteristic", "cch", &gg2f.cchfile}, {"Diversion_Historic_Monthly", "ddh", &gg2f.ddhfile},
      {"Well_Historic_Monthly", "pvh", &gg2j.pvhfile}, {"IrrigationParameter_Yearly", "ipy", &gg2j.ipyfile},
      {"Diversion_Right", "ddr", &gg2h.ddrfile}, {"AdministrationDate_Monthly", "adm", &gg2d.admfile},
      {"Diversion_Historic_Daily", "ddd", &gg2d.dddfile}, {"AdministrationDate_Daily", "add", &gg2d.addfile},
      {"Penman_CropCoefficient", "kpm", &gg2g.kpmfile}, {"ModifiedHargreaves_CropCoefficient", "kmh", &gg2g.kmhfile},
      {"Drain_Historic_Monthly", "dra", &gg2n.drafile}, {"MaxTemperature_Daily", "tmx", &gg2i.tmxfile},
      {"MinTemperature_Daily", "tmn", &gg2i.tmnfile}, {"Precipitation_Daily", "pdy", &gg2i.pdyfile},
      {"SolarRadiation_Daily", "sol", &gg2i.solfile}, {"VaporPressure_Daily", "vap", &gg2h.vapfile},
      {"Wind_Daily", "wnd", &gg2i.wndfile}, {"GeographicInformation", "gis", &gg2d.gisfile},
      {"Replacement_Crop_Requirement", "rcr", &gg2o.rcrfile},
      {"PartialReplacement_Crop_Requirement", "pcr", &gg2o.pcrfile},
      {"Excess_Effective_Precipitation", "epr", &gg2o.eprfile},
  };
  // The long and the short keyword are read in separate calls with different names. read_rcu
  // clears the names in between, so the second check cannot pass on what the first line stored.
  for (const Case& c : cases) {
    read_rcu(std::string(c.longk) + " = long.name\n");
    EXPECT_EQ(*c.member, "long.name") << c.longk;
    read_rcu(std::string("short.name,") + c.shortk + "\n");
    EXPECT_EQ(*c.member, "short.name") << c.shortk;
    // A keyword that is not recognised would raise count 1, and a line without a type would raise
    // count 2.
    EXPECT_EQ(logwarn.lgwrcnt(1) + logwarn.lgwrcnt(2), 0) << c.shortk;
  }
}

TEST(ResponseFile, UnknownAndMissingTypesAreWarnings) {
  const std::string longtype(60, 'T');
  read_rcu(
      "CCU = x.ccu\n"
      "\n"
      "   # only a remark\n"
      "no type here\n"
      "CCU = y.ccu\n"
      "x.ccu,cCu\n" +
      longtype + " = z.txt\n" +
      "# a comment line\n");
  // Unknown types are CCU twice, cCu and the long one: 4 warnings but 3 different names. The
  // repeated CCU keeps one entry with its own count of 2.
  EXPECT_EQ(logwarn.lgwrcnt(1), 4);
  EXPECT_EQ(logwarn.lgwrscnt(1), 3);
  EXPECT_EQ(logwarn.lgwrsid(1, 1), "CCU");
  EXPECT_EQ(logwarn.lgwrswcnt(1, 1), 2);
  EXPECT_EQ(logwarn.lgwrsid(1, 2), "cCu");
  EXPECT_EQ(logwarn.lgwrsid(1, 3), std::string(50, 'T'));  // first 50 characters
  // The empty line, the line with just a remark after blanks, and the line without a comma or
  // equals sign each count. The line with # in column 1 does not.
  EXPECT_EQ(logwarn.lgwrcnt(2), 3);
  EXPECT_EQ(logwarn.lgwrsid(2, 1), "Missing token");
  EXPECT_EQ(gg2e.ccufile, "");  // keywords are case-sensitive
  EXPECT_TRUE(misc.warnings);
}

// ------------------------------------------------------------ control file

namespace {

// Leads up to the years record, so the text a test adds begins with the years. The two # lines are
// not taken as titles or years.
const std::string head = "# control\nTitle 1\nTitle 2\nTitle 3\n# years\n";

// Puts the option globals back to a known state, since they keep their values from one test to the
// next. Structure count, capacities and output types are not touched here; the callers set those
// they need.
void reset_options() {
  g5 = G5{};
  g1a = G1a{};
  g1b = G1b{};
  // Zeroed so that a value the reader leaves alone shows as 0, as the case with a leading comma
  // expects.
  blck8.cn(1) = blck8.cn(2) = blck8.cn(3) = 0;
  tab15 = Tab15{};
  g7.ism = 0;
  g7.smef = 0;
  g14.adminent = 0;
  gg2k.imiss2 = gg2k.iprtysm = 0;
  gg2n.idrain = 0;
  fill_int = FillInt{};
  // Deliberately differs from the default of 1, so a test that finds 1.0 knows that the reader
  // stored it.
  g16.def_irr = 0;
  subbasin2 = Subbasin2{};
  tab5a.s4catid.blank();
  drv.def_pct = 100;
  drv.drain_named = false;
  lw_init();
  misc.warnings = false;
}

void part1(const std::string& text) {
  reset_options();
  gg2e.ccufile = write_file("t.ccu", text);
  read_control_part1();
}

}  // namespace

TEST(ControlFile, FirstPartRecords) {
  // After the years come the ET method, the effective precipitation line, the analysis type and
  // the supply type. The comma between the years is accepted.
  part1(head + "1990, 1994\n1\n1 SCS\n1\n2\n");
  EXPECT_EQ(tab4.title(1), "Title 1");
  EXPECT_EQ(tab4.title(3), "Title 3");
  EXPECT_EQ(g5.nyr1, 1990);
  EXPECT_EQ(g5.nyr2, 1994);
  // Both end years count: 1994 - 1990 + 1 = 5.
  EXPECT_EQ(g5.nyrs, 5);
  EXPECT_EQ(g1a.flag1, 1);
  EXPECT_EQ(g5.rn_xco, 1);
  EXPECT_EQ(g1b.iclim, 1);
  EXPECT_EQ(g1a.isuply, 2);
  close_ctl();
}

TEST(ControlFile, EffectivePrecipitationMethodLine) {
  // The method is the first digit from 0 to 5 found in the line, and the parameters follow it.
  // Words before the digit are passed over, and so is a minus sign, which makes -1 method 1.
  struct Case {
    int flag1;
    std::string line;
    int rn_xco;
    float cn1, cn2, cn3;
    // Expected count of warning 3, raised when a daily rule is given with the monthly method; the
    // rule then falls back to 0.
    int warn3;
  } cases[] = {
      {1, "Method: USBR 2", 2, 0, 0, 0, 0},
      {1, "9 8 7 6 2", 2, 0, 0, 0, 0},         // digits 6..9 are passed over
      {1, "-1", 1, 0, 0, 0, 0},
      {1, "none", 0, 0, 0, 0, 0},               // no digit: no effective precipitation
      {1, "3 0.7", 0, 0, 0, 0, 1},              // a daily rule with the monthly method
      {3, "3 0.7", 3, 0.7f, 0, 0, 0},
      {4, "daily fraction 4 0.25", 4, 0.25f, 0, 0, 0},
      {4, "4, 0.25", 4, 0, 0, 0, 0},              // a leading comma leaves the value as it was
      {5, "5 60 70 85", 5, 60, 70, 85, 0},
      {5, "SCS NEH 5  1 100 50", 5, 1, 100, 50, 0},
  };
  for (const Case& c : cases) {
    // The closing 0 is the analysis type for climate stations, after which the first part needs no
    // supply record.
    part1(head + "1990 1991\n" + std::to_string(c.flag1) + "\n" + c.line + "\n0\n");
    EXPECT_EQ(g5.rn_xco, c.rn_xco) << c.line;
    EXPECT_EQ(blck8.cn(1), c.cn1) << c.line;
    EXPECT_EQ(blck8.cn(2), c.cn2) << c.line;
    EXPECT_EQ(blck8.cn(3), c.cn3) << c.line;
    EXPECT_EQ(logwarn.lgwrcnt(3), c.warn3) << c.line;
    close_ctl();
  }
}

TEST(ControlFile, FirstPartStops) {
  struct Case {
    std::string body;
    // Status 1 belongs to the curve number outside its range; the records that are missing or
    // cannot be read end with status 2. The message is left open, as the pattern is empty.
    int status;
  } cases[] = {
      {"1990 1991\n3\n3\n0\n", 2},               // method 3 without its parameter
      {"1990 1991\n3\n4 abc\n0\n", 2},           // malformed parameter
      {"1990 1991\n5\n5 60 70\n0\n", 2},         // three curve numbers needed
      {"1990 1991\n5\n5 0 70 80\n0\n", 1},       // curve number outside 1..100
      {"1990 1991\n3\n" + std::string(39, ' ') + "3\n0\n", 2},  // digit in column 40
      {"1990 1991\n1\n0\n", 2},                  // end of file at the analysis type
  };
  for (const Case& c : cases)
    EXPECT_EXIT(part1(head + c.body), testing::ExitedWithCode(c.status), "") << c.body;
}

TEST(ControlFile, YearLimits) {
  // 2118 - 1990 + 1 = 129 is accepted with method 1. The next case, 2039 - 1990 + 1 = 50, uses
  // method 3, for which the lower daily limit applies.
  part1(head + "1990 2118\n1\n0\n0\n");  // 129 years: the monthly limit
  EXPECT_EQ(g5.nyrs, 129);
  close_ctl();
  part1(head + "1990 2039\n3\n0\n0\n");  // 50 years: the daily limit
  EXPECT_EQ(g5.nyrs, 50);
  close_ctl();
  part1(head + "1990 1990\n1\n0\n0\n");  // one year
  EXPECT_EQ(g5.nyrs, 1);
  close_ctl();
}

namespace {

// A structure scenario with two structures, read up to the second part.
void part2(const std::string& second, int flag1 = 1, int isuply = 2) {
  reset_options();
  tab10.nbasin = 2;
  tab3a.bas_id(1) = "ST1";
  tab3a.bas_id(2) = "ST2";
  // One structure has a soil capacity and the other has none, so considering soil moisture raises
  // exactly one warning, for ST2.
  g14.awcr(1) = 0.2f;
  g14.awcr(2) = 0.0f;
  // -7 marks an output type that has not been written. With two structures the third entry must
  // keep it.
  tab5a.typout(1) = tab5a.typout(2) = tab5a.typout(3) = -7;
  gg2e.ccufile = write_file("t2.ccu", head + "1990 1991\n" + std::to_string(flag1) + "\n0\n1\n" +
                                          std::to_string(isuply) + "\n" + second);
  // The order matters: the second part continues in the open file from where the first part
  // stopped.
  read_control_part1();
  read_control_part2();
}

// Second-part records from the detailed-tables switch to the cutoff.
std::string records(const std::string& outtype, const std::string& sub = "    0\n",
                    const std::string& idaily = "    2\n", const std::string& admin = "0\n") {
  // In order: detailed tables, soil moisture option, three initial fractions, priority option, a
  // soil moisture fraction, output type, subirrigated names, river-model switch, water-rights
  // option and cutoff. outtype gets its line end here; the other arguments must bring their own,
  // which lets sub hold several lines.
  return "1\n1\n0.5 0.3 0.2\n1\n0.6\n" + outtype + "\n" + sub + "1\n" + idaily + admin;
}

}  // namespace

TEST(ControlFile, SecondPartRecordsAndDefaults) {
  part2(records("2"));
  EXPECT_EQ(tab15.sout, 1.0f);
  EXPECT_EQ(g7.ism, 1);
  EXPECT_EQ(g14.psenmo, 0.5f);
  // The third of the three fractions on the record.
  EXPECT_EQ(g14.pothmo, 0.2f);
  EXPECT_EQ(gg2k.iprtysm, 1);
  EXPECT_EQ(g7.smef, 0.6f);
  EXPECT_EQ(tab5a.typout(1), 2);
  EXPECT_EQ(tab5a.typout(2), 2);
  EXPECT_EQ(tab5a.typout(3), -7);  // only the structures read
  EXPECT_FALSE(subbasin2.sboutput);
  EXPECT_EQ(tab5a.s4catid, "");
  EXPECT_EQ(g1a.ddcsw, 1);
  EXPECT_EQ(g1b.idaily, 2);
  EXPECT_EQ(g14.adminent, 1000000.0);  // a cutoff of 0 means every right is senior
  // The file ends after the cutoff: no drain, no filling, full irrigation.
  EXPECT_EQ(gg2n.idrain, 0);
  EXPECT_EQ(gg2k.imiss2, 0);
  EXPECT_EQ(fill_int.climonfly, 0);
  EXPECT_EQ(fill_int.divonfly, 0);
  EXPECT_EQ(g16.def_irr, 1.0f);
  // Soil moisture considered: the structure without a capacity is a warning.
  EXPECT_EQ(logwarn.lgwrcnt(63), 1);
  EXPECT_EQ(logwarn.lgwrsid(63, 1), "ST2");
}

TEST(ControlFile, OutputTypes) {
  // From 10 up, the number asks for sub-basin output as well, and the rest picks the type: 14 is
  // 10 + 4. Types 4 and 5 are both stored as 3 and differ in s4catid, which holds one structure id
  // for 4 and "everything" for 5.
  struct Case {
    std::string line;
    int typout;
    bool sboutput;
    std::string s4catid;
  } cases[] = {
      {"1", 1, false, ""},
      {"14 ST0001", 3, true, "ST0001"},
      {"15", 3, true, "everything"},
      {"5", 3, false, "everything"},
      {"4", 3, false, ""},                          // no structure id follows
      {"4,ABCDEFGHIJKLMNOP", 3, false, "ABCDEFGHIJKL"},  // a 12-character word
      {"12  then a remark", 2, true, ""},
      {"0", 0, false, ""},
  };
  for (const Case& c : cases) {
    // Each round resets the id and the sub-basin flag, so a blank or false result is not left over
    // from the row before.
    part2(records(c.line));
    EXPECT_EQ(tab5a.typout(1), c.typout) << c.line;
    EXPECT_EQ(tab5a.typout(2), c.typout) << c.line;
    EXPECT_EQ(subbasin2.sboutput, c.sboutput) << c.line;
    EXPECT_EQ(tab5a.s4catid, c.s4catid) << c.line;
  }
}

TEST(ControlFile, SubirrigatedNames) {
  part2(records("1", "     2\nGRASS\nMEADOW_X\n"));
  EXPECT_EQ(g1a.iflood, 2);
  EXPECT_EQ(subirr.subname(1), "GRASS");
  // Names are kept to 5 characters, so MEADOW_X becomes MEADO.
  EXPECT_EQ(subirr.subname(2), "MEADO");
  EXPECT_EQ(subirr.subname(3), "");
  // The switch is the record right after the names. Finding 1 here shows that exactly two name
  // lines were used up.
  EXPECT_EQ(g1a.ddcsw, 1);
  // With a daily method the names are read and then dropped.
  part2(records("1", "     2\nGRASS\nHAY\n"), 3);
  EXPECT_EQ(g1a.iflood, 0);
  EXPECT_EQ(logwarn.lgwrcnt(9), 1);
  EXPECT_EQ(logwarn.lgwrsid(9, 1), "IFLOOD");
  // The names had to be read even though they are dropped; otherwise GRASS would have been taken
  // for the switch.
  EXPECT_EQ(g1a.ddcsw, 1);
  // A negative count reads as none.
  part2(records("1", "    -1\n"));
  EXPECT_EQ(g1a.iflood, 0);
  EXPECT_EQ(g1a.ddcsw, 1);
}

TEST(ControlFile, WaterRightsOptionNeedsRightsSupply) {
  // With supply type 1 the option 3 is set back to 0; the same record with supply type 2 is kept.
  part2(records("1", "     0\n", "    3\n"), 1, 1);
  EXPECT_EQ(g1b.idaily, 0);
  part2(records("1", "     0\n", "    3\n", "   12345.67\n"), 1, 2);
  EXPECT_EQ(g1b.idaily, 3);
  // A cutoff other than 0 is stored as given.
  EXPECT_EQ(g14.adminent, 12345.67);
}

TEST(ControlFile, OptionalTrailingRecords) {
  // tail holds up to three more records: drain option, missing-data option and deficit percentage.
  // Each may be absent, and what follows it is then absent too. For example, 0, 0 and 80 give
  // def_irr = 80 / 100 = 0.8.
  struct Case {
    std::string tail;
    bool drain;
    // The missing-data option spreads over three settings: 1 sets imiss2, 2 to 4 fill climate data
    // with diversion filling 1, 2 or 0, 5 and 6 fill diversions alone with 2 or 1, and 7 sets
    // none.
    int idrain, imiss2, climonfly, divonfly;
    float def_irr;
    int warn13, warn14;
  } cases[] = {
      {"    1\n", true, 1, 0, 0, 0, 1.0f, 0, 0},
      {"    2\n", false, 0, 0, 0, 0, 1.0f, 1, 0},   // no drain file named
      {"    3\n", true, 0, 0, 0, 0, 1.0f, 0, 1},    // not an option
      {"    0\n    1\n", false, 0, 1, 0, 0, 1.0f, 0, 0},
      {"    0\n    2\n", false, 0, 0, 1, 1, 1.0f, 0, 0},
      {"    0\n    3\n", false, 0, 0, 1, 2, 1.0f, 0, 0},
      {"    0\n    4\n", false, 0, 0, 1, 0, 1.0f, 0, 0},
      {"    0\n    5\n", false, 0, 0, 0, 2, 1.0f, 0, 0},
      {"    0\n    6\n", false, 0, 0, 0, 1, 1.0f, 0, 0},
      {"    0\n    7\n", false, 0, 0, 0, 0, 1.0f, 0, 0},
      {"    0\n    0\n   80\n", false, 0, 0, 0, 0, 0.8f, 0, 0},
      {"    0\n    0\n", false, 0, 0, 0, 0, 1.0f, 0, 0},
  };
  for (const Case& c : cases) {
    reset_options();
    bool drain = c.drain;
    tab10.nbasin = 1;
    g14.awcr(1) = 1;
    gg2e.ccufile = write_file("t3.ccu", head + "1990 1991\n1\n0\n1\n1\n" + records("1") + c.tail);
    read_control_part1();
    // reset_options has cleared this flag, so it is set again before the second part, which needs
    // it to accept drain options 1 and 2.
    drv.drain_named = drain;
    read_control_part2();
    EXPECT_EQ(gg2n.idrain, c.idrain) << c.tail;
    EXPECT_EQ(gg2k.imiss2, c.imiss2) << c.tail;
    EXPECT_EQ(fill_int.climonfly, c.climonfly) << c.tail;
    EXPECT_EQ(fill_int.divonfly, c.divonfly) << c.tail;
    EXPECT_EQ(g16.def_irr, c.def_irr) << c.tail;
    EXPECT_EQ(logwarn.lgwrcnt(13), c.warn13) << c.tail;
    EXPECT_EQ(logwarn.lgwrcnt(14), c.warn14) << c.tail;
  }
}

TEST(ControlFile, ClimateStationScenarioReadsNoSecondPart) {
  reset_options();
  tab10.nbasin = 2;
  // Analysis type 0 ends the reading. The 4 after it must not become the supply type, and the text
  // after that would stop the run if it were read as a number.
  gg2e.ccufile = write_file("t4.ccu", head + "1990 1991\n1\n0\n0\n4\nnot read\n");
  read_control_part1();
  read_control_part2();
  EXPECT_EQ(g1a.isuply, 0);
  // Without an output type record, both structures get type 1.
  EXPECT_EQ(tab5a.typout(1), 1);
  EXPECT_EQ(tab5a.typout(2), 1);
  EXPECT_EQ(g16.def_irr, 1.0f);
}

TEST(ControlFile, SecondPartStops) {
  // The cases follow the order of the records, and each is valid up to the record under test, so
  // an earlier record cannot cause the stop.
  struct Case {
    std::string second;
    // Records with their own error branch end with status 1. A bad priority option, a blank output
    // type and a file that ends too early end with status 2.
    int status;
  } cases[] = {
      {"x\n", 1},                                              // detailed tables switch
      {"1\nx\n", 1},                                           // soil-moisture option
      {"1\n1\n0.5 x\n", 1},                                    // initial fractions
      {"1\n1\n0.5 0.3 0.2\nx\n", 2},                           // priority option: no error branch
      {"1\n1\n0.5 0.3 0.2\n1\n0.6\n\n", 2},                    // blank output type
      {records("1", "     6\nA\nB\nC\nD\nE\nF\n"), 1},          // more than five subirrigated names
      {records("1", "    xx\n"), 1},
      {records("1", "     0\n", "   x2\n"), 1},                // water-rights option
      {records("1") + "   x1\n", 1},                           // drain option
      {records("1") + "    0\n   xx\n", 1},                    // missing-data option
      {records("1") + "    0\n    0\n  8x0\n", 1},             // deficit percentage
      {"1\n1\n0.5 0.3 0.2\n1\n0.6\n1\n", 2},                   // end of file at the subirrigated count
      {"1\n1\n0.5 0.3 0.2\n1\n0.6\n1\n     1\n", 2},           // ... at a subirrigated name
      {"1\n1\n0.5 0.3 0.2\n1\n0.6\n1\n     0\n", 2},           // ... at the river-model switch
  };
  for (const Case& c : cases)
    EXPECT_EXIT(part2(c.second), testing::ExitedWithCode(c.status), "") << c.second;
}
