// Consistency checks of the monthly temperature and precipitation files
// against the climate station list (the values are loaded later by the
// input summary): calendar-year header, the study period, and one line per
// station in the first year of data; also the station-list stops that the
// frost date file shares.
// Reads tmpfile, pptfile, n_sta, wsid, nyr1, nyr2.  Leaves gnyr1, gnyr2,
// gnyrs (from the temperature header).
#include <string>
#include <vector>

#include "input/input.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "util/util.h"

namespace brenloc {

namespace {

const tio::Layout L_data_key("(i4,1x,a12)");
constexpr int kMaxIds = lim::first_year_lines;  // station lines kept from the first year

// Next line that does not hold "#" in column 1; false at end of file.
bool nextdata(tio::InFile& f, std::string& line) {
  while (f.getline(line))
    if (line.empty() || line[0] != '#') return true;
  return false;
}

struct FirstYear {
  bool header = false;  // a header line was found
  int yr1 = 0, yr2 = 0;
  fstr<3> ytype;
  int count = 0;  // data lines of the first year
  std::vector<fstr<12>> ids;
};

// Header line: first and last year and year type.  A file without one
// leaves years 0 and a blank type.
void scan(tio::InFile& f, FirstYear& fy) {
  fy.ytype.blank();
  std::string line;
  if (!nextdata(f, line)) return;
  fy.header = true;
  tio::readsx(f, line, L_year_header, {fy.yr1, fy.yr2, fy.ytype});
}

// Station ids of the data lines of the first year of data: the lines up to
// the first one of another year.
void scanids(tio::InFile& f, FirstYear& fy) {
  std::string line;
  int first = 0;
  while (nextdata(f, line)) {
    int yr = 0;
    fstr<12> id;
    tio::readsx(f, line, L_data_key, {yr, id});
    if (fy.count == 0) first = yr;
    else if (yr != first) break;
    fy.count = fy.count + 1;
    if (int(fy.ids.size()) < kMaxIds) fy.ids.push_back(id);
  }
}

bool listed(const FirstYear& fy, const fstr<12>& id) {
  for (const auto& x : fy.ids)
    if (x == id) return true;
  return false;
}

// The first year's stations must be those of the climate station file.
void check_list(const FirstYear& fy, std::string_view file, std::string_view data_file) {
  if (fy.count != g3.n_sta) station_count_stop(file, fy.count);
  for (int s = 1; s <= g3.n_sta; ++s)
    if (!listed(fy, gg2h.wsid(s))) station_unknown_stop(gg2h.wsid(s), data_file);
}

}  // namespace

void station_count_stop(std::string_view file, int count) {
  say({"Error: ", file, " file ", "has a different number of climate stations (", count,
       ") than the climate station file (", g3.n_sta, "). ",
       "Correct the files before proceeding.  Exiting Brenloc."});
  myexit(999);
}

void station_unknown_stop(const fstr<12>& id, std::string_view file) {
  std::string msg = "Climate station " + id.str() + " in the " + std::string(file) +
                    "  is not included in the climate station file (*.cli).  There must be a one "
                    "to one correspondence between the two files. Exiting Brenloc.";
  say({msg});
  myexit(999);
}

void chktmp() {
  need_named(gg2e.tmpfile, "temperature data file");
  say({"Reading Monthly Temperature File: ", gg2e.tmpfile});
  tio::InFile& f = openin(gg2e.tmpfile.view());
  FirstYear fy;
  scan(f, fy);
  if (fy.header) {
    g5a.gnyr1 = fy.yr1;
    g5a.gnyr2 = fy.yr2;
    g5a.gnyrs = fy.yr2 - fy.yr1 + 1;
    if (!(fy.ytype == "CYR")) {
      tio::writef(tio::screen(), {"Stop-temperature data not on calendar year basis."});
      logline({"Stop-temperature not on calendar year basis."});
      myexit(999);
    }
    scanids(f, fy);
  }
  f.close();
  check_list(fy, "Monthly temperature", "Temperature Station data file  (*.tmp)");
  if (g5.nyr1 < g5a.gnyr1 || g5a.gnyr2 < g5.nyr2) {
    say({"STOP-Temperature data not available for requested simulation period."});
    myexit(999);
  }
}

void chkprc() {
  need_named(gg2e.pptfile, "precipitation data file");
  say({"Reading Monthly Precipitation File:  ", gg2e.pptfile});
  tio::InFile& f = openin(gg2e.pptfile.view());
  FirstYear fy;
  scan(f, fy);
  if (fy.header) {
    if (!(fy.ytype == "CYR")) {
      say({"Stop-precip data not on calendar year basis."});
      myexit(999);
    }
    scanids(f, fy);
  }
  f.close();
  if (g5.nyr1 < fy.yr1 || g5.nyr2 > fy.yr2) {
    say({"STOP-Precipitation data not available for requested simulation period."});
    myexit(999);
  }
  check_list(fy, "Monthly precipitation", "Precipitation Station data file  (*.prc)");
}

}  // namespace brenloc
