// Monthly effective precipitation: SCS TR-21 with the soil storage factor,
// the USBR table, the limit to the month's precipitation and the proration
// of partial season months.  Expected values: float32 hand derivation in
// tests/data/unit/bccalc/derive.py.
#include <gtest/gtest.h>

#include <cfenv>

#include "cropreq/blaney.h"
#include "shared/gcommon.h"

using namespace brenloc;

namespace {

ptab cu, re;

class Effective : public ::testing::Test {
 protected:
  void SetUp() override {
    gdata_init();
    xxx01.nyr = 2;
    for (int m = 1; m <= 12; ++m) {
      tab5a.rntot(2, m) = 1.0f;
      cu(1, m) = 0.0f;
      re(1, m) = 7.0f;
    }
  }
};

TEST(StorageFactor, NetApplicationDepth) {
  struct {
    float d, sf;
  } const cases[] = {{0.0f, 1.0f}, {-1.0f, 0.0f}, {1.0f, 0.773018003f},
                     {2.0f, 0.921718955f}, {3.0f, 1.00067389f}};
  for (const auto& c : cases) EXPECT_EQ(xcsf(c.d), c.sf) << c.d;
}

TEST_F(Effective, Tr21FullMonth) {
  g5.rn_xco = 1;
  tab5a.rntot(2, 7) = 2.0f;
  cu(1, 7) = 5.0f;
  // Season May 1 to September 30: July is a full month.
  xcrain(cu, re, 1, 31, 5, 1, 9, 30, 0.0f);
  EXPECT_NEAR(re(1, 7), 1.5074f, 5e-5f);
  EXPECT_EQ(re(1, 7), 1.50735497f);
  EXPECT_EQ(cu(1, 7), 5.0f);
}

TEST_F(Effective, UsbrTable) {
  g5.rn_xco = 2;
  const float p[4] = {0.5f, 2.5f, 7.0f, 4.5f};
  const float e[4] = {0.474999994f, 2.25999999f, 4.07000017f, 3.54499984f};
  for (int i = 0; i < 4; ++i) tab5a.rntot(2, 6 + i) = p[i];
  xcrain(cu, re, 1, 31, 5, 1, 11, 30, 0.0f);  // full months June..September
  for (int i = 0; i < 4; ++i) EXPECT_EQ(re(1, 6 + i), e[i]) << p[i];
}

TEST_F(Effective, Tr21PartialFirstMonth) {
  // Season from May 21: the 11 days' use 2.0 in enters the formula as
  // 31 x 2 / 11; the result is prorated 11 / 31 after the limit.
  g5.rn_xco = 1;
  tab5a.rntot(2, 5) = 3.0f;
  cu(1, 5) = 2.0f;
  xcrain(cu, re, 1, 11, 5, 21, 9, 30, 0.0f);
  EXPECT_EQ(re(1, 5), 0.796417534f);
  EXPECT_EQ(cu(1, 5), 2.0f);
}

TEST_F(Effective, Tr21PartialLastMonthLeavesItsUseUnchanged) {
  g5.rn_xco = 1;
  tab5a.rntot(2, 10) = 1.0f;
  cu(1, 10) = 0.8f;
  xcrain(cu, re, 1, 31, 5, 1, 10, 10, 2.0f);
  EXPECT_EQ(re(1, 10), 0.202722922f);
  EXPECT_EQ(cu(1, 10), 0.8f);
}

TEST_F(Effective, Tr21SeasonWithinOneMonthScaledOnce) {
  // June 5 to 24 (20 days): scaled by 30 / 20 and prorated by 20 / 30.
  g5.rn_xco = 1;
  tab5a.rntot(2, 6) = 2.0f;
  cu(1, 6) = 1.5f;
  xcrain(cu, re, 1, 26, 6, 5, 6, 24, 0.0f);
  EXPECT_EQ(re(1, 6), 0.861805618f);
  EXPECT_EQ(cu(1, 6), 1.5f);
}

TEST_F(Effective, LimitedToThePrecipitation) {
  // A wet month with a large use: the formula exceeds P, so P.
  g5.rn_xco = 1;
  tab5a.rntot(2, 7) = 0.2f;
  cu(1, 7) = 20.0f;
  xcrain(cu, re, 1, 31, 5, 1, 9, 30, 0.0f);
  EXPECT_EQ(re(1, 7), 0.2f);
  // Off-season months with no use still get a value (the caller limits
  // it to the use): with P = 1 and C = 0 the formula gives 0.5936.
  EXPECT_GT(re(1, 12), 0.5f);
  EXPECT_LE(re(1, 12), 1.0f);
}

TEST_F(Effective, Tr21HugeUseStaysWithinTheReals) {
  // A use of 1640 in makes 10^(0.02426 C) about 1e40, beyond a real, while
  // the whole product with a small positive first factor (P = 0.1224, just
  // above the formula's zero) would still be one: the result is P without
  // an overflow.  Below the zero, or without storage, it is no rain.
  g5.rn_xco = 1;
  const struct {
    float p, apd, re;
  } cases[] = {{0.1224f, 0.0f, 0.1224f}, {0.05f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f},
               {0.1224f, -1.0f, 0.0f}, {3.0f, 2.0f, 3.0f}};
  for (const auto& c : cases) {
    tab5a.rntot(2, 7) = c.p;
    cu(1, 7) = 1640.0f;
    std::feclearexcept(FE_ALL_EXCEPT);
    xcrain(cu, re, 1, 31, 5, 1, 9, 30, c.apd);
    EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO)) << c.p << " " << c.apd;
    EXPECT_EQ(re(1, 7), c.re) << c.p << " " << c.apd;
  }
}

