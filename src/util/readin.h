// General services of the input readers: the stop when a needed file was
// not named, opening a named input file or stopping, log-only message lines
// and the refusal of absurd values at read time.  Used by the readers of
// input/ and cropreq/ (and every later reader); reads and leaves no records.
#pragma once

#include <string_view>

#include "base/arr.h"
#include "textio/textio.h"

namespace brenloc {

// A file the run cannot do without: when the response file named none
// (blank name), "No <what> defined in the *.rcu file." and error 999.
void need_named(const fstr<200>& name, std::string_view what);
// Opens a named input file; a file that cannot be opened stops the run
// naming the file (exit status 2).  The reader ends it with close().
tio::InFile& openin(std::string_view name);
// One free-form line into the log only (when it is open).
void logline(tio::Items items);
// A value read as item `item` of the record just read from f whose size is
// beyond any sense (or not a number) stops the run as malformed input of
// that record, before a computation can leave the range of a real.
void refuse_absurd(const tio::InFile& f, int item, float v, float limit);
// The same for a value outside lo..hi (or not a number).
void refuse_outside(const tio::InFile& f, int item, float v, float lo, float hi);
// True for a value beyond +-limit or not a number.
bool beyond(float v, float limit);
// A value read as item `item` of the record just read from f that is below
// zero without being a missing mark (below -998) stops the run as malformed
// input of that record: a diversion, a decree, a requirement or a pumped
// volume is never negative, and the water budget would carry it on as
// negative water.
void refuse_negative(const tio::InFile& f, int item, float v);

}  // namespace brenloc
