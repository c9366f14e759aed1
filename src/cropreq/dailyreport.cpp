// Daily detail report of the daily ET methods (".opm", or ".omh" for
// Modified Hargreaves): for every structure, year and parcel a day-by-day
// account of reference ET, crop coefficients, crop ET, effective
// precipitation and irrigation water requirement (inches), with a header
// block on the season's first day and on every first of a month, month
// totals on every month's last day and the season's last day, and a season
// total.
//
// Reads: blck6 refet/qirr, blck9 xkcb, blck11 et, blck8 epcp, blck4 xka/xks,
// blck1 jstr/jstp, tab3 quote/cpname, tab3d amn, tab3a bas_id, tab10 bkey,
// g5 (nyr1, rn_xco), g1a flag1, gg1a month, tab4a/g0 base name.
// Leaves: add12 monthly totals of the current parcel (pnm_et, pnm_er,
// pnm_qr, pnm_rt).
#include "cropreq/dailyreport.h"

#include <algorithm>
#include <string>

#include "report/rpthead.h"
#include "shared/gcommon.h"
#include "shared/pmcommon.h"
#include "util/util.h"

namespace brenloc {

namespace {

using tio::Layout;
using tio::Out;

const Layout L_ban3(
    "(A1,'Detailed Results of the Consumptive Use Calculation',A1/A1,'Penman-Montieth Method',A1)");
const Layout L_ban4(
    "(A1,'Detailed Results of the Consumptive Use Calculation',A1/A1,'Modified Hargreaves Method',A1)");
const Layout L_ban5(
    "(A1,'Detailed Results of the Consumptive Use Calculation',A1/"
    "A1,'ASCE Standardized Penman-Montieth Method',A1)");
const Layout L_hdstr("(/A1,A40,A1)");
const Layout L_hdcrop("(/A1,A20,A1,A21,A1,A1,'Year = ',I4,A1)");
const Layout L_under("(68('_'))");
// Column headings of a parcel's daily table; each line ends in a blank.
constexpr std::string_view kColumns[] = {
    " DOY   Date    Ref ET   Ka    Kcm     Kc      ET       Re      IWR ",
    "                (in)                         (in)     (in)     (in) ",
};
const Layout L_day("(1x,I3,1x,A1,A3,I3,A1,F7.3,3F7.2,4F9.3)");
const Layout L_dayna("(1x,I3,1x,A1,A3,I3,A1,F7.3,3F7.2,F9.3,2('    N/A  '))");
const Layout L_mon("(A1,'Monthly Total',F6.3,A1,A1,A1,A1,A1,16x,5F9.3)");
const Layout L_sea("(A1,'Season Total',A1,A1,A1,A1,A1,A1,A1,A1,A1,A1,A1,17x,5F9.3)");
const Layout L_miss1("(/A1,A40,A1,i4)");
const Layout L_miss2("('Missing climate data for the year, no ET calculated')");

void header(int ip, int ib, int iy) {
  tio::OutFile& f = *opmfile;
  const auto& q = tab3.quote;
  const int k = tab10.bkey(ib, ip, iy);
  fstr<21> lab;
  lab = g1a.flag1 == 4 ? "" : "Mean KC Alfalfa Based";
  tio::write(f, L_hdstr, {q, tab3a.bas_id(ib), q});
  tio::write(f, L_hdcrop, {q, tab3.cpname(k), q, lab, q, q, g5.nyr1 + iy - 1, q});
  tio::write(f, L_under);
  rpt_lines(f, kColumns, 0);
  tio::write(f, L_under);
}

}  // namespace

void fopen_report() {
  opmfile = &tio::create_or_stop(scenario_file(g1a.flag1 == 4 ? ".omh" : ".opm"));
  const auto& q = tab3.quote;
  const Layout& b = g1a.flag1 == 4 ? L_ban4 : g1a.flag1 == 5 ? L_ban5 : L_ban3;
  tio::write(*opmfile, b, {q, q, q, q});
}

void fmissing(int ib, int iy) {
  const auto& q = tab3.quote;
  tio::write(*opmfile, L_miss1, {q, tab3a.bas_id(ib), q, g5.nyr1 + iy - 1});
  tio::write(*opmfile, L_miss2);
}

void foutput(int ip, int doy, int ib, int iy, const ptab& re) {
  tio::OutFile& f = *opmfile;
  const auto& q = tab3.quote;
  int m = 0, dom = 0;
  clndr(doy, m, dom);
  const bool first = doy == blck1.jstr;
  const bool last = doy == blck1.jstp;

  if (dom == 1 || first) header(ip, ib, iy);

  const float kc = blck9.xkcb(doy);
  if (g5.rn_xco == 1 || g5.rn_xco == 2)
    tio::write(f, L_dayna, {doy, q, tab3d.amn(m), dom, q, blck6.refet(doy), blck4.xka, kc, kc + blck4.xks,
                            blck11.et(doy)});
  else
    tio::write(f, L_day, {doy, q, tab3d.amn(m), dom, q, blck6.refet(doy), blck4.xka, kc, kc + blck4.xks,
                          blck11.et(doy), blck8.epcp(doy), blck6.qirr(doy)});

  if (first)
    for (int k = 1; k <= 12; ++k) add12.pnm_et(k) = add12.pnm_er(k) = add12.pnm_qr(k) = add12.pnm_rt(k) = 0.0f;

  add12.pnm_et(m) += blck11.et(doy);
  add12.pnm_rt(m) += blck6.refet(doy);
  const int rx = g5.rn_xco;
  if (rx >= 3 && rx <= 5) add12.pnm_er(m) += blck8.epcp(doy);

  if (dom == gg1a.month(m) || last) {
    if (rx >= 3 && rx <= 5)
      add12.pnm_er(m) = std::min(add12.pnm_er(m), add12.pnm_et(m));
    else if (rx == 1 || rx == 2)
      add12.pnm_er(m) = std::min(re(ip, m), add12.pnm_et(m));
    else
      add12.pnm_er(m) = 0.0f;
    add12.pnm_qr(m) = add12.pnm_et(m) - add12.pnm_er(m);
    tio::write(f, L_under);
    tio::write(f, L_mon, {q, add12.pnm_rt(m), q, q, q, q, q, add12.pnm_et(m), add12.pnm_er(m), add12.pnm_qr(m)});
  }

  if (last) {
    float se = 0.0f, sr = 0.0f, sq = 0.0f;
    for (int k = 1; k <= 12; ++k) {
      se += add12.pnm_et(k);
      sr += add12.pnm_er(k);
      sq += add12.pnm_qr(k);
    }
    tio::write(f, L_under);
    tio::write(f, L_sea, {q, q, q, q, q, q, q, q, q, q, q, q, se, sr, sq});
  }
}

}  // namespace brenloc
