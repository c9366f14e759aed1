// Mass balance of the water budget on generated structures: random
// supplies, requirements, efficiencies, capacities, priorities, tails of
// both signs, water supply options 1, 2 and 4, ground-water modes 1-3, both
// passes, estimated and missing years.  Every month must pass the month
// identities, every structure the yearly ones.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cfenv>
#include <cstdio>
#include <memory>
#include <random>

#include "budget/balance.h"
#include "budget/structure.h"
#include "budget_support.h"
#include "util/missing.h"

using namespace budget_test;
using brenloc::is_given;

namespace {

struct Gen {
  std::mt19937 rng;
  explicit Gen(unsigned seed) : rng(seed) {}
  float uni(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng); }
  int pick(std::initializer_list<int> v) {
    return *(v.begin() + std::uniform_int_distribution<int>(0, int(v.size()) - 1)(rng));
  }
};

struct Counts {
  int months = 0, missing = 0, estimated = 0, pass2 = 0, displaced = 0, neg_tail = 0,
      pumped = 0, drawn = 0;
};

// One generated structure through its years; returns false after the first
// failed identity (reported through gtest).
bool run_structure(Gen& g, unsigned seed, Counts& n) {
  MonthIn in = base_month();
  in.isuply = g.pick({1, 2, 4});
  in.idaily = g.pick({0, 1, 2, 5});
  in.iprtysm = g.pick({0, 1});
  in.imiss2 = g.pick({0, 1});
  in.missflg1 = g.pick({0, 1});
  in.itime = in.missflg1 + 1;
  in.senasp = g.chance(0.2) ? 0.0f : g.uni(0, 4);
  in.junasp = g.chance(0.3) ? 0.0f : g.uni(0, 4);
  in.trights = in.senasp + in.junasp;
  const int nyrs = 1 + int(g.rng() % 4);
  const int ipresim = g.pick({0, 1, 2});

  auto w = std::make_unique<Work>();
  w->reset_call(nyrs);
  w->reset_structure();
  MonthState st{};
  float scap_prev = 0;
  float decrees[31];
  for (int m = 1; m <= nyrs; ++m) {
    // The structure-year.
    const bool no_acres = g.chance(0.1);
    in.swflac = no_acres || g.chance(0.2) ? 0.0f : g.uni(0, 100);
    in.swspac = no_acres || g.chance(0.4) ? 0.0f : g.uni(0, 100);
    in.swgwflac = no_acres || in.isuply != 4 || g.chance(0.3) ? 0.0f : g.uni(0, 100);
    in.swgwspac = no_acres || in.isuply != 4 || g.chance(0.3) ? 0.0f : g.uni(0, 100);
    in.t_area = in.swflac + in.swspac + in.swgwflac + in.swgwspac;
    if (!no_acres && in.t_area == 0.0f) in.swflac = in.t_area = 50;
    in.gmode = in.isuply == 4 ? g.pick({1, 2, 3}) : 2;
    in.fleff = g.uni(0.3f, 1);
    in.speff = g.uni(0.3f, 1);
    in.ceff = g.uni(0.3f, 1);
    in.def_irr_frac = g.chance(0.3) ? 0.6f : 1.0f;
    in.scapatot = g.chance(0.15) ? 0.0f : g.uni(0, 80);
    const float spcapz = (in.isuply == 4 && in.gmode == 1 && in.swgwspac > 0)
                             ? (in.t_area - in.swgwspac) * in.scapatot / in.t_area
                             : in.scapatot;
    in.missflag = in.missflg1 == 1 && g.chance(0.4) ? 1 : 0;
    if (m == 1)
      start_study(st, spcapz, ipresim, in.isuply, g.uni(0, 0.5f), g.uni(0, 0.3f),
                  g.uni(0, 0.2f), g.uni(0, 60), g.uni(0, 30), g.uni(0, 20));
    else
      start_year(st, spcapz, scap_prev, in.scapatot);
    scap_prev = in.scapatot;
    w->t_area(m) = in.t_area;
    w->ceff(m) = in.ceff;
    w->fleff(m) = in.fleff;
    w->speff(m) = in.speff;

    for (int l = 1; l <= 12; ++l) {
      in.days = l == 2 ? g.pick({28, 29}) : (l == 4 || l == 6 || l == 9 || l == 11) ? 30 : 31;
      const bool estimated = in.missflag == 1 && in.imiss2 == 1;
      in.reqt = estimated && g.chance(0.2) ? -999.0f : (g.chance(0.15) ? 0.0f : g.uni(0, 150));
      in.wintprec = g.chance(0.1) ? -999.0f : (g.chance(0.5) ? 0.0f : g.uni(0, 20));
      in.tail = g.chance(0.4) ? 0.0f : g.uni(-80, 80);
      in.divsup = in.missflag == 1 ? -999.0f : (g.chance(0.1) ? 0.0f : g.uni(0, 250));
      const int ps = g.pick({0, 1, 2, 3});
      in.persen = ps == 0 ? -999.0f : ps == 1 ? -g.uni(0, 8) : g.uni(0, 1);
      in.peroth = g.chance(0.3) ? -999.0f : g.uni(0, 1);
      in.swmet = g.uni(0, 1);
      for (float& d : decrees) d = -g.uni(0, 3);
      in.decree_days = in.idaily == 1 && in.missflg1 == 1 && in.missflag == 1 ? decrees : nullptr;
      in.mprate = g.chance(0.2) ? 0.0f : g.uni(0, 80);
      in.pumped_in_full = g.chance(0.3) ? 1 : 0;

      const MonthState before = st;
      const MonthOut o = month(in, st);
      if (auto f = check_month(in, before, st, o)) {
        ADD_FAILURE() << "seed " << seed << " year " << m << " month " << l << ": "
                      << f->identity << " (" << f->lhs << " against " << f->rhs << ")";
        return false;
      }
      if (o.stop != MonthStop::none) {
        ADD_FAILURE() << "seed " << seed << " year " << m << " month " << l << ": stop";
        return false;
      }
      ++n.months;
      n.missing += o.missing;
      n.estimated += o.estimated;
      n.pass2 += in.missflg1;
      n.displaced += (o.pojsm + o.poosm + o.poosmbj) > 0;
      n.neg_tail += o.tail < 0 && !o.missing;
      n.pumped += o.gdiv > 0;
      n.drawn += o.holdcrop > 0;
      // The shared results as the driver copies them in.
      w->reqt(m, l) = in.reqt;
      w->ettot(m, l) = is_given(in.reqt) ? in.reqt + 5 : -999.0f;
      w->effppt(m, l) = is_given(in.reqt) ? 5.0f : -999.0f;
      w->divsup(m, l) = in.divsup;
      store_month(*w, m, l, o);
    }
    end_year(*w, m);
  }
  end_structure(*w, 0, in.isuply);
  if (auto f = check_structure(*w)) {
    ADD_FAILURE() << "seed " << seed << " cell (" << f->m << "," << f->l << ") of " << f->quantity << ": " << f->identity
                  << " (" << f->lhs << " against " << f->rhs << ")";
    return false;
  }
  return true;
}

