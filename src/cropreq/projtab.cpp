// Project tables ".cir" (crop irrigation water requirement, from reqt) and
// ".wsl" (water-supply-limited consumptive use, from estcrpt), acre-feet by
// year and month with the annual total and acre-feet per acre, one table per
// structure whose output type is not 0 and a project total table.  In a
// climate-station scenario the ".cir" values and acreages are hundredths
// and no project table is written.
// Reads flag1, isuply (g1a), iclim (g1b), nyrs, nyr1 (g5), nbasin (tab10),
// bas_id (tab3a), typout (tab5a), t_area (g6), pjarea (tab11a), reqt and
// estcrpt (g12), quote (tab3), dlline, slline; leaves nothing.
#include "cropreq/projtab.h"

#include <string>

#include "report/rpthead.h"
#include "shared/gcommon.h"
#include "util/util.h"
#include "util/missing.h"

namespace brenloc {

namespace {

// Rows and mean rows: 0 decimals (structure scenario), 2 decimals
// (climate-station scenario), 0 decimals with AF/ac F7.0 (climate-station
// year whose January value is negative), and the project rows.
const tio::Layout L_row0("(1X,I4,2X,F7.0,F6.0,2F7.0,7F8.0,F7.0,F6.0,F10.0,F7.2)");
const tio::Layout L_row2("(1X,I4,2X,F7.0,F6.2,2F7.2,7F8.2,F7.2,F6.2,F10.2,F7.2)");
const tio::Layout L_rowneg("(1X,I4,2X,F7.0,F6.0,2F7.0,7F8.0,F7.0,F6.0,F10.0,F7.0)");
const tio::Layout L_mean0("(A1,'Mean',A1,1X,F7.0,F6.0,2F7.0,7F8.0,F7.0,F6.0,F10.0,F7.2)");
const tio::Layout L_mean2("(A1,'Mean',A1,1X,F7.0,F6.2,2F7.2,7F8.2,F7.2,F6.2,F10.2,F7.2)");
const tio::Layout L_prow("(1X,I4,2X,I7,F6.0,2F7.0,7F8.0,F7.0,F6.0,F10.0,F7.2)");
const tio::Layout L_pmean("(A1,'Mean',A1,1X,I7,F6.0,2F7.0,7F8.0,F7.0,F6.0,F10.0,F7.2)");

const tio::Layout L_structure("('_',A40,A1,78(\" \"))");

constexpr std::size_t kWidth = 120;  // every line after the report header

// Table titles: the quantity (requirement, supply-limited use), then the
// method by its code.
constexpr std::string_view kQuantity[2] = {
    "                                     CROP IRRIGATION WATER REQUIREMENT (acre-ft)",
    "                                       SUPPLY-LIMITED CONSUMPTIVE USE (acre-ft)",
};
struct MethodTitle {
  int code;
  std::string_view text;
};
constexpr MethodTitle kMethod[] = {
    {14, "                                         Based on Blaney-Criddle Methodology"},
    {16, "                                              Penman-Monteith"},
    {18, "                                          Modified Hargreaves"},
    {20, "                                          ASCEPenman-Monteith"},
};
constexpr std::string_view kColumns[] = {
    " Year    Area   Jan    Feb    Mar     Apr     May     Jun     Jul     Aug     Sep     Oct    Nov   Dec    Annual   AF/ac",
};
constexpr std::string_view kProjectTotal[] = {" Project Total"};
constexpr std::string_view kClosing[] = {"", ""};

// The title, method, rule and column heading lines above the rows.
void heading(tio::OutFile& f, int code, int itime) {
  rpt_lines(f, std::span(kQuantity + itime, 1), kWidth);
  for (const MethodTitle& t : kMethod)
    if (t.code == code) rpt_lines(f, std::span(&t.text, 1), kWidth);
  f.line(tab9bb.dlline.sub(1, 120));
  rpt_lines(f, kColumns, kWidth);
  f.line(tab9aa.slline.sub(1, 120));
}

void closing(tio::OutFile& f) { rpt_lines(f, kClosing, kWidth); }

// Method code of the table from the ET method.
int method_code() {
  switch (g1a.flag1) {
    case 1: return 14;
    case 3: return 16;
    case 4: return 18;
    case 5: return 20;
    default: return 0;
  }
}

}  // namespace

void table(int code, int ib, tbody_t& body, tyear_t& righ, tmonth_t& down, float& ptot, int itime,
           tio::OutFile& f) {
  const int nyrs = g5.nyrs;
  const bool station = g1b.iclim == 0;
  int ndown[13] = {};
  int nptot = 0;
  ptot = 0.0f;
  for (int y = 1; y <= nyrs; ++y) righ(y) = 0.0f;
  for (int m = 1; m <= 12; ++m) down(m) = 0.0f;

  for (int y = 1; y <= nyrs; ++y) {
    bool missing = false;
    for (int m = 1; m <= 12; ++m) {
      float v;
      if (itime == 1) {
        v = g12.estcrpt(ib, y, m);
      } else {
        v = g12.reqt(ib, y, m);
        if (station && v >= 0.0f) v = v / 100.0f;
      }
      body(y, m) = v;
      if (is_above_998(v)) {
        righ(y) += v;
        down(m) += v;
        ++ndown[m];
      } else {
        missing = true;
      }
    }
    if (missing) {
      righ(y) = kMissing;
    } else {
      ptot += righ(y);
      ++nptot;
    }
  }

  if (tab5a.typout(ib) == 0) return;

  tio::write(f, L_structure, {tab3a.bas_id(ib), tab3.quote});
  heading(f, code, itime);

  float area_sum = 0.0f;
  for (int y = 1; y <= nyrs; ++y) {
    const float tarea = g6.t_area(ib, y);
    const float area = station ? tarea / 100.0f : tarea;
    area_sum += area;
    float afac;
    if (is_missing(righ(y))) {
      afac = kMissing;
    } else if (tarea != 0.0f) {
      afac = righ(y) / tarea;
      if (station) afac = afac * 100.0f;
    } else {
      afac = 0.0f;
    }
    const tio::Layout& l = !station ? L_row0 : (body(y, 1) < 0.0f ? L_rowneg : L_row2);
    tio::write(f, l, {g5.nyr1 + y - 1, area, tio::Out::reals(body.row(y), 12), righ(y), afac});
  }
  f.line(tab9aa.slline.sub(1, 120));

  const float ar_avg = area_sum / float(nyrs);
  float mean[12];
  for (int m = 1; m <= 12; ++m) mean[m - 1] = ndown[m] > 0 ? down(m) / float(ndown[m]) : kMissing;
  float mann = kMissing, mafac = kMissing;
  if (nptot > 0) {
    mann = ptot / float(nptot);
    mafac = ar_avg != 0.0f ? mann / ar_avg : 0.0f;
  }
  tio::write(f, station ? L_mean2 : L_mean0, {tab3.quote, tab3.quote, ar_avg, tio::Out::reals(mean, 12), mann, mafac});
  closing(f);
}

void proj() {
  static tbody_t body;
  static tyear_t righ;
  static tmonth_t down;
  // Project sums by year and month, annual sums, and their missing flags.
  static tbody_t psum;
  static tyear_t pann;
  static bool pmis[lim::years + 1][13];
  static bool pymis[lim::years + 1];

  const int nyrs = g5.nyrs;
  const int code = method_code();
  for (int itime = 0; itime <= 1; ++itime) {
    if (itime == 1 && g1a.isuply < 1) break;
    const std::string name = scenario_file(itime == 0 ? ".cir" : ".wsl");
    tio::OutFile* f = &tio::create_or_stop(name);
    if (itime == 0) rpt_header(*f);

    for (int y = 1; y <= nyrs; ++y) {
      pann(y) = 0.0f;
      pymis[y] = false;
      for (int m = 1; m <= 12; ++m) {
        psum(y, m) = 0.0f;
        pmis[y][m] = false;
      }
    }
    for (int ib = 1; ib <= tab10.nbasin; ++ib) {
      float ptot;
      table(code, ib, body, righ, down, ptot, itime, *f);
      for (int y = 1; y <= nyrs; ++y) {
        if (is_above_998(righ(y)))
          pann(y) += righ(y);
        else
          pymis[y] = true;
        for (int m = 1; m <= 12; ++m) {
          if (is_above_998(body(y, m)))
            psum(y, m) += body(y, m);
          else
            pmis[y][m] = true;
        }
      }
    }

    if (g1b.iclim != 0) {
      rpt_lines(*f, kProjectTotal, kWidth);
      heading(*f, code, itime);
      float msum[13] = {};
      int mcnt[13] = {};
      float asum = 0.0f, areasum = 0.0f;
      int acnt = 0;
      for (int y = 1; y <= nyrs; ++y) {
        float v[12];
        for (int m = 1; m <= 12; ++m) {
          if (pmis[y][m]) {
            v[m - 1] = kMissing;
          } else {
            v[m - 1] = psum(y, m);
            msum[m] += psum(y, m);
            ++mcnt[m];
          }
        }
        const float pja = tab11a.pjarea(y);
        areasum += pja;
        float ann, afac;
        if (pymis[y]) {
          ann = kMissing;
          afac = kMissing;
        } else {
          ann = pann(y);
          afac = pja != 0.0f ? ann / pja : 0.0f;
          asum += ann;
          ++acnt;
        }
        tio::write(*f, L_prow, {g5.nyr1 + y - 1, int(pja), tio::Out::reals(v, 12), ann, afac});
      }
      f->line(tab9aa.slline.sub(1, 120));
      const int marea = int(areasum / float(nyrs));
      float mean[12];
      for (int m = 1; m <= 12; ++m) mean[m - 1] = mcnt[m] > 0 ? msum[m] / float(mcnt[m]) : kMissing;
      float mann = kMissing, mafac = kMissing;
      if (acnt > 0) {
        mann = asum / float(acnt);
        mafac = marea != 0 ? mann / float(marea) : 0.0f;
      }
      tio::write(*f, L_pmean, {tab3.quote, tab3.quote, marea, tio::Out::reals(mean, 12), mann, mafac});
      closing(*f);
    }
    f->close();
  }
}

}  // namespace brenloc
