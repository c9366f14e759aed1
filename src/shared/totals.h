// District and scenario totals: sums over the structures of each water
// district (0..100) and over the whole scenario, by quantity, year index and
// month.  The district registry (membership and labels) is apart, in
// gcommon.h (subbasin, subbasin1, basin1).
//
// A total is one row of a quantity table, never a member of its own: the
// writers add a structure-month by walking their table of quantities, and
// the whole record is cleared in one operation.
#pragma once

#include <cstring>

#include "base/arr.h"
#include "shared/limits.h"

namespace brenloc {

// Quantities the totals hold.  The requirement phase sums these five; a
// later phase adds its own after them.
enum class SumQ : int {
  tarea,   // irrigated acreage
  marea,   // modeled acreage: the acreage of the months with a requirement
  ettot,   // potential crop ET, acre-feet
  effppt,  // effective precipitation, acre-feet
  reqt,    // irrigation water requirement, acre-feet
};
inline constexpr int kSumQuantities = 5;
// The water budget's own sums follow the five, in the order of its
// accumulation list (budget/totals.h): budget_sum(0), budget_sum(1), ...
inline constexpr int kBudgetSums = 55;
inline constexpr int kSumSlots = kSumQuantities + kBudgetSums;
constexpr SumQ budget_sum(int j) { return SumQ(kSumQuantities + j); }

struct Totals {
  a4<float, 0, kSumSlots - 1, 0, lim::districts, 1, lim::years, 1, 12> district;
  a3<float, 0, kSumSlots - 1, 1, lim::years, 1, 12> scenario;
};
inline Totals totals;

inline float& district_total(SumQ q, int k, int y, int m) { return totals.district(int(q), k, y, m); }
inline float& scenario_total(SumQ q, int y, int m) { return totals.scenario(int(q), y, m); }

// Adds v into district k and into the scenario.
inline void add_to_totals(SumQ q, int k, int y, int m, float v) {
  district_total(q, k, y, m) += v;
  scenario_total(q, y, m) += v;
}

// Every total to zero.
inline void clear_totals() { std::memset(&totals, 0, sizeof totals); }

}  // namespace brenloc
