// Detailed Blaney-Criddle report (base name + ".obc"): one table per
// structure, year and parcel with the monthly factors of the method and the
// resulting crop ET, effective precipitation and irrigation requirement.
#pragma once

#include "cropreq/blaney.h"
#include "base/arr.h"
#include "textio/textio.h"

namespace brenloc {

// What a parcel's table needs beyond its cu, re and cuirr rows, kept when
// the parcel is computed (the factor records are overwritten by the next
// parcel before the tables are written).
struct ObcParcel {
  int crop;                      // crop type index: name and variant
  int nbegmo, nbegda;            // first season month and day (-999 without a season)
  int nendmo, nendda;            // last season month and day
  int npart;                     // season days in the first month
  float temps, days;             // first-month temperature and daylight
  float tempf, dayf;             // last-month temperature and daylight
  float edec;                    // elevation factor of the variant in December
  a1<float, 1, 12> xf, xkt, xkc; // monthly factors f, kt, kc
};

// Creates base name + ".obc" and writes the report header and the report
// title lines.
void obc_open();
// The two lines that start the tables of structure ib.
void obc_structure(int ib);
// The table of parcel k of structure ib in calendar year year.
void obc_parcel(int year, const ObcParcel& p, const ptab& cu, const ptab& re, const ptab& cuirr, int k);
void obc_close();

}  // namespace brenloc
