// Basal crop coefficients of the daily methods.
#pragma once

namespace brenloc {

// Reads the daily-method crop coefficient file (*.kpm) into add9 kcday and
// add11 kcb.
void kbasal();
// Fills blck9 xkcb over the season jstr..jstp of the current parcel
// (Penman-Monteith methods); cid is the crop's row of the curves and of the
// crop names, key its row of the crop characteristics.
void growth(int cid, int key);
// One segment of nlen days starting dpass days after jstr, from point
// istart on: breakpoints in percent of the segment (kcpm) or in days (kcpm2).
void kcpm(int cid, int nlen, int istart, int dpass);
void kcpm2(int cid, int nlen, int istart, int dpass);
// Modified Hargreaves crop coefficient of day of year doy of the current
// parcel's season (from jstr), by the points of crop cid.
float kcmh(int cid, int doy);

}  // namespace brenloc
