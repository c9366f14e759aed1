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

// Clear-sky radiation of the alfalfa reference: the station coefficients
// from latitude (degrees) and elevation (metres), and the day's value.
void pmcoef(float lat, float elev, float& aprm, float& bprm);
float pmrso(float aprm, float bprm, int doy);
// Sun of the tall reference on day doy at latitude lat (degrees): inverse
// relative earth-sun distance, solar declination, latitude in radians and
// the cosine of the sunset hour angle; clear-sky radiation at elevation z
// (metres) from them.
void tallsun(float lat, int doy, float& dr, float& sd, float& latr, float& cws);
float tallrso(float z, float dr, float sd, float latr, float cws);

}  // namespace brenloc
