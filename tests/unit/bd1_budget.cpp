// The water budget's ".BD1": field sets, structure records, district and
// scenario records, on Work tables filled directly (or by the month
// computation), written to a temporary folder and read back byte by byte.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "bd1/bd1budget.h"
#include "budget/month.h"
#include "budget/structure.h"
#include "budget/work.h"
#include "shared/bindat.h"
#include "shared/gcommon.h"
#include "budget_support.h"

using namespace brenloc;
using brenloc::budget::Work;

namespace {

std::string slurp(const std::string& f) {
  std::ifstream in(f, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
int i4_at(const std::string& b, std::size_t off) {
  unsigned u = 0;
  for (int k = 3; k >= 0; --k) u = (u << 8) | static_cast<unsigned char>(b[off + std::size_t(k)]);
  return int(u);
}
float r4_at(const std::string& b, std::size_t off) {
  unsigned u = unsigned(i4_at(b, off));
  float v;
  std::memcpy(&v, &u, 4);
  return v;
}
std::string padded(std::string s, std::size_t w) {
  s.resize(w, ' ');
  return s;
}

constexpr std::size_t kHeader = 20, kStationField = 93, kDataField = 43, kStation = 28;

// A scenario of nbasin structures (ids S1, S2, ...) and nyrs years from 2000.
struct BudgetBd1 : ::testing::Test {
  std::filesystem::path dir;
  std::string base;
  void SetUp() override {
    gdata_init();
    dir = std::filesystem::temp_directory_path() / ("bd1budget_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    base = (dir / "case").string();
    tab4a.dfile = base;
    g0.fn_len = int(base.size()) + 1;
    g5.nyr1 = 2000;
    subbasin1.sbid(0) = "DIST00";
    subbasin1.sbname(0) = "Other Structures";
    subbasin1.sbid(1) = "DIST01";
    subbasin1.sbname(1) = "District 01";
    basin1.bid = "TOTAL";
    basin1.bname = "Scenario total";
  }
  void TearDown() override {
    tab10.nbasin = 0;
    subbasin2.sboutput = false;
    subbasin.sbcount = 0;
    g5.nyrs = 0;
    g1a.isuply = g1a.iflood = 0;
    for (int i = 1; i <= 4; ++i) subbasin.sbsb(i) = 0;
    std::filesystem::remove_all(dir);
  }
  void scenario(int isuply, int iflood, int nbasin, int nyrs) {
    g1a.isuply = isuply;
    g1a.iflood = iflood;
    tab10.nbasin = nbasin;
    g5.nyrs = nyrs;
    for (int i = 1; i <= nbasin; ++i)
      tab3a.bas_id(i) = padded("S" + std::to_string(i), 12) + "Structure " + std::to_string(i);
  }
  // A Work table of nyrs years with recognisable values: acreage 100,
  // conveyance 0.8, maximum application 0.6, every month ET 10 x month,
  // requirement after the carry-over 50, total crop use 30.
  static std::unique_ptr<Work> plain_work(int nyrs) {
    auto w = std::make_unique<Work>();
    w->reset_call(nyrs);
    for (int m = 1; m <= nyrs; ++m) {
      w->t_area(m) = 100.0f;
      w->ceff(m) = 0.8f;
      w->sfeff(m) = 0.6f;
      for (int l = 1; l <= 12; ++l) {
        w->ettot(m, l) = 10.0f * float(l);
        w->reqreqts(m, l) = 50.0f;
        w->estcrpt(m, l) = 30.0f;
        w->crop_cut(m, l) = 25.0f;
      }
    }
    return w;
  }
  std::string bd1() const { return slurp(base + ".BD1"); }
};

// The shared acreage of structure i as its Work table holds it, every year
// modeled.
void acreage(int i, const Work& w, bool modeled = true) {
  for (int m = 1; m <= w.nyrs; ++m) {
    g6.t_area(i, m) = w.t_area(m);
    bd1_budget_acreage(i, m, modeled);
  }
}

// The record of a structure-month with what the structure report hands on:
// the shortage of options 1 and 2, no consumptive use from ground water.
void record(const Work& w, int i, int m, int l) {
  const float r = w.reqreqts(m, l), e = w.estcrpt(m, l);
  const float shortage = r < -998.0f || e < -998.0f ? -999.0f : r - e;
  bd1_budget_record(w, i, m, l, "Calculated", w.crop_cut(m, l), shortage);
}

// Writes every structure's records (pass order as given) and closes.
void write_all(std::initializer_list<std::pair<int, const Work*>> structures, int nyrs) {
  bd1_budget_open();
  for (auto [i, w] : structures) acreage(i, *w);
  for (auto [i, w] : structures)
    for (int m = 1; m <= nyrs; ++m)
      for (int l = 1; l <= 12; ++l) record(*w, i, m, l);
  bd1_budget_close();
}

}  // namespace

TEST(Bd1BudgetFieldSets, CountsAndRecordLengthsOfEveryOption) {
  const fstr<5> names[5] = {};
  struct Case {
    int isuply, iflood;
    std::size_t count;
    int bytes;
  };
  for (Case c : {Case{1, 0, 29, 121}, Case{2, 0, 48, 197}, Case{4, 0, 36, 149}, Case{4, 1, 40, 165},
                 Case{4, 2, 42, 173}, Case{4, 5, 48, 197}}) {
    Bd1BudgetFields set(c.isuply, c.iflood, names);
    EXPECT_EQ(set.fields().size(), c.count) << c.isuply << " " << c.iflood;
    EXPECT_EQ(set.record_bytes(), c.bytes) << c.isuply << " " << c.iflood;
  }
}

TEST_F(BudgetBd1, OptionOneTwoStructuresOneYear) {
  scenario(1, 0, 2, 1);
  auto w1 = plain_work(1), w2 = plain_work(1);
  w2->t_area(1) = 40.0f;
  w1->effcu(1, 3) = 75.0f;  // a structure's efficiencies are percentages
  write_all({{1, w1.get()}, {2, w2.get()}}, 1);

  const std::string b = bd1();
  ASSERT_EQ(b.size(), 4506u);
  EXPECT_EQ(i4_at(b, 0), 2);
  EXPECT_EQ(i4_at(b, 4), 12);
  EXPECT_EQ(i4_at(b, 8), 3);
  EXPECT_EQ(i4_at(b, 12), 29);
  EXPECT_EQ(i4_at(b, 16), 12);
  const std::size_t desc = kHeader + 3 * kStationField;
  // Descriptor 4: "C", width 3, "Month Name", flag 1, blank units.
  EXPECT_EQ(b.substr(desc + 3 * kDataField, kDataField),
            std::string("C\3\0\0\0", 5) + padded("Month Name", 24) + std::string("\1\0\0\0", 4) +
                std::string(10, ' '));
  // Descriptor 14: a fraction labelled "PERCENT".
  EXPECT_EQ(b.substr(desc + 13 * kDataField + 1 + 4, 24), padded("Conveyance Efficiency", 24));
  EXPECT_EQ(b.substr(desc + 13 * kDataField + 33, 10), padded("PERCENT", 10));
  const std::size_t sta = desc + 29 * kDataField;
  EXPECT_EQ(b.substr(sta + kStation + 4, 24), padded("S2", 12) + "Structure 2 ");

  // Record of structure 1, March 2000.
  const std::size_t r = sta + 2 * kStation + 2 * 121;
  EXPECT_EQ(i4_at(b, r), 1);
  EXPECT_EQ(i4_at(b, r + 4), 2000);
  EXPECT_EQ(i4_at(b, r + 8), 3);
  EXPECT_EQ(b.substr(r + 12, 3), "Mar");
  EXPECT_EQ(r4_at(b, r + 15), 100.0f);  // total acreage
  EXPECT_EQ(r4_at(b, r + 19), 100.0f);  // modeled acreage
  EXPECT_EQ(b.substr(r + 23, 10), "Calculated");
  EXPECT_EQ(r4_at(b, r + 33), 30.0f);   // crop ET
  EXPECT_EQ(r4_at(b, r + 49), 50.0f);   // requirement after the carry-over
  EXPECT_EQ(r4_at(b, r + 57), 0.8f);    // conveyance efficiency (field 14)
  EXPECT_EQ(r4_at(b, r + 53 + 4 * 5), 25.0f);   // SW to CU (field 18)
  EXPECT_EQ(r4_at(b, r + 53 + 4 * 10), 75.0f);  // Calc SW Applic Effic (field 23), percent
  EXPECT_EQ(r4_at(b, r + 53 + 4 * 13), 25.0f);  // Crop CU from SW (field 26) repeats field 18
  EXPECT_EQ(r4_at(b, r + 117), 20.0f);          // CU shortage 50 - 30
  // Structure 2's acreage in its records.
  EXPECT_EQ(r4_at(b, sta + 2 * kStation + 12 * 121 + 15), 40.0f);
}

TEST_F(BudgetBd1, MissingMonthsWriteMissingValuesAndZeroModeledAcreage) {
  scenario(1, 0, 1, 1);
  auto w = plain_work(1);
  w->reqreqts(1, 5) = w->estcrpt(1, 5) = w->wbu(1, 5) = -999.0f;
  bd1_budget_open();
  acreage(1, *w, false);
  for (int l = 1; l <= 12; ++l) record(*w, 1, 1, l);
  bd1_budget_close();
  const std::string b = bd1();
  const std::size_t r = kHeader + 3 * kStationField + 29 * kDataField + kStation + 4 * 121;
  EXPECT_EQ(r4_at(b, r + 15), 100.0f);
  EXPECT_EQ(r4_at(b, r + 19), 0.0f);
  EXPECT_EQ(r4_at(b, r + 45), -999.0f);   // carry-over as it stands
  EXPECT_EQ(r4_at(b, r + 117), -999.0f);  // shortage of a missing month
}

TEST_F(BudgetBd1, OptionFourTwoCropsThreeStructuresTwoYearsWithDistricts) {
  scenario(4, 2, 3, 2);
  subirr.subname(1) = "GRASS";
  subirr.subname(2) = "PAST";
  subbasin2.sboutput = true;
  subbasin.sbcount = 1;
  subbasin.sbsb(1) = subbasin.sbsb(2) = subbasin.sbsb(3) = 1;
  auto w = plain_work(2);
  for (int m = 1; m <= 2; ++m)
    for (int l = 1; l <= 12; ++l) {
      for (int k = 1; k <= 4; ++k) w->grass(k, m, l) = float(k);
      w->seniorf(m, l) = 40.0f;
      w->divcu(m, l) = 30.0f;
    }
  write_all({{1, w.get()}, {3, w.get()}, {2, w.get()}}, 2);

  const std::string b = bd1();
  ASSERT_EQ(b.size(), 27185u);
  EXPECT_EQ(i4_at(b, 0), 6);
  EXPECT_EQ(i4_at(b, 4), 24);
  EXPECT_EQ(i4_at(b, 12), 42);
  const std::size_t desc = kHeader + 3 * kStationField;
  EXPECT_EQ(b.substr(desc + 38 * kDataField + 5, 24), padded("GRASS IWR", 24));
  const std::string last = b.substr(desc + 41 * kDataField, kDataField);
  EXPECT_EQ(last, std::string("R\4\0\0\0", 5) + padded("PAST  Acreage", 24) + std::string(4, '\0') +
                      padded("ACFT", 10));
  const std::size_t sta = desc + 42 * kDataField;
  EXPECT_EQ(b.substr(sta + 3 * kStation, 28), std::string("\4\0\0\0", 4) + "DIST00      " + "Other Struct");
  EXPECT_EQ(b.substr(sta + 4 * kStation, 28), std::string("\5\0\0\0", 4) + "DIST01      " + "District 01 ");
  EXPECT_EQ(b.substr(sta + 5 * kStation + 4, 24), "TOTAL       Scenario tot");
  const std::size_t rec0 = sta + 6 * kStation;
  ASSERT_EQ(rec0, 2273u);
  // Records in pass order: S1, S3, S2.
  EXPECT_EQ(i4_at(b, rec0 + 24 * 173), 3);
  EXPECT_EQ(i4_at(b, rec0 + 48 * 173), 2);
  // The structure record ends with the four crop series.
  EXPECT_EQ(r4_at(b, rec0 + 173 - 4), 4.0f);

  // District 0 holds no structure: zeros.
  const std::size_t d0 = 14729;
  EXPECT_EQ(d0, rec0 + 72 * 173);
  EXPECT_EQ(i4_at(b, d0), 4);
  EXPECT_EQ(i4_at(b, d0 + 4), 2000);
  EXPECT_EQ(b.substr(d0 + 12, 3), "Jan");
  EXPECT_EQ(b.substr(d0 + 23, 10), "N.A.      ");
  for (std::size_t off = 15; off < 173; off += 4) {
    if (off == 23) off = 33;
    EXPECT_EQ(r4_at(b, d0 + off), 0.0f) << off;
  }
  // District 1 sums its three structures.
  const std::size_t d1 = d0 + 24 * 173 + 173 * 13;  // February of the second year
  EXPECT_EQ(i4_at(b, d1), 5);
  EXPECT_EQ(i4_at(b, d1 + 4), 2001);
  EXPECT_EQ(i4_at(b, d1 + 8), 2);
  EXPECT_EQ(r4_at(b, d1 + 15), 300.0f);
  EXPECT_EQ(r4_at(b, d1 + 19), 300.0f);
  EXPECT_EQ(r4_at(b, d1 + 33), 60.0f);           // ET 3 x 20
  EXPECT_FLOAT_EQ(r4_at(b, d1 + 53 + 6 * 4), 0.6f);  // Max Application Effic, weighted
  EXPECT_EQ(r4_at(b, d1 + 173 - 4), 12.0f);      // PAST acreage 3 x 4
  // The farm deliveries by priority and the diversion used are summed under
  // this option too, so the district's application efficiency is 90 / 120.
  EXPECT_FLOAT_EQ(r4_at(b, d1 + 53 + 10 * 4), 0.75f);
  // The scenario record equals the district's.
  const std::size_t t = d0 + 48 * 173 + 173 * 13;
  EXPECT_EQ(i4_at(b, t), 6);
  EXPECT_EQ(b.substr(t + 4, 169), b.substr(d1 + 4, 169));
}

// Two structures of district 1 under option 1: A on 100 acres (maximum
// application 0.6) with a January diversion of 100, farm delivery 80 and 60
// used by crops or stored; B on 50 acres (0.9) whose year is missing.
TEST_F(BudgetBd1, DistrictRatiosOfTheSums) {
  scenario(1, 0, 2, 1);
  subbasin2.sboutput = true;
  subbasin.sbcount = 1;
  subbasin.sbsb(1) = subbasin.sbsb(2) = 1;
  auto a = plain_work(1), bw = plain_work(1);
  a->divsup(1, 1) = a->ddhmonot(1, 1) = 100.0f;
  a->fdiv(1, 1) = 80.0f;
  a->divcu(1, 1) = 60.0f;
  a->seniorf(1, 1) = 50.0f;
  a->juniorf(1, 1) = 20.0f;
  a->otherf(1, 1) = 10.0f;
  a->effcu(1, 1) = 75.0f;
  a->seffcu(1, 1) = 60.0f;
  bw->t_area(1) = 50.0f;
  bw->sfeff(1) = 0.9f;
  bw->tail(1, 2) = 5.0f;  // a drain supply is never missing
  for (budget::Quantity q : {budget::Quantity::divsup, budget::Quantity::ddhmonot, budget::Quantity::fdiv,
                             budget::Quantity::divcu, budget::Quantity::seniorf, budget::Quantity::ettot,
                             budget::Quantity::reqreqts, budget::Quantity::estcrpt,
                             budget::Quantity::crop_cut, budget::Quantity::effcu})
    for (int l = 1; l <= 12; ++l) (*bw->table(q))(1, l) = -999.0f;

  bd1_budget_open();
  acreage(1, *a);
  acreage(2, *bw, false);
  for (int l = 1; l <= 12; ++l) record(*a, 1, 1, l);
  for (int l = 1; l <= 12; ++l) record(*bw, 2, 1, l);
  bd1_budget_close();

  const std::string b = bd1();
  const std::size_t rec0 = kHeader + 3 * kStationField + 29 * kDataField + 5 * kStation;
  EXPECT_EQ(r4_at(b, rec0 + 53 + 10 * 4), 75.0f);  // A's own effcu, a percentage
  const std::size_t d1 = rec0 + 24 * 121 + 12 * 121;  // district 1, January
  ASSERT_EQ(i4_at(b, d1), 4);
  EXPECT_EQ(r4_at(b, d1 + 15), 150.0f);             // total acreage
  EXPECT_EQ(r4_at(b, d1 + 19), 100.0f);             // modeled acreage
  EXPECT_EQ(r4_at(b, d1 + 33), 10.0f);              // ET: B's missing month adds nothing
  EXPECT_EQ(r4_at(b, d1 + 53), 100.0f);             // river diversion: the diversions' sum
  EXPECT_FLOAT_EQ(r4_at(b, d1 + 57), 0.8f);         // conveyance
  EXPECT_FLOAT_EQ(r4_at(b, d1 + 53 + 9 * 4), 0.7f);   // maximum application
  EXPECT_FLOAT_EQ(r4_at(b, d1 + 53 + 10 * 4), 0.75f);  // calculated application
  EXPECT_FLOAT_EQ(r4_at(b, d1 + 53 + 11 * 4), 0.6f);   // calculated system
  EXPECT_EQ(r4_at(b, d1 + 117), 20.0f);             // A's shortage only
  // February: no diversion anywhere, so the computed ratios are 0 while the
  // maximum application efficiency still reflects both structures.
  const std::size_t feb = d1 + 121;
  EXPECT_EQ(r4_at(b, feb + 57), 0.0f);
  EXPECT_EQ(r4_at(b, feb + 53 + 10 * 4), 0.0f);
  EXPECT_EQ(r4_at(b, feb + 53 + 11 * 4), 0.0f);
  EXPECT_FLOAT_EQ(r4_at(b, feb + 53 + 9 * 4), 0.7f);
  EXPECT_EQ(r4_at(b, feb + 53 + 4 * 4), 5.0f);  // B's tail, added in its missing year
}

// Option 2 on months computed by the budget itself: the net non-consumed
// water of the three priorities adds up to the total, and the replacement
// requirement repeats the junior crop use, in structure and district records.
TEST_F(BudgetBd1, OptionTwoNetNonConsumedAndReplacementRequirement) {
  scenario(2, 0, 1, 1);
  subbasin2.sboutput = true;
  subbasin.sbcount = 0;
  subbasin.sbsb(1) = 0;
  auto w = std::make_unique<Work>();
  w->reset_call(1);
  w->t_area(1) = 100.0f;
  w->ceff(1) = 0.8f;
  budget::MonthState st = budget_test::soil(20.0f, 5.0f, 3.0f, 2.0f);
  for (int l = 1; l <= 12; ++l) {
    budget::MonthIn in = budget_test::base_month();
    in.isuply = 2;
    in.idaily = 1;
    in.persen = 0.5f;
    in.peroth = 0.2f;
    in.senasp = 1.0f;
    in.junasp = 1.0f;
    in.reqt = 10.0f * float(l);
    in.divsup = 30.0f + 7.0f * float(l);
    w->reqt(1, l) = in.reqt;
    w->divsup(1, l) = in.divsup;
    budget::store_month(*w, 1, l, budget::month(in, st));
  }
  budget::end_year(*w, 1);
  budget::end_structure(*w, 0, 2);
  bd1_budget_open();
  acreage(1, *w);
  for (int l = 1; l <= 12; ++l) record(*w, 1, 1, l);
  bd1_budget_close();

  const std::string b = bd1();
  const std::size_t rec0 = kHeader + 3 * kStationField + 48 * kDataField + 3 * kStation;
  auto field = [&](std::size_t r, int n) { return r4_at(b, r + 53 + std::size_t(n - 13) * 4); };
  bool junior_seen = false;
  for (std::size_t r = rec0; r < rec0 + 36 * 197; r += 197) {  // structure, district 0, scenario
    EXPECT_NEAR(field(r, 29) + field(r, 30) + field(r, 31), field(r, 32), 1e-3) << (r - rec0) / 197;
    EXPECT_EQ(field(r, 47), field(r, 44));
    junior_seen = junior_seen || field(r, 30) != 0.0f;
  }
  EXPECT_TRUE(junior_seen);
  EXPECT_EQ(b.size(), rec0 + 36 * 197);
}
