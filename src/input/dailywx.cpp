// Daily weather files of the daily ET methods: maximum and minimum
// temperature, precipitation, solar radiation, vapour pressure and wind run,
// one file per series in one record layout.
//
// Header line "(6x,i4,11x,i4)": first and last year.  Data records
// "(i4,2x,i2,1x,a12,31F8.0)": year, month, station id and the values of days
// 1..31, by year and month and within a month by station, every month listing
// the stations in the same order.
//
// pmclim checks that every file covers the study period and lists the
// stations of the maximum temperature file, in its order, and that this list
// is the climate station file's list; it sets n_sta and wsid.  It also
// refuses stations whose instrument heights or latitude leave the chosen
// reference ET equation undefined.  dread loads the values into et4.
//
// Reads: gg2i/gg2h file names, gg2k ipdy, g1a flag1, g5 nyr1/nyr2/nyrs,
// g2 wlat/welev, blck11 zh/zm.
// Leaves: g3 n_sta, gg2h wsid, blck15..blck17 header years, et4 series.
#include "input/dailywx.h"

#include "util/sun.h"

#include <string>

#include "shared/gcommon.h"
#include "shared/pmcommon.h"
#include "textio/textio.h"
#include "input/input.h"
#include "log/log.h"
#include "util/missing.h"
#include "util/util.h"
#include "util/missing.h"

