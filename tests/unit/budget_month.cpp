// One structure-month of the water budget: worked cases (each value worked
// out by hand from the budget's rules) and the mended faults, each in a test
// of its own.
#include <gtest/gtest.h>

#include <memory>

#include "budget/balance.h"
#include "budget/structure.h"
#include "budget_support.h"

using namespace budget_test;

namespace {

constexpr float kTol = 1e-3f;

// The month, with its mass balance checked.
MonthOut run(const MonthIn& in, MonthState& st) {
  const MonthState before = st;
  MonthOut o = month(in, st);
  auto f = check_month(in, before, st, o);
  EXPECT_FALSE(f.has_value()) << (f ? f->identity : "") << ": " << (f ? f->lhs : 0) << " vs "
                              << (f ? f->rhs : 0);
  return o;
}

// T1: diversion partly used, the rest non-consumed; then the estimate of a
// missing diversion from the district's share of the requirement met.
TEST(BudgetMonth, BasicMonthAndItsEstimate) {
  MonthIn in = base_month();
  in.reqt = 50;
  in.divsup = 100;
  MonthState st = soil(0);
  MonthOut o = run(in, st);
  EXPECT_NEAR(o.fdiv, 80, kTol);
  EXPECT_NEAR(o.closs, 20, kTol);
  EXPECT_NEAR(o.holdps, 100, kTol);
  EXPECT_NEAR(o.sfcu, 48, kTol);
  EXPECT_NEAR(o.ulags, 52, kTol);
  EXPECT_NEAR(o.ulagt, 32, kTol);
  EXPECT_NEAR(o.divcu, 48, kTol);
  EXPECT_NEAR(o.effcu, 60, kTol);
  EXPECT_NEAR(o.seffcu, 48, kTol);
  EXPECT_NEAR(o.estcrpt, 48, kTol);
  ASSERT_TRUE(o.met_counted);
  EXPECT_NEAR(o.met, 0.96f, 1e-6f);

  // A second structure of the key, missing its diversion that year.
  MonthIn e = base_month();
  e.itime = 2;
  e.missflg1 = 1;
  e.missflag = 1;
  e.imiss2 = 1;
  e.reqt = 30;
  e.divsup = -999;
  e.swmet = o.met;
  MonthState st2 = soil(0);
  MonthOut q = run(e, st2);
  EXPECT_TRUE(q.estimated);
  EXPECT_NEAR(q.divsup, 60, kTol);
  EXPECT_NEAR(q.fdiv, 48, kTol);
  EXPECT_NEAR(q.closs, 12, kTol);
  EXPECT_NEAR(q.sfcu, 28.8f, kTol);
  EXPECT_NEAR(q.ulagt, 19.2f, kTol);
  EXPECT_FALSE(q.met_counted);  // second-pass structures add nothing to the district share
}

// T2: excess delivery stored, drawn back the next month.
TEST(BudgetMonth, StorageThenDraw) {
  MonthIn in = base_month();
  in.ceff = 1;
  in.fleff = 0.5f;
  in.scapatot = 30;
  MonthState st = soil(30);
  in.reqt = 10;
  in.divsup = 60;
  MonthOut jan = run(in, st);
  EXPECT_NEAR(jan.sfcu, 10, kTol);
  EXPECT_NEAR(jan.inefs, 20, kTol);
  EXPECT_NEAR(jan.soiltot, 20, kTol);
  EXPECT_NEAR(jan.ulagt, 30, kTol);
  EXPECT_NEAR(jan.effcu, 50, kTol);

  in.days = 28;
  in.reqt = 25;
  in.divsup = 10;
  MonthOut feb = run(in, st);
  EXPECT_NEAR(feb.sfcu, 5, kTol);
  EXPECT_NEAR(feb.holdcrop, 20, kTol);
  EXPECT_NEAR(feb.soiltot, 0, kTol);
  EXPECT_NEAR(feb.estcrpt, 25, kTol);
  EXPECT_NEAR(feb.met, 1.0f, 1e-6f);
  EXPECT_NEAR(feb.ulagt, 5, kTol);
}

// T3: off-season precipitation carried in the soil lowers the requirement;
// after the structure the net requirement is in reqreqts.
TEST(BudgetMonth, CarryOverAndNetRequirement) {
  MonthIn in = base_month();
  in.scapatot = 40;
  MonthState st{};
  SoilStart s0 = start_study(st, 40, 0, 1, 0.5f, 0.3f, 0.2f, 0, 0, 0);
  EXPECT_EQ(s0.senmo, 20.0f);
  EXPECT_EQ(s0.junmo, 0.0f);  // options 1 and 4 start with senior water only
  EXPECT_EQ(s0.totmo, 20.0f);

  auto w = std::make_unique<Work>();
  w->reset_call(1);
  w->reset_structure();
  const float wint[3] = {30, 5, 0}, req[3] = {0, 15, 30}, div[3] = {0, 0, 50};
  MonthOut o[3];
  for (int l = 1; l <= 3; ++l) {
    in.wintprec = wint[l - 1];
    in.reqt = req[l - 1];
    in.divsup = div[l - 1];
    in.days = l == 2 ? 28 : 31;
    o[l - 1] = run(in, st);
    w->reqt(1, l) = in.reqt;
    store_month(*w, 1, l, o[l - 1]);
  }
  EXPECT_NEAR(o[0].wbu, 20, kTol);  // cut to the free soil capacity
  EXPECT_NEAR(o[1].wbused, 15, kTol);
  EXPECT_NEAR(o[1].reqreq, 0, kTol);
  EXPECT_NEAR(o[1].wbu, 5, kTol);
  EXPECT_NEAR(o[2].wbused, 5, kTol);
  EXPECT_NEAR(o[2].reqreq, 25, kTol);
  EXPECT_NEAR(o[2].fdiv, 40, kTol);
  EXPECT_NEAR(o[2].sfcu, 24, kTol);
  EXPECT_NEAR(o[2].holdcrop, 1, kTol);
  EXPECT_NEAR(o[2].soiltot, 19, kTol);
  EXPECT_NEAR(o[2].estcrpt, 25, kTol);
  EXPECT_NEAR(o[2].ulagt, 16, kTol);
  EXPECT_NEAR(o[2].effcu, 60, kTol);
  EXPECT_NEAR(o[2].seffcu, 48, kTol);
  end_year(*w, 1);
  end_structure(*w, 0, 1);
  EXPECT_NEAR(w->reqreqts(1, 2), 0, kTol);
  EXPECT_NEAR(w->reqreqts(1, 3), 25, kTol);
  EXPECT_NEAR(w->reqt(1, kAnnual), 45, kTol);  // the gross requirement's annual sum
}

// T4: senior water pushes junior and other water out of a full soil.
TEST(BudgetMonth, SeniorWaterDisplacesJuniorAndOther) {
  MonthIn in = base_month();
  in.isuply = 2;
  in.idaily = 5;
  in.senasp = 10;
  in.trights = 10;
  in.days = 30;
  in.divsup = 100;
  in.persen = 1;
  in.peroth = 0;
  in.ceff = 1;
  in.fleff = 0.5f;
  in.scapatot = 30;
  in.reqt = 20;
  in.iprtysm = 1;
  MonthState st = soil(30, 10, 15, 5);
  MonthOut o = run(in, st);
  EXPECT_NEAR(o.sfcu, 20, kTol);
  EXPECT_NEAR(o.inefs, 30, kTol);
  EXPECT_NEAR(o.holds1, 20, kTol);
  EXPECT_NEAR(o.pojsm, 15, kTol);
  EXPECT_NEAR(o.poosm, 5, kTol);
  EXPECT_NEAR(st.soiltots, 30, kTol);
  EXPECT_NEAR(st.soiltotj, 0, kTol);
  EXPECT_NEAR(st.soiltoto, 0, kTol);
  EXPECT_NEAR(o.ulags, 60, kTol);
  EXPECT_NEAR(o.ulagj, 15, kTol);
  EXPECT_NEAR(o.ulago, 5, kTol);
  EXPECT_NEAR(o.ulagt, 80, kTol);
  EXPECT_NEAR(o.effcu, 40, kTol);

  in.iprtysm = 0;
  st = soil(30, 10, 15, 5);
  o = run(in, st);
  EXPECT_NEAR(o.holdt1, 0, kTol);
  EXPECT_NEAR(st.soiltots, 10, kTol);
  EXPECT_NEAR(st.soiltotj, 15, kTol);
  EXPECT_NEAR(st.soiltoto, 5, kTol);
  EXPECT_NEAR(o.ulagt, 80, kTol);
  EXPECT_NEAR(o.effcu, 20, kTol);
}

// T5: priority split by the senior share, and tails of both signs.
struct TailCase {
  const char* name;
  int pass;
  float tail;
  float fdiv, tail_after, sfcu, ulags, ulagj, ulago, ulagt;
};

TEST(BudgetMonth, TailByPriorityInBothPasses) {
  const TailCase cases[] = {
      {"positive tail is other water", 1, 4, 54, 4, 12, 47.505f, 40.495f, 4, 42},
      {"negative tail from junior, then senior", 1, -30, 20, -30, 10, 39.7525f, 20.2475f, 0, 10},
      {"negative tail beyond the delivery", 1, -60, 0, -50, 0, 29.7525f, 20.2475f, 0, 0},
      // Second pass: a negative tail is taken from the priorities as in the
      // first, so the categories never receive more than fdiv.
      {"second pass, negative tail", 2, -30, 20, -30, 10, 39.7525f, 20.2475f, 0, 10},
      {"second pass, negative tail beyond the delivery", 2, -60, 0, -50, 0, 29.7525f, 20.2475f,
       0, 0},
      // Second pass, positive tail: outside the deliveries, non-consumed.
      {"second pass, positive tail", 2, 4, 54, 4, 12, 47.505f, 40.495f, 4, 42},
  };
  for (const TailCase& c : cases) {
    SCOPED_TRACE(c.name);
    MonthIn in = base_month();
    in.isuply = 2;
    in.idaily = 5;
    in.senasp = 1;
    in.junasp = 1;
    in.trights = 2;
    in.days = 30;
    in.divsup = 100;
    in.persen = 0.59505f;
    in.peroth = 0;
    in.ceff = 0.5f;
    in.fleff = 0.5f;
    in.reqt = 12;
    in.tail = c.tail;
    in.itime = c.pass;
    in.missflg1 = c.pass - 1;
    MonthState st = soil(0);
    MonthOut o = run(in, st);
    EXPECT_NEAR(o.holdps, 59.505f, kTol);
    EXPECT_NEAR(o.holdpj, 40.495f, kTol);
    EXPECT_NEAR(o.fdiv, c.fdiv, kTol);
    EXPECT_NEAR(o.tail, c.tail_after, kTol);
    EXPECT_NEAR(o.sfcu, c.sfcu, kTol);
    EXPECT_NEAR(o.ulags, c.ulags, kTol);
    EXPECT_NEAR(o.ulagj, c.ulagj, kTol);
    EXPECT_NEAR(o.ulago, c.ulago, kTol);
    EXPECT_NEAR(o.ulagt, c.ulagt, kTol);
    EXPECT_LE(o.holdfs + o.holdfj + o.holdfo, o.fdiv + kTol);
  }
}

// T6: ground water under option 4.
TEST(BudgetMonth, GroundWaterMeetsTheGroundWaterLands) {
  MonthIn in = base_month();
  in.isuply = 4;
  in.swflac = 50;
  in.swgwflac = 50;
  in.ceff = 0.5f;
  in.fleff = 0.5f;
  in.speff = 0.8f;
  in.reqt = 40;
  in.divsup = 40;
  in.mprate = 30.4f / 30.4f * 31.0f;
  MonthState st = soil(0);
  MonthOut o = run(in, st);
  EXPECT_NEAR(o.fdiv, 20, kTol);
  EXPECT_NEAR(o.sfcu, 5, kTol);
  EXPECT_NEAR(o.gfcu, 5, kTol);
  EXPECT_NEAR(o.gfdiv, 30, kTol);
  EXPECT_NEAR(o.gwcu, 15, kTol);
  EXPECT_NEAR(o.gwro, 15, kTol);
  EXPECT_NEAR(o.tdp, 25, kTol);
  EXPECT_NEAR(o.met, 0.25f, 1e-6f);
  EXPECT_NEAR(o.effcu, 50, kTol);
  EXPECT_NEAR(o.seffcu, 25, kTol);
  EXPECT_NEAR(o.effgw, 0.5f, 1e-6f);
  EXPECT_FALSE(o.short_f);
  EXPECT_NEAR(o.estcrpt + o.gwcu - o.gwcusm, 25, kTol);  // total use with ground water

  // Deficit irrigation: pumping meets 60 % of the ground-water land.
  MonthIn d = in;
  d.def_irr_frac = 0.6f;
  st = soil(0);
  o = run(d, st);
  EXPECT_NEAR(o.gfdiv, 14, kTol);
  EXPECT_NEAR(o.gwcu, 7, kTol);

  // Capacity short of the requirement: warning 57.
  MonthIn c = in;
  c.mprate = 15.5f;
  st = soil(0);
  o = run(c, st);
  EXPECT_NEAR(o.gfdiv, 15.5f, kTol);
  EXPECT_NEAR(o.gwcu, 7.75f, kTol);
  EXPECT_TRUE(o.short_f);
}

TEST(BudgetMonth, GroundWaterModeOneServesSprinklerLandFirst) {
  MonthIn in = base_month();
  in.isuply = 4;
  in.gmode = 1;
  in.swflac = 40;
  in.swspac = 20;
  in.swgwflac = 20;
  in.swgwspac = 20;
  in.ceff = 1;
  in.fleff = 0.5f;
  in.speff = 0.8f;
  in.reqt = 50;
  in.divsup = 40;
  in.mprate = 100;
  MonthState st = soil(0);
  MonthOut o = run(in, st);
  EXPECT_NEAR(o.sscu, 10, kTol);
  EXPECT_NEAR(o.sfcu, 13.75f, kTol);
  EXPECT_NEAR(o.gfshare, 0, kTol);
  EXPECT_NEAR(o.gsshare, 0, kTol);
  EXPECT_NEAR(o.met, 0.791667f, 1e-5f);
  EXPECT_NEAR(o.gsdiv, 12.5f, kTol);
  EXPECT_NEAR(o.gfdiv, 20, kTol);
  EXPECT_NEAR(o.gwcu, 20, kTol);
  EXPECT_NEAR(o.gwro, 12.5f, kTol);
}

// Mode 3: the surface water of the sprinkler land with ground water is
// recharge, counted once in an estimated month.
TEST(BudgetMonth, RechargeOfAnEstimatedMonthIsCountedOnce) {
  MonthIn in = base_month();
  in.isuply = 4;
  in.gmode = 3;
  in.swflac = 50;
  in.swgwspac = 50;
  in.ceff = 1;
  in.fleff = 0.5f;
  in.speff = 0.8f;
  in.reqt = 40;
  in.itime = 2;
  in.missflg1 = 1;
  in.missflag = 1;
  in.imiss2 = 1;
  in.swmet = 0.5f;
  in.mprate = 0;
  MonthState st = soil(0);
  MonthOut o = run(in, st);
  // Estimate: sfcu 10 -> 20 at the farm, gscu 10 delivered as it stands: 30.
  EXPECT_NEAR(o.divsup, 30, kTol);
  EXPECT_NEAR(o.arech, 15, kTol);  // half the delivery, by acreage
  auto w = std::make_unique<Work>();
  w->reset_call(1);
  w->reset_structure();
  store_month(*w, 1, 7, o);
  EXPECT_NEAR(w->arech(1, 7), 15, kTol);
  EXPECT_NEAR(w->arech(1, kAnnual), 15, kTol);
  EXPECT_NEAR(w->arech(2, 7), 15, kTol);
}

// A senior share between -998 and 0 is a decree in cfs, in both passes.
TEST(BudgetMonth, NegativeSeniorShareIsADecree) {
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    MonthIn in = base_month();
    in.isuply = 2;
    in.idaily = 2;
    in.senasp = 0;
    in.trights = 3;
    in.days = 28;  // February of a monthly-method run
    in.divsup = 200;
    in.persen = -2;  // 2 cfs in priority
    in.peroth = -999;
    in.reqt = 10;
    in.itime = pass;
    in.missflg1 = pass - 1;
    MonthState st = soil(0);
    MonthOut o = run(in, st);
    EXPECT_NEAR(o.holdps, 1.9835f * 2 * 28, kTol);
    EXPECT_GE(o.holdpj, -kTol);
    // A decree larger than the diversion gives the whole diversion.
    in.persen = -20;
    st = soil(0);
    o = run(in, st);
    EXPECT_NEAR(o.holdps, 200, kTol);
    EXPECT_NEAR(o.holdpj, 0, kTol);
    EXPECT_NEAR(o.holdpo, 0, kTol);
  }
}

