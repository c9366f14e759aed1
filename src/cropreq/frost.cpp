// Growing-season dates of the parcels of a structure.  The season runs from
// the later of the earliest planting date and the spring date to the
// earlier of the latest harvest date and the fall date, capped at the
// crop's maximum length; the spring and fall dates are either the
// structure's 28 F / 32 F frost dates (t28, t32) or the days on which its
// mean monthly temperature tmean crosses the crop's thresholds.
// Reads nparce, bkey, cpname, gdate1..4, gdates, tmois1/2, tflg1/2, t28,
// t32, tmean; leaves jbeg/jend (tab6a) of the structure.
#include "cropreq/blaney.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "util/util.h"
#include "util/missing.h"

#include <climits>

namespace brenloc {

namespace {

// Whole-number conversion toward zero, saturated at the integer range.
int trunc_int(float x) {
  if (x >= 2147483648.0f) return INT_MAX;
  if (!(x > -2147483648.0f)) return INT_MIN;
  return int(x);
}

// Lowest fall offset x whose day x + 15 still reads as a date (not as a
// missing day) in the day-of-year conversion: -998.
constexpr int kLowestOffset = -1013;

// Frost date of the structure as a whole day, or -999.
int frost_day(float t) {
  if (is_missing(t)) return kMissingInt;
  return int(t);
}

// Day of year of day x + 15 of month i when x <= 15, else day x - 15 of
// month i + 1 (x counts from the middle of month i).
int from_mid_month(int i, int x) {
  if (x <= 15) return julian(i, x + 15);
  return julian(i + 1, x - 15);
}

bool any_missing(int yr) {
  for (int m = 1; m <= 12; ++m)
    if (is_missing(tab7a.tmean(yr, m))) return true;
  return false;
}

}  // namespace

void spring(int yr, float tfrost, int& jdays) {
  if (any_missing(yr)) {
    jdays = kMissingInt;
    return;
  }
  auto T = [yr](int m) { return tab7a.tmean(yr, m); };
  if (tfrost > T(7)) {
    jdays = julian(7, 15);
    return;
  }
  int i = 0;
  for (int m = 7; m >= 1; --m)
    if (T(m) <= tfrost) {
      i = m;
      break;
    }
  if (i == 0) {
    jdays = julian(1, 1);
    return;
  }
  // Only July can meet an equal August mean here: the threshold is then
  // reached at mid-July.
  if (T(i + 1) == T(i)) {
    jdays = julian(7, 15);
    return;
  }
  int x = trunc_int((tfrost - T(i)) * 30.5f / (T(i + 1) - T(i)) + 0.5f);
  jdays = from_mid_month(i, x);
}

void fall(int yr, float tfrost, int& jdays) {
  static constexpr float ndays[11] = {29.5f, 29.5f, 30.5f, 30.5f, 30.5f, 30.5f,
                                      31.0f, 30.5f, 30.5f, 30.5f, 30.5f};
  if (any_missing(yr)) {
    jdays = kMissingInt;
    return;
  }
  auto T = [yr](int m) { return tab7a.tmean(yr, m); };
  int i = 0;
  for (int m = 7; m <= 11; ++m)
    if (T(m + 1) < tfrost) {
      i = m;
      break;
    }
  if (i == 0) {
    jdays = julian(12, 31);
    return;
  }
  int x;
  if (T(i) == T(i + 1)) {
    // July and August both below the threshold at the same mean: the
    // crossing lies infinitely far before mid-July.
    x = kLowestOffset;
  } else {
    x = trunc_int((T(i) - tfrost) * ndays[i - 1] / (T(i) - T(i + 1)) + 0.5f);
  }
  // A July mean already below the threshold puts the crossing before
  // mid-July, an invalid day however far back it lies.
  if (x < kLowestOffset) x = kLowestOffset;
  jdays = from_mid_month(i, x);
}

void frost(int ib, int j) {
  int n = tab10a.nparce(ib, j);
  for (int k = 1; k <= n; ++k) {
    int c = tab10.bkey(ib, k, j);
    const fstr<30>& name = tab3.cpname(c);
    bool fall_wheat = name.sub(1, 10) == std::string_view("WHEAT_FALL");
    bool spring_wheat = name.sub(1, 12) == std::string_view("WHEAT_SPRING");
    int g = g11a.gdates(c);
    int s = 0, f = 0;

    auto spring_date = [&](int err) {
      switch (g6a.tflg1(c)) {
        case 0: spring(j, g10.tmois1(c), s); break;
        case 1: s = frost_day(tab7b.t28(ib, j, 1)); break;
        case 2: s = frost_day(tab7b.t32(ib, j, 1)); break;
        default: myexit(err);
      }
    };
    auto fall_date = [&](int err) {
      switch (g6a.tflg2(c)) {
        case 0: fall(j, g10.tmois2(c), f); break;
        case 1: f = frost_day(tab7b.t28(ib, j, 2)); break;
        case 2: f = frost_day(tab7b.t32(ib, j, 2)); break;
        default: myexit(err);
      }
    };
    auto missing = [&]() {
      tab6a.jbeg(k, j) = kMissingInt;
      tab6a.jend(k, j) = kMissingInt;
    };

    int first, last;
    if (fall_wheat) {
      // Planted in autumn for the next year: the season of the year starts
      // at the earliest planting date and ends at the fall date or the
      // latest harvest date.
      fall_date(32);
      if (is_missing_exact(f)) { missing(); continue; }
      first = julian(g11.gdate1(c), g11.gdate2(c));
      int l = julian(g11.gdate3(c), g11a.gdate4(c));
      last = f < l ? f : l;
      if (last - first >= g) last = first + g - 1;
    } else if (spring_wheat) {
      spring_date(33);
      if (is_missing_exact(s)) { missing(); continue; }
      int e = julian(g11.gdate1(c), g11.gdate2(c));
      first = e > s ? e : s;
      last = julian(g11.gdate3(c), g11a.gdate4(c));
      if (last - first >= g) first = last - g + 1;
    } else {
      spring_date(34);
      if (is_missing_exact(s)) { missing(); continue; }
      fall_date(35);
      if (is_missing_exact(f)) { missing(); continue; }
      int e = julian(g11.gdate1(c), g11.gdate2(c));
      int l = julian(g11.gdate3(c), g11a.gdate4(c));
      first = e > s ? e : s;
      last = f < l ? f : l;
      if (last - first >= g) last = first + g - 1;
    }
    tab6a.jbeg(k, j) = first;
    tab6a.jend(k, j) = last;
  }
}

void frostall(int ib) {
  for (int j = 1; j <= g5.nyrs; ++j) frost(ib, j);
}

}  // namespace brenloc
