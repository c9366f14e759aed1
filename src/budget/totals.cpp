// District and scenario totals of the water budget (see totals.h).
//
// Reads the value rows of the structure-months; leaves the shared totals
// (shared/totals.h).  Called by the budget's ".BD1" writer: the totals are
// cleared when the final call opens the file, the acreages added by the
// first pass, each structure-month after its record, and read by the
// district and scenario records.
#include "budget/totals.h"

#include "budget/derived.h"
#include "util/missing.h"

namespace brenloc::budget {

namespace {

float& total(int k, int key, int m, int l) {
  return k == kScenarioTotal ? scenario_total(SumQ(key), m, l) : district_total(SumQ(key), k, m, l);
}

}  // namespace

void month_values(const Work& w, int m, int l, int iflood, std::span<const Quantity> qs, float* v) {
  for (Quantity q : qs) v[row_slot(q)] = value_cell(w, q, m, l);
  for (int k = 1; k <= 2 * iflood; ++k) v[grass_slot(k)] = w.grass(k, m, l);
}

void add_acreage(int k, int m, float t_area, bool modeled) {
  for (int l = 1; l <= 12; ++l) {
    add_to_totals(SumQ::tarea, k, m, l, t_area);
    if (modeled) add_to_totals(SumQ::marea, k, m, l, t_area);
  }
}

void add_month(int k, const float* v, int m, int l, int iflood) {
  for (const SummedQuantity& s : kSummed) {
    float x = v[row_slot(s.q)];
    if (!s.always && !is_summed(x)) continue;
    if (s.by_area) x = x * v[row_slot(Quantity::t_area)];
    add_to_totals(SumQ(total_key(s.q)), k, m, l, x);
  }
  for (int j = 1; j <= 2 * iflood; ++j) {
    const float x = v[grass_slot(j)];
    if (is_summed(x)) add_to_totals(SumQ(total_grass_key(j)), k, m, l, x);
  }
}

float total_value(int k, int m, int l, Quantity q) {
  auto ratio = [](float num, float den) { return den > 0.0f ? num / den : 0.0f; };
  auto s = [&](Quantity x) { return total(k, total_key(x), m, l); };
  switch (q) {
    case Quantity::ceff:
      return ratio(s(Quantity::fdiv) - s(Quantity::tail), s(Quantity::divsup));
    case Quantity::sfeff:
      return ratio(s(Quantity::sfeff), s(Quantity::t_area));
    case Quantity::effcu:
      return ratio(s(Quantity::divcu),
                   s(Quantity::seniorf) + s(Quantity::juniorf) + s(Quantity::otherf) - s(Quantity::arech));
    case Quantity::seffcu:
      return ratio(s(Quantity::divcu), s(Quantity::divsup) + s(Quantity::tail) - s(Quantity::arech));
    case Quantity::effgw:
      return ratio(s(Quantity::gwcu), s(Quantity::gdiv));
    case Quantity::gwcu_net:
      return s(Quantity::gwcu) - s(Quantity::gwcusm);
    default:
      return total_key(q) >= 0 ? s(q) : 0.0f;
  }
}

float total_grass(int k, int m, int l, int j) { return total(k, total_grass_key(j), m, l); }

}  // namespace brenloc::budget
