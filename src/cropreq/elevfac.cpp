// Elevation adjustment of the Blaney-Criddle consumptive use: the TR-21 and
// original variants with elevation adjustment (2, 3) raise every month by
// 0.304878 x E x 0.1 / 1000 (E in feet), the Pochop bluegrass variant (4)
// raises April, May, September, October by 0.029 and June to August by
// 0.023 per 1000 ft above 4429 ft; never below 1.  Reads no records.
#include <algorithm>

#include "cropreq/mainxc.h"

namespace brenloc {

float elevfac(int v, float elev, int m) {
  if (v == 2 || v == 3) return std::max(1.0f, 1.0f + 0.304878f * elev * 0.1f / 1000.0f);
  if (v == 4) {
    if (m == 4 || m == 5 || m == 9 || m == 10) return std::max(1.0f, 1.0f + (elev - 4429.0f) * 0.029f / 1000.0f);
    if (m >= 6 && m <= 8) return std::max(1.0f, 1.0f + (elev - 4429.0f) * 0.023f / 1000.0f);
  }
  return 1.0f;
}

}  // namespace brenloc
