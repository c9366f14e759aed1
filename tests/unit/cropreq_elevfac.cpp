// Elevation factor of the Blaney-Criddle variants.
#include <gtest/gtest.h>

#include "cropreq/mainxc.h"

using brenloc::elevfac;

TEST(Elevfac, VariantsAndMonths) {
  // Variant 4 counts only the height above 4429 ft, 6000 - 4429 = 1571, so a lower site keeps 1
  // instead of dropping below it.
  struct { int v; float e; int m; float want; } cases[] = {
      {0, 6000, 7, 1.0f},
      {1, 9000, 7, 1.0f},
      {2, 6000, 1, 1.1829268f},   // 1 + 0.304878 x 600 / 1000
      {3, 6000, 12, 1.1829268f},
      {2, 0, 6, 1.0f},
      {4, 6000, 5, 1.045559f},    // 1 + 1571 x 0.029 / 1000
      {4, 6000, 10, 1.045559f},
      {4, 6000, 7, 1.036133f},    // 1 + 1571 x 0.023 / 1000
      {4, 6000, 3, 1.0f},
      {4, 6000, 12, 1.0f},
      {4, 4000, 5, 1.0f},         // below 4429 ft
      {7, 6000, 5, 1.0f},
  };
  // The tolerance is less than two float steps just above 1.
  for (auto& c : cases) EXPECT_NEAR(elevfac(c.v, c.e, c.m), c.want, 2e-7f) << c.v << " " << c.m;
}
