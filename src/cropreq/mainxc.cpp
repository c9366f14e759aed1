// Monthly Blaney-Criddle run.  Reads the station climate tmpt/tmpr (g15),
// the station weights and orographic adjustments (g4), the structure table,
// flag1, iclim, isuply, iflood; leaves reqt, ettot, effppt (g12), scapatot
// (g14), wbu and wintprec (g7), the district and scenario sums and m_area,
// the last structure's tmean, rntot, pclite and season days, and tmpr with
// its negative values set to 0.  Writes ".obc", "gtemp" and ".BD1".
#include "cropreq/mainxc.h"

#include <algorithm>

#include "bd1/bd1req.h"
#include "cropreq/blaney.h"
#include "cropreq/gtemp.h"
#include "cropreq/obc.h"
#include "log/log.h"
#include "shared/bindat.h"
#include "shared/gcommon.h"
#include "shared/totals.h"
#include "shared/xccommon.h"
#include "util/sun.h"
#include "util/missing.h"

namespace brenloc {

namespace {

// Mean monthly temperature and precipitation of structure ib, weighted over
// its stations (temperatures with the orographic lapse, precipitation with
// the orographic factor).
void structure_climate(int ib) {
  for (int y = 1; y <= gc::Y; ++y)
    for (int m = 1; m <= 13; ++m) {
      tab7a.tmean(y, m) = 0.0f;
      tab5a.rntot(y, m) = 0.0f;
    }
  for (int c = 1; c <= g3.n_sta; ++c) {
    const float wt = g4.wws(ib, c);
    const float wr = g4.wrs(ib, c);
    // A negative precipitation is reported and set to 0 when the first
    // structure passes it, so later structures only visit their stations.
    if (ib > 1 && !(wt > 0.0f) && !(wr > 0.0f)) continue;
    for (int y = 1; y <= g5.nyrs; ++y)
      for (int m = 1; m <= 12; ++m) {
        float& pr = g15.tmpr(c, y, m);
        if (pr < 0.0f && is_above_998(pr)) {
          lw_update(15, tab4.stname(c).view());
          pr = 0.0f;
        }
        if (wt > 0.0f) {
          float& t = tab7a.tmean(y, m);
          const float tc = g15.tmpt(c, y, m);
          if (is_missing(t) || is_missing(tc))
            t = kMissing;
          else
            t += (tc + g4.ota(ib, c)) * wt;
        }
        if (wr > 0.0f) {
          float& r = tab5a.rntot(y, m);
          if (is_missing(r) || is_missing(pr))
            r = kMissing;
          else
            r += pr * wr * g4.opa(ib, c);
        }
      }
  }
}

}  // namespace

void mainxc() {
  obc_open();
  bdb.lbd1out = g1a.flag1 == 1 && (g1b.iclim == 0 || (g1b.iclim == 1 && g1a.isuply == 0));
  gg1a.month(2) = 28;
  say({"Reading Crop Coefficient File"});
  if (g1a.iflood > 0) gtemp_open();

  clear_totals();  // the results file adds into them
  for (int i = 1; i <= gc::S; ++i)
    for (int y = 1; y <= gc::Y; ++y)
      for (int m = 1; m <= 12; ++m) g6.m_area(i, y, m) = 0.0f;
  const int nrows = std::min(tab10.nbasin + 1, gc::S);
  const int nyrows = std::min(g5.nyrs + 2, gc::Y);
  for (int i = 1; i <= nrows; ++i)
    for (int y = 1; y <= nyrows; ++y) {
      g14.scapatot(i, y) = 0.0f;
      for (int m = 1; m <= 14; ++m) {
        g12.reqt(i, y, m) = 0.0f;
        g12.ettot(i, y, m) = 0.0f;
        g12.effppt(i, y, m) = 0.0f;
        g7.wbu(i, y, m) = 0.0f;
      }
    }

  tio::writef(tio::errs(), {" Calculating consumptive use: "});
  for (int ib = 1; ib <= tab10.nbasin; ++ib) {
    if (ib % 25 == 0) tio::writef(tio::errs(), {"  processed through structure #", ib});
    obc_structure(ib);
    structure_climate(ib);
    dayhrs(tab6.blat(ib), xxx02.pclite);
    frostall(ib);
    calpcrop(ib);
    wbuildall(2, ib);
  }
  tio::writef(tio::errs(), {"  finished"});
  obc_close();
  if (bdb.lbd1out) bd1_requirement(bd1_bc_fields);
  if (g1a.iflood > 0) gtemp_close();
}

}  // namespace brenloc
