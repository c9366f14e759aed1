// Project tables: one year-by-month table per selected structure and the
// project total table, of the crop irrigation water requirement (".cir")
// and of the water-supply-limited consumptive use (".wsl").
#pragma once

#include "base/arr.h"
#include "shared/limits.h"
#include "textio/textio.h"

namespace brenloc {

using tbody_t = a2<float, 1, lim::years, 1, 12>;  // values by year index and month
using tyear_t = a1<float, 1, lim::years>;         // annual sums by year index
using tmonth_t = a1<float, 1, 12>;                // sums over the years by month

// Writes ".cir", and ".wsl" when a water supply option is set.
void proj();

// Fills one structure's table: body the values, righ the annual sums (-999
// for a year with a missing month), down the monthly sums of the known
// values, ptot the sum of the known annual sums; writes the table on f
// unless the structure's output type is 0.  code: 14 Blaney-Criddle, 16
// Penman-Monteith, 18 Modified Hargreaves, 20 ASCE; itime 0 requirement,
// 1 supply-limited consumptive use.
void table(int code, int ib, tbody_t& body, tyear_t& righ, tmonth_t& down, float& ptot, int itime,
           tio::OutFile& f);

}  // namespace brenloc
