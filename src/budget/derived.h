// Values that the report step forms from the cells of a structure's Work
// table, for every writer that shows them (the ".BD1" records, the district
// sums, the station efficiency files, the reports): the consumptive-use
// shortage of a month, the crop use from surface and ground water, the
// non-consumed water of each priority net of its conveyance loss, the ground
// water used by crops directly, and the all-years irrigation parameters.
//
// Reads the Work table only.
#pragma once

#include "budget/quantity.h"
#include "budget/work.h"
#include "util/missing.h"

namespace brenloc::budget {

// Cell (m,l) of a derived quantity of the Work table (shortage, cutot,
// ulags_net, ulagj_net, ulago_net, gwcu_net); isuply is the water supply
// option, which decides how the shortage is formed.  m_area is held by the
// shared results, not by the Work table: 0 here.
inline float derived_cell(const Work& w, Quantity q, int m, int l, int isuply) {
  // Non-consumed water of one priority less that priority's share of the
  // conveyance loss of its own river diversion.
  auto net = [&](const Table& ulag, const Table& holdp) {
    if (is_missing(ulag(m, l))) return kMissing;
    return ulag(m, l) - (1.0f - w.ceff(m)) * holdp(m, l);
  };
  switch (q) {
    case Quantity::shortage:
      if (isuply == 4) {
        // Requirement after the winter carry-over less the use from surface
        // water, ground water and soil; unknown when the crop use is.
        if (is_missing(w.crop_cut(m, l))) return kMissing;
        return w.reqreqts(m, l) - w.custot(m, l);
      }
      if (is_missing(w.reqreqts(m, l)) || is_missing(w.estcrpt(m, l))) return kMissing;
      return w.reqreqts(m, l) - w.estcrpt(m, l);
    case Quantity::cutot:
      // Crop use from the diversion and from ground water applied directly
      // (the ground water stored in the soil is counted when it is drawn).
      if (is_missing(w.crop_cut(m, l))) return kMissing;
      return w.gwcu(m, l) - w.gwcusm(m, l) + w.crop_cut(m, l);
    case Quantity::ulags_net: return net(w.ulags, w.holdps);
    case Quantity::ulagj_net: return net(w.ulagj, w.holdpj);
    case Quantity::ulago_net: return net(w.ulago, w.holdpo);
    case Quantity::gwcu_net:
      if (is_missing(w.gwcu(m, l))) return kMissing;
      return w.gwcu(m, l) - w.gwcusm(m, l);
    default: return 0.0f;
  }
}

// Any cell (m,l) of the structure: a table cell, a year value or a derived
// value (m_area excepted, see derived_cell).
inline float value_cell(const Work& w, Quantity q, int m, int l, int isuply) {
  return kind(q) == QKind::derived ? derived_cell(w, q, m, l, isuply) : w.cell(q, m, l);
}

// All-years value of an irrigation parameter: the year results keep the sum
// of the years in the all-years row (ceff over every year, sfeff and gfeff
// over the years in which they are positive); it is printed and used as the
// mean over those years, 0 when there are none.
inline float all_years_mean(const Work& w, Quantity q) {
  int n = 0;
  switch (q) {
    case Quantity::ceff: n = w.nyrs; break;
    case Quantity::sfeff: n = w.sfeffcnt; break;
    case Quantity::gfeff: n = w.gfeffcnt; break;
    default: return w.cell(q, w.all(), 1);
  }
  return n > 0 ? w.cell(q, w.all(), 1) / float(n) : 0.0f;
}

}  // namespace brenloc::budget
