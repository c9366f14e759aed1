// District and scenario totals of the water budget, on the shared totals
// (shared/totals.h): the sums of every district (the rows 0..sbcount of the
// district registry, sbsb of each structure) and of the scenario, by year
// index and month, keyed by quantity, with one accumulation list for every
// water supply option.
//
// A structure-month is first put into a value row (one slot per quantity,
// then the subirrigated crop series), from which its ".BD1" record is written
// and the list is added: each value above -999, so a month whose budget is
// missing adds nothing and a district whose structures are all missing holds
// 0; the drain and tailwater supply, which is never missing, and the
// maximum application efficiency weighted by the acreage are always added.
// The acreages are added once per structure-year by the first pass,
// whichever pass computes the structure.
//
// The efficiencies of a district are ratios of its sums, fractions, 0 when
// the denominator is not positive:
//   conveyance             (fdiv - tail) / divsup
//   maximum application    sum of sfeff x t_area / t_area
//   application            divcu / (seniorf + juniorf + otherf - arech)
//   system                 divcu / (divsup + tail - arech)
//   ground-water           gwcu / gdiv
// and its ground water used by crops directly is gwcu - gwcusm.
//
// Reads the Work table of each structure; leaves the shared totals.
#pragma once

#include <span>

#include "budget/quantity.h"
#include "budget/work.h"
#include "shared/limits.h"
#include "shared/totals.h"

namespace brenloc::budget {

// ---------------------------------------------------------------- value row

// Slots of a structure-month's value row.
inline constexpr int kRowSlots = kQuantityCount + lim::grass_cats;
constexpr int row_slot(Quantity q) { return int(q); }
constexpr int grass_slot(int k) { return kQuantityCount + k - 1; }  // series k = 1..10

// Fills the slots of the quantities qs and of the first 2 x iflood crop
// series with month l of year index m of the Work table.  The modeled
// acreage, the consumptive use from the diversions and the shortage are not
// in the Work table: the caller sets their slots.
void month_values(const Work& w, int m, int l, int iflood, std::span<const Quantity> qs, float* v);

// ---------------------------------------------------------------- sums

struct SummedQuantity {
  Quantity q;
  bool always;   // added even when at or below -999
  bool by_area;  // added as value x t_area
};

// The accumulation list of a structure-month (the acreages apart).
inline constexpr SummedQuantity kSummed[] = {
    {Quantity::ettot, false, false},      {Quantity::effppt, false, false},
    {Quantity::reqt, false, false},       {Quantity::wbu, false, false},
    {Quantity::reqreqts, false, false},   {Quantity::divsup, false, false},
    {Quantity::seniorf, false, false},    {Quantity::juniorf, false, false},
    {Quantity::otherf, false, false},     {Quantity::allf, false, false},
    {Quantity::closs, false, false},      {Quantity::fdiv, false, false},
    {Quantity::tail, true, false},        {Quantity::arech, false, false},
    {Quantity::crop_cus, false, false},   {Quantity::crop_cuj, false, false},
    {Quantity::crop_cuo, false, false},   {Quantity::crop_cut, false, false},
    {Quantity::soil_cus, false, false},   {Quantity::soil_cuj, false, false},
    {Quantity::soil_cuo, false, false},   {Quantity::soil_cu, false, false},
    {Quantity::soiltotts, false, false},  {Quantity::soiltottj, false, false},
    {Quantity::soiltotto, false, false},  {Quantity::soiltott, false, false},
    {Quantity::cropcusoil, false, false}, {Quantity::estcrps, false, false},
    {Quantity::estcrpj, false, false},    {Quantity::estcrpo, false, false},
    {Quantity::estcrpt, false, false},    {Quantity::divcu, false, false},
    {Quantity::ulags_net, false, false},  {Quantity::ulagj_net, false, false},
    {Quantity::ulago_net, false, false},  {Quantity::ulagt, false, false},
    {Quantity::sfeff, true, true},        {Quantity::shortage, false, false},
    {Quantity::gdiv, false, false},       {Quantity::gsdiv, false, false},
    {Quantity::gfdiv, false, false},      {Quantity::gwdivsm, false, false},
    {Quantity::gwcu, false, false},       {Quantity::gwcusm, false, false},
    {Quantity::gwro, false, false},       {Quantity::cutot, false, false},
    {Quantity::custot, false, false},     {Quantity::tdp, false, false},
};

// The quantities that the requirement phase sums too keep their keys.
constexpr int requirement_key(Quantity q) {
  switch (q) {
    case Quantity::t_area: return int(SumQ::tarea);
    case Quantity::m_area: return int(SumQ::marea);
    case Quantity::ettot: return int(SumQ::ettot);
    case Quantity::effppt: return int(SumQ::effppt);
    case Quantity::reqt: return int(SumQ::reqt);
    default: return -1;
  }
}

// The budget's own sums: the list without the requirement quantities, then
// the crop series.
constexpr int own_sums() {
  int n = 0;
  for (const SummedQuantity& s : kSummed)
    if (requirement_key(s.q) < 0) ++n;
  return n;
}
static_assert(own_sums() + lim::grass_cats == kBudgetSums);

// Key of quantity q in the shared totals; -1 when the budget does not sum it.
constexpr int total_key(Quantity q) {
  if (requirement_key(q) >= 0) return requirement_key(q);
  int j = 0;
  for (const SummedQuantity& s : kSummed) {
    if (requirement_key(s.q) >= 0) continue;
    if (s.q == q) return int(budget_sum(j));
    ++j;
  }
  return -1;
}
constexpr int total_grass_key(int k) { return int(budget_sum(own_sums() + k - 1)); }

// The quantities that a district record forms from its sums.
constexpr bool is_total_ratio(Quantity q) {
  return q == Quantity::ceff || q == Quantity::sfeff || q == Quantity::effcu ||
         q == Quantity::seffcu || q == Quantity::effgw || q == Quantity::gwcu_net;
}
// A district record can show q.
constexpr bool is_total_value(Quantity q) { return is_total_ratio(q) || total_key(q) >= 0; }

// The scenario row of total_value and total_grass (districts are 0..100).
inline constexpr int kScenarioTotal = -1;

// Acreage of structure-year m of district k, months 1..12: the total, and
// the modeled acreage when the year is modeled.
void add_acreage(int k, int m, float t_area, bool modeled);

// Month l of year index m of a structure of district k, from its value row
// v (kRowSlots, filled by month_values for every quantity of kSummed and
// every crop series).
void add_month(int k, const float* v, int m, int l, int iflood);

// Value of quantity q of district k (or kScenarioTotal): its sum, or the
// ratio formed from its sums.
float total_value(int k, int m, int l, Quantity q);
// Sum of subirrigated crop series j.
float total_grass(int k, int m, int l, int j);

}  // namespace brenloc::budget
