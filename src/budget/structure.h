// A structure through its years, on the Work table.
//
// store_month puts one month's results (month.h) into the Work table by the
// accumulation rule; end_year closes a year (pumping for the river model,
// annual efficiencies); end_structure closes the structure: the monthly sums
// of its shared results, the annual and all-years cells, the averages over
// the years with data, the missing-data markers and the efficiencies of
// those totals.  The pass driver calls them in that order: store_month for
// each of the twelve months, end_year after them (also in the
// presimulation), end_structure after the last year (final call only).
//
// These read and leave only the Work table (see work.h for what the driver
// copies in and out).  The functions at the end of this header move a
// structure between the shared records and the Work table and run its
// years; the pass driver (wsupsum.cpp) calls them.
#pragma once

#include <functional>

#include "base/arr.h"
#include "budget/month.h"
#include "budget/work.h"

namespace brenloc::budget {

// Month l of year row m: the month's values into the Work table.
void store_month(Work& w, int m, int l, const MonthOut& o);

// End of year row m: gwp = gdiv of every month; annual efficiencies.
void end_year(Work& w, int m);

// End of the structure.  iflood: subirrigated crop series kept in grass (two
// per crop); isuply: under option 4 the total consumptive use with ground
// water, custot, is formed for every month, year and all-years cell.
void end_structure(Work& w, int iflood, int isuply);

// The arrays that the year results treat alike: set A (working arrays) and
// set S (the structure's shared results; grass series are added by
// end_structure).
inline constexpr Quantity kSetA[] = {
    Quantity::ddhmonot,  Quantity::seniorf,    Quantity::juniorf,  Quantity::otherf,
    Quantity::allf,      Quantity::closs,      Quantity::fdiv,     Quantity::gwro,
    Quantity::gdiv,      Quantity::gsdiv,      Quantity::gfdiv,    Quantity::gwdivsm,
    Quantity::arech,     Quantity::gwcu,       Quantity::gwcusm,   Quantity::tdp,
    Quantity::crop_cus,  Quantity::crop_cuj,   Quantity::crop_cuo, Quantity::crop_cut,
    Quantity::soil_cus,  Quantity::soil_cuj,   Quantity::soil_cuo, Quantity::soil_cu,
    Quantity::ulags,     Quantity::ulagj,      Quantity::ulago,    Quantity::ulagt,
    Quantity::divcu,     Quantity::cropcusoil, Quantity::estcrps,  Quantity::estcrpj,
    Quantity::estcrpo,   Quantity::reqreqts,
};
inline constexpr Quantity kSetS[] = {
    Quantity::reqt, Quantity::effppt, Quantity::ettot,   Quantity::divsup,
    Quantity::wbu,  Quantity::tail,   Quantity::estcrpt,
};
// End-of-month soil contents: annual cells are sums, never divided.
inline constexpr Quantity kSoil[] = {
    Quantity::soiltotts, Quantity::soiltottj, Quantity::soiltotto, Quantity::soiltott,
};

}  // namespace brenloc::budget

// ---------------------------------------------------------------- from and into the records
//
// One structure through its years in a pass of the budget call: the shared
// records of the structure into the Work table (load_structure), every month
// from the records through month() into the Work table (compute_structure),
// and the results back into the records (store_structure, final call only).

namespace brenloc::budget {

// Share of the surface-water-only requirement met (from the diversion and
// the soil), summed over the first-pass structures of each district key and
// counted; averaged at the end of the first pass, it estimates the
// diversions of the flagged years in the second.
struct DistrictFractions {
  static constexpr int kKeys = 99;
  a3<float, 1, kKeys, 1, kYearRows, 1, kCols> swmet;
  a3<int, 1, kKeys, 1, kYearRows, 1, kCols> idcnt;
};

// A structure in a pass, and what its years leave besides the Work table.
struct StructureRun {
  int i;        // structure index
  int key;      // district key 1..99
  int itime;    // pass 1 or 2
  int ipresim;  // 1 presimulation, 2 final call after one, 0 the only call
  float presims, presimj, presimo;  // the presimulation's end contents (read when ipresim is 2)
  // Left by compute_structure:
  SoilStart start;  // contents at the start of the first year
  float spcapz;     // capacity in force in the last year
  float endsoils, endsoilj, endsoilo;  // contents at the end of the last month
  a1<fstr<84>, 1, kYearRows> comment;  // soil-moisture note of each year
};

// Called after each month's results are in the Work table.
using MonthHook = std::function<void(const StructureRun&, int m, int l, const MonthIn&, const MonthOut&)>;

// Clears the structure's part of the Work table and copies in its shared
// results (reqt, ettot, effppt, divsup, tail of the months; wbu, wbused,
// estcrpt, custot and gwp start at 0), its per-year parameters and its
// subirrigated crop series.
void load_structure(Work& w, int i, int iflood);

// The years of the structure: capacity and start-of-year contents, the
// twelve months, the end of each year.  In the first pass the share of the
// requirement met goes into df; in the second an estimated year reads it.
// Warning 57 is recorded (the registry is silent in a presimulation); the
// two month stops end the run after their messages.
void compute_structure(Work& w, StructureRun& run, DistrictFractions& df, const MonthHook& hook);

// The shared record that holds quantity q of structure i (reqt, ettot,
// effppt, estcrpt, gwp, divsup, tail, wbu or wbused), cell (m,l).
float& shared_result(Quantity q, int i, int m, int l);

// The structure's results back into the shared records: reqt, ettot,
// effppt, estcrpt, divsup, tail, wbu, wbused and gwp, months, annual column
// and all-years row.
void store_structure(const Work& w, int i);

}  // namespace brenloc::budget