namespace brenloc {

namespace {

const tio::Layout L_header("(6x,i4,11x,i4)");
const tio::Layout L_key("(i4,2x,i2,1x,a12)");
const tio::Layout L_record("(i4,2x,i2,1x,a12,31F8.0)");

[[noreturn]] void stop(tio::Items items) {
  say(items);
  tio::exit_program(1);
}

// One daily weather file: its name, the messages of its checks and the
// record of its header years.
struct Dfile {
  const fstr<200>* name;
  const char* permsg;  // period not covered
  const char* stamsg;  // station list differs from the maximum temperature file
  std::int32_t* yr1;
  std::int32_t* yr2;
  tio::InFile* f;
};

// A record whose month has no place in the series.
[[noreturn]] void stop_month(const tio::InFile& f, int yr, int mon, const fstr<12>& id) {
  std::string msg = "Error: month " + std::to_string(mon) + " outside 1..12 in daily weather file " +
                    std::string(f.name()) + ", line " + std::to_string(f.line_no()) + " (year " +
                    std::to_string(yr) + ", station " + std::string(id.trim()) + "). Exiting.";
  stop({msg});
}

// Reference ET equations undefined for a station: refused with its id.
[[noreturn]] void stop_station(int is, const char* what) {
  std::string msg = "Error: climate station " + std::string(gg2h.wsid(is).trim()) + " has " + what +
                    " for which the daily reference ET equation is undefined. Exiting.";
  stop({msg});
}

// The alfalfa reference needs positive logarithms of the aerodynamic
// resistance, a positive air pressure and a positive clear-sky radiation on
// every day of the year; the tall reference a positive logarithm of its wind
// height factor, a positive air pressure, a sunset hour angle on every day
// and a positive clear-sky radiation.
void check_stations() {
  const int meth = g1a.flag1;
  if (meth != 3 && meth != 5) return;
  for (int is = 1; is <= g3.n_sta; ++is) {
    const float zh = blck11.zh(is), zm = blck11.zm(is);
    const float lat = g2.wlat(is), elev = g2.welev(is);
    if (meth == 3) {
      if (!((zm - 0.335f) / 0.0615f > 1.0f) || !((zh - 0.335f) / 0.00615f > 1.0f))
        stop_station(is, "instrument heights");
      if (!(101.3f - 0.01055f * elev > 0.0f)) stop_station(is, "an elevation");
      float aprm, bprm;
      pmcoef(lat, elev, aprm, bprm);
      for (int doy = 1; doy <= 366; ++doy)
        if (!(pmrso(aprm, bprm, doy) > 0.0f)) stop_station(is, "a latitude and elevation");
    } else {
      if (!(67.8f * zm - 5.42f > 1.0f)) stop_station(is, "a wind instrument height");
      if (!((293.0f - 0.0065f * elev) / 293.0f > 0.0f)) stop_station(is, "an elevation");
      for (int doy = 1; doy <= 366; ++doy) {
        float dr, sd, latr, cws;
        tallsun(lat, doy, dr, sd, latr, cws);
        if (!(cws >= -1.0f && cws <= 1.0f)) stop_station(is, "a latitude");
        if (!(tallrso(elev, dr, sd, latr, cws) > 0.0f)) stop_station(is, "a latitude and elevation");
      }
    }
  }
}

}  // namespace

void pmclim() {
  const bool withpcp = gg2k.ipdy == 1;
  Dfile files[6] = {
      {&gg2i.tmxfile, "STOP-Maximum temperature data not available for requested simulation period", nullptr,
       &blck15.tmxyr1, &blck15.tmxyr2, nullptr},
      {&gg2i.tmnfile, "STOP-Minimum temperature data not available for requested simulation period",
       "Stations in minimum temperature file do not match stations in maximum temperature file",
       &blck15.tmnyr1, &blck15.tmnyr2, nullptr},
      {&gg2i.pdyfile, "STOP-Precipitation data not available for requested simulation period",
       "Stations in precipitation file do not match stations in maximum temperature file", &blck16.pdyyr1,
       &blck16.pdyyr2, nullptr},
      {&gg2i.solfile, "STOP-Solar radiation data not available for requested simulation period",
       "Stations in solar radiation file do not match stations in maximum temperature file", &blck16.solyr1,
       &blck16.solyr2, nullptr},
      {&gg2h.vapfile, "STOP-Vapor pressure data not available for requested simulation period",
       "Stations in vapor pressure file do not match stations in maximum temperature file", &blck17.vapyr1,
       &blck17.vapyr2, nullptr},
      {&gg2i.wndfile, "STOP-Wind data not available for requested simulation period",
       "Stations in wind file do not match stations in maximum temperature file", &blck17.wndyr1,
       &blck17.wndyr2, nullptr},
  };

  // Periods: every file must cover the study years.
  for (int k = 0; k < 6; ++k) {
    if (k == 2 && !withpcp) continue;
    Dfile& df = files[k];
    df.f = &openin(df.name->view());
    skipn(*df.f);
    int y1 = 0, y2 = 0;
    tio::readx(*df.f, L_header, {y1, y2});
    *df.yr1 = y1;
    *df.yr2 = y2;
    if (y1 > g5.nyr1 || y2 < g5.nyr2) stop({df.permsg});
  }

  // Station list: the maximum temperature file's records before its first
  // February record.  It must be the climate station file's list, position by
  // position, so that each station keeps its latitude, elevation and heights.
  const int ncli = g3.n_sta;
  int n = 0;
  {
    tio::InFile& f = *files[0].f;
    for (;;) {
      int yr = 0, mon = 0;
      fstr<12> id;
      tio::readx(f, L_key, {yr, mon, id});
      if (mon == 2) break;
      if (mon < 1 || mon > 12) stop_month(f, yr, mon, id);
      if (n + 1 > 70) myexit(65);
      if (n + 1 > ncli) {
        std::string msg = "Error: the maximum temperature file lists more stations than the " +
                          std::to_string(ncli) +
                          " of the climate station file (*.cli); the two files must list the same stations "
                          "in the same order. Exiting.";
        stop({msg});
      }
      if (!(gg2h.wsid(n + 1) == id)) {
        std::string msg = "Error: station " + std::string(id.trim()) + " of the maximum temperature file is not station " +
                          std::to_string(n + 1) + " (" + std::string(gg2h.wsid(n + 1).trim()) +
                          ") of the climate station file (*.cli); the two files must list the same stations "
                          "in the same order. Exiting.";
        stop({msg});
      }
      ++n;
      gg2h.wsid(n) = id;
    }
    g3.n_sta = n;
    f.close();
  }

  // The other files must name the same stations in the same order.
  for (int k = 1; k < 6; ++k) {
    if (k == 2 && !withpcp) continue;
    tio::InFile& f = *files[k].f;
    for (int i = 1; i <= n; ++i) {
      int yr = 0, mon = 0;
      fstr<12> id;
      tio::readx(f, L_key, {yr, mon, id});
      if (!(id == gg2h.wsid(i))) stop({files[k].stamsg});
    }
    f.close();
  }

  check_stations();
}

void dread() {
  const int ns = g3.n_sta;
  const int meth = g1a.flag1;
  for (auto* ser : {&et4.tmx, &et4.tmn, &et4.rf, &et4.rs2, &et4.edpt2, &et4.wd2})
    for (int is = 1; is <= ns; ++is)
      for (int iy = 1; iy <= g5.nyrs; ++iy)
        for (int m = 1; m <= 12; ++m) {
          float* r = ser->row(is, iy, m);
          for (int k = 0; k < 31; ++k) r[k] = kMissing;
        }

  // Each quantity's range of measurable values, kDailyRange in dailywx.h.
  struct Load {
    const fstr<200>* name;
    decltype(et4.tmx)* ser;
    bool use;
    DailyRange range;
  } loads[6] = {
      {&gg2i.tmxfile, &et4.tmx, true, kTemperatureRange},
      {&gg2i.tmnfile, &et4.tmn, true, kTemperatureRange},
      {&gg2i.pdyfile, &et4.rf, gg2k.ipdy == 1, kPrecipitationRange},
      {&gg2i.solfile, &et4.rs2, true, kRadiationRange},
      {&gg2h.vapfile, &et4.edpt2, meth == 3 || meth == 5, kVaporRange},
      {&gg2i.wndfile, &et4.wd2, true, kWindRange},
  };

  float vals[31];
  for (const Load& ld : loads) {
    if (!ld.use) continue;
    tio::InFile* f = &openin(ld.name->view());
    skipn(*f);
    int y1 = 0, y2 = 0;
    tio::readx(*f, L_header, {y1, y2});
    while (!f->at_end()) {
      int yr = 0, mon = 0;
      fstr<12> id;
      tio::readx(*f, L_record, {yr, mon, id, tio::In::reals(vals, 31)});
      // No daily temperature (F), rain (in), radiation (ly), vapour pressure
      // (mb) or wind run (mi) comes near 1e5; a value that is not missing
      // must lie in the quantity's range.
      for (int k = 0; k < 31; ++k) {
        refuse_absurd(*f, 4 + k, vals[k], 1.0e5f);
        if (!is_missing(vals[k])) refuse_outside(*f, 4 + k, vals[k], ld.range.lo, ld.range.hi);
      }
      int is = 0;
      findsta(id, is);
      if (is == 0 || yr < g5.nyr1 || yr > g5.nyr2) continue;
      if (mon < 1 || mon > 12) stop_month(*f, yr, mon, id);
      float* r = ld.ser->row(is, yr - g5.nyr1 + 1, mon);
      for (int k = 0; k < 31; ++k) r[k] = vals[k];
    }
    f->close();
  }
}

}  // namespace brenloc
