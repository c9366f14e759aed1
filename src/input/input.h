// Scenario input readers: climate stations, monthly climate checks,
// structures with station weights, water districts, crop types, crop
// distribution, frost dates and acreage totals.  Each reader fills shared
// records of gcommon (and the instrument heights of pmcommon); the driver
// calls them in its run sequence.
#pragma once

#include <memory>
#include <string_view>

#include "shared/arr.h"
#include "textio/textio.h"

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
extern const tio::Layout kYearHeader;
// A file the run cannot do without: when the response file named none
// (blank name), "No <what> defined in the *.rcu file." and error 999.
void need_named(const fstr<200>& name, std::string_view what);
// Opens a named input file; a file that cannot be opened stops the run
// naming the file (exit status 2).
std::unique_ptr<tio::InFile> openin(std::string_view name);
// One free-form line into the log only (when it is open).
void logline(tio::Items items);
// A value read as item `item` of the record just read from f whose size is
// beyond any sense (or not a number) stops the run as malformed input of
// that record, before a computation can leave the range of a real.
void refuse_absurd(const tio::InFile& f, int item, float v, float limit);
// The same for a value outside lo..hi (or not a number).
void refuse_outside(const tio::InFile& f, int item, float v, float lo, float hi);
// True for a value beyond +-limit or not a number.
bool beyond(float v, float limit);

}  // namespace brenloc
