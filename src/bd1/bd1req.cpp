// ".BD1" results of the requirement computations.  Reads reqt, effppt (g12),
// t_area (g6), sbsb and the district labels, nyrs, nyr1, iclim, sboutput;
// leaves the district and scenario sums (subbasin, basin) and, for the
// Blaney-Criddle field set, the modeled acreage m_area (g6).
#include "bd1/bd1req.h"

#include "shared/bindat.h"
#include "shared/gcommon.h"
#include "util/missing.h"

namespace brenloc {

void bd1_requirement(std::span<const Bd1Field> fields) {
  // The acreage fields come right after index, year and month.
  const bool acreage = fields.size() > 3 && fields[3].name == "Total Acreage";
  tio::OutFile& f = bd1_open(fields);
  Bd1Record rec;

  const int nb = tab10.nbasin;
  const int nyrs = g5.nyrs;
  for (int b = 1; b <= nb; ++b) {
    const int k = subbasin.sbsb(b);
    for (int y = 1; y <= nyrs; ++y) {
      const int year = g5.nyr1 + y - 1;
      const float a = g6.t_area(b, y);
      for (int m = 1; m <= 12; ++m) {
        float marea, et, p, r;
        const float rq = g12.reqt(b, y, m);
        const float ep = g12.effppt(b, y, m);
        if (is_missing(rq) || is_missing(ep)) {
          // Missing month: only its acreage counts in the totals.
          marea = 0.0f;
          et = p = r = kMissing;
          subbasin.sbtarea(k, y, m) += a;
          basin.btarea(y, m) += a;
        } else {
          marea = a;
          r = rq;
          p = ep;
          et = r + p;
          if (g1b.iclim == 0) {
            // Climate-station scenario: volumes of 100 acres, per acre.
            et = et / 100.0f;
            p = p / 100.0f;
            r = r / 100.0f;
          }
          subbasin.sbtarea(k, y, m) += a;
          subbasin.sbmarea(k, y, m) += a;
          subbasin.sbettot(k, y, m) += et;
          subbasin.sbeffppt(k, y, m) += p;
          subbasin.sbreqt(k, y, m) += r;
          basin.btarea(y, m) += a;
          basin.bmarea(y, m) += a;
          basin.bettot(y, m) += et;
          basin.beffppt(y, m) += p;
          basin.breqt(y, m) += r;
        }
        if (acreage) g6.m_area(b, y, m) = marea;
        rec.i4(b).i4(year).i4(m);
        if (acreage) rec.r4(a).r4(marea);
        rec.r4(et).r4(p).r4(r).write(f);
      }
    }
  }

  if (!subbasin2.sboutput) {
    f.close();
    return;
  }
  const int nsb = subbasin.sbcount;
  for (int k = 0; k <= nsb; ++k)
    for (int y = 1; y <= nyrs; ++y)
      for (int m = 1; m <= 12; ++m) {
        rec.i4(bd1_district_index(nb, k)).i4(g5.nyr1 + y - 1).i4(m);
        if (acreage) rec.r4(subbasin.sbtarea(k, y, m)).r4(subbasin.sbmarea(k, y, m));
        rec.r4(subbasin.sbettot(k, y, m)).r4(subbasin.sbeffppt(k, y, m)).r4(subbasin.sbreqt(k, y, m)).write(f);
      }
  for (int y = 1; y <= nyrs; ++y)
    for (int m = 1; m <= 12; ++m) {
      rec.i4(bd1_total_index(nb, nsb)).i4(g5.nyr1 + y - 1).i4(m);
      if (acreage) rec.r4(basin.btarea(y, m)).r4(basin.bmarea(y, m));
      rec.r4(basin.bettot(y, m)).r4(basin.beffppt(y, m)).r4(basin.breqt(y, m)).write(f);
    }
  f.close();
}

}  // namespace brenloc