// Senior and other shares adding up to more than 1: other water is capped
// at what the senior water leaves, in the first pass too.
TEST(BudgetMonth, OtherWaterIsCappedSoJuniorIsNeverNegative) {
  MonthIn in = base_month();
  in.isuply = 2;
  in.idaily = 5;
  in.divsup = 100;
  in.persen = 0.7f;
  in.peroth = 0.5f;
  in.reqt = 10;
  MonthState st = soil(0);
  MonthOut o = run(in, st);
  EXPECT_NEAR(o.holdps, 70, kTol);
  EXPECT_NEAR(o.holdpo, 30, kTol);
  EXPECT_NEAR(o.holdpj, 0, kTol);
}

// Ground-water use below an acre-foot: the crops' part runs off, the part
// stored in the soil stays counted, so pumping = use + return flow.
TEST(BudgetMonth, SmallGroundWaterUseRunsOff) {
  MonthIn in = base_month();
  in.isuply = 4;
  in.swflac = 0;
  in.swgwflac = 100;
  in.fleff = 0.5f;
  in.speff = 0.5f;
  in.reqt = 0.4f;
  in.divsup = 0;
  in.scapatot = 10;
  in.mprate = 3;
  in.pumped_in_full = 1;  // the listed volume is pumped in full
  MonthState st = soil(10, 9.5f);
  MonthOut o = run(in, st);
  // Draw 0.4 from the soil, so no requirement is left for the pumping; the
  // free 0.9 AF takes 1.8 AF of pumping, the rest runs off.
  EXPECT_NEAR(o.holdcrop, 0.4f, kTol);
  EXPECT_NEAR(o.gwdivsm, 1.8f, kTol);
  EXPECT_NEAR(o.gwcusm, 0.9f, kTol);
  EXPECT_NEAR(o.gwcu, 0.9f, kTol);
  EXPECT_NEAR(o.gdiv, 3, kTol);
  EXPECT_NEAR(o.gwcu + o.gwro, o.gdiv, kTol);
  EXPECT_NEAR(st.soiltot, 10, kTol);

  // Pumping for a requirement that small: all of it runs off.
  in.pumped_in_full = 0;
  in.reqt = 0.6f;
  st = soil(0);
  o = run(in, st);
  EXPECT_NEAR(o.gfdiv, 1.2f, kTol);
  EXPECT_EQ(o.gwcu, 0.0f);
  EXPECT_NEAR(o.gwro, 1.2f, kTol);
}

