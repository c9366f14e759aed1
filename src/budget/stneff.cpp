// Station efficiency files ".def" and ".wef" (see stneff.h).
//
// Reads the structure's Work table (all-years row of seffcu and effgw, the
// irrigation parameters ceff, sfeff, gfeff), bas_id (tab3a) and the base
// name; leaves the two files.
#include "budget/stneff.h"

#include <string_view>

#include "budget/params.h"
#include "report/rpthead.h"
#include "shared/gcommon.h"
#include "textio/textio.h"
#include "util/util.h"

namespace brenloc::budget {

namespace {

// Header of both files, as the river model's readers know it (the repeated
// "Eff1", the joined "Eff6Eff7" and the apostrophe in the rule included).
constexpr std::string_view kHeadAfterTitle[] = {
    "#",
    "#     Card 1   Control",
    "#     format:  (Free)",
    "#     NOTE EFF1 IS JANUARY, EFF2 IS FEBRUARY, ETC.",
    "#",
    "#     ID       cwelid:   Well ID",
    "#     Eff1     eff(1)    Efficiency in month 1",
    "#     Eff1     eff(2)    Efficiency in month 2",
    "#     ...      ....      ...",
    "#     Eff1     eff(12)   Efficiency in month 12",
    "#",
    "#",
    "#1 ID           Eff1    Eff2    Eff3    Eff4    Eff5    Eff6Eff7    Eff8    Eff9   Eff10   Eff11   Eff12",
    "#----------eb------eb------eb------eb------eb------eb------eb---'---eb------eb------eb------eb------eb------"
    "exb----------eb-----",
    "#",
};
constexpr std::string_view kDiversionLabel = "*.def: Diversion";
constexpr std::string_view kWellLabel = "*.wef:      Well";

// Station efficiency below which a month takes the structure's fallback.
constexpr float kLowest = 0.005f;

struct Files {
  tio::OutFile* def = nullptr;
  tio::OutFile* wef = nullptr;
  int isuply = 0;
};
Files& files() {
  static Files f;
  return f;
}

tio::OutFile* create(std::string_view ext, std::string_view label) {
  static const tio::Layout L_title("('# ',A16,' Station Efficiency file for TOLLBECK')");
  tio::OutFile& f = tio::create_or_stop(scenario_file(ext));
  tio::write(f, L_title, {label});
  rpt_lines(f, kHeadAfterTitle, 0);
  return &f;
}

void row(tio::OutFile& f, int i, const std::array<float, 12>& eff) {
  static const tio::Layout L_row("(5X,A12,12F8.0,'             ')");
  float pct[12];
  for (int l = 0; l < 12; ++l) pct[l] = 100.0f * eff[std::size_t(l)];
  tio::write(f, L_row, {tab3a.bas_id(i).sub(1, 12), tio::Out::reals(pct, 12)});
}

void close(tio::OutFile*& f) {
  f->close();
  f = nullptr;
}

}  // namespace

StationEfficiencies station_efficiencies(const Work& w) {
  StationEfficiencies e;
  const int y = w.all();
  const float fallback = all_years_mean(w, Quantity::ceff) * all_years_mean(w, Quantity::sfeff);
  const float gw_fallback = all_years_mean(w, Quantity::gfeff);
  for (int l = 1; l <= 12; ++l) {
    float c = w.seffcu(y, l) / 100.0f;
    if (c < kLowest) c = fallback;
    e.diversion[std::size_t(l - 1)] = c;
    float g = w.effgw(y, l);
    if (g < kLowest) g = gw_fallback;
    e.well[std::size_t(l - 1)] = g;
  }
  return e;
}

void stneff_open(int ddcsw, int isuply) {
  Files& f = files();
  f.isuply = isuply;
  if (ddcsw <= 0) return;
  f.def = create(".def", kDiversionLabel);
  if (isuply == 4) f.wef = create(".wef", kWellLabel);
}

void stneff_rows(const Work& w, int i) {
  Files& f = files();
  if (f.def == nullptr || f.isuply == 2) return;
  const StationEfficiencies e = station_efficiencies(w);
  row(*f.def, i, e.diversion);
  if (f.wef != nullptr) row(*f.wef, i, e.well);
}

void stneff_close() {
  Files& f = files();
  if (f.def) close(f.def);
  if (f.wef) close(f.wef);
}

}  // namespace brenloc::budget
