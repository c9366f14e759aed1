// Detailed Blaney-Criddle report ".obc".  Reads the base name, quote, bas_id,
// cpname, ktsw, amn, month, sline, dline, the structure's tmean and pclite
// and the parcel values handed in by the parcel computation; leaves nothing.
//
// Every line after the 7-line report header is 87 characters wide, trailing
// blanks included.  A parcel table is: title (crop, method, year), "=" rule,
// three heading lines, "-" rule, one row per season month, "-" rule, the
// season totals and a blank line.
#include "cropreq/obc.h"

#include <string>

#include "report/rpthead.h"
#include "shared/gcommon.h"
#include "shared/xccommon.h"
#include "util/util.h"
#include "util/missing.h"

namespace brenloc {

namespace {

tio::OutFile* obc = nullptr;

constexpr std::size_t kWidth = 87;  // every line after the report header

// Report title, below the report header.
constexpr std::string_view kTitle[] = {
    " Detailed Results of the Consumptive Use Calculation",
    " Blaney-Criddle Method",
    "",
};

// Column headings of a parcel table.
constexpr std::string_view kHeading[] = {
    " Month    percent  temp  daylight    f      kt     kc       k       ETp      Re     IWR",
    "          month",
    "                   (F)     (%)                                     (in)     (in)   (in)",
};

constexpr std::string_view kBlank[] = {""};

// Method text of a variant, blank-padded so that its first 35 characters are
// shown left-aligned.
std::string method_text(int v) {
  std::string s;
  switch (v) {
    case 0: s = "TR21 Modified Blaney-Criddle"; break;
    case 1: s = "Original Blaney-Criddle"; break;
    case 2: s = "TR21 Modified BC w/Elevation Adjustment"; break;
    case 3: s = "Original BC w/Elevation Adjustment"; break;
    case 4: s = "Pochop Bluegrass"; break;
    default: break;
  }
  s.resize(40, ' ');
  return s;
}

}  // namespace

void obc_open() {
  obc = &tio::create_or_stop(scenario_file(".obc"));
  rpt_header(*obc);
  rpt_lines(*obc, kTitle, kWidth);
}

void obc_structure(int ib) {
  static const tio::Layout L_structure("(A1,A40,A1,45(\" \"))");
  tio::write(*obc, L_structure, {tab3.quote, tab3a.bas_id(ib), tab3.quote});
  rpt_lines(*obc, kBlank, kWidth);
}

void obc_parcel(int year, const ObcParcel& p, const ptab& cu, const ptab& re, const ptab& cuirr, int k) {
  static const tio::Layout L_title("(A1,A30,A1,A1,'METHOD=',A35,A1,A1,'Year=',I4,A1)");
  static const tio::Layout L_part_row("(A1,A3,I2,A1,F8.1,9F8.2)");
  static const tio::Layout L_full_row("(A1,A3,A1,2X,'   100.0',9F8.2)");
  static const tio::Layout L_total("(A1,'Season Total',A1,14A1,35X,3F8.2)");
  tio::OutFile& f = *obc;
  const std::string_view q = tab3.quote.view();
  const std::string mt = method_text(gg2m.ktsw(p.crop));

  tio::write(f, L_title, {q, tab3.cpname(p.crop), q, q, mt, q, q, year, q});
  f.line(tab3c.dline.view());
  rpt_lines(f, kHeading, kWidth);
  f.line(tab3b.sline.view());

  if (is_above_998(p.nbegmo)) {
    const int last = p.nendmo > p.nbegmo ? p.nendmo : p.nbegmo;
    for (int m = p.nbegmo; m <= last; ++m) {
      const float kc = p.xkc(m) * p.edec;
      const float kk = is_missing(p.xkt(m)) ? kMissing : p.xkt(m) * kc;
      if (m == p.nbegmo) {
        const float pct = float(p.npart) * 100.0f / float(gg1a.month(m));
        tio::write(f, L_part_row, {q, tab3d.amn(m), p.nbegda, q, pct, p.temps, p.days, p.xf(m), p.xkt(m), kc, kk,
                                 cu(k, m), re(k, m), cuirr(k, m)});
      } else if (m == p.nendmo) {
        const float pct = float(p.nendda) * 100.0f / float(gg1a.month(m));
        tio::write(f, L_part_row, {q, tab3d.amn(m), p.nendda, q, pct, p.tempf, p.dayf, p.xf(m), p.xkt(m), kc, kk,
                                 cu(k, m), re(k, m), cuirr(k, m)});
      } else {
        tio::write(f, L_full_row, {q, tab3d.amn(m), q, tab7a.tmean(xxx01.nyr, m), xxx02.pclite(m), p.xf(m), p.xkt(m),
                                 kc, kk, cu(k, m), re(k, m), cuirr(k, m)});
      }
    }
  }

  f.line(tab3b.sline.view());
  tio::write(f, L_total, {q, q, q, q, q, q, q, q, q, q, q, q, q, q, q, q, cu(k, 13), re(k, 13), cuirr(k, 13)});
  rpt_lines(f, kBlank, kWidth);
}

void obc_close() {
  obc->close();
  obc = nullptr;
}

}  // namespace brenloc
