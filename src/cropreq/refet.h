// Daily reference evapotranspiration of the climate stations.
#pragma once

namespace brenloc {

// Reference ET, precipitation and monthly mean temperature of every station
// for the study year et4.iy_pm (February's length already set).
void etref();
// Penman-Monteith, alfalfa reference, for station is on month nmo, day dom;
// inches per day.
void etrref(int is, int nmo, int dom, float& etrout);
// ASCE standardized Penman-Monteith, tall reference, daily step; inches per day.
void etascer(int is, int nmo, int dom, float& etrout);

}  // namespace brenloc
