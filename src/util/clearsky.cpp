// Clear-sky radiation of the daily reference ET equations: the station
// coefficients and daily value of the alfalfa reference, and the sun
// geometry and clear-sky radiation of the ASCE tall reference.  Reads and
// leaves no records.
#include <cmath>

#include "util/sun.h"

namespace brenloc {

void pmcoef(float lat, float elev, float& aprm, float& bprm) {
  aprm = 31.54f - 0.273f * lat + 0.00078f * elev;
  bprm = 0.268f * lat - 0.3f + 0.00041f * elev;
}

float pmrso(float aprm, float bprm, int doy) {
  return aprm + bprm * std::cos(6.28318f * float(doy) / 365.0f - 2.93f);
}

void tallsun(float lat, int doy, float& dr, float& sd, float& latr, float& cws) {
  dr = 1.0f + 0.033f * std::cos(6.28318f * float(doy) / 365.0f);
  sd = 0.409f * std::sin(6.28318f * float(doy) / 365.0f - 1.39f);
  latr = 3.14159f * lat / 180.0f;
  cws = -std::tan(latr) * std::tan(sd);
}

float tallrso(float z, float dr, float sd, float latr, float cws) {
  const float ws = std::acos(cws);
  const float ra = 37.586063f * dr *
                   (ws * std::sin(latr) * std::sin(sd) + std::cos(latr) * std::cos(sd) * std::sin(ws));
  return (0.75f + 2e-5f * z) * ra;
}

}  // namespace brenloc
