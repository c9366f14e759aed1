// Monthly Blaney-Criddle factors: percent of season, reference-day
// temperature and daylight, crop coefficient curves and the climatic
// coefficient of each method variant.  Expected values: float32 hand
// derivation in tests/data/unit/bccalc/derive.py.
#include <gtest/gtest.h>

#include "cropreq/blaney.h"
#include "shared/gcommon.h"
#include "util/sun.h"
#include "util/util.h"

using namespace brenloc;

namespace {

const float profile[12] = {20, 25, 35, 45, 55, 65, 72, 70, 60, 48, 35, 25};
// Percent curve: points 0, 5, ..., 100.
const float pctk[21] = {0.3f, 0.35f, 0.4f, 0.45f, 0.5f, 0.6f, 0.8f, 0.9f, 1.0f, 1.05f, 1.1f,
                        1.1f, 1.1f, 1.05f, 1.0f, 0.95f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f};
// Day curve: the 15th of every month (28-day February) among other days.
const int dayp[25] = {1,   15,  46,  74,  105, 120, 135, 150, 166, 181, 196, 212, 227,
                      243, 258, 273, 288, 304, 319, 335, 349, 355, 360, 363, 365};

constexpr int A = 2;  // annual crop
constexpr int R = 3;  // perennial crop

class Factors : public ::testing::Test {
 protected:
  void SetUp() override {
    gdata_init();
    xxx01.nyr = 1;
    for (int m = 1; m <= 12; ++m) tab7a.tmean(1, m) = profile[m - 1];
    dayhrs(40.0f, xxx02.pclite);
    g1b.iwheat = 0;
    for (int i = 1; i <= 21; ++i) {
      ids01.nckcp(A, i) = 5 * (i - 1);
      ids01.ckcp(A, i) = pctk[i - 1];
    }
    for (int i = 1; i <= 25; ++i) {
      ids01.nckca(R, i) = dayp[i - 1];
      ids01.ckca(R, i) = 0.2f + 0.04f * float(i - 1);
    }
    gg2m.ktsw(A) = 0;
    gg2m.ktsw(R) = 0;
    z2.ngrows(A) = 200;
    clear();
  }
  static void clear() {
    for (int m = 1; m <= 12; ++m) z2.xf(m) = z2.xkt(m) = z2.xkc(m) = 0.0f;
  }
  // Annual season from (bm, bd) to (em, ed); returns npart.
  static int annual(int bm, int bd, int em, int ed, int* nend_out = nullptr) {
    int npart = -1;
    int nbeg = julian(bm, bd), nend = julian(em, ed);
    annuacrp(A, npart, nbeg, nend, bm, bd, em, ed, A);
    if (nend_out) *nend_out = nend;
    return npart;
  }
  static int perennial(int bm, int bd, int em, int ed) {
    int npart = -1;
    perencrp(R, npart, julian(bm, bd), julian(em, ed), bm, bd, em, ed);
    return npart;
  }
};

TEST_F(Factors, AnnualMayToSeptember) {
  int npart = annual(5, 1, 9, 30);
  EXPECT_EQ(npart, 31);
  EXPECT_EQ(ch3.midpts, 16);
  EXPECT_EQ(ch3.midptf, 15);
  // May 16 is May's mid-month day: May's own mean and daylight.
  EXPECT_EQ(ch2.temps, 55.0f);
  EXPECT_EQ(ch2.days, 10.01f);
  EXPECT_EQ(z3.nperct(5), 9);
  EXPECT_EQ(z2.xkc(5), 0.390000015f);
  EXPECT_EQ(z2.xf(5), 5.50549984f);
  EXPECT_EQ(z2.xkt(5), 0.637499988f);
  // June: day 166 - 121 = 45 of 152.
  EXPECT_EQ(z2a.naccum(6), 45);
  EXPECT_EQ(z3.nperct(6), 29);
  EXPECT_EQ(z2.xkc(6), 0.75999999f);
  EXPECT_EQ(z2.xf(6), 6.55850029f);
  EXPECT_EQ(z2.xkt(6), 0.810500026f);
  // September: reference day September 15 = its mid-month day.
  EXPECT_EQ(ch2.tempf, 60.0f);
  EXPECT_EQ(ch2.dayf, 8.39f);
  EXPECT_EQ(z2a.naccum(9), 137);
  EXPECT_EQ(z3.nperct(9), 90);
  EXPECT_EQ(z2.xkc(9), 0.7f);
  EXPECT_EQ(z2.xf(9), 5.0340004f);
  EXPECT_EQ(z2.xkt(9), 0.723999977f);
  // Outside the season nothing is set.
  EXPECT_EQ(z2.xf(4), 0.0f);
  EXPECT_EQ(z2.xf(10), 0.0f);
}

TEST_F(Factors, PercentOfSeasonIsTruncatedInSinglePrecision) {
  // From April 23 (day 113), 100 days to August 1: June 15 is day 53 of
  // 100; 53 / 100 x 100 is just below 53 in single precision.
  annual(4, 23, 8, 1);
  EXPECT_EQ(z2a.naccum(6), 53);
  EXPECT_EQ(z3.nperct(6), 52);
}

TEST_F(Factors, SecondOfTheMonthInterpolatesAndProratesDaylight) {
  int npart = annual(5, 2, 9, 30);
  EXPECT_EQ(npart, 30);
  EXPECT_EQ(ch3.midpts, 17);
  EXPECT_EQ(ch2.temps, 55.3333321f);
  EXPECT_EQ(ch2.days, 9.68967724f);
}

TEST_F(Factors, OneMonthSeasonUsesItsOwnMidpoint) {
  int npart = annual(6, 5, 6, 24);
  EXPECT_EQ(npart, 26);  // days to the month's end
  EXPECT_EQ(ch3.midpts, 15);
  EXPECT_EQ(ch2.temps, 65.0f);
  EXPECT_EQ(z3.nperct(6), 52);  // day 10 of 19
  EXPECT_EQ(z2.xf(6), 6.55850029f);
  EXPECT_EQ(z2.xf(7), 0.0f);
}

TEST_F(Factors, LateStartOfAnnualCropScansEveryMonth) {
  // Reference day September 20 lies after mid-August: interpolated between
  // September and October like any other month.
  int npart = annual(9, 10, 11, 30);
  EXPECT_EQ(npart, 21);
  EXPECT_EQ(ch2.temps, 58.064518f);
  EXPECT_EQ(ch2.days, 5.80074215f);
}

TEST_F(Factors, ReferenceDaysBeyondTheMidMonthTable) {
  // After December 16: December's own values, daylight prorated 22/31.
  annual(12, 10, 12, 31);
  EXPECT_EQ(ch2.temps, 25.0f);
  EXPECT_EQ(ch2.days, 4.64129066f);
  // Before January 16: January's own values, daylight prorated 27/31.
  clear();
  annual(1, 5, 1, 12);
  EXPECT_EQ(ch2.temps, 20.0f);
  EXPECT_EQ(ch2.days, 5.87903214f);
}

TEST_F(Factors, SeasonWithoutLength) {
  struct Case {
    const char* what;
    int bm, bd, em, ed;
    float v;
  };
  const Case cases[] = {
      {"missing season", -999, -999, -999, -999, -999.0f},
      {"one day", 6, 5, 6, 5, 0.0f},
      {"last day before first", 7, 20, 6, 10, 0.0f},
      {"last day before first, same month", 7, 20, 7, 10, 0.0f},
  };
  for (const Case& c : cases) {
    for (int kind = 0; kind < 2; ++kind) {
      for (int m = 1; m <= 12; ++m) z2.xf(m) = z2.xkt(m) = z2.xkc(m) = 5.0f;
      int npart = -1;
      if (c.bm < 0) {
        if (kind == 0)
          { int ne = -999; annuacrp(A, npart, -999, ne, -999, -999, -999, -999, A); }
        else
          perencrp(R, npart, -999, -999, -999, -999, -999, -999);
      } else if (kind == 0) {
        annual(c.bm, c.bd, c.em, c.ed);
      } else {
        perennial(c.bm, c.bd, c.em, c.ed);
      }
      for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(z2.xf(m), c.v) << c.what << " kind " << kind << " month " << m;
        EXPECT_EQ(z2.xkt(m), c.v) << c.what;
        EXPECT_EQ(z2.xkc(m), c.v) << c.what;
      }
    }
  }
}

