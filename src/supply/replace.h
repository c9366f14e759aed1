// Irrigation water requirements computed elsewhere, and the excess
// effective precipitation file.  Called by the run driver after the
// requirement phase and before the water budget.
#pragma once

#include <string_view>

namespace brenloc {

// Applies a replacement requirement file to the monthly requirement reqt.
// flag 1 (*.rcr): the whole requirement table is replaced; every
// structure-month the file does not give becomes missing (-999).  flag 0
// (*.pcr): only the structure-months the file gives are replaced.  A value
// of -999 or below leaves the month as it stands.  The annual columns 13
// and 14 of reqt are 0 afterwards, until the budget forms its totals.  A
// blank name does nothing; a file that cannot be opened is error 6.
void readrcr(int flag, std::string_view name);

// Reads the excess effective precipitation file into exprec (flag 1 first
// sets every month to -999): the twelve values of a line in the order of
// the line.  A blank name does nothing; a file that cannot be opened is
// error 6.
void readepr(int flag, std::string_view name);

}  // namespace brenloc
