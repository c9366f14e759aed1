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
// Reads and leaves only the Work table (see work.h for what the driver
// copies in and out).
#pragma once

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
