// District and scenario totals of the water budget (see totals.h).
//
// Reads the Work table of each structure; leaves the sums of the Totals
// object.  Called by the budget's ".BD1" writer: cleared when the final call
// opens the file, added after each structure record, read by the district
// and scenario records.
#include "budget/totals.h"

#include "budget/derived.h"

namespace brenloc::budget {

void Totals::clear(int sbcount, int nyrs) {
  rows_ = sbcount + 2;  // districts 0..sbcount, then the scenario
  nyrs_ = nyrs;
  sums_.assign(std::size_t(rows_) * std::size_t(nyrs) * 12 * kSumSlots, 0.0f);
}

void Totals::add_acreage(int k, int m, float t_area, bool modeled) {
  static constexpr int total = sum_slot(Quantity::t_area), model = sum_slot(Quantity::m_area);
  for (int row : {k, scenario_row()})
    for (int l = 1; l <= 12; ++l) {
      float* s = at(row, m, l);
      s[total] += t_area;
      if (modeled) s[model] += t_area;
    }
}

void Totals::add_month(int k, const Work& w, int m, int l, int isuply, int iflood) {
  float v[kSumSlots];
  for (int s = 0; s < kSummedCount; ++s) {
    const Quantity q = kSummed[s].q;
    if (q == Quantity::t_area || q == Quantity::m_area) {
      v[s] = 0.0f;  // added by the first pass
    } else if (q == Quantity::sfeff) {
      v[s] = w.sfeff(m) * w.t_area(m);  // weighted by the acreage
    } else {
      v[s] = value_cell(w, q, m, l, isuply);
      if (!kSummed[s].always && !is_summed(v[s])) v[s] = 0.0f;
    }
  }
  for (int j = 1; j <= lim::grass_cats; ++j) {
    const float g = j <= 2 * iflood ? w.grass(j, m, l) : 0.0f;
    v[kSummedCount + j - 1] = is_summed(g) ? g : 0.0f;
  }
  for (int row : {k, scenario_row()}) {
    float* s = at(row, m, l);
    for (int j = 0; j < kSumSlots; ++j) s[j] += v[j];
  }
}

float Totals::value(int row, int m, int l, Quantity q) const {
  auto ratio = [](float num, float den) { return den > 0.0f ? num / den : 0.0f; };
  auto s = [&](Quantity x) { return sum(row, m, l, x); };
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
      return sum_slot(q) >= 0 ? s(q) : 0.0f;
  }
}

}  // namespace brenloc::budget
