// Requirement computation of the daily ET methods (3 Penman-Monteith with
// an alfalfa reference, 4 Modified Hargreaves, 5 ASCE standardized
// Penman-Monteith).  For every study year the stations' reference ET is
// computed; for every structure the weather is weighted onto it, the
// parcels' growing seasons are found, and each parcel is walked day by day:
// reference ET times the basal crop coefficient gives the crop ET, the
// effective precipitation is subtracted to give the irrigation water
// requirement (IWR).  Parcel depths (inches) times acres are summed into the
// structure's monthly volumes and turned into acre-feet.
//
// Reads: structures (tab10, tab3a, g4 wws/wrs, g14 awcr), parcels (tab10a,
// tab11, g6 t_area), crops (g3, g10a, g11a), add8 etr/tave, blck8 pcp,
// g5, g1a flag1, g1b iclim, subbasin2 sboutput, districts.
// Leaves: g12 reqt/deplet/effppt/ettot, g14 scapatot, g7 wbu (through
// wbuild), tab7a tmean, g4 train, tab5a rntot, gg1c rqt/effp2, the crop's
// awc/irz/rz overwritten per parcel, the district and scenario totals of the
// results file, month(2) of the last study year; ".opm"/".omh" and, for
// methods 3 and 5, ".BD1".
#include "cropreq/dailyreq.h"

#include <algorithm>

#include "bd1/bd1req.h"
#include "cropreq/blaney.h"
#include "cropreq/dailykc.h"
#include "cropreq/dailyrain.h"
#include "cropreq/dailyreport.h"
#include "cropreq/refet.h"
#include "cropreq/soilcap.h"
#include "log/log.h"
#include "shared/bindat.h"
#include "shared/gcommon.h"
#include "shared/pmcommon.h"
#include "shared/xccommon.h"
#include "util/util.h"
#include "util/missing.h"

