// Extreme values pass through the text layer without raising a
// floating-point trap (the checked program runs with traps on invalid
// operations, division by zero and overflow).
#include <gtest/gtest.h>

#include <cfenv>
#include <limits>
#include <string>

#include "textio/textio.h"

namespace {

TEST(TextioTraps, ExtremeValuesDoNotTrap) {
  feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  const float big = std::numeric_limits<float>::max();
  const float tiny = std::numeric_limits<float>::denorm_min();
  static const tio::Layout f("(F8.2,F45.1,F6.3,F12.0)");
  std::string s = tio::format(f, {big, big, tiny, -big});
  EXPECT_EQ(s.substr(0, 8), "********");
  s = tio::formatf({big, -tiny, 1e300, -1e-300});
  EXPECT_EQ(s, "   3.40282347E+38  -1.40129846E-45   1.0000000000000001E+300  -1.0000000000000000E-300");
  float r = 1;
  double d = 1;
  const char* refused[] = {"1e39", "3.5e38", "1e4000", "-1e39"};
  for (const char* t : refused) EXPECT_EQ(tio::readsf(t, {r}), tio::Rd::err) << t;
  EXPECT_EQ(tio::readsf("1e-50", {r}), tio::Rd::ok);
  EXPECT_EQ(r, 0.0f);
  EXPECT_EQ(tio::readsf("1e-4000", {d}), tio::Rd::ok);
  EXPECT_EQ(d, 0.0);
  EXPECT_EQ(tio::readsf("1e-310", {d}), tio::Rd::ok);
  EXPECT_GT(d, 0.0);
  static const tio::Layout in("(F10.2)");
  EXPECT_EQ(tio::reads("    1.e39", in, {r}), tio::Rd::err);
  EXPECT_EQ(tio::reads("  99999999", in, {r}), tio::Rd::ok);
  EXPECT_EQ(r, 999999.99f);
  fedisableexcept(FE_ALL_EXCEPT);
}

}  // namespace