TEST_F(Factors, SeasonCapShortensTheEnd) {
  z2.ngrows(A) = 60;
  int nend = 0;
  annual(5, 1, 9, 30, &nend);
  EXPECT_EQ(nend, 121 + 59);
  // Later full months still get factors, with percents past 100: kc 0.
  EXPECT_EQ(z3.nperct(8), 179);  // day 106 of 59
  EXPECT_EQ(z2.xkc(8), 0.0f);
  EXPECT_GT(z2.xf(8), 0.0f);
}

struct KcCase {
  int variant;
  int pct;
  float t;
  float kc, f, kt;
};

class Interkc : public Factors, public ::testing::WithParamInterface<KcCase> {};

TEST_P(Interkc, CoefficientsOfOneMonth) {
  const KcCase& c = GetParam();
  gg2m.ktsw(A) = c.variant;
  z3.nperct(6) = c.pct;
  interkc(6, c.t, 10.09f, A);
  EXPECT_EQ(z2.xkc(6), c.kc);
  EXPECT_EQ(z2.xf(6), c.f);
  EXPECT_EQ(z2.xkt(6), c.kt);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, Interkc,
    ::testing::Values(
        KcCase{0, 29, 65.0f, 0.75999999f, 6.55850029f, 0.810500026f},
        KcCase{2, 30, 65.0f, 0.8f, 6.55850029f, 0.810500026f},
        KcCase{1, 30, 65.0f, 0.8f, 6.55850029f, 1.0f},
        KcCase{3, 30, -999.0f, 0.8f, -999.0f, 1.0f},
        KcCase{4, 30, 65.0f, 0.8f, 6.55850029f, 0.863309979f},
        KcCase{4, 30, -998.0f, 0.8f, -999.0f, -999.0f},
        // Below 36 F the TR-21 coefficient is 0.3 (a step, not a floor).
        KcCase{0, 30, 35.9f, 0.8f, 3.62231016f, 0.3f},
        KcCase{0, 30, -999.0f, 0.8f, -999.0f, -999.0f},
        // Variants without a climatic coefficient give 0.
        KcCase{7, 30, 65.0f, 0.8f, 6.55850029f, 0.0f},
        // Past the last percent point: 0.
        KcCase{0, 101, 65.0f, 0.0f, 6.55850029f, 0.810500026f}));