// A soil fuller than the capacity in force offers ground water nothing, and
// a new year's capacity below the contents scales them down.
TEST(BudgetMonth, FreeCapacityIsNeverNegative) {
  MonthState st = soil(50, 30, 10, 0);
  // Mode 1 takes the GW sprinkler land out of the soil: capacity 50 -> 20
  // while the soil capacity itself is unchanged.
  EXPECT_EQ(start_year(st, 20, 50, 50), -1);
  EXPECT_NEAR(st.soiltot, 20, kTol);
  EXPECT_NEAR(st.soiltots, 15, kTol);
  EXPECT_NEAR(st.soiltotj, 5, kTol);
  // A falling soil capacity: the note's percentage.
  st = soil(50, 30, 10, 0);
  EXPECT_EQ(start_year(st, 40, 50, 40), 80);
  EXPECT_NEAR(st.soiltot, 32, kTol);

  // Within a month: a draw leaves the soil above a capacity that the state
  // was handed (as a presimulation can): no negative ground water to soil.
  MonthIn in = base_month();
  in.isuply = 4;
  in.swgwflac = 100;
  in.swflac = 0;
  in.reqt = 1;
  in.scapatot = 60;
  in.mprate = 10;
  in.pumped_in_full = 1;
  MonthState over = soil(20, 30);
  MonthOut o = month(in, over);
  EXPECT_EQ(o.free_cap, 0.0f);
  EXPECT_GE(o.gwdivsm, 0.0f);
  EXPECT_NEAR(o.gdiv, 10, kTol);
}

