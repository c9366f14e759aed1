// The sun as the requirement methods and the input checks see it: percent of
// annual daytime hours by month for a latitude (Blaney-Criddle, and the
// station tables of the input summary), and the clear-sky radiation of the
// daily reference ET equations (used by the reference ET, and by the daily
// weather check of each station's latitude and elevation).  Pure functions
// of their arguments; read and leave no records.
#pragma once

#include "base/arr.h"

namespace brenloc {

// Percent of annual daytime hours of each month at latitude lt (degrees N).
void dayhrs(float lt, a1<float, 1, 12>& dhrs);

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