namespace brenloc {

namespace {

// The parcel's accumulated monthly requirement and its month-end effective
// precipitation, in the month-end methods' table shape (inches).
ptab cutab, retab;

// The previous study year's daily precipitation and harvest days of every
// structure: the year loop runs over all structures, so the shared rows of
// the previous year hold the last structure's values when the off-season
// credit of a structure is built.
a2<float, 1, gc::S, 1, lim::days> prevtrain;
a2<int, 1, gc::S, 1, gc::P> prevjend;

}  // namespace

// Weather of structure i in year index y: monthly mean temperature weighted
// with the temperature weights (missing when a weighted station's month is
// missing), daily precipitation weighted over all stations, and the
// calendar-month totals of that precipitation for the month-end methods.
void protosy(int i, int y) {
  for (int m = 1; m <= 12; ++m) {
    float t = 0.0f;
    bool miss = false;
    for (int s = 1; s <= g3.n_sta; ++s) {
      const float w = g4.wws(i, s);
      if (w == 0.0f) continue;
      const float v = add8.tave(s, m);
      if (is_missing(v)) miss = true;
      t += w * v;
    }
    tab7a.tmean(y, m) = miss ? kMissing : t;
  }
  // Stations without precipitation weight add nothing.
  int ps[lim::stations_daily];
  int np = 0;
  for (int s = 1; s <= g3.n_sta && np < lim::stations_daily; ++s)
    if (g4.wrs(i, s) != 0.0f) ps[np++] = s;
  for (int d = 1; d <= 366; ++d) {
    float r = 0.0f;
    for (int k = 0; k < np; ++k) r += g4.wrs(i, ps[k]) * blck8.pcp(ps[k], d);
    g4.train(y, d) = r;
  }
  int d = 0;
  for (int m = 1; m <= 12; ++m) {
    float r = 0.0f;
    for (int k = 1; k <= gg1a.month(m); ++k) r += g4.train(y, d + k);
    d += gg1a.month(m);
    tab5a.rntot(y, m) = r;
  }
}

// Parcel p of structure i in year index y.  Returns false when the parcel's
// season or a weighted station's reference ET is missing (the structure-year
// is then marked missing and reported so).
bool protopc(int i, int p, int y) {
  const int k = tab10.bkey(i, p, y);
  const int c = g3.n_crp(k);
  const float a = tab11.area(i, p, y);

  blck1.jstr = tab6a.jbeg(p, y);
  blck1.jstp = tab6a.jend(p, y);
  parcel_soil(i, y, k, a);

  const bool miss0 = is_missing(blck1.jstr) || is_missing(blck1.jstp);
  // A season start on day 0 (the last day of the previous year) starts on
  // 1 January; days outside the year's table are no days.
  if (!miss0) {
    blck1.jstr = std::max(blck1.jstr, 1);
    blck1.jstp = std::min(blck1.jstp, 366);
  }
  const int d1 = blck1.jstr, d2 = blck1.jstp;
  // The stations that weigh on the structure; the others add nothing to
  // its weighted sums.
  int ws[lim::stations_daily];
  int nw = 0;
  for (int s = 1; s <= g3.n_sta && nw < lim::stations_daily; ++s)
    if (g4.wws(i, s) != 0.0f || g4.wrs(i, s) != 0.0f) ws[nw++] = s;
  bool miss = miss0;
  for (int d = d1; !miss && d <= d2; ++d)
    for (int k = 0; k < nw; ++k)
      if (is_missing(add8.etr(ws[k], d))) {
        miss = true;
        break;
      }
  if (miss) {
    for (int m = 1; m <= 12; ++m)
      g12.reqt(i, y, m) = g12.deplet(i, y, m) = g12.effppt(i, y, m) = g12.ettot(i, y, m) = kMissing;
    fmissing(i, y);
    return false;
  }

  const int meth = g1a.flag1;
  if (meth == 3 || meth == 5) growth(c, k);

  for (int d = 1; d <= 366; ++d) {
    add8.refetr(d) = 0.0f;
    blck6.refet(d) = 0.0f;
    blck8.rnfall(d) = 0.0f;
    blck11.et(d) = 0.0f;
    blck6.qirr(d) = 0.0f;
    blck8.epcp(d) = 0.0f;
  }
  for (int m = 1; m <= 12; ++m) gg1c.rqt(p, y, m) = gg1c.effp2(p, y, m) = 0.0f;
  for (int m = 1; m <= 13; ++m) cutab(p, m) = retab(p, m) = 0.0f;

  const int rx = g5.rn_xco;
  int bm = 0, bd = 0, em = 0, ed = 0;
  if ((rx == 1 || rx == 2) && d1 <= d2) {
    clndr(d1, bm, bd);
    clndr(d2, em, ed);
  }

  for (int d = d1; d <= d2; ++d) {
    for (int k = 0; k < nw; ++k) {
      const int s = ws[k];
      if (is_missing(add8.etr(s, d))) continue;
      add8.refetr(d) += g4.wws(i, s) * add8.etr(s, d);
      blck8.rnfall(d) += g4.wrs(i, s) * blck8.pcp(s, d);
    }
    if (meth == 4) blck9.xkcb(d) = kcmh(c, d);
    blck6.refet(d) = add8.refetr(d) < 0.0f ? 0.0f : add8.refetr(d);
    blck4.xka = 1.0f;
    blck11.et(d) = blck6.refet(d) * blck9.xkcb(d) * blck4.xka;
    float ep = 0.0f;
    if (rx >= 3 && rx <= 5) rain(d, ep);
    blck8.epcp(d) = std::min(ep, blck11.et(d));
    blck6.qirr(d) = blck11.et(d) - blck8.epcp(d);

    int m = 0, dom = 0;
    clndr(d, m, dom);
    gg1c.rqt(p, y, m) += blck6.qirr(d);
    gg1c.effp2(p, y, m) += blck8.epcp(d);

    if ((rx == 1 || rx == 2) && (dom == gg1a.month(m) || d == blck1.jstp)) {
      // The month's crop ET against the structure's precipitation of the
      // calendar month.
      xxx01.nyr = y;
      cutab(p, m) = gg1c.rqt(p, y, m);
      const int npart = gg1a.month(bm) - bd + 1;
      dxcrain(cutab, retab, p, npart, bm, bd, em, ed, g10a.apd(k), m);
      const float e = std::min(gg1c.rqt(p, y, m), retab(p, m));
      gg1c.effp2(p, y, m) = e;
      gg1c.rqt(p, y, m) -= e;
    }

    foutput(p, d, i, y, retab);
  }

  for (int m = 1; m <= 12; ++m) {
    g12.reqt(i, y, m) += a * gg1c.rqt(p, y, m);
    g12.effppt(i, y, m) += a * gg1c.effp2(p, y, m);
  }
  return true;
}

// Structure i in year index y: its weather, its parcels' seasons, the
// off-season credit from its own previous year, its parcels day by day and
// the monthly volumes in acre-feet.
void protost(int i, int y) {
  protosy(i, y);
  frost(i, y);
  // Off-season credit from this structure's own previous year.
  if (y > 1) {
    for (int d = 1; d <= 366; ++d) g4.train(y - 1, d) = prevtrain(i, d);
    for (int p = 1; p <= gc::P; ++p) tab6a.jend(p, y - 1) = prevjend(i, p);
  }
  wbuild(1, i, y);
  for (int d = 1; d <= 366; ++d) prevtrain(i, d) = g4.train(y, d);
  for (int p = 1; p <= gc::P; ++p) prevjend(i, p) = tab6a.jend(p, y);

  for (int p = 1; p <= tab10a.nparce(i, y); ++p)
    if (!protopc(i, p, y)) return;
  for (int m = 1; m <= 12; ++m) {
    g12.reqt(i, y, m) = g12.reqt(i, y, m) / 12.0f;
    g12.deplet(i, y, m) = g12.reqt(i, y, m);
    g12.effppt(i, y, m) = g12.effppt(i, y, m) / 12.0f;
    g12.ettot(i, y, m) = g12.reqt(i, y, m) + g12.effppt(i, y, m);
  }
}

void proto() {
  fopen_report();

  for (int k = 1; k <= g3.n_crps; ++k)
    for (int j = 1; j <= 33; ++j) add11.kcb(k, j) = 0.0f;
  blck4.xks = 0.0f;
  bdb.lbd1out = g1a.flag1 == 3 || g1a.flag1 == 5;
  kbasal();

  // The daily weather files, announced as the run takes their series.  The
  // series were loaded by the daily weather input just before and nothing
  // has changed them since, so they are not read a second time.
  say({"Reading Daily Maximum Temperature file"});
  say({"Reading Daily Minimum Temperature File"});
  if (gg2k.ipdy == 1) say({"Reading Daily Precipitation File"});
  say({"Reading Daily Solar Radiation File"});
  if (g1a.flag1 == 3 || g1a.flag1 == 5) say({"Reading Daily Vapor Pressure File"});
  say({"Reading Daily Wind File"});

  const int ny = g5.nyrs;
  for (int y = 1; y <= ny; ++y) {
    for (int m = 1; m <= 13; ++m) {
      tab5a.rntot(y, m) = 0.0f;
      tab7a.tmean(y, m) = 0.0f;
    }
    for (int d = 1; d <= 366; ++d) g4.train(y, d) = 0.0f;
    for (int i = 1; i <= tab10.nbasin + 1; ++i) {
      g14.scapatot(i, y) = 0.0f;
      for (int m = 1; m <= 14; ++m)
        g12.reqt(i, y, m) = g12.ettot(i, y, m) = g12.effppt(i, y, m) = g7.wbu(i, y, m) = 0.0f;
    }
  }

  for (int y = 1; y <= ny; ++y) {
    const int yr = g5.nyr1 + y - 1;
    set_february(yr);
    et4.iy_pm = y;
    etref();
    for (int i = 1; i <= tab10.nbasin; ++i) protost(i, y);
  }
  // The off-season credit, now that every year's crop ET is known, where
  // the water budget reads it.
  for (int i = 1; i <= tab10.nbasin; ++i) wbuild_fold(i);

  if (bdb.lbd1out) bd1_requirement(bd1_daily_fields);
  opmfile->close();
  opmfile = nullptr;
}

}  // namespace brenloc