// A missing off-season credit adds nothing to the carry-over.
TEST(BudgetMonth, MissingOffSeasonCreditKeepsTheCarryOver) {
  MonthIn in = base_month();
  in.scapatot = 50;
  in.reqt = 0;
  MonthState st = soil(50);
  st.wbu = 12;
  in.wintprec = -999;
  MonthOut o = run(in, st);
  EXPECT_NEAR(o.wbu, 12, kTol);
  in.wintprec = 3;
  o = run(in, st);
  EXPECT_NEAR(o.wbu, 15, kTol);
}

// The missing-year path: nothing computed, the contents and the carry-over
// repeat; the Work table holds -999.
TEST(BudgetMonth, MissingYearRepeatsTheContents) {
  MonthIn in = base_month();
  in.itime = 2;
  in.missflg1 = 1;
  in.missflag = 1;
  in.imiss2 = 0;
  in.reqt = 30;
  in.divsup = -999;
  MonthState st = soil(40, 12, 3, 1);
  st.wbu = 4;
  MonthOut o = run(in, st);
  EXPECT_TRUE(o.missing);
  EXPECT_EQ(o.soiltot, 16.0f);
  EXPECT_EQ(o.soiltotj, 3.0f);
  EXPECT_EQ(o.wbu, 4.0f);
  EXPECT_EQ(o.wbused, 0.0f);
  auto w = std::make_unique<Work>();
  w->reset_call(2);
  w->reset_structure();
  store_month(*w, 2, 5, o);
  EXPECT_EQ(w->fdiv(2, 5), -999.0f);
  EXPECT_EQ(w->estcrpt(2, 5), -999.0f);
  EXPECT_EQ(w->reqt(2, 5), -999.0f);
  EXPECT_EQ(w->soiltott(2, 5), 16.0f);
  EXPECT_EQ(w->imonth(5), 0);
  EXPECT_EQ(w->missyear(2), 1);
}

