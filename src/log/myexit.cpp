// Numbered error exit: the table of error texts, the end-of-run message and
// the process exit status.  Reads the log file name (gg2f) and whether the
// log is open; leaves nothing.
#include <string_view>

#include "log/log.h"
#include "shared/gcommon.h"

namespace brenloc {

namespace {

// Error texts by code 1..99; codes not listed have a blank text.
struct ErrText {
  int code;
  std::string_view text;
};

constexpr ErrText kErrTexts[] = {
    {1, "Scenario Control File is not found."},
    {5, "Crop Coefficient File is not found."},
    {6, "Water Supply File is not found."},
    {7, "File *.ctl is empty."},
    {11, "File *.kpm does not have correct data format."},
    {12, "Crop Coefficient File does not have correct data format."},
    {13, "Water Rights File is not found."},
    {15, "Scenario Control File problem with simulation years."},
    {18, "Scenario Control File problem with effective rainfal flag."},
    {20, "Scenario Control File problem with supply flag."},
    {21, "Scenario Control File problem with output options."},
    {32, "Crop Characteristic File wrong fall frost method for winter wheat."},
    {33, "Crop Characteristic File wrong spring frost method  for spring wheat."},
    {34, "Crop Characteristic File wrong spring frost method."},
    {35, "Crop Characteristic File wrong fall frost method."},
    {59, "Latitude of a structure is not valid."},
    {62, "The number of structures exceeds the dimensions of DIM_NA."},
    {63, "The number of years of simulation exceeds the       dimensions of DIM_NY."},
    {64, "The number of parcels for a subarea exceeds the     dimensions of DIM_NP."},
    {65, "The number of weather stations exceeds the          dimensions of DIM_NW."},
    {71, "Error with converting a day to julian date."},
    {72, "Error with converting a month to julian date."},
    {99, "Type of error not identified."},
};

// The 100-character table entry of a code (blank when it has none).
fstr<100> errtext(int code) {
  fstr<100> t;
  t.blank();
  for (const ErrText& e : kErrTexts)
    if (e.code == code) t = e.text;
  return t;
}

}  // namespace

void need_record(tio::Rd r, const tio::InFile& f, int code) {
  if (r == tio::Rd::end) tio::stop_eof(f);
  if (r == tio::Rd::err) myexit(code);
}

void say(tio::Items items) {
  tio::writef(tio::screen(), items);
  if (tio::OutFile* log = tio::logfile()) tio::writef(*log, items);
}

void tell(tio::Items items) {
  tio::writef(tio::errs(), items);
  if (tio::OutFile* log = tio::logfile()) tio::writef(*log, items);
}

void myexit(int errndx) {
  if (errndx >= 100) {
    // The stage has written its own message into the log.
    tio::writef(tio::screen(), {"Stopping - see log file: ", gg2f.logfile});
    tio::exit_program(1);
  }
  tio::OutFile* log = tio::logfile();
  if (errndx == 0) {
    if (log) tio::writef(*log, {" Run successful - program ended normally."});
    tio::writef(tio::screen(), {" Run successful - program ended normally."});
    tio::exit_program(0);
  }
  // Numbered error (a negative code is one with a blank text).
  const fstr<100> text = errtext(errndx);
  if (log) {
    tio::writef(*log, {" Error encountered - program aborted."});
    tio::writef(tio::screen(), {" Error encountered - program aborted."});
    tio::writef(*log, {"Error ", errndx, " ->  ", text});
  } else {
    tio::writef(tio::screen(), {" Error encountered - program aborted."});
  }
  tio::writef(tio::screen(), {"Error ", errndx, " ->  ", text});
  tio::exit_program(1);
}

}  // namespace brenloc
