// Structure file: every irrigated structure's id and name, latitude,
// elevation and available water capacity, the climate stations serving it
// with temperature and precipitation weights and, for the Blaney-Criddle
// method, orographic adjustments of the station temperatures and
// precipitation.  Each structure joins its water district as it is read.
// Reads strfile, flag1, n_sta, wsid, wlat, welev.  Leaves nbasin, bas_id,
// blat, belev, awcr, wws, wrs, ota, opa and the district registry.
#include <string>

#include "input/input.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "util/util.h"

namespace brenloc {

namespace {
// Structure line: id, latitude, elevation, county, hydrologic unit, name,
// number of station lines, available water capacity.
const tio::Layout L_str_line("(a12,f6.0,f9.0,2x,a20,a8,2x,a24,i4,f8.0)");
// Station line: station id, temperature weight, precipitation weight,
// orographic text (lapse rate, precipitation factor).
const tio::Layout L_sta_line("(a12, f6.0, f9.0, a40)");
constexpr int kMaxStr = lim::max_structures;
}  // namespace

void rdstr() {
  need_named(gg2g.strfile, "structure file");
  say({"Reading Structure File:  ", gg2g.strfile});
  tio::InFile& f = openin(gg2g.strfile.view());
  tab10.nbasin = 0;
  skipn(f);
  bool more = true;
  while (more && !f.at_end()) {
    fstr<12> id;
    fstr<20> county;
    fstr<8> huc;
    fstr<24> name;
    float lat = 0, elev = 0, awc = 0;
    int nsta = 0;
    tio::readx(f, L_str_line, {id, lat, elev, county, huc, name, nsta, awc});
    refuse_absurd(f, 3, elev, 100000.0f);  // feet
    refuse_absurd(f, 8, awc, 1000.0f);     // inches per foot
    tab10.nbasin = tab10.nbasin + 1;
    if (tab10.nbasin > kMaxStr) myexit(62);
    const int i = tab10.nbasin;
    tab3a.bas_id(i) = id.str() + name.str();
    tab6.blat(i) = lat;
    tab6.belev(i) = elev;
    g14.awcr(i) = awc;
    sbupdate(i, id.view());

    for (int s = 1; s <= g3.n_sta; ++s) {
      g4.wws(i, s) = 0.0f;
      g4.wrs(i, s) = 0.0f;
      g4.ota(i, s) = 0.0f;
      g4.opa(i, s) = 1.0f;
    }
    float latsum = 0.0f, elsum = 0.0f;

    if (nsta == 0) {
      say({"Error: Structure ", id, " has no assigned climate stations. Stop."});
      myexit(999);
    }
    for (int k = 1; k <= nsta; ++k) {
      if (f.at_end()) {  // the end of the file ends the structure list
        more = false;
        break;
      }
      fstr<12> sid;
      float tw = 0, pw = 0;
      fstr<40> oro;
      tio::readx(f, L_sta_line, {sid, tw, pw, oro});
      // The weights scale the station's temperatures and precipitation.
      refuse_absurd(f, 2, tw, 1000.0f);
      refuse_absurd(f, 3, pw, 1000.0f);
      bool found = false;
      for (int s = 1; s <= g3.n_sta; ++s) {
        if (!(gg2h.wsid(s) == sid)) continue;
        found = true;
        g4.wws(i, s) = tw;
        g4.wrs(i, s) = pw;
        latsum = latsum + tw * g2.wlat(s);
        elsum = elsum + tw * g2.welev(s);
        if (g1a.flag1 == 1 && !oro.trim().empty()) {
          // A null value ("3.5,,") or an early "/" keeps the start values:
          // no lapse rate, precipitation as measured.
          float ota = g4.ota(i, s), opa = g4.opa(i, s);
          if (tio::readsf(oro.view(), {ota, opa}) != tio::Rd::ok) {
            say({"Error reading orographic adjustment parameters."});
            say({"for structure: ", id, " and station: ", sid});
            say({"Please correct."});
            myexit(999);
          }
          // Lapse rate (F per 1000 ft) and precipitation factor.
          refuse_absurd(f, 4, ota, 1000.0f);
          refuse_absurd(f, 5, opa, 1000.0f);
          g4.opa(i, s) = opa;
          if (opa != 0.0f && opa != 1.0f) lw_update(6, tab3a.bas_id(i).view());
          if (tab6.belev(i) != 0.0f && g2.welev(s) != 0.0f) {
            // Lapse rate (degrees F per 1000 ft) turned into the degrees
            // added to the station's temperatures.
            if (ota != 0.0f) {
              ota = (tab6.belev(i) - g2.welev(s)) / 1000.0f * (-ota);
              lw_update(5, tab3a.bas_id(i).view());
            }
          } else if (ota != 0.0f) {
            lw_update(58, tab3a.bas_id(i).view());
            ota = 0.0f;
          }
          g4.ota(i, s) = ota;
        }
      }
      if (!found) {
        say({"Climate Station ", sid.trim(),
             "assigned in structure file does not match station in Climate Station file (*.cli)."});
        myexit(999);
      }
    }
    if (!more) break;
    if (tab6.blat(i) == 0.0f) {
      lw_update(62, tab3a.bas_id(i).view());
      tab6.blat(i) = latsum;
    }
    if (tab6.belev(i) == 0.0f) {
      lw_update(65, tab3a.bas_id(i).view());
      tab6.belev(i) = elsum;
    }
  }
  f.close();
  sb_final();

  for (int i = 1; i <= tab10.nbasin; ++i) {
    float tsum = 0.0f, psum = 0.0f;
    for (int s = 1; s <= g3.n_sta; ++s) {
      tsum = tsum + g4.wws(i, s);
      psum = psum + g4.wrs(i, s);
    }
    if (tsum < 0.01f) {
      say({"Error: Temperature weights for structure", tab3a.bas_id(i),
           "sum to 0. No ET can be calculated. Stop."});
      myexit(999);
    }
    if (tsum < 0.999f || tsum > 1.001f) lw_update(7, tab3a.bas_id(i).view());
    if (psum < 0.999f || psum > 1.001f) lw_update(8, tab3a.bas_id(i).view());
  }
}

}  // namespace brenloc
