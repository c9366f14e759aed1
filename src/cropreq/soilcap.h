// Soil-moisture capacity of the parcels, shared by the monthly and daily
// requirement runs.
#pragma once

namespace brenloc {

// Parcel of crop key `key` and a acres in structure ib, year index y: the
// key's available water capacity awc becomes the structure's awcr, its root
// depths irz and rz the crop's frz, and the structure-year's capacity
// scapatot grows by root depth (ft) x 12 x awcr (in/in) x acres / 12
// (acre-feet).
void parcel_soil(int ib, int y, int key, float a);

}  // namespace brenloc
