// Climate station file: station ids, latitudes and elevations and, for the
// daily ET methods, the temperature and wind instrument heights.
// Reads clifile, flag1.  Leaves n_sta, wsid, wlat, welev (feet; metres with
// a daily method) and zh, zm (metres, daily methods).
#include <string>

#include "input/input.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "shared/pmcommon.h"
#include "util/util.h"

namespace brenloc {

namespace {
// Station line: id, latitude, elevation, 56 unused columns, heights.
const tio::Layout L_sta_line("(a12,f6.0,f9.0,56x,2f6.0)");
constexpr float kFtToM = 0.304878f;
}  // namespace

void rdcli() {
  need_named(gg2j.clifile, "climate station file");
  say({"Reading Climate Station File:  ", gg2j.clifile});
  tio::InFile& f = openin(gg2j.clifile.view());
  skipn(f);
  const bool daily = g1a.flag1 > 2;
  const int cap = daily ? lim::stations_daily : lim::stations;
  g3.n_sta = 0;
  std::string line;
  while (f.getline(line)) {
    g3.n_sta = g3.n_sta + 1;
    if (g3.n_sta > cap) myexit(65);
    const int s = g3.n_sta;
    fstr<12> id;
    float lat = 0, elev = 0, h1 = 0, h2 = 0;
    tio::readsx(f, line, L_sta_line, {id, lat, elev, h1, h2});
    // Elevation in feet scales the crop use and the air pressure.
    refuse_absurd(f, 3, elev, 100000.0f);
    gg2h.wsid(s) = id;
    g2.wlat(s) = lat;
    g2.welev(s) = elev;
    if (daily) {
      // Instrument heights in feet enter the wind and humidity profiles.
      refuse_absurd(f, 4, h1, 100000.0f);
      refuse_absurd(f, 5, h2, 100000.0f);
      g2.welev(s) = elev * kFtToM;
      if (h1 == 0.0f || h2 == 0.0f) {
        lw_update(4, id.view());
        h1 = 4.92f;
        h2 = 6.56f;
      }
      blck11.zh(s) = h1 * kFtToM;
      blck11.zm(s) = h2 * kFtToM;
    }
  }
  f.close();
}

}  // namespace brenloc
