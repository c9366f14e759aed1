// Water-supply input: water-year placement, the daily-record store and its
// record arithmetic, the decree totals, the priority shares of every
// water-rights option, the re-run from the budget and the readers' stops.
// The scenario records are set directly; the input files are written into a
// scratch folder, which is also the working folder of "senper".
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "input_support.h"
#include "shared/gcommon.h"
#include "supply/supply.h"
#include "supply/wateryear.h"
#include "util/util.h"

using namespace brenloc;

namespace {

// One working folder per test process (the release and checked unit tests
// run at the same time); "senper" lands in it.
class SupplyTest : public testing::Test {
 protected:
  void SetUp() override {
    char buf[4096];
    old_ = getcwd(buf, sizeof buf) ? buf : ".";
    dir_ = testing::TempDir() + "supply_" + std::to_string(getpid()) + "_" +
           testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string cmd = "rm -rf '" + dir_ + "' && mkdir -p '" + dir_ + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    inputtest::fresh();
    senper_close();
    daily_diversions().release();
    gg2f.ddhfile.blank();
    gg2h.ddrfile.blank();
    gg2d.dddfile.blank();
    gg2d.admfile.blank();
    gg2d.addfile.blank();
    g1a.isuply = 2;
    g1b.idaily = 0;
    g1b.eyetime = 0;
    g7.ism = 0;
    fill_int.divonfly = 0;
    g14.adminent = 20000.0;
  }
  // The water-supply files of a stop case: each text written under its
  // name, "-" naming a file that is not there.
  void supply_files(int idaily, const std::string& ddh, const std::string& ddr, const std::string& ddd,
                    const std::string& adm, const std::string& add) {
    g1b.idaily = idaily;
    auto name = [&](const std::string& text, const char* fn) {
      return text == "-" ? std::string("absent") : file(fn, text);
    };
    gg2f.ddhfile = name(ddh, "s.ddh");
    gg2h.ddrfile = name(ddr, "s.ddr");
    gg2d.dddfile = name(ddd, "s.ddd");
    gg2d.admfile = name(adm, "s.adm");
    gg2d.addfile = name(add, "s.add");
  }
  void TearDown() override {
    senper_close();
    daily_diversions().release();
    if (chdir(old_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << old_;
  }

  // Writes a file of the working folder and returns its name.
  static std::string file(const std::string& name, const std::string& text) {
    FILE* f = std::fopen(name.c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
    return name;
  }
  static std::string read(const std::string& name) {
    FILE* f = std::fopen(name.c_str(), "r");
    if (!f) return "(absent)";
    std::string s;
    char b[4096];
    std::size_t n;
    while ((n = std::fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
    std::fclose(f);
    return s;
  }

  std::string old_, dir_;
};

void study(int y1, int y2) {
  g5.nyr1 = y1;
  g5.nyr2 = y2;
  g5.nyrs = y2 - y1 + 1;
}

void structures(std::initializer_list<const char*> ids) {
  int k = 0;
  for (const char* id : ids) {
    fstr<40> b;
    b = std::string(id) + std::string(12 - std::string(id).size(), ' ') + "Ditch";
    tab3a.bas_id(++k) = b;
  }
  tab10.nbasin = k;
}

std::string header(int y1, int y2, const char* type = "CYR") {
  char b[64];
  std::snprintf(b, sizeof b, "    1/%4d  -     12/%4d  ACFT %s\n", y1, y2, type);
  return b;
}

std::string monthly(int year, const char* id, std::vector<float> v) {
  char b[32];
  std::snprintf(b, sizeof b, "%4d %-12s", year, id);
  std::string s = b;
  for (float x : v) {
    std::snprintf(b, sizeof b, "%8.1f", double(x));
    s += b;
  }
  return s + "\n";
}

std::string right(const char* sid, double admin, double decree) {
  char b[128];
  std::snprintf(b, sizeof b, "%-12s%-24s%-12s%16.5f%8.2f\n", "R", "Right", sid, admin, decree);
  return b;
}

std::string daily(int year, int mon, const char* id, std::vector<float> v) {
  char b[32];
  std::snprintf(b, sizeof b, "%4d%4d %-12s", year, mon, id);
  std::string s = b;
  v.resize(31, 0.0f);
  for (float x : v) {
    std::snprintf(b, sizeof b, "%8.2f", double(x));
    s += b;
  }
  return s + "\n";
}

std::vector<float> all(float v, int n = 12) { return std::vector<float>(n, v); }

// ---------------------------------------------------------------- placement

TEST(SupplyWaterYear, LinesAndPositionsOfTheStudy) {
  study(1991, 2000);
  struct Case {
    YearType t;
    int year, p;
    bool in;
    int y, l;
  };
  const Case cases[] = {
      {YearType::calendar, 1991, 1, true, 1, 1},   {YearType::calendar, 2000, 12, true, 10, 12},
      {YearType::calendar, 1990, 5, false, 0, 0},  {YearType::calendar, 2001, 1, false, 0, 0},
      // Water year 1991: October-December 1990 lie before the study,
      // January-September belong to the first study year.
      {YearType::water, 1991, 3, false, 0, 0},     {YearType::water, 1991, 4, true, 1, 1},
      {YearType::water, 1991, 12, true, 1, 9},     {YearType::water, 1992, 1, true, 1, 10},
      // Water year 2001 holds October-December of the last study year.
      {YearType::water, 2001, 3, true, 10, 12},    {YearType::water, 2001, 4, false, 0, 0},
  };
  for (const Case& c : cases) {
    int y = 0, l = 0;
    EXPECT_EQ(place_water_year(c.t, c.year, c.p, y, l), c.in) << c.year << " " << c.p;
    EXPECT_EQ(y, c.y) << c.year << " " << c.p;
    EXPECT_EQ(l, c.l) << c.year << " " << c.p;
  }
  EXPECT_EQ(line_row(YearType::calendar, 2001), 0);
  EXPECT_EQ(line_row(YearType::water, 2001), 11);
  EXPECT_EQ(line_row(YearType::water, 1990), 0);
  int first = 1990, last = 2001;
  header_study_years(YearType::water, first, last);
  EXPECT_EQ(first, 1991);
  EXPECT_EQ(last, 2000);
  fstr<3> t;
  t = "WYR";
  EXPECT_EQ(year_type(t), YearType::water);
  t = "CYR";
  EXPECT_EQ(year_type(t), YearType::calendar);
}

TEST(SupplyCalendar, FebruaryOfTheBudget) {
  gdata_init();
  g1a.flag1 = 1;
  EXPECT_EQ(budget_days(2000, 2), 28);  // monthly method: always 28
  g1a.flag1 = 3;
  EXPECT_EQ(budget_days(2000, 2), 29);  // daily method: the year's own length
  EXPECT_EQ(budget_days(2001, 2), 28);
  EXPECT_EQ(budget_days(2001, 4), 30);
  EXPECT_EQ(gg1a.month(2), 28);  // the table is left alone
}

// ---------------------------------------------------------------- daily records

TEST_F(SupplyTest, RecordArithmeticOfTheDailyFile) {
  // Three structures A, B, C from January 1990: records 1-3 are January
  // 1990, 4-6 February, ...; B in March of the second file year is 44.
  study(1990, 1991);
  gg2a.dbyear = 1990;
  gg2b.ddstrctt = 3;
  EXPECT_EQ(DailyDiversions::record_number(1, 1, 1), 1);
  EXPECT_EQ(DailyDiversions::record_number(3, 1, 2), 6);
  EXPECT_EQ(DailyDiversions::record_number(2, 2, 3), 44);
  // A study starting a year after the file does the same from its own first year.
  study(1991, 1991);
  EXPECT_EQ(DailyDiversions::record_number(2, 1, 3), 44);

  // The store: records as put, replacements, gaps and records beyond the
  // end of the file read as missing.
  DailyDiversions& s = daily_diversions();
  DailyDiversions::Record r{};
  for (long n = 1; n <= 50; ++n) {
    r.fill(float(n));
    s.put(n, r);
  }
  EXPECT_EQ(s.record(44)[0], 44.0f);
  EXPECT_EQ(s.record(44)[30], 44.0f);
  r.fill(-2.5f);
  s.put(44, r);
  EXPECT_EQ(s.record(44)[7], -2.5f);
  EXPECT_EQ(s.record(45)[7], 45.0f);
  EXPECT_EQ(s.record(51)[0], -999.0f);
  EXPECT_EQ(s.record(0)[0], -999.0f);
  r.fill(7.0f);
  s.put(60, r);
  EXPECT_EQ(s.record(55)[3], -999.0f);
  EXPECT_EQ(s.record(60)[3], 7.0f);
  EXPECT_EQ(s.count(), 60);
  s.clear();
  EXPECT_EQ(s.record(1)[0], -999.0f);
}

TEST_F(SupplyTest, DailyFileIsStoredByPosition) {
  study(2000, 2000);
  std::string t = "# daily\n" + header(1999, 2000);
  for (int y : {1999, 2000})
    for (int m = 1; m <= 12; ++m)
      for (const char* id : {"A", "B"}) t += daily(y, m, id, all(float(m) + (id[0] == 'B' ? 0.5f : 0.0f), 31));
  t += "\n   \n";  // trailing blank lines hold nothing
  gg2d.dddfile = file("d.ddd", t);
  read_daily_diversions();
  EXPECT_EQ(gg2b.ddstrctt, 2);
  EXPECT_EQ(gg2c.ddstruct(1), "A");
  EXPECT_EQ(gg2c.ddstruct(2), "B");
  EXPECT_EQ(gg2a.dbyear, 1999);
  EXPECT_EQ(daily_diversions().count(), 48);
  EXPECT_EQ(daily_diversions().record(2, 1, 3)[0], 3.5f);  // B, March 2000
  EXPECT_EQ(daily_diversions().record(1, 1, 12)[30], 12.0f);
}

struct DailyStop {
  const char* name;
  std::string text;
  int status;
  const char* message;
};

class SupplyDailyStop : public SupplyTest, public testing::WithParamInterface<DailyStop> {};

TEST_P(SupplyDailyStop, RefusesTheFile) {
  study(2000, 2000);
  if (std::string(GetParam().name) != "missing") gg2d.dddfile = file("d.ddd", GetParam().text);
  else gg2d.dddfile = "absent.ddd";
  INPUT_EXPECT_STOP(read_daily_diversions(), GetParam().status, GetParam().message);
}

std::string two_months(const char* second_id, int second_mon) {
  return header(2000, 2000) + daily(2000, 1, "A", all(1, 31)) + daily(2000, 1, "B", all(1, 31)) +
         daily(2000, second_mon, "A", all(1, 31)) + daily(2000, 2, second_id, all(1, 31));
}

std::string many_structures(int n) {
  std::string t = header(2000, 2000);
  for (int i = 1; i <= n; ++i) t += daily(2000, 1, ("S" + std::to_string(i)).c_str(), {});
  return t;
}

INSTANTIATE_TEST_SUITE_P(
    Files, SupplyDailyStop,
    testing::Values(
        DailyStop{"missing", "", 1,
                  "Daily diversion file does not exist\\. Please include   a daily diversion file or revise "
                  "your water rights processing     option \\(idaily\\) in the \\*\\.ccu file"},
        DailyStop{"water_year", header(2000, 2000, "WYR"), 1,
                  "Stopping\\.\\.daily diversion need to be in calendar year format WYR"},
        DailyStop{"period", header(2001, 2002), 1, "STOP-Daily diversions not available for all years"},
        DailyStop{"cut", "# only a comment\n", 2, "End of file in file d\\.ddd after line 1\\."},
        DailyStop{"malformed", header(2000, 2000) + "2000   1 A              1.0     x.5", 2,
                  "Input error in file d\\.ddd, line 2, item 5: "},
        DailyStop{"order", two_months("C", 2), 1,
                  "Daily diversion file d\\.ddd, line 5: structure C, year 2000, month 2 stands where the "
                  "file's order puts structure B, year 2000, month 2"},
        DailyStop{"month", two_months("B", 3), 1,
                  "Daily diversion file d\\.ddd, line 4: structure A, year 2000, month 3 stands where the "
                  "file's order puts structure A, year 2000, month 2"},
        DailyStop{"first_month", header(2000, 2000) + daily(2000, 2, "A", {}), 1,
                  "line 2: structure A, year 2000, month 2 stands where the file's order puts structure A, "
                  "year 2000, month 1"},
        DailyStop{"negative", header(2000, 2000) + daily(2000, 1, "A", {1, -999, -0.25f}), 2,
                  "Input error in file d\\.ddd, line 2, item 6: negative value \\(-999 marks a missing value\\)"},
        DailyStop{"capacity", many_structures(1201), 1,
                  "Daily diversion file d\\.ddd, line 1202: more than 1200 structures in the first month"}),
    [](const testing::TestParamInfo<DailyStop>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- rights and decree totals

TEST_F(SupplyTest, DecreeTotalsAroundTheCutoff) {
  study(2000, 2000);
  structures({"S1", "S2"});
  gg2f.ddhfile = file("a.ddh", header(2000, 2000) + monthly(2000, "S1", all(0)) + monthly(2000, "S2", all(0)));
  gg2h.ddrfile = file("a.ddr", "# rights\n" + right("S1", 10000, 2) + right("S1", 30000, 3) +
                                   right("S2", 99999.0, 1) + right("S2", 99999.5, 4) + right("S9", 1, 50));
  g14.adminent = 20000.5;
  struct Case {
    int idaily;
    float sen1, jun1, tr1, sen2, jun2, tr2;
  };
  for (const Case& c : {Case{5, 2, 3, 5, 0, 1, 1}, Case{3, 2, 3, 5, 0, 1, 1}, Case{4, 0, 0, 5, 0, 0, 1},
                        Case{2, 0, 0, 5, 0, 0, 1}}) {
    g1b.idaily = c.idaily;
    if (c.idaily <= 3) {
      std::string t = header(2000, 2000);
      for (int m = 1; m <= 12; ++m) t += daily(2000, m, "S1", {}) + daily(2000, m, "S2", {});
      gg2d.dddfile = file("a.ddd", t);
    }
    gg2d.admfile = file("a.adm", "# adm\nskipped\n2000    " + std::string(12 * 14, ' ') + "\n");
    slimit();
    EXPECT_EQ(g14.senasp(1), c.sen1) << c.idaily;
    EXPECT_EQ(g14.junasp(1), c.jun1) << c.idaily;
    EXPECT_EQ(gg2c.trights(1), c.tr1) << c.idaily;
    // 99999 counts, 99999.5 counts nowhere.
    EXPECT_EQ(g14.senasp(2), c.sen2) << c.idaily;
    EXPECT_EQ(g14.junasp(2), c.jun2) << c.idaily;
    EXPECT_EQ(gg2c.trights(2), c.tr2) << c.idaily;
    senper_close();
  }
}

TEST_F(SupplyTest, NoRightsMakeEveryDiversionSenior) {
  study(2000, 2001);
  structures({"S1"});
  g1a.isuply = 1;
  g7.ism = 0;
  g14.awcr(1) = 0.15f;
  gg2f.ddhfile = file("a.ddh", header(2000, 2001) + monthly(2000, "S1", all(5)) + monthly(2001, "S1", all(6)));
  slimit();
  EXPECT_EQ(g14.senasp(1), 1000000.0f);
  EXPECT_EQ(g14.junasp(1), 0.0f);
  EXPECT_EQ(g1.persen(1, 2, 7), 1.0f);
  EXPECT_EQ(g1.peroth(1, 2, 7), 0.0f);
  EXPECT_EQ(gg2h.divsup(1, 2, 7), 6.0f);
  EXPECT_EQ(g14.awcr(1), 0.0f);  // no soil moisture accounted
  EXPECT_EQ(read("senper"), "(absent)");
}

// ---------------------------------------------------------------- shares

// One structure S1 with one 2 cfs right (10000) and 3 cfs on every day of
// January: D 184.4655, R 122.977, S 61.4885 under option 3.
TEST_F(SupplyTest, DailySharesBeyondTheDecree) {
  study(2000, 2000);
  structures({"S1"});
  g1b.idaily = 3;
  gg2f.ddhfile = file("a.ddh", header(2000, 2000) + monthly(2000, "S1", all(0)));
  gg2h.ddrfile = file("a.ddr", right("S1", 10000, 2));
  std::string t = header(2000, 2000);
  for (int m = 1; m <= 12; ++m) t += daily(2000, m, "  S1", m == 1 ? all(3, 31) : std::vector<float>{});
  gg2d.dddfile = file("a.ddd", t);
  slimit();
  EXPECT_FLOAT_EQ(g1.persen(1, 1, 1), 122.977f / 184.4655f);
  EXPECT_FLOAT_EQ(g1.peroth(1, 1, 1), 61.4885f / 184.4655f);
  EXPECT_NEAR(g1.persen(1, 1, 1), 0.6667f, 1e-4f);
  EXPECT_NEAR(g1.peroth(1, 1, 1), 0.3333f, 1e-4f);
  // The daily file's " S1" (blanks first) is the structure "S1" right-adjusted.
  EXPECT_EQ(g1.persen(1, 1, 2), 1.0f);
  EXPECT_EQ(g1.peroth(1, 1, 2), 0.0f);
}

TEST_F(SupplyTest, MonthlySharesOfOptionsFourAndFive) {
  // Rights 1 cfs senior (10000) and 1 cfs junior (30000), trights 2; June
  // 100 acre-feet: V 59.505, W 119.01; July 200: S = 200 - 122.977.
  study(2000, 2000);
  structures({"S1"});
  std::vector<float> d = all(0);
  d[5] = 100;
  d[6] = 200;
  d[1] = 100;
  gg2f.ddhfile = file("a.ddh", header(2000, 2000) + monthly(2000, "S1", d));
  gg2h.ddrfile = file("a.ddr", right("S1", 10000, 1) + right("S1", 30000, 1));
  std::string adm(12 * 14, ' ');
  auto put = [&](int m, const char* v) { adm.replace((m - 1) * 14, 14, std::string(14 - strlen(v), ' ') + v); };
  for (int m = 1; m <= 12; ++m) put(m, "20000.0");
  put(7, "40000.0");   // both rights in priority in July
  put(8, "-999.0");    // no administration in August
  gg2d.admfile = file("a.adm", "# adm\nYear Jan ...\n1999    " + std::string(12 * 14, '1') + "\n2000    " + adm + "\n");
  g1a.flag1 = 1;
  for (int opt : {5, 4}) {
    g1b.idaily = opt;
    slimit();
    EXPECT_FLOAT_EQ(g1.persen(1, 1, 6), 1.9835f * 1.0f * 30.0f / 100.0f) << opt;
    EXPECT_EQ(g1.peroth(1, 1, 6), 0.0f) << opt;
    EXPECT_FLOAT_EQ(g1.persen(1, 1, 2), 1.9835f * 1.0f * 28.0f / 100.0f) << opt;  // February 28 days
    const float t = opt == 4 ? 2.0f : 1.0f;
    EXPECT_FLOAT_EQ(g1.persen(1, 1, 7), 1.9835f * t * 31.0f / 200.0f) << opt;
    EXPECT_FLOAT_EQ(g1.peroth(1, 1, 7), (200.0f - 1.9835f * 2.0f * 31.0f) / 200.0f) << opt;
    // August: under option 4 the month has no administration number.
    EXPECT_EQ(g1.persen(1, 1, 8), opt == 4 ? -999.0f : 1.0f) << opt;
    EXPECT_EQ(g1.persen(1, 1, 1), 1.0f) << opt;
    senper_close();
  }
  // A daily-method run counts February 2000 with 29 days.
  g1a.flag1 = 3;
  g1b.idaily = 5;
  slimit();
  EXPECT_FLOAT_EQ(g1.persen(1, 1, 2), 1.9835f * 1.0f * 29.0f / 100.0f);
}

// Option 1: daily administration numbers; a month missing from ".add"
// takes the next line, which still serves its own month.
TEST_F(SupplyTest, DailyAdministrationWithAMissingMonth) {
  study(2000, 2000);
  structures({"S1", "01AD0002"});
  g1b.idaily = 1;
  gg2f.ddhfile = file("a.ddh", header(2000, 2000) + monthly(2000, "S1", all(0)) + monthly(2000, "01AD0002", all(0)));
  gg2h.ddrfile = file("a.ddr", right("S1", 10000, 2) + right("01AD0002", 15000, 1.5) + right("01AD0002", 25000, 2));
  std::string ddd = header(2000, 2000);
  for (int m = 1; m <= 12; ++m) ddd += daily(2000, m, "S1", all(3, 31)) + daily(2000, m, "01AD0002", all(5, 31));
  gg2d.dddfile = file("a.ddd", ddd);
  auto addline = [](int y, int m, double first, double rest) {
    char b[32];
    std::snprintf(b, sizeof b, "%4d%4d", y, m);
    std::string s = b;
    for (int d = 1; d <= 31; ++d) {
      std::snprintf(b, sizeof b, "%14.5f", d <= 10 ? first : rest);
      s += b;
    }
    return s + "\n";
  };
  // January: in priority on days 1-10 only; February absent, so it takes
  // March's numbers (never in priority) and March keeps them too.
  std::string add = "# add\n" + header(2000, 2000) + addline(1999, 12, 0, 0) + addline(2000, 1, 20000, 5000);
  for (int m = 3; m <= 12; ++m) add += addline(2000, m, 5000, 5000);
  gg2d.addfile = file("a.add", add);
  slimit();
  // January: R = 10 x min(3.967, 5.9505), D = 31 x 5.9505.
  float r = 0.0f, dd = 0.0f;
  for (int d = 1; d <= 31; ++d) {
    dd += 1.9835f * 3.0f;
    r += d <= 10 ? 1.9835f * 2.0f : 0.0f;
  }
  EXPECT_FLOAT_EQ(g1.persen(1, 1, 1), r / dd);
  EXPECT_EQ(g1.persen(1, 1, 2), 0.0f);
  EXPECT_EQ(g1.persen(1, 1, 3), 0.0f);
  // The "AD" structure is never judged: its records hold minus the decree
  // in priority of each day, its shares stay undetermined.
  EXPECT_EQ(g1.persen(2, 1, 1), -999.0f);
  EXPECT_EQ(g1.peroth(2, 1, 1), -999.0f);
  const auto jan = daily_diversions().record(2, 1, 1);
  EXPECT_EQ(jan[0], -1.5f);  // days 1-10: only the 15000 right is at most 20000
  EXPECT_EQ(jan[20], 0.0f);  // days 11-31: none in priority
  EXPECT_TRUE(std::signbit(jan[20]));
}

// The re-run from the budget keeps the monthly diversions as the first
// pass left them (its -999 marks included) and derives the shares again:
// a marked year has no usable diversions.
TEST_F(SupplyTest, RerunKeepsTheFirstPassDiversions) {
  study(2000, 2001);
  structures({"S1", "S2"});
  g1b.idaily = 3;
  g7.ism = 1;
  g14.awcr(1) = 0.15f;
  gg2f.ddhfile = file("a.ddh", header(2000, 2001) + monthly(2000, "S1", all(10)) + monthly(2001, "S1", all(20)) +
                                   monthly(2000, "S2", all(30)) + monthly(2001, "S2", all(40)));
  gg2h.ddrfile = file("a.ddr", right("S1", 10000, 2) + right("S2", 30000, 1));
  std::string ddd = header(2000, 2001);
  for (int y : {2000, 2001})
    for (int m = 1; m <= 12; ++m) ddd += daily(y, m, "S1", all(3, 31)) + daily(y, m, "S2", all(1, 31));
  gg2d.dddfile = file("a.ddd", ddd);
  slimit();
  const float first = g1.persen(1, 2, 5);
  EXPECT_NEAR(first, 0.6667f, 1e-4f);
  EXPECT_EQ(g1.persen(2, 2, 5), 0.0f);  // S2's right is junior to the cutoff

  // What the budget's first pass leaves: S1's 2001 incomplete, marked -999.
  for (int m = 1; m <= 12; ++m) gg2h.divsup(1, 2, m) = -999.0f;
  gg2h.divsup(2, 1, 13) = 360.0f;
  float before[2][2][14];
  for (int k = 1; k <= 2; ++k)
    for (int y = 1; y <= 2; ++y)
      for (int l = 1; l <= 14; ++l) before[k - 1][y - 1][l - 1] = gg2h.divsup(k, y, l);
  gg2f.ddhfile = "gone.ddh";  // not read again
  g1b.eyetime = 2;
  slimit();
  for (int k = 1; k <= 2; ++k)
    for (int y = 1; y <= 2; ++y)
      for (int l = 1; l <= 14; ++l) EXPECT_EQ(gg2h.divsup(k, y, l), before[k - 1][y - 1][l - 1]) << k << y << l;
  EXPECT_EQ(g1.persen(1, 2, 5), -2.0f);  // minus the decree in priority
  EXPECT_EQ(g1.persen(1, 1, 5), first);
  EXPECT_EQ(g14.awcr(1), 0.15f);
  // "senper" holds the first run's four lines, then the re-run's four.
  senper_close();
  const std::string s = read("senper");
  EXPECT_EQ(std::count(s.begin(), s.end(), '\n'), 8);
  EXPECT_EQ(s.substr(4 * 115, 18), "2000  S1          ");
  EXPECT_NE(s.find("2001  S1" + std::string(10, ' ') + "  -2.000  -2.000"), std::string::npos);
}

// ---------------------------------------------------------------- stops of the reader

struct ReaderStop {
  const char* name;
  int idaily;
  std::string ddh, ddr, ddd, adm, add;
  int status;
  const char* message;
};

class SupplyReaderStop : public SupplyTest, public testing::WithParamInterface<ReaderStop> {};

TEST_P(SupplyReaderStop, EndsTheRun) {
  const ReaderStop& c = GetParam();
  study(2000, 2000);
  structures({"S1"});
  supply_files(c.idaily, c.ddh, c.ddr, c.ddd, c.adm, c.add);
  INPUT_EXPECT_STOP(slimit(), c.status, c.message);
}

const std::string kDdh = header(2000, 2000) + monthly(2000, "S1", all(1));
const std::string kDdr = right("S1", 10000, 2);
std::string ddd_of(const char* id) {
  std::string t = header(2000, 2000);
  for (int m = 1; m <= 12; ++m) t += daily(2000, m, id, {});
  return t;
}
std::string adm_years(std::initializer_list<int> years) {
  std::string t = "# adm\nheading\n";
  for (int y : years) t += std::to_string(y) + "    " + std::string(12 * 14, ' ') + "\n";
  return t;
}

INSTANTIATE_TEST_SUITE_P(
    Files, SupplyReaderStop,
    testing::Values(
        ReaderStop{"ddh_missing", 0, "-", kDdr, "", "", "", 1, "Error +6  ->  Water Supply File is not found\\."},
        ReaderStop{"ddr_missing", 0, kDdh, "-", "", "", "", 1, "Error +13  ->  Water Rights File is not found\\."},
        ReaderStop{"ddh_period", 0, header(2001, 2001) + monthly(2001, "S1", all(1)), kDdr, "", "", "", 1,
                   "Stop-diversion data not available for all years"},
        // Water years 2000..2001 cover calendar 2001 only.
        ReaderStop{"ddh_water_period", 0, header(2000, 2001, "WYR"), kDdr, "", "", "", 1,
                   "Stop-diversion data not available for all years"},
        ReaderStop{"ddh_cut", 0, "# nothing but a comment\n", kDdr, "", "", "", 2,
                   "End of file in file s\\.ddh after line 1\\."},
        ReaderStop{"ddh_malformed", 0, header(2000, 2000) + "2000 S1               1.0     2.0    3x.0\n", kDdr, "", "",
                   "", 2, "Input error in file s\\.ddh, line 2, item 5: "},
        ReaderStop{"ddh_absurd", 0, header(2000, 2000) + "2000 S1               1.0   9e+30\n", kDdr, "", "", "", 2,
                   "Input error in file s\\.ddh, line 2, item 4: value out of range"},
        // Neither a diversion nor a decree is negative; -999 is missing.
        ReaderStop{"ddh_negative", 0, header(2000, 2000) + "2000 S1               1.0  -999.0    -0.1\n", kDdr, "", "",
                   "", 2, "Input error in file s\\.ddh, line 2, item 5: negative value \\(-999 marks a missing value\\)"},
        ReaderStop{"ddr_negative", 5, kDdh, right("S1", 10000, 1) + right("S1", 20000, -0.5), "", "", "", 2,
                   "Input error in file s\\.ddr, line 2, item 5: value out of range"},
        ReaderStop{"ddr_decree_999", 5, kDdh, right("S1", 10000, -999), "", "", "", 2,
                   "Input error in file s\\.ddr, line 1, item 5: value out of range"},
        ReaderStop{"ddr_malformed", 5, kDdh, "S1R         Right                   S1          1000x.00000    2.00\n", "",
                   "", "", 2, "Input error in file s\\.ddr, line 1, item 4: "},
        ReaderStop{"bad_option", 6, kDdh, kDdr, "", "", "", 1,
                   "Water rights option \\(idaily\\) of the control file must be 0 to 5; it is 6\\."},
        ReaderStop{"ddd_lacks_structure", 3, kDdh, kDdr, ddd_of("S2"), "", "", 1,
                   "stopping\\.\\.\\.structure not found in ddd file S1 {22}\n"},
        ReaderStop{"adm_missing", 2, kDdh, kDdr, ddd_of("S1"), "-", "", 1,
                   "Monthly administration file does not exist\\. Please     include a monthly diversion file"},
        ReaderStop{"adm_year_missing", 2, kDdh, kDdr, ddd_of("S1"), adm_years({1999, 2001}), "", 1,
                   "missing data, year +2000 +in monthly  adminfile"},
        ReaderStop{"adm_ends_early", 4, kDdh, kDdr, "", adm_years({1998, 1999}), "", 1,
                   "missing data, year +2000 +in monthly  adminfile"},
        ReaderStop{"adm_malformed", 4, kDdh, kDdr, "", "# adm\nheading\n2000        x\n", "", 2,
                   "Input error in file s\\.adm, line 3, item 2: "},
        ReaderStop{"add_missing", 1, kDdh, kDdr, ddd_of("S1"), "", "-", 1,
                   "Daily administration file does not exist\\. Please       include a daily diversion file"},
        ReaderStop{"add_water_year", 1, kDdh, kDdr, ddd_of("S1"), "", header(2000, 2000, "WYR"), 1,
                   "Stopping\\.\\.daily administration numbers need to be in calendar year format  \n"},
        ReaderStop{"add_ends_early", 1, kDdh, kDdr, ddd_of("S1"), "", header(2000, 2000) + "2000   1\n", 1,
                   "Missing data, year +2000 +in daily {16}adminfile\\."},
        ReaderStop{"add_cut", 1, kDdh, kDdr, ddd_of("S1"), "", "# comments only\n", 2,
                   "End of file in file s\\.add after line 1\\."}),
    [](const testing::TestParamInfo<ReaderStop>& i) { return std::string(i.param.name); });

// Where a stop's message goes: some go to the screen and the log, others
// to the screen only, others again with another spacing in the log.  The
// child writes the screen into one file and the log into another.
struct StopSink {
  const char* name;
  int idaily;
  std::string ddh, ddr, ddd, adm, add;
  const char* screen;  // the message as the screen shows it
  const char* log;     // the message as the log shows it, or nullptr when it is not there
};
void PrintTo(const StopSink& c, std::ostream* os) { *os << c.name; }

class SupplyStopSink : public SupplyTest, public testing::WithParamInterface<StopSink> {};

TEST_P(SupplyStopSink, WritesWhereTheStopBelongs) {
  const StopSink& c = GetParam();
  study(2000, 2000);
  structures({"S1"});
  supply_files(c.idaily, c.ddh, c.ddr, c.ddd, c.adm, c.add);
  const std::string out = dir_ + "/screen.txt", log = dir_ + "/run.log";
  EXPECT_EXIT(
      {
        std::fflush(stdout);
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        inputtest::LogCapture lg(log);
        slimit();
      },
      testing::ExitedWithCode(1), "");
  const std::string screen = read(out), logged = read(log);
  EXPECT_NE(screen.find(std::string(" ") + c.screen), std::string::npos) << screen;
  if (c.log)
    EXPECT_NE(logged.find(std::string(" ") + c.log), std::string::npos) << logged;
  else
    EXPECT_EQ(logged, "") << "the log holds: " << logged;
}

std::string rights(int n) {
  std::string t;
  for (int i = 1; i <= n; ++i) t += right("S1", 10000 + i, 0.1);
  return t;
}

INSTANTIATE_TEST_SUITE_P(
    Stops, SupplyStopSink,
    testing::Values(
        StopSink{"ddh_period", 0, header(2001, 2001), kDdr, "", "", "",
                 "Stop-diversion data not available for all years",
                 "Stop-diversion data not available for all years"},
        StopSink{"ddd_period", 3, kDdh, kDdr, header(2001, 2001), "", "",
                 "STOP-Daily diversions not available for all years",
                 "STOP-Daily diversions not available for all years"},
        StopSink{"ddd_water_year", 3, kDdh, kDdr, header(2000, 2000, "WYR"), "", "",
                 "Stopping..daily diversion need to be in calendar year format WYR", nullptr},
        StopSink{"rights_31", 5, kDdh, rights(31), "", "", "",
                 "No more than 30 rights allowed for each        structure...stopping", nullptr},
        StopSink{"ddd_lacks_structure", 3, kDdh, kDdr, ddd_of("S2"), "", "",
                 "stopping...structure not found in ddd file S1                      ", nullptr},
        StopSink{"adm_year_missing", 4, kDdh, kDdr, "", adm_years({1999, 2001}), "",
                 "missing data, year         2000  in monthly  adminfile", nullptr},
        StopSink{"add_water_year", 1, kDdh, kDdr, ddd_of("S1"), "", header(2000, 2000, "WYR"),
                 "Stopping..daily administration numbers need to be in calendar year format  ", nullptr},
        StopSink{"add_ends_early", 1, kDdh, kDdr, ddd_of("S1"), "", header(2000, 2000) + "2000   1\n",
                 "Missing data, year         2000  in daily                adminfile. Data must be included",
                 "Missing data, year         2000  in daily              adminfile. Data must be included"}),
    [](const testing::TestParamInfo<StopSink>& i) { return std::string(i.param.name); });

}  // namespace