// A month of a year left missing repeats the soil contents and the
// carry-over of the month before: they count in the annual cells, but the
// monthly average (nyrs+1,l), divided by the computed months only, leaves
// them out (else one computed May of 10 and a repeated 16 average 26).
TEST(BudgetMonth, MissingMonthStaysOutOfTheMonthlyAverage) {
  MonthIn in = base_month();
  in.itime = 2;
  in.missflg1 = 1;
  in.missflag = 1;
  in.imiss2 = 0;
  in.reqt = 30;
  in.divsup = -999;
  MonthState st = soil(40, 12, 3, 1);
  st.wbu = 4;
  MonthOut missing = run(in, st);
  auto w = std::make_unique<Work>();
  w->reset_call(2);
  w->reset_structure();
  MonthOut computed = missing;
  computed.missing = false;
  computed.soiltot = 10;
  computed.soiltots = 10;
  computed.soiltotj = computed.soiltoto = 0;
  computed.wbu = 1;
  store_month(*w, 1, 5, computed);
  store_month(*w, 2, 5, missing);
  const int all = 3;
  EXPECT_EQ(w->soiltott(all, 5), 10.0f);
  EXPECT_EQ(w->soiltottj(all, 5), 0.0f);
  EXPECT_EQ(w->wbu(all, 5), 1.0f);
  EXPECT_EQ(w->imonth(5), 1);
  // The annual cells keep the repeated contents.
  EXPECT_EQ(w->soiltott(2, kAnnual), 16.0f);
  EXPECT_EQ(w->soiltott(all, kAnnual), 26.0f);
  EXPECT_EQ(w->wbu(2, kAnnual), 4.0f);
}

