// Refusal of absurd values at read time: a number far beyond anything the
// quantity can physically be (a hand-edited or generated file gone wrong)
// stops the run as malformed input of its record instead of overflowing a
// computation later.  Reads and leaves no records.
#include <cmath>

#include "util/missing.h"
#include "util/readin.h"

namespace brenloc {

bool beyond(float v, float limit) { return !(std::fabs(v) <= limit); }

void refuse_outside(const tio::InFile& f, int item, float v, float lo, float hi) {
  if (!(v >= lo && v <= hi)) tio::stop_malformed(f, f.line_no(), item, "value out of range");
}

void refuse_absurd(const tio::InFile& f, int item, float v, float limit) { refuse_outside(f, item, v, -limit, limit); }

void refuse_negative(const tio::InFile& f, int item, float v) {
  if (v < 0.0f && is_given(v)) tio::stop_malformed(f, f.line_no(), item, "negative value (-999 marks a missing value)");
}

}  // namespace brenloc
