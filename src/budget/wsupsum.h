// The water budget of a scenario: one call of wsupsum runs every structure
// through every year and month of the study, in two passes.
//
// Set-up of a call: the budget's shared results and working values are
// reset, the structure inputs are read (irrigation practice, wells, drains,
// the subirrigated crops of "gtemp"), the district and scenario sums and the
// project row P = nbasin + 1 of reqt, ettot, effppt and divsup are cleared.
//
// Pass 1 flags every structure-year that lacks a requirement or a diversion
// (all twelve diversions of such a year become -999) and computes the
// complete structures; the share of the surface-water requirement that they
// met is averaged per district key (the first two characters of the id, 99
// when they are not a number 1..99), year and month.  Under the water-rights
// option (water supply option 2) the priority shares are then rebuilt
// (slimit re-run).  Pass 2 computes the flagged structures: a flagged year is
// estimated from its district's average share (missing-data option 1) or set
// to missing.
//
// After each structure of the final call: its results, its reports (through
// the hooks below), the project totals (column 14 and row nyrs + 2 of the
// working tables, the project row P of the shared results (the winter
// carry-over's average year included), the scenario sums by quantity), then the shared requirement of every complete year
// becomes the requirement after the winter carry-over, and under the
// ground-water option the shared supply-limited use becomes the total with
// ground water (custot).
//
// Reads every budget input record and run option; leaves the shared results
// of every structure (reqt, ettot, effppt, estcrpt, divsup, tail, wbu,
// wbused, gwp, m_area), the pass flags (gg2m), the district and scenario
// sums, and the scenario totals below.  Called by the run driver (step 16)
// once, or twice when a presimulation initialises the soil (presim.h).
#pragma once

#include <functional>
#include <string_view>

#include "budget/month.h"
#include "budget/structure.h"
#include "budget/work.h"

namespace brenloc::budget {

// The scenario's totals of a final call (the project pseudo-structure):
// column 14 and row nyrs + 2 of the working tables are in the call's Work
// table; these are the rest.
struct ScenarioTotals {
  // The scenario sums t<quantity>(m,l) of the structure-months whose net
  // requirement and diversion are both known, keyed by the structure
  // quantity (tcrpt is estcrpt, treq reqreqts, tet ettot, ...).  The
  // supply-limited use also has its year cells (m,14) and average-year cells
  // (nyrs+2,l) here, filled like those of the working arrays.
  Work t;
  YearValues numat;   // acreage of the structure-years in the annual totals
  YearValues acret;   // acreage of every structure-year
  YearValues tsfeff;  // sum of the surface-water maximum application efficiencies
  float tspcapz, tsenmo, tjunmo, tothmo, ttotmo;  // capacity and starting contents
};

// The quantities that the scenario sums hold.
inline constexpr Quantity kScenarioSums[] = {
    Quantity::reqreqts, Quantity::ettot,     Quantity::effppt,    Quantity::reqt,
    Quantity::divsup,   Quantity::tail,      Quantity::seniorf,   Quantity::juniorf,
    Quantity::otherf,   Quantity::allf,      Quantity::gdiv,      Quantity::gsdiv,
    Quantity::gfdiv,    Quantity::gwdivsm,   Quantity::arech,     Quantity::gwcu,
    Quantity::gwcusm,   Quantity::gwro,      Quantity::fdiv,      Quantity::tdp,
    Quantity::closs,    Quantity::crop_cus,  Quantity::crop_cuj,  Quantity::crop_cuo,
    Quantity::crop_cut, Quantity::soil_cus,  Quantity::soil_cuj,  Quantity::soil_cuo,
    Quantity::soil_cu,  Quantity::ulags,     Quantity::ulagj,     Quantity::ulago,
    Quantity::ulagt,    Quantity::divcu,     Quantity::soiltotts, Quantity::soiltottj,
    Quantity::soiltotto, Quantity::soiltott, Quantity::wbu,       Quantity::cropcusoil,
    Quantity::estcrps,  Quantity::estcrpj,   Quantity::estcrpo,   Quantity::estcrpt,
};

// Where the reports and results files hook in.  Every hook is optional;
// only `create` and `presimulation_end` are called in a presimulation.
struct BudgetHooks {
  // Set-up of every call, the presimulation's too, before `open`: the files
  // that every call creates (a presimulation leaves them empty).
  std::function<void()> create;
  // End of a presimulation call, after its second pass.
  std::function<void()> presimulation_end;
  // Start of the final call, after the structure inputs are read.
  std::function<void()> open;
  // First pass, every structure i and year index m: modeled is false when
  // the year lacks a requirement, or a diversion without estimation.
  std::function<void(int i, int m, bool modeled)> acreage;
  // Each month of a structure, right after its values are in the Work table.
  MonthHook month;
  // A structure's results are complete (Work table after the year results),
  // before the project totals replace its shared requirement and use.
  std::function<void(const Work&, const StructureRun&)> structure;
  // The second pass begins.
  std::function<void()> second_pass;
  // End of the final call: the call's Work table (column 14, row nyrs + 2)
  // and the scenario totals.
  std::function<void(const Work&, const ScenarioTotals&)> close;
};

// The run's hooks (empty until the report writers set them).
BudgetHooks& budget_hooks();

// The start-of-study soil contents that a presimulation left for the
// structure (senior, junior, other), read by the final call.
struct EndSoil {
  float s, j, o;
};
EndSoil& end_soil(int i);

// The district key of a structure id: its first two characters read as a
// two-digit integer; 99 when they are not one or give a number outside
// 1..99.
int district_key(std::string_view id);

// One call of the water budget (g2k.ipresim says which: 1 presimulation,
// 2 final call after one, 0 the only call).
void wsupsum();

// The scenario totals of the last final call.
const ScenarioTotals& scenario_totals();

}  // namespace brenloc::budget
