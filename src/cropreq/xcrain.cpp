// Monthly effective precipitation of one parcel-year: the part of the
// structure's monthly precipitation rntot that the crop can use, by the
// SCS TR-21 method (with the soil storage factor of the crop's net
// application depth) or the USBR table, limited to the month's
// precipitation and prorated in the partial first and last season months.
// Reads rntot (tab5a), nyr, month, rn_xco and the parcel's cu row; leaves
// the parcel's re row, and writes 0 back into rntot for a negative value
// under TR-21.
#include "cropreq/blaney.h"
#include "shared/gcommon.h"
#include "util/missing.h"

#include <cmath>

namespace brenloc {

namespace {

float usbr(float p) {
  if (p <= 1.0f) return 0.95f * p;
  if (p <= 2.0f) return 0.95f + 0.90f * (p - 1.0f);
  if (p <= 3.0f) return 1.85f + 0.82f * (p - 2.0f);
  if (p <= 4.0f) return 2.67f + 0.65f * (p - 3.0f);
  if (p <= 5.0f) return 3.32f + 0.45f * (p - 4.0f);
  if (p <= 6.0f) return 3.77f + 0.25f * (p - 5.0f);
  return 4.02f + 0.05f * (p - 6.0f);
}

}  // namespace

float xcsf(float d) {
  if (d == 0.0f) return 1.0f;
  if (d < 0.0f) return 0.0f;
  return 0.531747f + 0.295164f * d - 0.057697f * (d * d) + 0.003804f * (d * d * d);
}

void xcrmon(ptab& cu, ptab& re, int ip, int npart, int nbegmo, int nbegda,
            int nendmo, int nendda, float apdep, int m) {
  int method = g5.rn_xco;
  if (method != 1 && method != 2) {
    re(ip, m) = 0.0f;
    return;
  }
  int nyr = xxx01.nyr;
  float days = float(gg1a.month(m));
  // A season that ends before it starts has no partial months; a season
  // within one month is one partial month of nendda - nbegda + 1 days.
  bool reversed = nendmo < nbegmo || (nendmo == nbegmo && nendda < nbegda);
  bool one_month = !reversed && nbegmo == nendmo && m == nbegmo;
  bool first = !reversed && !one_month && m == nbegmo;
  bool last = !reversed && !one_month && m == nendmo;
  float p = tab5a.rntot(nyr, m);
  float r;

  if (method == 1) {
    // SCS TR-21: the consumptive use of a partial month enters the formula
    // as the full month's equivalent; the parcel's cu itself is not changed.
    float c = cu(ip, m);
    bool c_missing = is_missing_incl_998(c);
    if (!c_missing) {
      if (one_month) c = days * c / float(nendda - nbegda + 1);
      if (first) c = days * c / float(npart);
      if (last) c = days * c / float(nendda);
    }
    if (is_missing(p)) {
      re(ip, m) = kMissing;
      return;
    }
    if (p < 0.0f) {
      p = 0.0f;
      tab5a.rntot(nyr, m) = 0.0f;
    }
    if (c_missing) {
      re(ip, m) = kMissing;
      return;
    }
    float sf = xcsf(apdep);
    float a = 0.70917f * std::pow(p, 0.82416f) - 0.11556f;
    float e = 0.02426f * c;
    if (e > 38.0f || (a != 0.0f && sf != 0.0f && std::log10(std::fabs(a)) + e + std::log10(sf) > 38.0f)) {
      // The power of ten or the product would leave the range of a real.
      // Positive, the product is far above any month's precipitation (a is
      // at least 7e-9 when positive, sf at least 0.53), so it is capped at
      // the precipitation below; otherwise it is no rain.
      r = a > 0.0f && sf > 0.0f ? p : 0.0f;
    } else {
      r = a * std::pow(10.0f, e) * sf;
    }
  } else {
    if (is_missing(p)) {
      re(ip, m) = kMissing;
      return;
    }
    r = usbr(p);
  }

  if (r < 0.0f) r = 0.0f;
  if (r > p) r = p;
  if (one_month) r = r * float(nendda - nbegda + 1) / days;
  if (first) r = r * float(gg1a.month(m) - nbegda + 1) / days;
  if (last) r = r * float(nendda) / days;
  if (r < 0.0f) r = 0.0f;
  re(ip, m) = r;
}

void xcrain(ptab& cu, ptab& re, int ip, int npart, int nbegmo, int nbegda,
            int nendmo, int nendda, float apdep) {
  for (int m = 1; m <= 12; ++m)
    xcrmon(cu, re, ip, npart, nbegmo, nbegda, nendmo, nendda, apdep, m);
}

}  // namespace brenloc
