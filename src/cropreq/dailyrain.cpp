// Daily effective precipitation of the daily methods.
//
// rain gives the part of a day's precipitation that counts against the
// crop's need by one of three daily rules: a largest effective depth per day
// (code 3), a fixed effective fraction (code 4), or the SCS curve number
// runoff equation (code 5) with the antecedent moisture class from the
// preceding five days' precipitation, forced to the wet class III while the
// crop is transpiring.  dxcrain applies the monthly SCS TR-21 or USBR rule
// (codes 1, 2) to one month at its end.
//
// Reads: g5 rn_xco, blck8 cn and rnfall, blck11 et; for dxcrain also
// tab5a rntot and xxx01 nyr through the monthly rule.
// Leaves: nothing but the results handed back.
#include "cropreq/dailyrain.h"

#include "cropreq/blaney.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "shared/pmcommon.h"

namespace brenloc {

void rain(int doy, float& effpcp) {
  const float p = blck8.rnfall(doy);
  switch (g5.rn_xco) {
    case 0:
    case 1:
    case 2:
      effpcp = 0.0f;
      return;
    case 3:
      effpcp = p < blck8.cn(1) ? p : blck8.cn(1);
      return;
    case 4:
      effpcp = p * blck8.cn(1);
      return;
    case 5: {
      // Antecedent precipitation of the five days before.
      float a = 0.0f;
      for (int d = doy - 5; d <= doy - 1; ++d)
        if (d >= 1) a += blck8.rnfall(d);
      int cls;
      if (doy == 1)
        cls = 1;
      else if (a >= 2.1f)
        cls = 3;
      else if (a >= 1.4f)
        cls = 2;
      else
        cls = 1;
      // A transpiring crop keeps the soil in the wet class.
      for (int d = doy - 4; d <= doy; ++d)
        if (d >= 1 && blck11.et(d) > 0.0f) cls = 3;
      const float s = 1000.0f / blck8.cn(cls) - 10.0f;
      const float x = p - 0.2f * s;
      float runoff = 0.0f;
      if (x > 0.0f) runoff = x * x / (p + 0.8f * s);
      effpcp = p - runoff;
      return;
    }
    default:
      myexit(99);
  }
}

// The monthly rule of the Blaney-Criddle path applied to month l alone, with
// the month's accumulated crop ET as its consumptive use.  The caller's
// nendda stays as it is.
void dxcrain(ptab& cu, ptab& re, int ip, int npart, int nbegmo, int nbegda, int nendmo, int nendda,
             float apdep, int l) {
  xcrmon(cu, re, ip, npart, nbegmo, nbegda, nendmo, nendda, apdep, l);
}

}  // namespace brenloc
