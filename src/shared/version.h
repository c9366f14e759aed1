// Program version and its date, as the banner and every report header show
// them: a 16-character version text and a 12-character date text.
#pragma once

#include "base/arr.h"

namespace brenloc {

inline fstr<16> version_text() { fstr<16> v; v = "14.0.1"; return v; }
inline fstr<12> version_date() { fstr<12> d; d = "10/04/21"; return d; }

}  // namespace brenloc
