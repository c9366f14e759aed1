// Daily weather files of the daily ET methods.
#pragma once

namespace brenloc {

// Values a station can record of each daily quantity; a value outside its
// range that is not missing (below -998) stops the run as malformed input
// of its record.  Every value inside keeps the reference ET equations
// defined and finite.
struct DailyRange {
  float lo, hi;
};
// Degrees F.  Far beyond any air temperature on earth; the saturation vapour
// pressure loses its meaning only near -395 F (-237.3 C).
inline constexpr DailyRange kTemperatureRange{-200.0f, 200.0f};
// Inches per day: the wettest day on record brought about 72.
inline constexpr DailyRange kPrecipitationRange{0.0f, 100.0f};
// Langleys per day: the sun delivers at most about 1100 at the top of the
// atmosphere.
inline constexpr DailyRange kRadiationRange{0.0f, 2000.0f};
// Millibars: above saturation at the warmest accepted temperature (about
// 790 at 200 F).  A negative vapour pressure is no
// measurement and leaves that day without reference ET, as it always has.
inline constexpr DailyRange kVaporRange{-998.0f, 1000.0f};
// Miles per day: a gale of 200 mph all day.  A negative wind run is no
// measurement (and would leave the tall reference's denominator at zero).
inline constexpr DailyRange kWindRange{0.0f, 5000.0f};

// Checks the periods and station lists of the daily weather files and takes
// the station list from the daily maximum temperature file.
void pmclim();
// Loads the daily station series of the study period into et4.
void dread();

}  // namespace brenloc
