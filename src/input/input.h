// Scenario input readers: climate stations, monthly climate checks,
// structures with station weights, water districts, crop types, crop
// distribution, frost dates and acreage totals.  The general reader
// services they use are those of util/readin.h.  Each reader fills shared
// records of gcommon (and the instrument heights of pmcommon); the driver
// calls them in its run sequence.
#pragma once

#include <string_view>

#include "base/arr.h"
#include "textio/textio.h"
#include "util/readin.h"  // the readers' services: openin, need_named, refuse_absurd, ...

namespace brenloc {

// Climate station file: ids, latitudes, elevations (and instrument heights
// with a daily ET method).
void rdcli();
// Monthly temperature and precipitation files: header and first-year
// station list checked against the station file.
void chktmp();
void chkprc();
// Stops of a climate file whose stations do not match the climate station
// file: a different number of stations in the file named by `file` (such as
// "Monthly temperature"), or a station id it holds that the station file
// lacks (`file` then such as "Frost Date data file  (*.prc)").
[[noreturn]] void station_count_stop(std::string_view file, int count);
[[noreturn]] void station_unknown_stop(const fstr<12>& id, std::string_view file);
// Structure file: ids, names, location, soil capacity, station weights and
// orographic adjustments; every structure assigned to its water district.
void rdstr();

// Water district registry.
void sb_init();
void sbupdate(int i, std::string_view id);
void sbgetdist(std::string_view sb_id, int& ndx);
void sb_final();

// Crop characteristics file.
void rdcch();
// Crop distribution file: parcels of every structure and year.
void rdcds();
// Frost date file weighted onto the structures.
void rdfd();
// Structure, project and crop acreage totals.
void acretot();

// Header line of the monthly climate, crop distribution and frost date
// files: first year, last year and year type ("CYR").
inline const tio::Layout L_year_header("(6x,i4,11x,i4,7x,a3)");

}  // namespace brenloc
