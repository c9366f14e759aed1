// The reports and results files of the water budget, hooked into the
// passes (wsupsum.h): the structure report ".dwb" (each structure's block
// into the pass files, merged in structure order at the end), the budget's
// ".BD1" (a record after each month row of the block, the district and
// scenario records at the end), the station efficiency files ".def"/".wef"
// (the rows of each structure after its block), the four-land-category
// report ".4wb" (a row after each computed month of a selected structure)
// and the scenario report ".swb" (created by every call, the presimulation
// too, and written at the end of the final call).
//
// Called by the run driver before the budget; leaves the hooks set.
#pragma once

namespace brenloc::budget {

void install_report_hooks();

}  // namespace brenloc::budget