TEST_F(Factors, PercentBeforeTheFirstPointTakesTheFirstCoefficient) {
  for (int i = 1; i <= 21; ++i) ids01.nckcp(A, i) = 10 + 4 * (i - 1);
  z3.nperct(6) = 4;
  interkc(6, 65.0f, 10.09f, A);
  EXPECT_EQ(z2.xkc(6), pctk[0]);
}

TEST_F(Factors, EveryCropKeepsItsOwnCurvePoints) {
  constexpr int B = 4;
  for (int i = 1; i <= 21; ++i) {
    ids01.nckcp(B, i) = 2 * (i - 1);  // 0..40
    ids01.ckcp(B, i) = 1.0f;
  }
  gg2m.ktsw(B) = 0;
  z3.nperct(6) = 30;
  interkc(6, 65.0f, 10.09f, A);
  EXPECT_EQ(z2.xkc(6), 0.8f);  // A's point 30, not B's
  interkc(6, 65.0f, 10.09f, B);
  EXPECT_EQ(z2.xkc(6), 1.0f);
}

TEST_F(Factors, PerennialAprilToOctober) {
  int npart = perennial(4, 1, 10, 31);
  EXPECT_EQ(npart, 30);
  EXPECT_EQ(ch3.midpts, 16);
  // Reference day April 16 (106) between the mid-month days 105 and 136.
  EXPECT_EQ(ch2.temps, 45.3225822f);
  EXPECT_EQ(ch2.days, 8.96483898f);
  EXPECT_EQ(z2.xf(4), 4.06309652f);
  EXPECT_EQ(z2.xkt(4), 0.470080674f);
  EXPECT_EQ(z2.xkc(4), 0.362666667f);
  // Full months: the curve point at the 15th.
  EXPECT_EQ(z2.xkc(5), 0.439999998f);
  EXPECT_EQ(z2.xf(5), 5.50549984f);
  // October: reference day October 16 = mid-month; curve at day 288.
  EXPECT_EQ(ch2.tempf, 48.0f);
  EXPECT_EQ(ch2.dayf, 7.75f);
  EXPECT_EQ(z2.xkc(10), 0.839999974f);
  EXPECT_EQ(z2.xf(3), 0.0f);
  EXPECT_EQ(z2.xf(11), 0.0f);
}

TEST_F(Factors, PerennialDayCurveErrors) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A full month whose 15th is not a curve point.
  ids01.nckca(R, 7) = 136;
  EXPECT_EXIT(perennial(4, 1, 10, 31), ::testing::ExitedWithCode(1), "");
  // A perennial season starting after mid-August.
  ids01.nckca(R, 7) = 135;
  EXPECT_EXIT(perennial(8, 25, 10, 31), ::testing::ExitedWithCode(1), "");
}

}  // namespace
