// Blaney-Criddle parcel computation of one structure, all years: monthly
// consumptive use u = kt x f x kc x elevation factor, effective
// precipitation, irrigation requirement, and their acre-foot sums over the
// parcels.  Reads the structure's tmean, rntot, pclite and season days
// jbeg/jend, the parcels (nparce, bkey, area), the crop types (ncrop,
// cpname, crptyp, ktsw, apd, frz), awcr, belev, subname; leaves reqt, ettot,
// effppt of every year and month and scapatot of every year of the
// structure, awc/irz/rz of the crop keys used, and writes the ".obc" tables,
// "season.csv" lines and "gtemp" groups.
#include <algorithm>
#include <string>

#include "cropreq/blaney.h"
#include "cropreq/gtemp.h"
#include "cropreq/mainxc.h"
#include "cropreq/obc.h"
#include "cropreq/season.h"
#include "cropreq/soilcap.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "shared/xccommon.h"
#include "util/util.h"
#include "util/missing.h"

namespace brenloc {

namespace {

ptab cu, re, cuirr;          // inches by parcel and month, season total in column 13
ObcParcel kept[lim::parcels + 1];

// Adds v to a season total; a missing value leaves the total missing.
void add_known(float& total, float v) { total = (is_missing(total) || is_missing(v)) ? kMissing : total + v; }

}  // namespace

void calpcrop(int ib) {
  gg1a.month(2) = 28;
  const float elev = tab6.belev(ib);
  for (int y = 1; y <= xxx04.numyrs; ++y) {
    xxx01.nyr = y;
    const int np = tab10a.nparce(ib, y);
    gtemp_begin_year();

    // Seasons as month and day.
    for (int k = 1; k <= np; ++k) {
      ObcParcel& p = kept[k];
      clndr(tab6a.jbeg(k, y), p.nbegmo, p.nbegda);
      clndr(tab6a.jend(k, y), p.nendmo, p.nendda);
    }

    for (int k = 1; k <= np; ++k) {
      ObcParcel& p = kept[k];
      const int key = tab10.bkey(ib, k, y);
      const int c = z2.ncrop(key);
      const float a = tab11.area(ib, k, y);
      p.crop = c;

      lw_update(64, tab3.cpname(c).view());
      season_line(ib, y, c, tab6a.jbeg(k, y), tab6a.jend(k, y));

      // Monthly factors of the crop's curve.
      for (int m = 1; m <= 12; ++m) {
        z2.xf(m) = 0.0f;
        z2.xkt(m) = 0.0f;
        z2.xkc(m) = 0.0f;
      }
      int npart = 0;
      int nbeg = tab6a.jbeg(k, y);
      int nend = tab6a.jend(k, y);
      switch (g9.crptyp(key)) {
        case 1:
          perencrp(c, npart, nbeg, nend, p.nbegmo, p.nbegda, p.nendmo, p.nendda);
          break;
        case 2:
          annuacrp(c, npart, nbeg, nend, p.nbegmo, p.nbegda, p.nendmo, p.nendda, key);
          break;
        default:
          say({"Stop.", "Crop coefficients not available for crop type ", tab3.cpname(c)});
          tio::exit_program(1);
      }
      p.npart = npart;
      p.temps = ch2.temps;
      p.days = ch2.days;
      p.tempf = ch2.tempf;
      p.dayf = ch2.dayf;
      const int v = gg2m.ktsw(c);
      p.edec = elevfac(v, elev, 12);

      // Consumptive use.
      for (int m = 1; m <= 12; ++m) {
        p.xf(m) = z2.xf(m);
        p.xkt(m) = z2.xkt(m);
        p.xkc(m) = z2.xkc(m);
        if (is_missing(z2.xkt(m)) || is_missing(z2.xf(m)))
          cu(k, m) = kMissing;
        else
          cu(k, m) = z2.xkt(m) * z2.xf(m) * z2.xkc(m) * elevfac(v, elev, m);
      }

      // Effective precipitation; a month without it leaves the whole year
      // of the parcel without it.
      xcrain(cu, re, k, npart, p.nbegmo, p.nbegda, p.nendmo, p.nendda, g10a.apd(key));
      bool remiss = false;
      for (int m = 1; m <= 12; ++m)
        if (is_missing(re(k, m))) remiss = true;
      if (remiss)
        for (int m = 1; m <= 12; ++m) re(k, m) = kMissing;

      // Requirement and season totals.
      float tcu = 0.0f, tre = 0.0f, tir = 0.0f;
      for (int m = 1; m <= 12; ++m) {
        if (!is_missing(cu(k, m)) && !is_missing(re(k, m))) {
          re(k, m) = std::min(re(k, m), cu(k, m));
          cuirr(k, m) = cu(k, m) - re(k, m);
        } else {
          cuirr(k, m) = kMissing;
        }
        add_known(tcu, cu(k, m));
        add_known(tre, re(k, m));
        add_known(tir, cuirr(k, m));
      }
      cu(k, 13) = tcu;
      re(k, 13) = tre;
      cuirr(k, 13) = tir;

      // Subirrigated categories of the crop.
      for (int j = 1; j <= g1a.iflood; ++j)
        if (tab3.cpname(c).sub(1, 5) == subirr.subname(j).view()) gtemp_add(j, cuirr.row(k), a);
    }

    // Requirement of the structure, acre-feet: each month on its own, missing
    // when a parcel's requirement of that month is missing.
    for (int m = 1; m <= 12; ++m) {
      float s = 0.0f;
      for (int k = 1; k <= np; ++k) {
        if (is_missing(cuirr(k, m))) {
          s = kMissing;
          break;
        }
        s += cuirr(k, m) * tab11.area(ib, k, y) / 12.0f;
      }
      g12.reqt(ib, y, m) = s;
    }

    // Soil-moisture capacity of the parcels.
    for (int k = 1; k <= np; ++k) parcel_soil(ib, y, tab10.bkey(ib, k, y), tab11.area(ib, k, y));

    // Report tables; crop ET and effective precipitation over the season
    // months of the parcels.
    const int year = g5.nyr1 + y - 1;
    for (int k = 1; k <= np; ++k) {
      const ObcParcel& p = kept[k];
      const float a = tab11.area(ib, k, y);
      obc_parcel(year, p, cu, re, cuirr, k);
      if (is_missing(p.nbegmo)) {
        for (int m = 1; m <= 12; ++m) {
          g12.ettot(ib, y, m) = kMissing;
          g12.effppt(ib, y, m) = kMissing;
        }
        continue;
      }
      for (int m = p.nbegmo; m <= p.nendmo; ++m) {
        float& et = g12.ettot(ib, y, m);
        float& ep = g12.effppt(ib, y, m);
        if (is_missing(et) || is_missing(cu(k, m)) || is_missing(re(k, m))) {
          et = kMissing;
          ep = kMissing;
        } else {
          et += cu(k, m) * a / 12.0f;
          ep += re(k, m) * a / 12.0f;
        }
      }
    }

    gtemp_end_year();
  }
}

}  // namespace brenloc
