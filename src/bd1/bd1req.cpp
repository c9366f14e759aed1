// ".BD1" results of the requirement computations.  Reads reqt, effppt (g12),
// t_area (g6), sbsb and the district labels, nyrs, nyr1, iclim, sboutput;
// leaves the district and scenario totals (totals) and, for a field set that
// carries the modeled acreage, m_area (g6).
#include "bd1/bd1req.h"

#include "shared/bindat.h"
#include "shared/gcommon.h"
#include "shared/totals.h"
#include "util/missing.h"

namespace brenloc {

namespace {

// The quantities of the requirement totals, and whether a month without a
// requirement adds into them: such a month counts with its acreage only.
struct TotalRow {
  SumQ q;
  bool missing_month;
};
constexpr TotalRow kTotals[kSumQuantities] = {
    {SumQ::tarea, true}, {SumQ::marea, false}, {SumQ::ettot, false}, {SumQ::effppt, false}, {SumQ::reqt, false},
};

}  // namespace

void bd1_requirement(std::span<const Bd1Field> fields) {
  const bool keeps_marea = bd1_carries(fields, int(SumQ::marea));
  tio::OutFile& f = bd1_open(fields);
  Bd1Record rec;

  const int nb = tab10.nbasin;
  const int nyrs = g5.nyrs;
  float v[kSumQuantities];  // the structure-month by quantity
  for (int b = 1; b <= nb; ++b) {
    const int k = subbasin.sbsb(b);
    for (int y = 1; y <= nyrs; ++y) {
      const int year = g5.nyr1 + y - 1;
      const float a = g6.t_area(b, y);
      for (int m = 1; m <= 12; ++m) {
        const float rq = g12.reqt(b, y, m);
        const float ep = g12.effppt(b, y, m);
        const bool missing = is_missing(rq) || is_missing(ep);
        float& marea = v[int(SumQ::marea)];
        float& et = v[int(SumQ::ettot)];
        float& p = v[int(SumQ::effppt)];
        float& r = v[int(SumQ::reqt)];
        v[int(SumQ::tarea)] = a;
        if (missing) {
          marea = 0.0f;
          et = p = r = kMissing;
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
        }
        for (const TotalRow& t : kTotals)
          if (!missing || t.missing_month) add_to_totals(t.q, k, y, m, v[int(t.q)]);
        if (keeps_marea) g6.m_area(b, y, m) = marea;
        bd1_write_record(f, rec, fields, b, year, m, [&](int s) { return v[s]; });
      }
    }
  }

  if (subbasin2.sboutput) {
    const int nsb = subbasin.sbcount;
    for (int k = 0; k <= nsb; ++k)
      for (int y = 1; y <= nyrs; ++y)
        for (int m = 1; m <= 12; ++m)
          bd1_write_record(f, rec, fields, bd1_district_index(nb, k), g5.nyr1 + y - 1, m,
                           [&](int s) { return district_total(SumQ(s), k, y, m); });
    for (int y = 1; y <= nyrs; ++y)
      for (int m = 1; m <= 12; ++m)
        bd1_write_record(f, rec, fields, bd1_total_index(nb, nsb), g5.nyr1 + y - 1, m,
                         [&](int s) { return scenario_total(SumQ(s), y, m); });
  }
  f.close();
}

}  // namespace brenloc
