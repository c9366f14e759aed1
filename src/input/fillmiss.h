// Filling of missing input values (exactly -999) by the mean of the same
// quantity in the other study years.
#pragma once

namespace brenloc {

// Frost dates t28, t32 of the structures (tab7b).
void flyfillf();
// Monthly station temperature tmpt (g15).
void flyfillt();
// Monthly station precipitation tmpr (g15).
void flyfillp();
// Monthly historic diversions divsup (gg2h): divonfly 1 the mean of the
// other years, 2 zero, anything else no change.
void flyfilld();

}  // namespace brenloc
