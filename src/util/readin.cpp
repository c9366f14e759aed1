// Opening of the scenario's named input files (and the stop when a needed
// one was not named) and log-only message lines.  A file named in the
// response file that cannot be opened stops the run with a message naming
// it (exit status 2), as a malformed record does.
#include "util/readin.h"

#include <string>

#include "log/log.h"

namespace brenloc {

void need_named(const fstr<200>& name, std::string_view what) {
  if (!name.trim().empty()) return;
  say({"No ", what, " defined in the *.rcu file."});
  myexit(999);
}

tio::InFile& openin(std::string_view name) {
  std::string nm(name);
  while (!nm.empty() && nm.back() == ' ') nm.pop_back();
  tio::InFile* f = tio::InFile::open(nm);
  if (f == nullptr) {
    say({"Input file cannot be opened: ", nm});
    say({"Exiting Brenloc."});
    tio::exit_program(2);
  }
  return *f;
}

void logline(tio::Items items) {
  if (tio::OutFile* lg = tio::logfile()) tio::writef(*lg, items);
}

}  // namespace brenloc
