// Names of the scenario's files, built from the base name dfile (tab4a) and
// the column fn_len (g0) at which an extension is written.
#include "shared/gcommon.h"
#include "util/util.h"

namespace brenloc {

fstr<200> scenario_name(std::string_view ext) {
  fstr<200> name = tab4a.dfile;
  for (std::size_t j = 0; j < ext.size(); ++j) {
    const int col = g0.fn_len + int(j);
    if (col >= 1 && col <= name.size()) name.at(col) = ext[j];
  }
  return name;
}

std::string scenario_file(std::string_view ext) { return std::string(scenario_name(ext).trim()); }

}  // namespace brenloc
