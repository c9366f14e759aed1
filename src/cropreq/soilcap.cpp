// Soil-moisture capacity of a parcel.  Reads awcr (g14) and frz (g11a);
// leaves awc (g10), irz and rz (g10a) of the crop key and adds into
// scapatot (g14).
#include "cropreq/soilcap.h"

#include "shared/gcommon.h"

namespace brenloc {

void parcel_soil(int ib, int y, int key, float a) {
  g10.awc(key) = g14.awcr(ib);
  g10a.irz(key) = g11a.frz(key);
  g10a.rz(key) = g11a.frz(key);
  g14.scapatot(ib, y) += g11a.frz(key) * 12.0f * g14.awcr(ib) * a / 12.0f;
}

}  // namespace brenloc
