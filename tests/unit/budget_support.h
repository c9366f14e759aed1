// Shared set-up of the water budget unit tests: a month of 100 acres of
// surface-water flood land, first pass, proportional spread, water-rights
// option 0 (senior decrees so large that every diversion is senior), no tail,
// no soil priorities.
#pragma once

#include "budget/month.h"

namespace budget_test {

using namespace brenloc::budget;

inline MonthIn base_month() {
  MonthIn in{};
  in.isuply = 1;
  in.idaily = 0;
  in.iprtysm = 0;
  in.imiss2 = 0;
  in.itime = 1;
  in.missflg1 = 0;
  in.missflag = 0;
  in.gmode = 2;
  in.days = 31;
  in.t_area = 100;
  in.swflac = 100;
  in.fleff = 0.6f;
  in.speff = 0.8f;
  in.ceff = 0.8f;
  in.def_irr_frac = 1;
  in.persen = 1;
  in.peroth = 0;
  in.senasp = 99999;
  in.trights = 99999;
  in.swmet = 1;
  return in;
}

inline MonthState soil(float cap, float s = 0, float j = 0, float o = 0) {
  MonthState st{};
  st.spcapz = cap;
  st.soiltots = s;
  st.soiltotj = j;
  st.soiltoto = o;
  st.soiltot = s + j + o;
  st.rep_s = s;
  st.rep_j = j;
  st.rep_o = o;
  st.rep_t = st.soiltot;
  return st;
}

}  // namespace budget_test
