// Daily effective precipitation of the daily methods.
#pragma once

#include "cropreq/blaney.h"

namespace brenloc {

// Effective precipitation of day of year doy of the current parcel (inches)
// by the daily rule of the control file (codes 3, 4, 5; 0 for 0, 1, 2).
void rain(int doy, float& effpcp);
// Effective precipitation of month l of parcel ip at the month's end by the
// monthly SCS TR-21 or USBR rule (codes 1, 2); fills re(ip, l).
void dxcrain(ptab& cu, ptab& re, int ip, int npart, int nbegmo, int nbegda, int nendmo, int nendda,
             float apdep, int l);

}  // namespace brenloc
