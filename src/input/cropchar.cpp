// Crop characteristics file: one free-form record per crop type, in crop-key
// order: name, key, planting and harvest limits, season length,
// temperature thresholds, soil-water parameters, root depths, frost-date
// methods and, for alfalfa, the lengths of the second and third cuttings.
// Reads cchfile.  Leaves n_crps, n_crp, cpname, ckey, gdate1..gdate5,
// gdates, tmois1, tmois2, mad, irz, frz, awc, apd, tflg1, tflg2, cut2,
// cut3, soil, n_soil, rz, iwheat.
#include <string>

#include "input/input.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "util/util.h"

namespace brenloc {

namespace {
constexpr int kMaxCrops = lim::crops;
constexpr int kDefaultCut = 45;  // days of an alfalfa cutting cycle

void cutwarn(int which, const fstr<30>& name) {
  misc.warnings = true;
  logline({which == 2 ? "Warning: Missing alfalfa cut date 2 in CCH file. "
                                 : "Warning: Missing alfalfa cut date 3 in CCH file. ",
                      "Crop name: ", name, " Set to default of 45."});
}
}  // namespace

void rdcch() {
  need_named(gg2f.cchfile, "crop characteristic file");
  say({"Reading Crop Characteristics File:  ", gg2f.cchfile});
  tio::InFile& f = openin(gg2f.cchfile.view());
  skipn(f);
  int n = 0;
  for (;;) {
    fstr<30> name;
    name.blank();
    if (tio::readf(f, {name}) != tio::Rd::ok) break;
    if (n >= kMaxCrops) {
      say({"Error: Crop characteristics file ", gg2f.cchfile.trim(), " holds more than 70 crop types (crop ",
           name.trim(), " is number 71). Exiting Brenloc."});
      myexit(999);
    }
    const int i = ++n;
    if (name.sub(1, 10) == "WHEAT_FALL") g1b.iwheat = i;
    f.backspace();
    const bool alfalfa = name.sub(1, 7) == "ALFALFA";
    if (alfalfa) {
      tio::readfx(f, {tab3.cpname(i), tab10.ckey(i), g11.gdate1(i), g11.gdate2(i), g11.gdate3(i),
                       g11a.gdate4(i), g11a.gdate5(i), g11a.gdates(i), g10.tmois1(i), g10.tmois2(i),
                       g6.mad(i), g10a.irz(i), g11a.frz(i), g10.awc(i), g10a.apd(i), g6a.tflg1(i),
                       g6a.tflg2(i), tab9a.cut2(i), tab9a.cut3(i)});
      if (tab9a.cut2(i) == 0) {
        tab9a.cut2(i) = kDefaultCut;
        cutwarn(2, tab3.cpname(i));
      }
      if (tab9a.cut3(i) == 0) {
        tab9a.cut3(i) = kDefaultCut;
        cutwarn(3, tab3.cpname(i));
      }
    } else {
      tio::readfx(f, {tab3.cpname(i), tab10.ckey(i), g11.gdate1(i), g11.gdate2(i), g11.gdate3(i),
                       g11a.gdate4(i), g11a.gdate5(i), g11a.gdates(i), g10.tmois1(i), g10.tmois2(i),
                       g6.mad(i), g10a.irz(i), g11a.frz(i), g10.awc(i), g10a.apd(i), g6a.tflg1(i),
                       g6a.tflg2(i)});
    }
    // Dates, day counts, temperatures, depletion, root depths and capacity
    // far beyond any crop's are refused before the season arithmetic
    // overflows; the net application depth (inches) enters the soil storage
    // factor as a cube.
    const float given[12] = {float(g11.gdate1(i)),  float(g11.gdate2(i)),  float(g11.gdate3(i)),
                             float(g11a.gdate4(i)), float(g11a.gdate5(i)), float(g11a.gdates(i)),
                             g10.tmois1(i),         g10.tmois2(i),         g6.mad(i),
                             g10a.irz(i),           g11a.frz(i),           g10.awc(i)};
    for (int k = 0; k < 12; ++k) refuse_absurd(f, 3 + k, given[k], 100000.0f);
    refuse_absurd(f, 15, g10a.apd(i), 1000.0f);
    if (alfalfa) {
      refuse_absurd(f, 18, float(tab9a.cut2(i)), 100000.0f);
      refuse_absurd(f, 19, float(tab9a.cut3(i)), 100000.0f);
    }
    tab3.soil(i) = "NO SOIL";
    g3.n_crp(i) = i;
    g9.n_soil(i) = 13;
    g10a.rz(i) = g11a.frz(i);
  }
  f.close();
  g3.n_crps = n;
}

}  // namespace brenloc
