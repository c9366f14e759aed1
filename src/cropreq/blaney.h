// Procedures of the monthly Blaney-Criddle computation: the crop
// coefficient file, growing-season dates, daylight percentages, monthly
// crop factors, monthly effective precipitation and the off-season
// precipitation credited to soil.  They work on the shared records
// (gcommon.h, xccommon.h) and take few arguments.
#pragma once

#include "base/arr.h"
#include "shared/xccommon.h"

namespace brenloc {

// Per-parcel monthly table of one structure-year, inches: 50 parcels,
// months 1-12 and the season total in column 13 (cu, re, cuirr).
using ptab = a2<float, 1, 50, 1, 13>;

// ---- crop coefficient file (kbcread.cpp)

// Reads the crop coefficient file kbcfile: curve kind crptyp, variant ktsw
// and the curves of every crop it lists; sets numyrs, ncrop, ngrows.
// Returns the first and last study years.
void readin(int& nbegyr, int& nendyr);
// Text after the first "." or "_" of a crop name, 10 characters; blank
// when the name holds neither.
void cropext(const fstr<30>& crpnm, fstr<10>& ext);

// ---- growing-season dates (frost.cpp)

// Season days jbeg/jend of every parcel of structure ib in year index j.
void frost(int ib, int j);
// frost for every study year of structure ib.
void frostall(int ib);
// Day of year on which the mean monthly temperature tmean of year index yr
// rises through tfrost in spring, or -999.
void spring(int yr, float tfrost, int& jdays);
// Day of year on which it falls below tfrost in autumn, or -999.
void fall(int yr, float tfrost, int& jdays);

// ---- monthly crop factors (cropfac.cpp; the daylight percentages are util/sun.h)

// Temperature and prorated daylight of a partial month at its reference
// day, interpolated between the mid-month days of months k-1 and k.
void intertd(float& tempc, float& dayc, int k, int n, int npart, int selmon, int midpt);
// Crop coefficient by percent of season, f and kt of month iper.
void interkc(int iper, float tmps, float day, int icrop);
// Monthly factors xf, xkt, xkc of an annual crop (kc by percent of season).
void annuacrp(int icrop, int& npart, int nbeg, int& nend, int nbegmo, int nbegda,
              int nendmo, int nendda, int key);
// Monthly factors of a perennial crop (kc by day of year).
void perencrp(int icrop, int& npart, int nbeg, int nend, int nbegmo, int nbegda,
              int nendmo, int nendda);

// ---- monthly effective precipitation (xcrain.cpp)

// Effective precipitation re(ip, 1..12) of one parcel-year from the
// structure's precipitation rntot(nyr, .) and the parcel's cu(ip, .).
void xcrain(ptab& cu, ptab& re, int ip, int npart, int nbegmo, int nbegda,
            int nendmo, int nendda, float apdep);
// The same rule for month m alone (used at month ends by the daily methods).
void xcrmon(ptab& cu, ptab& re, int ip, int npart, int nbegmo, int nbegda,
            int nendmo, int nendda, float apdep, int m);
// Soil storage factor of the SCS TR-21 method for net application depth d.
float xcsf(float d);

// ---- off-season precipitation credited to soil (wbuild.cpp)

// Mode ndx 2 monthly (wintprec), 1 daily (wbu), structure ib, year index iy.
void wbuild(int ndx, int ib, int iy);
// wbuild for every study year.
void wbuildall(int ndx, int ib);
// Daily run, after every year of structure ib: the credit kept in wbu goes
// into wintprec (0 in a month with crop ET; a marked month stays -999).
void wbuild_fold(int ib);

}  // namespace brenloc
