// Values of a structure-month that the budget's ".BD1" records and the
// district sums form from the cells of the structure's Work table: the
// non-consumed water of each priority net of its conveyance loss and the
// ground water used by crops directly.  (The consumptive use from the
// diversions and the shortage of a month are formed by the structure report,
// which hands them on with its month row.)
//
// Reads the Work table only.
#pragma once

#include "budget/quantity.h"
#include "budget/work.h"
#include "util/missing.h"

namespace brenloc::budget {

// Cell (m,l) of ulags_net, ulagj_net, ulago_net or gwcu_net; 0 for any other
// derived quantity.
inline float derived_cell(const Work& w, Quantity q, int m, int l) {
  // Non-consumed water of one priority less that priority's share of the
  // conveyance loss of its own river diversion of the month; the three add
  // up to the month's non-consumed water.
  auto net = [&](const Table& ulag, const Table& holdp) {
    if (is_missing(ulag(m, l))) return kMissing;
    return ulag(m, l) - (1.0f - w.ceff(m)) * holdp(m, l);
  };
  switch (q) {
    case Quantity::ulags_net: return net(w.ulags, w.holdps);
    case Quantity::ulagj_net: return net(w.ulagj, w.holdpj);
    case Quantity::ulago_net: return net(w.ulago, w.holdpo);
    case Quantity::gwcu_net:
      // Ground water that reached the crops, less what went through the soil.
      if (is_missing(w.gwcu(m, l))) return kMissing;
      return w.gwcu(m, l) - w.gwcusm(m, l);
    default: return 0.0f;
  }
}

// Any cell (m,l) of the structure: a table cell, a year value or one of the
// derived values above.
inline float value_cell(const Work& w, Quantity q, int m, int l) {
  return kind(q) == QKind::derived ? derived_cell(w, q, m, l) : w.cell(q, m, l);
}

}  // namespace brenloc::budget
