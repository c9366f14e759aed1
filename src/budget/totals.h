// District and scenario totals of the water budget.
//
// The sums of every district (the rows 0..sbcount of the district registry,
// sbsb of each structure) and of the scenario, by year index and month, keyed
// by quantity: one accumulation list for every water supply option.  A
// structure-month adds each value of the list that is above -999, so a month
// whose budget is missing adds nothing and a district whose structures are
// all missing holds 0; the drain and tailwater supply, which is never
// missing, and the acreage-weighted maximum application efficiency are
// always added.  The acreages are added once per structure-year by the first
// pass, whichever pass computes the structure.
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
// Reads the Work table of each structure; leaves only its own sums.
#pragma once

#include <vector>

#include "budget/quantity.h"
#include "budget/work.h"
#include "shared/limits.h"
#include "util/missing.h"

namespace brenloc::budget {

struct SummedQuantity {
  Quantity q;
  bool always;  // added even when at or below -999
};

// The accumulation list.  sfeff is summed as sfeff x t_area; t_area and
// m_area are the acreages of the first pass.
inline constexpr SummedQuantity kSummed[] = {
    {Quantity::t_area, true},     {Quantity::m_area, true},      {Quantity::ettot, false},
    {Quantity::effppt, false},    {Quantity::reqt, false},       {Quantity::wbu, false},
    {Quantity::reqreqts, false},  {Quantity::divsup, false},     {Quantity::seniorf, false},
    {Quantity::juniorf, false},   {Quantity::otherf, false},     {Quantity::allf, false},
    {Quantity::closs, false},     {Quantity::fdiv, false},       {Quantity::tail, true},
    {Quantity::arech, false},     {Quantity::crop_cus, false},   {Quantity::crop_cuj, false},
    {Quantity::crop_cuo, false},  {Quantity::crop_cut, false},   {Quantity::soil_cus, false},
    {Quantity::soil_cuj, false},  {Quantity::soil_cuo, false},   {Quantity::soil_cu, false},
    {Quantity::soiltotts, false}, {Quantity::soiltottj, false},  {Quantity::soiltotto, false},
    {Quantity::soiltott, false},  {Quantity::cropcusoil, false}, {Quantity::estcrps, false},
    {Quantity::estcrpj, false},   {Quantity::estcrpo, false},    {Quantity::estcrpt, false},
    {Quantity::divcu, false},     {Quantity::ulags_net, false},  {Quantity::ulagj_net, false},
    {Quantity::ulago_net, false}, {Quantity::ulagt, false},      {Quantity::sfeff, true},
    {Quantity::shortage, false},  {Quantity::gdiv, false},       {Quantity::gsdiv, false},
    {Quantity::gfdiv, false},     {Quantity::gwdivsm, false},    {Quantity::gwcu, false},
    {Quantity::gwcusm, false},    {Quantity::gwro, false},       {Quantity::cutot, false},
    {Quantity::custot, false},    {Quantity::tdp, false},
};
inline constexpr int kSummedCount = int(std::size(kSummed));
// Subirrigated crop series follow the quantities.
inline constexpr int kSumSlots = kSummedCount + lim::grass_cats;

// Slot of a quantity in the accumulation list, -1 when it is not summed.
constexpr int sum_slot(Quantity q) {
  for (int s = 0; s < kSummedCount; ++s)
    if (kSummed[s].q == q) return s;
  return -1;
}

// The quantities that a district record forms from its sums.
constexpr bool is_district_ratio(Quantity q) {
  return q == Quantity::ceff || q == Quantity::sfeff || q == Quantity::effcu ||
         q == Quantity::seffcu || q == Quantity::effgw || q == Quantity::gwcu_net;
}
// A district record can show q.
constexpr bool is_district_value(Quantity q) { return is_district_ratio(q) || sum_slot(q) >= 0; }

class Totals {
 public:
  // Start of a budget call: every sum of districts 0..sbcount and of the
  // scenario is 0, for years 1..nyrs.
  void clear(int sbcount, int nyrs);

  int scenario_row() const { return rows_ - 1; }

  // Acreage of structure-year m of district k, months 1..12: the total, and
  // the modeled acreage when the year is computed.
  void add_acreage(int k, int m, float t_area, bool modeled);

  // Month l of year index m of a structure of district k, with its Work
  // table after its years have been computed.
  void add_month(int k, const Work& w, int m, int l, int isuply, int iflood);

  // Value of quantity q of a district row (0..sbcount) or of the scenario
  // row: its sum, or the ratio formed from its sums.
  float value(int row, int m, int l, Quantity q) const;
  // Sum of subirrigated crop series k (1..10).
  float grass(int row, int m, int l, int k) const { return at(row, m, l)[kSummedCount + k - 1]; }

 private:
  float* at(int row, int m, int l) {
    return &sums_[((std::size_t(row) * std::size_t(nyrs_) + std::size_t(m - 1)) * 12 + std::size_t(l - 1)) *
                  kSumSlots];
  }
  const float* at(int row, int m, int l) const { return const_cast<Totals*>(this)->at(row, m, l); }
  float sum(int row, int m, int l, Quantity q) const { return at(row, m, l)[sum_slot(q)]; }

  int rows_ = 0, nyrs_ = 0;
  std::vector<float> sums_;
};

}  // namespace brenloc::budget
