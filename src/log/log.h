// Numbered error exit, free-form messages to the screen and the log, and the
// registry of log warnings (conditions that do not stop the run, collected by
// kind and subject and written into the log at the end of the run).
#pragma once

#include <string_view>

#include "textio/textio.h"

namespace brenloc {

// Ends the run: 0 success, 1..99 a numbered error with its table text, 100
// and up after a stage has written its own message.  Never returns.
[[noreturn]] void myexit(int errndx);

// A required record read from f: the end of the file is the text layer's
// end-of-file stop, a malformed value the numbered error `code`.
void need_record(tio::Rd r, const tio::InFile& f, int code);

// One free-form line to the screen and, when it is open, the log.
void say(tio::Items items);
// One free-form line to the error stream and, when it is open, the log.
void tell(tio::Items items);

// Warning registry.
void lw_init();
void lw_update(int lw_ndx, std::string_view subject);
// While silent the registry records nothing: the water budget's
// presimulation raises no warnings.
void lw_silence(bool silent);
void lw_ccu(tio::OutFile& iyounit);
void lw_write(tio::OutFile& iyounit);

}  // namespace brenloc