TEST(BudgetBalance, GeneratedStructuresBalanceEveryMonthAndYear) {
  // As in the checked program: no invalid operation, division by zero or
  // overflow on any of these months.
  feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  Counts n;
  int failures = 0;
  for (unsigned seed = 1; seed <= 600 && failures < 5; ++seed) {
    Gen g(seed);
    if (!run_structure(g, seed, n)) ++failures;
  }
  EXPECT_EQ(failures, 0);
  // The generator reaches every path often.
  EXPECT_GT(n.missing, 300);
  EXPECT_GT(n.estimated, 300);
  EXPECT_GT(n.pass2, 3000);
  EXPECT_GT(n.displaced, 50);
  EXPECT_GT(n.neg_tail, 1000);
  EXPECT_GT(n.pumped, 1000);
  EXPECT_GT(n.drawn, 1000);
  fedisableexcept(FE_ALL_EXCEPT);
}

// A structure whose every year is missing: all annual and all-years cells
// -999, efficiencies 0.
TEST(BudgetBalance, StructureWithEveryYearMissing) {
  auto w = std::make_unique<Work>();
  w->reset_call(2);
  w->reset_structure();
  MonthIn in = base_month();
  in.itime = 2;
  in.missflg1 = 1;
  in.missflag = 1;
  MonthState st = soil(10, 4);
  for (int m = 1; m <= 2; ++m) {
    for (int l = 1; l <= 12; ++l) store_month(*w, m, l, month(in, st));
    end_year(*w, m);
  }
  end_structure(*w, 0, 1);
  for (Quantity q : kSetA) {
    EXPECT_EQ(w->cell(q, 1, kAnnual), -999.0f) << name(q);
    EXPECT_EQ(w->cell(q, 3, kAnnual), -999.0f) << name(q);
    EXPECT_EQ(w->cell(q, 3, 4), -999.0f) << name(q);
  }
  EXPECT_EQ(w->effcu(3, kAnnual), 0.0f);
  EXPECT_EQ(w->effcu(3, 4), 0.0f);
  EXPECT_EQ(w->wbu(1, 5), -999.0f);
  EXPECT_EQ(w->soiltott(3, 4), -999.0f);
  EXPECT_EQ(w->soiltott(1, kAnnual), 48.0f);  // contents repeated, annual cell a sum
}

