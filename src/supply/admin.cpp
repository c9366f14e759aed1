// Administration numbers in force: the monthly file ".adm" (options 2 and
// 4) and the daily file ".add" (option 1).  A water right is in priority
// while its administration number is at most the number in force.
//
// Monthly file: comment lines, one line passed over, then per year the
// year (col. 1-4) and twelve administration numbers of 14 columns from col.
// 9, January first; -999 marks a month without administration.
// Daily file: comment lines, a header whose year type must be "CYR", then
// per month the year (col. 1-4), the month (col. 5-8) and 31 numbers of 14
// columns from col. 9.
//
// Both are read forward once, year by year and month by month, as the
// priority shares need them.  Reads admfile, addfile; leaves nothing.
#include "supply/admin.h"

#include <string>

#include "input/input.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "supply/supply.h"
#include "util/util.h"

namespace brenloc {

namespace {
const tio::Layout kAdmLine("(I4,4X,12F14.5)");
const tio::Layout kAddLine("(2I4,31F14.5)");
}  // namespace

// ---------------------------------------------------------------- ".adm"

void MonthlyAdmin::open() {
  f_ = &open_or_stop(gg2d.admfile, "No monthly administration file defined in the *.rcu file",
                    "Monthly administration file does not exist. Please     include a monthly diversion file or "
                    "revise your water rights      processing option (idaily) in the *.ccu file",
                    "Monthly administration file does not exist. Please   include a monthly diversion file or "
                    "revise your water rights      processing option (idaily) in the *.ccu file");
  skipn(*f_);
  std::string passed;
  f_->getline(passed);  // the line after the comments holds no year
}

void MonthlyAdmin::year(int year, float admno[12]) {
  while (!f_->at_end()) {
    int y = 0;
    float v[12];
    tio::readx(*f_, kAdmLine, {y, tio::In::reals(v, 12)});
    if (y < year) continue;
    if (y == year) {
      for (int l = 0; l < 12; ++l) admno[l] = v[l];
      return;
    }
    break;
  }
  // A later year, or the end of the file before this year.
  stop_on_screen({"missing data, year ", year, " in monthly  adminfile"});
}

void MonthlyAdmin::close() {
  if (f_) f_->close();
  f_ = nullptr;
}

// ---------------------------------------------------------------- ".add"

void DailyAdmin::open() {
  f_ = &open_or_stop(gg2d.addfile, "No daily administration file defined in the *.rcu file",
                    "Daily administration file does not exist. Please       include a daily diversion file or "
                    "revise your water rights        processing option (idaily) in the *.ccu file",
                    "Daily administration file does not exist. Please     include a daily diversion file or "
                    "revise your water rights        processing option (idaily) in the *.ccu file");
  skipn(*f_);
  int first = 0, last = 0;
  fstr<3> ytype;
  tio::readx(*f_, L_year_header, {first, last, ytype});
  if (!(ytype == "CYR")) stop_on_screen({"Stopping..daily administration numbers need to be in calendar year format  "});
  held_ = false;
}

bool DailyAdmin::next() {
  if (held_) return true;
  if (f_->at_end()) return false;
  tio::readx(*f_, kAddLine, {year_, mon_, tio::In::reals(day_, 31)});
  held_ = true;
  return true;
}

void DailyAdmin::month(int year, int l, float admday[31]) {
  // Lines of earlier months are passed over.  A month missing from the
  // file takes the numbers of the next line, which stays held for its own
  // month: no line is used out of turn or lost.
  while (next()) {
    if (year_ < year || (year_ == year && mon_ < l)) {
      held_ = false;
      continue;
    }
    if (year_ != year) break;
    for (int d = 0; d < 31; ++d) admday[d] = day_[d];
    if (mon_ == l) held_ = false;
    return;
  }
  tio::writef(tio::screen(),
              {"Missing data, year ", year,
               " in daily                adminfile. Data must be included for analysis period.             "
               "Please add admin data or revise your water rights                 processing option (idaily( "
               "in the *.ccu file,"});
  logline({"Missing data, year ", year,
           " in daily              adminfile. Data must be included for analysis period.             "
           "Please add admin data or revise your water rights                 processing option (idaily( in "
           "the *.ccu file,"});
  tio::exit_program(1);
}

void DailyAdmin::close() {
  if (f_) f_->close();
  f_ = nullptr;
}

}  // namespace brenloc
