// Missing values.  -999 marks a missing value everywhere; readers and
// computations treat anything below -998 as missing, the filling of missing
// climate, frost and diversion values only a value equal to -999.  A reader
// with a test of its own names it here, so every test says what it means.
// Days of year, months and days of month are integers with the same marks.
#pragma once

namespace brenloc {

inline constexpr float kMissing = -999.0f;
inline constexpr int kMissingInt = -999;

// Below -998: missing for readers and computations.
constexpr bool is_missing(float v) { return v < -998.0f; }
constexpr bool is_missing(int v) { return v < -998; }
constexpr bool is_given(float v) { return !(v < -998.0f); }
// Exactly -999: missing for the filling of missing values.
constexpr bool is_missing_exact(float v) { return v == -999.0f; }
constexpr bool is_missing_exact(int v) { return v == -999; }

// At or below -998: the crop-factor temperatures and the effective-rainfall
// coefficient of the monthly computation count -998 itself as missing.
constexpr bool is_missing_incl_998(float v) { return v <= -998.0f; }
// Above -998: the summaries, project tables and the subirrigated-crop file
// count a value only above -998 (so neither -998 itself nor a value that is
// not a number enters a sum); a season month or day is known above -998; the
// water budget computes a month's requirement only above -998.
constexpr bool is_above_998(float v) { return v > -998.0f; }
constexpr bool is_above_998(int v) { return v > -998; }
// -999 or below: a requirement-file value that leaves the requirement as it
// stands; -998.9 is a value and replaces it.
constexpr bool is_missing_or_below(float v) { return v <= -999.0f; }
// Above -999: a value that the district and scenario sums of the water
// budget add (they skip -999 and anything below it).
constexpr bool is_summed(float v) { return !is_missing_or_below(v); }

}  // namespace brenloc