// Daily decrees of a flagged year under water-rights option 1: each day the
// month's diversion spread evenly, up to the decree in priority that day.
TEST(BudgetMonth, DailyDecreesOfAFlaggedYear) {
  MonthIn in = base_month();
  in.isuply = 2;
  in.idaily = 1;
  in.itime = 2;
  in.missflg1 = 1;
  in.missflag = 1;
  in.imiss2 = 1;
  in.days = 30;
  in.trights = 2;
  in.reqt = 30;
  in.swmet = 1;
  float decrees[31];
  for (int d = 0; d < 31; ++d) decrees[d] = d < 15 ? -1.0f : -0.25f;
  in.decree_days = decrees;
  MonthState st = soil(0);
  MonthOut o = run(in, st);
  // Estimate: 30 / 0.6 / 0.8 = 62.5 AF, 2.0833 AF a day.
  EXPECT_NEAR(o.divsup, 62.5f, kTol);
  EXPECT_NEAR(o.holdps, 15 * 1.9835f + 15 * 0.25f * 1.9835f, kTol);
  EXPECT_NEAR(o.holdpo, 0, kTol);  // below the total decrees every day
}

}  // namespace

namespace {

// A requirement is a value above -998: one of exactly -998 (a replacement
// file can hold it, and the pass flags let it through) is missing, like
// -999, and never a negative requirement that the crops would "use".
TEST(BudgetMonth, RequirementOfMinus998IsMissing) {
  MonthIn in = base_month();
  in.reqt = -998;
  in.divsup = 100;
  MonthState st = soil(0);
  MonthOut o = run(in, st);
  EXPECT_TRUE(o.req_missing);
  EXPECT_EQ(o.reqreq, -999.0f);
  EXPECT_EQ(o.sfreq, 0.0f);
  EXPECT_EQ(o.sfcu, 0.0f);
  EXPECT_EQ(o.estcrpt, 0.0f);
  EXPECT_NEAR(o.ulagt, 80, kTol);  // the whole farm delivery runs off
}

}  // namespace
