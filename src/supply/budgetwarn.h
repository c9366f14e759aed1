// Warnings of the water budget's input readers: recorded in the registry
// except during the presimulation call (ipresim = 1), which reads the same
// files again without a word.
#pragma once

#include <string_view>

#include "log/log.h"
#include "shared/gcommon.h"

namespace brenloc {

inline void budget_warning(int kind, std::string_view subject) {
  if (gg2k.ipresim != 1) lw_update(kind, subject);
}

}  // namespace brenloc
