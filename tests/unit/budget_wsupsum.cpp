// One budget call over two structures of district 01 in one study year:
// the worked case T1 and its estimate follow-on through the passes, the
// missing path, the hooks of the report writers, the project totals and the
// shared results that the tables and river-model files read afterwards.
//
// 0100501: 100 acres of surface-water flood land, conveyance 0.8, flood
// efficiency 0.6, July requirement 50 and diversion 100: 48 acre-feet
// reach the crops (80 delivered x 0.6), a share 0.96 of the requirement.
// 0100502: the same land, July requirement 30, its July diversion missing:
// estimated (missing-data option 1) at 0.96 x 30 = 28.8 used, 28.8 / 0.6
// = 48 delivered, 48 / 0.8 = 60 diverted; or (option 0) missing.
// April of 0100501 holds an off-season credit of 5 acre-feet in a soil of
// 10: the requirement 12 of that month is met by it first (net 7, which no
// diversion meets).
#include <gtest/gtest.h>

#include "budget/wsupsum.h"
#include "shared/gcommon.h"
#include "shared/totals.h"
#include "supply_support.h"

using namespace brenloc;

namespace {

struct Calls {
  int open = 0, acreage = 0, month = 0, structure = 0, second = 0, close = 0;
  int create = 0, presimulation_end = 0;
  float crop_cut_14 = 0, reqreqts_14 = 0;
};

class BudgetCall : public ::testing::Test {
 protected:
  Calls calls;
  void SetUp() override {
    supplytest::study(2000, 2000, {"0100501", "0100502"});
    g1a.flag1 = 1;
    g1a.isuply = 1;
    g1b.idaily = 0;
    g1a.iflood = 0;
    gg2n.idrain = 0;
    g7.ism = 1;
    g16.def_irr = 1.0f;
    g14.psenmo = g14.pjunmo = g14.pothmo = 0.0f;
    for (int i = 1; i <= 3; ++i)
      for (int l = 1; l <= 14; ++l) {
        g12.reqt(i, 1, l) = g12.ettot(i, 1, l) = g12.effppt(i, 1, l) = g12.estcrpt(i, 1, l) = 0.0f;
        gg2h.divsup(i, 1, l) = 0.0f;
        g7.wintprec(i, 1, l) = 0.0f;
      }
    for (int i = 1; i <= 2; ++i) {
      g6.t_area(i, 1) = 100.0f;
      g14.senasp(i) = 1000000.0f;
      gg2c.trights(i) = 0.0f;
      for (int l = 1; l <= 12; ++l) g1.persen(i, 1, l) = 1.0f, g1.peroth(i, 1, l) = 0.0f;
    }
    g14.scapatot(1, 1) = 10.0f;
    g14.scapatot(2, 1) = 0.0f;
    g12.reqt(1, 1, 7) = 50.0f;
    g12.ettot(1, 1, 7) = 55.0f;
    gg2h.divsup(1, 1, 7) = 100.0f;
    g12.reqt(1, 1, 4) = 12.0f;
    g7.wintprec(1, 1, 4) = 5.0f;
    g12.reqt(2, 1, 7) = 30.0f;
    gg2h.divsup(2, 1, 7) = -999.0f;
    gg2j.ipyfile = supplytest::file(
        "wsupsum.ipy", {supplytest::header(2000, 2000, "CYR"),
                        supplytest::ipyline(2000, "0100501", "0.80", "0.60", "0.80", "100.", "0.", "0.", "0.", "0.", 2),
                        supplytest::ipyline(2000, "0100502", "0.80", "0.60", "0.80", "100.", "0.", "0.", "0.", "0.", 2)});
    gg2j.pvhfile.blank();
    budget::BudgetHooks& h = budget::budget_hooks();
    h.create = [this] { ++calls.create; };
    h.presimulation_end = [this] { ++calls.presimulation_end; };
    h.open = [this] { ++calls.open; };
    h.acreage = [this](int, int, bool) { ++calls.acreage; };
    h.month = [this](const budget::StructureRun&, int, int, const budget::MonthIn&, const budget::MonthOut&) {
      ++calls.month;
    };
    h.structure = [this](const budget::Work&, const budget::StructureRun&) { ++calls.structure; };
    h.second_pass = [this] { ++calls.second; };
    h.close = [this](const budget::Work& w, const budget::ScenarioTotals&) {
      ++calls.close;
      calls.crop_cut_14 = w.crop_cut(1, 14);
      calls.reqreqts_14 = w.reqreqts(1, 14);
    };
  }
  void TearDown() override { budget::budget_hooks() = budget::BudgetHooks{}; }
};

TEST_F(BudgetCall, EstimatedYearFromTheDistrictShare) {
  gg2k.imiss2 = 1;
  budget::wsupsum();
  // First pass: 0100501 alone; T1.
  EXPECT_EQ(gg2m.missflg1(1), 0);
  EXPECT_EQ(gg2m.missflg1(2), 1);
  EXPECT_FLOAT_EQ(g12.estcrpt(1, 1, 7), 48.0f);
  // Second pass: every diversion of the flagged year estimated, written back.
  EXPECT_FLOAT_EQ(gg2h.divsup(2, 1, 7), 60.0f);
  EXPECT_FLOAT_EQ(g12.estcrpt(2, 1, 7), 28.8f);
  EXPECT_EQ(gg2h.divsup(2, 1, 6), 0.0f);
  // The complete year's requirement is the one after the carry-over; the
  // estimated year keeps its own.
  EXPECT_FLOAT_EQ(g12.reqt(1, 1, 4), 7.0f);
  EXPECT_FLOAT_EQ(g12.reqt(2, 1, 7), 30.0f);
  // Project row P = 3: annual values of the two structure-years.
  EXPECT_FLOAT_EQ(g12.reqt(3, 1, 14), 92.0f);     // 62 + 30, before the net replacement
  EXPECT_FLOAT_EQ(gg2h.divsup(3, 1, 14), 160.0f);
  EXPECT_FLOAT_EQ(g12.ettot(3, 1, 14), 55.0f);
  const budget::ScenarioTotals& s = budget::scenario_totals();
  EXPECT_FLOAT_EQ(s.numat(1), 200.0f);
  EXPECT_FLOAT_EQ(s.acret(1), 200.0f);
  EXPECT_FLOAT_EQ(s.t.estcrpt(1, 7), 76.8f);
  EXPECT_FLOAT_EQ(s.t.reqreqts(1, 4), 7.0f);
  // April's net requirement of 7 finds neither diversion nor soil water.
  EXPECT_FLOAT_EQ(calls.crop_cut_14, 48.0f + 28.8f);
  EXPECT_FLOAT_EQ(calls.reqreqts_14, 87.0f);
  // Modeled acreage of both (the diversion is estimated).
  EXPECT_EQ(g6.m_area(2, 1, 7), 100.0f);
  EXPECT_EQ(calls.open, 1);
  EXPECT_EQ(calls.acreage, 2);
  EXPECT_EQ(calls.month, 24);
  EXPECT_EQ(calls.structure, 2);
  EXPECT_EQ(calls.second, 1);
  EXPECT_EQ(calls.close, 1);
}

TEST_F(BudgetCall, MissingYearWithoutEstimation) {
  gg2k.imiss2 = 0;
  budget::wsupsum();
  for (int l = 1; l <= 12; ++l) {
    EXPECT_EQ(gg2h.divsup(2, 1, l), -999.0f) << l;
    EXPECT_EQ(g12.reqt(2, 1, l), -999.0f) << l;
    EXPECT_EQ(g12.estcrpt(2, 1, l), -999.0f) << l;
    EXPECT_EQ(g6.m_area(2, 1, l), 0.0f) << l;
  }
  // Only the complete structure-year enters the totals.
  EXPECT_FLOAT_EQ(budget::scenario_totals().numat(1), 100.0f);
  EXPECT_FLOAT_EQ(g12.reqt(3, 1, 14), 62.0f);
}

TEST_F(BudgetCall, PresimulationCallLeavesTheRecordsAndCallsNoHook) {
  gg2k.imiss2 = 1;
  gg2k.ipresim = 1;
  budget::wsupsum();
  gg2k.ipresim = 0;
  EXPECT_EQ(calls.open + calls.acreage + calls.month + calls.structure + calls.second + calls.close, 0);
  EXPECT_EQ(g12.estcrpt(1, 1, 7), 0.0f);
  EXPECT_FLOAT_EQ(g12.reqt(1, 1, 4), 12.0f);
  // The end contents for the final call: the April credit went to April's
  // requirement and July's 80 delivered acre-feet are all taken by the crops
  // (48 / 0.6), so 0100501's soil ends empty.
  EXPECT_EQ(budget::end_soil(1).s, 0.0f);
}

// The scenario report is created by every call: the presimulation creates
// it and ends it empty, the final call creates it again and writes it.
TEST_F(BudgetCall, EveryCallCreatesTheScenarioReportThePresimulationEndsIt) {
  gg2k.imiss2 = 1;
  gg2k.ipresim = 1;
  budget::wsupsum();
  EXPECT_EQ(calls.create, 1);
  EXPECT_EQ(calls.presimulation_end, 1);
  gg2k.ipresim = 2;
  budget::wsupsum();
  gg2k.ipresim = 0;
  EXPECT_EQ(calls.create, 2);
  EXPECT_EQ(calls.presimulation_end, 1);
  EXPECT_EQ(calls.open, 1);
  EXPECT_EQ(calls.close, 1);
}

}  // namespace
