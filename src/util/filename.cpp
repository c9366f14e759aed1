// Names of the scenario's output files, built from the base name dfile
// (tab4a) and the column fn_len (g0) at which an extension is written.
#include "shared/gcommon.h"
#include "util/util.h"

namespace brenloc {

std::string scenario_file(std::string_view ext) {
  fname_t name = tab4a.dfile;
  for (std::size_t j = 0; j < ext.size(); ++j) {
    const int col = g0.fn_len + int(j);
    if (col >= 1 && col <= name.size()) name.at(col) = ext[j];
  }
  return std::string(name.trim());
}

}  // namespace brenloc