// A month missing in some years only: its all-years value is the mean over
// the years in which it was computed; the all-years annual value the mean
// over the computed years.  Efficiencies of a month: mean of the positive
// yearly values.
TEST(BudgetBalance, AveragesOverTheYearsWithData) {
  auto w = std::make_unique<Work>();
  w->reset_call(3);
  w->reset_structure();
  MonthIn in = base_month();
  in.itime = 2;
  in.missflg1 = 1;
  in.reqt = 50;
  const float div[3] = {100, 0, 50};
  for (int m = 1; m <= 3; ++m) {
    MonthState st = soil(0);
    in.missflag = m == 2 ? 1 : 0;  // year 2 stays missing
    for (int l = 1; l <= 12; ++l) {
      in.divsup = in.missflag ? -999.0f : (l == 1 ? div[m - 1] : 0.0f);
      w->reqt(m, l) = in.reqt;
      w->divsup(m, l) = in.divsup;
      store_month(*w, m, l, month(in, st));
    }
    end_year(*w, m);
  }
  end_structure(*w, 0, 1);
  EXPECT_NEAR(w->fdiv(4, 1), (80.0f + 40.0f) / 2, 1e-4f);
  EXPECT_NEAR(w->fdiv(4, kAnnual), (80.0f + 40.0f) / 2, 1e-4f);
  EXPECT_NEAR(w->divsup(4, kAnnual), 75.0f, 1e-4f);
  EXPECT_EQ(w->fdiv(2, kAnnual), -999.0f);
  EXPECT_EQ(w->imonth(1), 2);
  EXPECT_NEAR(w->effcu(4, 1), 60.0f, 1e-4f);  // years 1 and 3: 48/80 and 24/40
  EXPECT_NEAR(w->effcu(4, 2), 0.0f, 1e-4f);   // no delivery in February
  EXPECT_FALSE(check_structure(*w).has_value());
}

}  // namespace

namespace {

// The checked build stops on the first identity that fails, naming it with
// the structure, year and month; exit status 1.
TEST(BudgetBalanceDeathTest, FailedIdentityStopsTheRun) {
  MonthIn in = base_month();
  in.reqt = 50;
  in.divsup = 100;
  MonthState st = soil(0);
  const MonthState before = st;
  MonthOut o = month(in, st);
  o.ulagt += 1.0f;  // an acre-foot unaccounted for
  auto f = check_month(in, before, st, o);
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->identity, "farm delivery = crop use + soil storage + non-consumed - displaced");
  EXPECT_EXIT(
      {
        // The message goes to the screen: send it where the test reads it.
        std::fflush(stdout);
        dup2(STDERR_FILENO, STDOUT_FILENO);
        balance_stop(*f, "0100501     ", 1987, 7);
      },
      ::testing::ExitedWithCode(1),
      "Water budget does not balance: farm delivery = crop use .* for structure 0100501 *, "
      "year 1987, month 7");
}

}  // namespace
