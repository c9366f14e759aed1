// Mass balance of the water budget: every acre-foot diverted or pumped is
// consumed, stored, lost or returned, in every month and both passes.
//
// check_month tests the identities of one computed month (tolerance 0.005
// acre-foot, widened in proportion for large volumes); check_structure the
// yearly identities of a structure's Work table after end_structure (annual
// cell = sum of the months, all-years cell = mean of the computed years).
// In the checked build (BRENLOC_CHECKED) the budget runs checked_month for
// every month and checked_structure after each structure, which stop the
// run, exit status 1, naming the identity, the structure, the year and the
// month of the first identity that fails.
#pragma once

#include <optional>
#include <string_view>

#include "budget/month.h"
#include "budget/work.h"

namespace brenloc::budget {

struct BalanceFault {
  std::string_view identity;  // what does not add up, e.g. "farm delivery = use + storage + non-consumed"
  float lhs, rhs;             // the two sides
  int m = 0, l = 0;           // cell of a yearly identity (0 for a month)
  std::string_view quantity = {};  // array of a yearly identity
};

inline constexpr float kBalanceTol = 0.005f;

// The identities of one month.  before: the soil state the month started
// from; after: the state it left.
std::optional<BalanceFault> check_month(const MonthIn& in, const MonthState& before,
                                        const MonthState& after, const MonthOut& o);

// Annual = sum of months for every computed year and every array of set A
// (and of the structure's shared results of set S); all-years annual cell =
// mean of the computed years.
std::optional<BalanceFault> check_structure(const Work& w);

#ifdef BRENLOC_CHECKED
inline constexpr bool kBalanceChecked = true;
#else
inline constexpr bool kBalanceChecked = false;
#endif

// Stops the run after the message naming the identity, structure, year and
// month.
[[noreturn]] void balance_stop(const BalanceFault& f, std::string_view structure, int year,
                               int month);

// month(), with the balance check of the checked build.
inline MonthOut checked_month(const MonthIn& in, MonthState& st, std::string_view structure,
                              int year, int l) {
  if constexpr (!kBalanceChecked) {
    return month(in, st);
  } else {
    const MonthState before = st;
    MonthOut o = month(in, st);
    if (auto f = check_month(in, before, st, o)) balance_stop(*f, structure, year, l);
    return o;
  }
}

// check_structure, with the stop of the checked build (the month of the
// stop is the failed cell's column: 13 the annual cell).
inline void checked_structure(const Work& w, std::string_view structure, int nyr1) {
  if constexpr (kBalanceChecked) {
    if (auto f = check_structure(w)) balance_stop(*f, structure, nyr1 + f->m - 1, f->l);
  }
}

}  // namespace brenloc::budget