TEST_F(Effective, MissingAndNegativePrecipitation) {
  g5.rn_xco = 1;
  tab5a.rntot(2, 5) = -999.0f;
  tab5a.rntot(2, 6) = -0.3f;
  cu(1, 5) = 2.0f;
  cu(1, 6) = 4.0f;
  cu(1, 7) = -999.0f;
  xcrain(cu, re, 1, 11, 5, 21, 9, 30, 0.0f);
  EXPECT_EQ(re(1, 5), -999.0f);
  EXPECT_EQ(cu(1, 5), 2.0f);
  // A negative precipitation counts as 0, also in the structure's series.
  EXPECT_EQ(re(1, 6), 0.0f);
  EXPECT_EQ(tab5a.rntot(2, 6), 0.0f);
  // Missing use: missing effective precipitation.
  EXPECT_EQ(re(1, 7), -999.0f);
}

TEST_F(Effective, UsbrIgnoresTheUse) {
  g5.rn_xco = 2;
  tab5a.rntot(2, 7) = 2.5f;
  tab5a.rntot(2, 8) = -999.0f;
  cu(1, 7) = -999.0f;
  xcrain(cu, re, 1, 31, 5, 1, 9, 30, 0.0f);
  EXPECT_EQ(re(1, 7), 2.25999999f);
  EXPECT_EQ(re(1, 8), -999.0f);
}

TEST_F(Effective, NoMethodGivesZero) {
  for (int method : {0, 3}) {
    g5.rn_xco = method;
    tab5a.rntot(2, 4) = -999.0f;
    xcrain(cu, re, 1, 31, 5, 1, 9, 30, 0.0f);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(re(1, m), 0.0f) << method << " " << m;
  }
}

TEST_F(Effective, ReversedSeasonHasNoPartialMonths) {
  // Last day before the first day in one month: no scaling, no division.
  g5.rn_xco = 1;
  xcrain(cu, re, 1, 12, 7, 20, 7, 10, 0.0f);
  float full = re(1, 1);
  EXPECT_EQ(re(1, 7), full);
}

}  // namespace
