// Daily reference evapotranspiration.
//
// etref walks one study year, month by month and within a month station by
// station, turns each station-day of the daily series into the units of the
// formulas and computes its reference ET by the control file's method:
// Penman-Monteith with an alfalfa reference (etrref), Modified Hargreaves
// (inside etref) or the ASCE standardized Penman-Monteith with a tall
// reference (etascer).  A day lacking a temperature marks the station's
// whole year missing; a day lacking solar radiation, wind or (for the
// Penman-Monteith forms) vapour pressure has no ET of its own.
//
// Reads: et4 (daily series, iy_pm), g2 wlat/welev (metres), blck11 zh/zm
// (metres), gg1a month, g1a flag1, g3 n_sta, gg2k ipdy.
// Leaves: add8 etr (inches per day by station and day of year, -999 where
// none), add8 tave (monthly mean temperature, degrees F), blck8 pcp
// (precipitation of the complete days, inches); working state et1, et2, et3
// and block1 of the last station-day.
#include "cropreq/refet.h"

#include <cmath>

#include "shared/gcommon.h"
#include "shared/pmcommon.h"
#include "util/sun.h"
#include "util/util.h"
#include "util/missing.h"

namespace brenloc {

namespace {

// Saturation vapour pressure (kPa) at temperature t (degrees C).
inline float esat(float t) { return std::exp((16.78f * t - 116.9f) / (t + 237.3f)); }

inline float pow4(float x) {
  float x2 = x * x;
  return x2 * x2;
}

}  // namespace

void etref() {
  const int ns = g3.n_sta;
  const int iy = et4.iy_pm;
  const int meth = g1a.flag1;
  const bool withpcp = gg2k.ipdy == 1;

  // Per-station state of the year: day of year reached, a temperature missing
  // somewhere in the year, temperature history started.
  static int nday[71];
  static bool tmiss[71];
  static bool hist[71];

  for (int is = 1; is <= ns; ++is) {
    nday[is] = 0;
    tmiss[is] = false;
    hist[is] = false;
    for (int d = 1; d <= 366; ++d) {
      blck8.pcp(is, d) = 0.0f;
      add8.etr(is, d) = kMissing;
    }
  }

  for (int m = 1; m <= 12; ++m) {
    const int ndm = gg1a.month(m);
    for (int is = 1; is <= ns; ++is) {
      const float lat = g2.wlat(is);
      const float elev = g2.welev(is);
      pmcoef(lat, elev, et3.aprm, et3.bprm);
      float tsum = 0.0f;

      for (int k = 1; k <= ndm; ++k) {
        const int d = ++nday[is];
        const float tx = et4.tmx(is, iy, m, k);
        const float tn = et4.tmn(is, iy, m, k);
        if (is_missing(tx) || is_missing(tn)) {
          tmiss[is] = true;
          add8.etr(is, d) = kMissing;
          continue;
        }
        const float tmeanf = (tx + tn) / 2.0f;
        tsum += tmeanf;

        et1.tmax = (tx - 32.0f) * 0.5556f;
        et1.tmin = (tn - 32.0f) * 0.5556f;

        // Mean temperature of the day and of the three complete days before,
        // for the soil heat flux; the history runs through the whole year.
        const float tday = (et1.tmax + et1.tmin) / 2.0f;
        if (!hist[is]) {
          hist[is] = true;
          block1.tavg(is) = tday;
          block1.tavg_1(is) = tday;
          block1.tavg_2(is) = tday;
          block1.tavg_3(is) = tday;
        } else {
          block1.tavg_3(is) = block1.tavg_2(is);
          block1.tavg_2(is) = block1.tavg_1(is);
          block1.tavg_1(is) = block1.tavg(is);
          block1.tavg(is) = tday;
        }

        et2.emx = esat(et1.tmax);
        et2.emn = esat(et1.tmin);
        et1.eav = esat(block1.tavg(is));

        // Without a daily precipitation file the day's precipitation is 0 and
        // does not hold back its ET.  A negative vapour pressure is no
        // measurement.
        const float p = withpcp ? et4.rf(is, iy, m, k) : 0.0f;
        const float sol = et4.rs2(is, iy, m, k);
        const float wnd = et4.wd2(is, iy, m, k);
        const float vap = et4.edpt2(is, iy, m, k);
        if (is_missing(p) || is_missing(sol) || is_missing(wnd) ||
            ((meth == 3 || meth == 5) && vap < 0.0f)) {
          add8.etr(is, d) = kMissing;
          continue;
        }

        blck8.pcp(is, d) = p;

        float etout = 0.0f;
        if (meth == 4) {
          // Modified Hargreaves: solar radiation (langleys) times a coefficient
          // of the wind class times the mean temperature (F).
          float c;
          if (wnd < 80.0f)
            c = 0.008f;
          else if (wnd < 120.0f)
            c = 0.0085f;
          else
            c = 0.009f;
          etout = sol * c * tmeanf / 1498.6f;
        } else {
          et1.rs = sol / 23.892f;
          et1.wd = wnd * 1.609f;
          et1.edpt = vap * 0.1f;
          if (meth == 3)
            etrref(is, m, k, etout);
          else
            etascer(is, m, k, etout);
        }
        add8.etr(is, d) = etout;
      }
      add8.tave(is, m) = tsum / float(ndm);
    }
  }

  for (int is = 1; is <= ns; ++is) {
    if (!tmiss[is]) continue;
    for (int d = 1; d <= 366; ++d) add8.etr(is, d) = kMissing;
    for (int m = 1; m <= 12; ++m) add8.tave(is, m) = kMissing;
  }
}

// Penman-Monteith with an alfalfa reference (Kimberly form: seasonal albedo,
// clear-sky radiation from station coefficients, soil heat flux from the
// preceding three days).
void etrref(int is, int nmo, int dom, float& etrout) {
  const float t = block1.tavg(is);
  const float elev = g2.welev(is);

  // Slope of the saturation vapour-pressure curve, latent heat, psychrometric
  // constant.
  const float t2 = t + 237.3f;
  const float delta = 4098.0f * et1.eav / (t2 * t2);
  const float xltht = 2.501f - 0.002361f * t;
  const float px = 101.3f - 0.01055f * elev;
  const float pc = px * 0.001013f / (0.622f * xltht);

  const int doy = julian(nmo, dom);

  // Seasonal albedo of alfalfa.
  const float angle = 30.0f * (float(nmo) + 0.0333f * float(dom) + 2.25f) * 3.14159f / 180.0f;
  const float albedo = 0.29f + 0.06f * std::sin(angle);

  // Net long-wave radiation.
  const float y = 0.0154f * float(30 * nmo + dom - 207);
  const float a1 = 0.26f + 0.1f * std::exp(-(y * y));
  const float rbo = (a1 - 0.139f * std::sqrt(et1.edpt)) * 4.903e-9f *
                    (pow4(et1.tmax + 273.15f) + pow4(et1.tmin + 273.15f)) / 2.0f;
  const float rso = pmrso(et3.aprm, et3.bprm, doy);
  const float ratio = et1.rs / rso;
  float a, b;
  if (ratio <= 0.7f) {
    a = 1.017f;
    b = -0.06f;
  } else {
    a = 1.126f;
    b = -0.07f;
  }
  const float rb = rbo * (a * ratio + b);
  const float rn = (1.0f - albedo) * et1.rs - rb;

  // Soil heat flux from the change of the mean temperature.
  const float g = 0.377f * (t - (block1.tavg_1(is) + block1.tavg_2(is) + block1.tavg_3(is)) * 0.3333f);

  float uz = et1.wd / 86.4f;
  if (uz < 0.01f) uz = 0.01f;
  const float vpd = (et2.emx + et2.emn) / 2.0f - et1.edpt;

  // Aerodynamic resistance of the alfalfa reference at the instrument heights.
  const float raalf = std::log((blck11.zm(is) - 0.335f) / 0.0615f) *
                      std::log((blck11.zh(is) - 0.335f) / 0.00615f) / (0.1681f * uz);
  const float dd = delta + pc * (1.0f + 44.84024f / raalf);

  etrout = ((delta / dd) * (rn - g) + (pc / dd) * (1710.0f - 6.85f * t) * vpd / raalf) / xltht / 25.4f;
}

// ASCE standardized Penman-Monteith, tall (alfalfa) reference, daily step.
void etascer(int is, int nmo, int dom, float& etrout) {
  const float t = block1.tavg(is);
  const float z = g2.welev(is);

  const float px = 101.3f * std::pow((293.0f - 0.0065f * z) / 293.0f, 5.26f);
  const float pc = 0.000665f * px;
  const float t2 = t + 237.3f;
  const float delta = 2503.0f * std::exp(17.27f * t / t2) / (t2 * t2);
  const float es = (0.6108f * std::exp(17.27f * et1.tmax / (et1.tmax + 237.3f)) +
                    0.6108f * std::exp(17.27f * et1.tmin / (et1.tmin + 237.3f))) /
                   2.0f;
  const float ea = et1.edpt;

  // Wind run at the sensor height, reduced to 2 m.
  const float uz = et1.wd / 86.4f;
  const float u2 = uz * 4.87f / std::log(67.8f * blck11.zm(is) - 5.42f);

  // Extraterrestrial and clear-sky radiation.
  const int doy = julian(nmo, dom);
  float dr, sd, latr, cws;
  tallsun(g2.wlat(is), doy, dr, sd, latr, cws);
  const float rso = tallrso(z, dr, sd, latr, cws);

  const float rnl = 4.901e-9f * (pow4(et1.tmax + 273.16f) + pow4(et1.tmin + 273.16f)) / 2.0f *
                    (0.34f - 0.14f * std::sqrt(ea)) * (1.35f * et1.rs / rso - 0.35f);
  const float rn = 0.77f * et1.rs - rnl;

  etrout = (0.408f * delta * rn + pc * 1600.0f / (t + 273.0f) * u2 * (es - ea)) /
           (delta + pc * (1.0f + 0.38f * u2)) / 25.4f;
}

}  // namespace brenloc
