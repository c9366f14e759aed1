// Frost date file: last spring and first fall 28 F and 32 F frost dates of
// every climate station and year, weighted onto the structures by the
// stations' temperature weights (day of year; -999 when a weighted
// station's date is missing, filled by the mean of the other years when the
// control file asks for filling).
// Reads fdfile, nyr1, nyr2, n_sta, wsid, nbasin, wws, climonfly.  Leaves
// t28, t32 (season 1 spring, 2 fall) and the missing flags i11, i22, i33,
// i44.
#include <string>

#include "input/fillmiss.h"
#include "input/input.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "util/util.h"
#include "util/missing.h"

namespace brenloc {

namespace {
const tio::Layout L_line("(i4,1x,a12,2x,a6,3(2x,a6))");
const tio::Layout L_i2("(i2)");

// " mm/dd" to day of year; "-999.0" is a missing date.
int dateday(const tio::InFile& f, const fstr<6>& fld) {
  if (fld == "-999.0") return kMissingInt;
  int m = 0, d = 0;
  tio::readsx(f, fld.sub(2, 3), L_i2, {m});
  tio::readsx(f, fld.sub(5, 6), L_i2, {d});
  return julian(m, d);
}
}  // namespace

void rdfd() {
  const int nb = tab10.nbasin;
  for (int i = 1; i <= nb; ++i)
    for (int y = 1; y <= g5.nyrs; ++y) {
      for (int s = 1; s <= 2; ++s) {
        tab7b.t28(i, y, s) = 0.0f;
        tab7b.t32(i, y, s) = 0.0f;
      }
      gg1d.i11(i, y) = 0;
      gg1d.i22(i, y) = 0;
      gg1d.i33(i, y) = 0;
      gg1d.i44(i, y) = 0;
    }
  need_named(gg2f.fdfile, "frost date data file");
  tio::InFile& f = openin(gg2f.fdfile.view());
  say({"Reading Frost Date File:  ", gg2f.fdfile});
  skipn(f);
  int yr1 = 0, yr2 = 0;
  fstr<3> ytype;
  tio::readx(f, L_year_header, {yr1, yr2, ytype});
  if (!(ytype == "CYR")) {
    say({"Stop-frost data not on calendar year basis."});
    myexit(999);
  }
  if (yr1 > g5.nyr1 || yr2 < g5.nyr2) {
    say({"Stop-frost data not for full study period."});
    myexit(999);
  }
  int count = 0;
  while (!f.at_end()) {
    int year = 0;
    fstr<12> id;
    fstr<6> sp28, sp32, fa32, fa28;
    tio::readx(f, L_line, {year, id, sp28, sp32, fa32, fa28});
    if (year < g5.nyr1 || year > g5.nyr2) continue;
    // Every station named in the study period must be in the station list.
    int s = 0;
    findsta(id, s);
    if (s == 0) station_unknown_stop(id, "Frost Date data file  (*.prc)");
    if (year == g5.nyr1) count = count + 1;
    const float d28s = float(dateday(f, sp28));
    const float d32s = float(dateday(f, sp32));
    const float d32f = float(dateday(f, fa32));
    const float d28f = float(dateday(f, fa28));
    const int y = year - g5.nyr1 + 1;
    for (int i = 1; i <= nb; ++i) {
      const float w = g4.wws(i, s);
      auto add = [&](float d, float& t, int& flag) {
        if (is_missing(d)) {
          if (w > 0.0f) flag = 1;
        } else {
          t = t + d * w;
        }
      };
      add(d28s, tab7b.t28(i, y, 1), gg1d.i11(i, y));
      add(d32s, tab7b.t32(i, y, 1), gg1d.i33(i, y));
      add(d32f, tab7b.t32(i, y, 2), gg1d.i44(i, y));
      add(d28f, tab7b.t28(i, y, 2), gg1d.i22(i, y));
    }
  }
  f.close();
  if (count != g3.n_sta) station_count_stop("Frost date", count);
  for (int i = 1; i <= nb; ++i)
    for (int y = 1; y <= g5.nyrs; ++y) {
      if (gg1d.i11(i, y) != 0) tab7b.t28(i, y, 1) = kMissing;
      if (gg1d.i22(i, y) != 0) tab7b.t28(i, y, 2) = kMissing;
      if (gg1d.i33(i, y) != 0) tab7b.t32(i, y, 1) = kMissing;
      if (gg1d.i44(i, y) != 0) tab7b.t32(i, y, 2) = kMissing;
    }
  if (fill_int.climonfly > 0) flyfillf();
}

}  // namespace brenloc
