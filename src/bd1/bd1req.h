// ".BD1" results of the requirement computations (Blaney-Criddle and the
// Penman-Monteith / ASCE daily methods).
#pragma once

#include <span>

#include "bd1/bd1frame.h"

namespace brenloc {

// Field set of the Blaney-Criddle run (8 fields: index, year, month, total
// and modeled acreage, crop ET, effective precipitation, requirement).
extern const Bd1Field bd1_bc_fields[8];
// Field set of the daily-method run (6 fields: no acreage fields).
extern const Bd1Field bd1_daily_fields[6];

// Writes base name + ".BD1" from the requirement results reqt and effppt
// (g12) and t_area (g6): the frame of bd1_open with the given field set, one
// record per structure, year and month (crop ET = requirement + effective
// precipitation, volumes divided by 100 in a climate-station scenario, three
// -999 volumes and modeled acreage 0 for a missing month), then with district
// output the district and scenario records.  Adds every structure-month into
// the district and scenario totals of the five requirement quantities
// (shared/totals.h; a missing month its acreage only), which the caller has
// cleared.  A field set that carries the modeled acreage also stores it in
// m_area.  The file is closed at the end.
void bd1_requirement(std::span<const Bd1Field> fields);

}  // namespace brenloc
