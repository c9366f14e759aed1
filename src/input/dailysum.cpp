// Daily climate and water supply sections of the input summary ".sum".
//
// dsum: for every station of the daily weather files, monthly means (sums
// for rainfall) of each daily series by year, their means over the years,
// then the matrix of structure weights.  A year's first missing day, from
// January on, marks the year: it prints as missing and that month and the
// later months of the year are left out of the means.  Months use days
// 1..month(m) of the calendar table as it stands (February 28 here), so a
// 29 February never counts.
//
// wsupply/stable: each structure's historic monthly diversions (acre-feet),
// as they stand when the section is written.
//
// Reads: et4 (tmx, tmn, rf, rs2, edpt2, wd2), gg2h (wsid, divsup), g4 (wws,
// wrs), tab3a bas_id, tab15 sout, gg1a month, gg2k ipdy, g1a flag1, tab10
// nbasin, g3 n_sta, g5 (nyrs, nyr1), tab9aa/tab9bb rules, tab3 quote.
// Leaves: nothing but the lines of the ".sum" file.
#include "input/dailysum.h"

#include "input/summary.h"
#include "report/rpthead.h"
#include "shared/gcommon.h"
#include "shared/pmcommon.h"
#include "util/missing.h"

namespace brenloc {

namespace {

using tio::Layout;
using tio::Out;

const Layout L_a121("(A121)");
const Layout L_pm1("(A1,'Penman-Monteith Weather Parameters = (St',I1,')',1X,A12,A1,7(\" \"))");
const Layout L_pm2("(A1,'Penman-Monteith Weather Parameters = (St',I2,')',1x,A12,A1)");
const Layout L_mh1("(A1,'Modified Hargreaves Weather Parameters = (St',I1,')',1X,A12,A1,3(\" \"))");
const Layout L_mh2("(A1,'Modified Hargreaves Weather Parameters = (St',I2,')',1x,A12,A1)");

// Block headings (yearly tables) and mean-line labels (means only), in the
// block order temperature, rainfall, solar, vapour pressure, wind.
const Layout L_hd[5] = {
    Layout("(A1,'Mean Temperature (F)',A1,99(\" \"))"),
    Layout("(A1,'Monthly Total Rainfall (in)',A1,92(\" \"))"),
    Layout("(A1,'Solar Radiation (langley/day)',A1,90(\" \"))"),
    Layout("(A1,'Vapor Pressure (mb)',A1,103(\" \"))"),
    Layout("(A1,'Wind Speed (mi/day)',A1,100(\" \"))"),
};
const Layout L_mean[5] = {
    Layout("(A1,'Mean Temp (F) ',A1,13F8.2,1(\" \"))"),
    Layout("(A1,'Rainfall (in) ',A1,13F8.2,1(\" \"))"),
    Layout("(A1,'Solar (lang/d)',A1,13F8.2,1(\" \"))"),
    Layout("(A1,'V. Press (mb) ',A1,13F8.2,1(\" \"))"),
    Layout("(A1,'Wind  (mi/day)',A1,13F8.2)"),
};

const Layout L_wthd(
    "(A1,'Matrix of Weights for Non-Precip Parameters (1st column) and Precip (2nd Column)',A1)");

const Layout L_wsstr(
    "(A1,'Water Supply Information for SubArea (acre-ft) = ',A40,A1,30(\" \"))");
const Layout L_wshd("(A1,'Water Supply Information',A1,95(\" \"))");
const Layout L_a120("(A120,1(\" \"))");
const Layout L_wscol(
    "(1x,'WDID',12x,'Jan',5X,'Feb',5x,'Mar',5x,'Apr',5x,'May',5x,'Jun',5x,'Jul',5x,'Aug',"
    "5x,'Sep',5x,'Oct',5x,'Nov',5x,'Dec',5x,'Total')");
const Layout L_wsline("(1x,A12,12F8.2,F11.2)");
// Month column heading of the yearly station tables, 121 columns.
constexpr std::string_view kYearHeading[] = {
    "  Year      Jan     Feb     Mar     Apr     May     Jun     Jul     Aug     Sep     Oct     Nov     Dec        Total",
};
const Layout L_styear("(2x,I4,2x,12F8.2,F12.2,5(\" \"))");
const Layout L_stmean("(1x,A1,'Mean',A1,1x,12F8.2,F12.2,5(\" \")/121(\" \")/121(\" \"))");


// Value of daily series `blk` (0 temperature = daily mean, 1 rainfall,
// 2 solar, 3 vapour pressure, 4 wind) on one day; `miss` is set when the
// day has no value.
float dayval(int blk, int s, int y, int m, int d, bool& miss) {
  float v = 0.0f;
  switch (blk) {
    case 0: {
      float a = et4.tmx(s, y, m, d), b = et4.tmn(s, y, m, d);
      miss = is_missing(a) || is_missing(b);
      v = (a + b) / 2.0f;
      break;
    }
    case 1: v = et4.rf(s, y, m, d); miss = is_missing(v); break;
    case 2: v = et4.rs2(s, y, m, d); miss = is_missing(v); break;
    case 3: v = et4.edpt2(s, y, m, d); miss = is_missing(v); break;
    default: v = et4.wd2(s, y, m, d); miss = is_missing(v); break;
  }
  return v;
}

void block(tio::OutFile& f, int blk, int s) {
  const auto& q = tab3.quote;
  const bool yearly = tab15.sout == 1.0f;
  float msum[13] = {}, asum = 0.0f;
  int mcnt[13] = {}, acnt = 0;

  if (yearly) tio::write(f, L_hd[blk], {q, q});
  for (int y = 1; y <= g5.nyrs; ++y) {
    float row[13];
    int mark = 13;  // month holding the year's first missing day; 13 none
    for (int m = 1; m <= 12 && mark == 13; ++m) {
      float sm = 0.0f;
      for (int d = 1; d <= gg1a.month(m); ++d) {
        bool miss = false;
        float v = dayval(blk, s, y, m, d, miss);
        if (miss) { mark = m; break; }
        sm += v;
      }
      if (mark == m) break;
      row[m - 1] = blk == 1 ? sm : sm / float(gg1a.month(m));
    }
    for (int m = 1; m < mark; ++m) {
      msum[m] += row[m - 1];
      ++mcnt[m];
    }
    if (mark == 13) {
      float t = 0.0f;
      for (int m = 1; m <= 12; ++m) t += row[m - 1];
      row[12] = blk == 1 ? t : t / 12.0f;
      asum += row[12];
      ++acnt;
    } else {
      for (int k = 0; k < 13; ++k) row[k] = kMissing;
    }
    if (yearly) sum_yearrow(f, g5.nyr1 + y - 1, row);
  }
  float mean[13];
  for (int m = 1; m <= 12; ++m) mean[m - 1] = mcnt[m] > 0 ? msum[m] / float(mcnt[m]) : kMissing;
  mean[12] = acnt > 0 ? asum / float(acnt) : kMissing;
  if (yearly) {
    sum_meanrow(f, mean);
    tio::write(f, L_a121, {tab9aa.slline});
  } else {
    tio::write(f, L_mean[blk], {q, q, Out::reals(mean, 13)});
  }
}

}  // namespace

void dsum() {
  tio::OutFile& f = *sumfile;
  const auto& q = tab3.quote;
  const bool pm = g1a.flag1 == 3 || g1a.flag1 == 5;
  for (int s = 1; s <= g3.n_sta; ++s) {
    if (pm)
      tio::write(f, s <= 9 ? L_pm1 : L_pm2, {q, s, gg2h.wsid(s), q});
    else
      tio::write(f, s <= 9 ? L_mh1 : L_mh2, {q, s, gg2h.wsid(s), q});
    tio::write(f, L_a121, {tab9bb.dlline});
    sum_colheads(f);
    tio::write(f, L_a121, {tab9aa.slline});
    block(f, 0, s);
    if (gg2k.ipdy == 1) block(f, 1, s);
    block(f, 2, s);
    if (pm) block(f, 3, s);
    block(f, 4, s);
    sum_blank(f);
    sum_blank(f);
  }

  sum_weights(f, L_wthd);
}

void wsupply(int ib) {
  tio::OutFile& f = *sumfile;
  const auto& q = tab3.quote;
  if (tab15.sout != 0.0f) {
    tio::write(f, L_wsstr, {q, tab3a.bas_id(ib), q});
    stable(ib);
    return;
  }
  if (ib == 1) {
    sum_blank(f);
    tio::write(f, L_wshd, {q, q});
    tio::write(f, L_a120, {tab9bb.dlline});
    tio::write(f, L_wscol);
    tio::write(f, L_a120, {tab9aa.slline});
  }
  float mean[12];
  float tot = 0.0f;
  for (int m = 1; m <= 12; ++m) {
    float sm = 0.0f;
    int n = 0;
    for (int y = 1; y <= g5.nyrs; ++y) {
      float v = gg2h.divsup(ib, y, m);
      if (is_above_998(v)) { sm += v; ++n; }
    }
    mean[m - 1] = n > 0 ? sm / float(n) : kMissing;
    if (n > 0) tot += mean[m - 1];
  }
  tio::write(f, L_wsline, {tab3a.bas_id(ib).view().substr(0, 12), Out::reals(mean, 12), tot});
  if (ib == tab10.nbasin) tio::write(f, L_a120, {tab9aa.slline});
}

void stable(int ib) {
  tio::OutFile& f = *sumfile;
  const auto& q = tab3.quote;
  float msum[13] = {}, asum = 0.0f;
  int mcnt[13] = {}, acnt = 0;

  tio::write(f, L_a120, {tab9bb.dlline});
  rpt_lines(f, kYearHeading, 121);
  tio::write(f, L_a120, {tab9aa.slline});
  for (int y = 1; y <= g5.nyrs; ++y) {
    float row[12];
    float tot = 0.0f;
    bool all = true;
    for (int m = 1; m <= 12; ++m) {
      float v = gg2h.divsup(ib, y, m);
      row[m - 1] = v;
      if (is_above_998(v)) {
        tot += v;
        msum[m] += v;
        ++mcnt[m];
      } else {
        all = false;
      }
    }
    if (!all) tot = kMissing;
    if (all) { asum += tot; ++acnt; }
    tio::write(f, L_styear, {g5.nyr1 + y - 1, Out::reals(row, 12), tot});
  }
  tio::write(f, L_a120, {tab9aa.slline});
  float mean[12];
  for (int m = 1; m <= 12; ++m) mean[m - 1] = mcnt[m] > 0 ? msum[m] / float(mcnt[m]) : kMissing;
  float amean = acnt > 0 ? asum / float(acnt) : kMissing;
  tio::write(f, L_stmean, {q, q, Out::reals(mean, 12), amean});
}

}  // namespace brenloc
