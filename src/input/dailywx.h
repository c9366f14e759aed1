// Daily weather files of the daily ET methods.
#pragma once

namespace brenloc {

// Checks the periods and station lists of the daily weather files and takes
// the station list from the daily maximum temperature file.
void pmclim();
// Loads the daily station series of the study period into et4.
void dread();

}  // namespace brenloc
