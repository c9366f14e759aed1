// Control file of the scenario: title, study period, ET and effective-
// precipitation methods, analysis type and water supply option (first part);
// report, soil-moisture, output-type, subirrigation, river-model and
// water-rights options and the optional drain, missing-data and deficit-
// irrigation records (second part, read after the structures).
// Writes tab4.title, g5, g1a, g1b, blck8.cn, tab15, g7.ism/smef, g14
// (psenmo, pjunmo, pothmo, adminent), gg2k.iprtysm/imiss2, tab5a.typout,
// tab5a.s4catid, subbasin2.sboutput, subirr, gg2n.idrain, fill_int, g16.def_irr.
// Reads tab10.nbasin, g14.awcr, tab3a.bas_id, drv.drain_named.
#include <string>

#include "driver/driver.h"
#include "input/input.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "shared/limits.h"
#include "shared/pmcommon.h"
#include "util/util.h"

namespace brenloc {

namespace {

const tio::Layout L_a120("(A120)"), L_a40("(a40)"), L_a200("(A200)"), L_i6("(I6)"), L_a5("(a5)"), L_i5("(i5)"),
    L_f11("(f11.0)");

// Sets every structure's output type.
void set_typout(int v) {
  for (int i = 1; i <= tab10.nbasin; ++i) tab5a.typout(i) = v;
}

}  // namespace

void read_control_part1() {
  say({"Reading Control File:  ", gg2e.ccufile});
  drv.ctl = tio::InFile::open(std::string(gg2e.ccufile.trim()));
  if (!drv.ctl) myexit(1);
  tio::InFile& f = *drv.ctl;

  // Title: three lines after the head comments.
  skipn(f);
  for (int i = 1; i <= 3; ++i) need_record(tio::read(f, L_a120, {tab4.title(i)}), f, 7);
  skipn(f);

  // Study period.
  need_record(tio::readf(f, {g5.nyr1, g5.nyr2}), f, 15);
  if (g5.nyr2 < g5.nyr1) myexit(15);
  // The span is counted wide: any two years may be given.
  if (static_cast<long long>(g5.nyr2) - g5.nyr1 + 1 > lim::max_years) myexit(63);
  g5.nyrs = g5.nyr2 - g5.nyr1 + 1;

  // ET method.
  need_record(tio::readf(f, {g1a.flag1}), f, 18);
  if (g1a.flag1 == 2) {
    say({"flag1=2 \"other uses\"is no longer a valid option   in Brenloc - only crop consumptive "
         "use methods are supported Correct in *.ccu file."});
    myexit(999);
  }
  if (g1a.flag1 != 1 && g1a.flag1 != 3 && g1a.flag1 != 4 && g1a.flag1 != 5) myexit(18);
  if (g1a.flag1 > 2 && g5.nyrs > lim::max_years_daily) myexit(63);

  // Effective-precipitation method: the first digit 0..5 of the line, its
  // parameters in the columns after it.
  fstr<40> mline;
  need_record(tio::read(f, L_a40, {mline}), f, 18);
  int col = 0;
  for (int c = 1; c <= 40; ++c) {
    char ch = mline.at(c);
    if (ch >= '0' && ch <= '5') {
      g5.rn_xco = ch - '0';
      col = c;
      break;
    }
  }
  if (g5.rn_xco >= 3 && g1a.flag1 <= 1) {
    // A daily rule cannot be used with the monthly method.
    lw_update(3, "CCU: Eff precip method error");
    g5.rn_xco = 0;
  } else if (g5.rn_xco >= 3) {
    std::string_view rest = std::string_view(mline.c + col, 40 - col);
    if (g5.rn_xco == 5) {
      tio::readsfx(f, rest, {blck8.cn(1), blck8.cn(2), blck8.cn(3)});
      // Curve numbers lie between 1 and 100.
      for (int j = 1; j <= 3; ++j)
        if (!(blck8.cn(j) >= 1.0f && blck8.cn(j) <= 100.0f)) myexit(18);
    } else {
      tio::readsfx(f, rest, {blck8.cn(1)});
    }
  }

  // Analysis type and, in a structure scenario, the water supply option.
  need_record(tio::readf(f, {g1b.iclim}), f, 18);
  if (g1b.iclim != 0 && g1b.iclim != 1) myexit(18);
  if (g1b.iclim != 0) {
    need_record(tio::readf(f, {g1a.isuply}), f, 21);
    int s = g1a.isuply;
    if (s != 0 && s != 1 && s != 2 && s != 4) myexit(20);
  }
}

void read_control_part2() {
  tio::InFile& f = *drv.ctl;
  auto finish = [&] {
    g16.def_irr = float(drv.def_pct) / 100.0f;
    f.close();
    drv.ctl = nullptr;
  };
  if (g1b.iclim == 0) {
    // Climate-station scenario: one output type for every structure.
    set_typout(1);
    finish();
    return;
  }

  // Detailed tables and soil moisture.
  need_record(tio::readf(f, {tab15.sout}), f, 21);
  need_record(tio::readf(f, {g7.ism}), f, 21);
  if (g7.ism != 0)
    for (int i = 1; i <= tab10.nbasin; ++i)
      if (g14.awcr(i) == 0.0f) lw_update(63, tab3a.bas_id(i).view());
  need_record(tio::readf(f, {g14.psenmo, g14.pjunmo, g14.pothmo}), f, 21);
  // Fractions of the soil-moisture capacity: a soil never starts fuller
  // than it can hold, nor with a negative content.
  {
    const float s = g14.psenmo, j = g14.pjunmo, o = g14.pothmo;
    const auto fraction = [](float v) { return v >= 0.0f && v <= 1.0f; };
    if (!fraction(s) || !fraction(j) || !fraction(o) || s + j + o > 1.00001f) {
      say({"Control file: the initial soil moisture fractions (senior, junior, other) must each be 0 to 1 and add up to at most 1; they are",
           s, j, o});
      tio::exit_program(1);
    }
  }
  tio::readfx(f, {gg2k.iprtysm});
  tio::readfx(f, {g7.smef});
  refuse_absurd(f, 1, g7.smef, 1000.0f);  // a fraction, scaling winter precipitation

  // Output type: 10..15 add district and scenario totals; 4 names the
  // structure of the four-category report, 5 asks for every structure.
  fstr<200> oline;
  tio::readx(f, L_a200, {oline});
  std::string_view head = oline.sub(1, 20);
  int v = 0;
  tio::readsfx(f, head, {v});
  subbasin2.sboutput = v >= 10 && v <= 15;
  if (subbasin2.sboutput) v -= 10;
  if (v == 4) {
    int skip = 0;
    fstr<12> word;
    word.blank();
    if (tio::readsf(head, {skip, word}) == tio::Rd::ok)
      tab5a.s4catid = word;
    else
      tab5a.s4catid.blank();
    v = 3;
  } else if (v == 5) {
    tab5a.s4catid = "everything";
    v = 3;
  } else {
    tab5a.s4catid.blank();
  }
  set_typout(v);

  // Subirrigated crop names.
  g1a.iflood = 0;
  need_record(tio::read(f, L_i6, {g1a.iflood}), f, 21);
  if (g1a.iflood < 0) g1a.iflood = 0;
  if (g1a.iflood > lim::subirr_names) myexit(21);
  for (int j = 1; j <= lim::subirr_names; ++j) subirr.subname(j).blank();
  for (int j = 1; j <= g1a.iflood; ++j) need_record(tio::read(f, L_a5, {subirr.subname(j)}), f, 21);
  if (g1a.iflood > 0 && g1a.flag1 != 1) {
    g1a.iflood = 0;
    lw_update(9, "IFLOOD");
  }

  // River-model output, water rights and the administration-number cutoff.
  tio::readfx(f, {g1a.ddcsw});
  need_record(tio::read(f, L_i5, {g1b.idaily}), f, 21);
  if (g1a.isuply != 2 && g1a.isuply != 3) g1b.idaily = 0;
  tio::readx(f, L_f11, {g14.adminent});
  if (g14.adminent == 0.0) g14.adminent = 1000000.0;

  // Optional records: drain option, missing-data option, deficit irrigation.
  gg2n.idrain = 0;
  gg2k.imiss2 = 0;
  tio::Rd r = tio::read(f, L_i5, {gg2n.idrain});
  if (r == tio::Rd::end) return finish();
  if (r == tio::Rd::err) myexit(21);
  if (gg2n.idrain != 0) {
    if (gg2n.idrain != 1 && gg2n.idrain != 2) {
      lw_update(14, "IDRAIN");
      gg2n.idrain = 0;
    } else if (!drv.drain_named) {
      lw_update(13, "IDRAIN");
      gg2n.idrain = 0;
    }
  }

  r = tio::read(f, L_i5, {gg2k.imiss2});
  if (r == tio::Rd::end) return finish();
  if (r == tio::Rd::err) myexit(21);
  // Only option 1 is kept for the water budget; 2..6 choose the filling of
  // climate data and diversions.
  static const int clim[7] = {0, 0, 1, 1, 1, 0, 0};
  static const int div[7] = {0, 0, 1, 2, 0, 2, 1};
  int m = gg2k.imiss2;
  fill_int.climonfly = (m >= 0 && m <= 6) ? clim[m] : 0;
  fill_int.divonfly = (m >= 0 && m <= 6) ? div[m] : 0;
  gg2k.imiss2 = m == 1 ? 1 : 0;

  int pct = 0;
  r = tio::read(f, L_i5, {pct});
  if (r == tio::Rd::end) return finish();
  if (r == tio::Rd::err) myexit(21);
  drv.def_pct = pct;
  finish();
}

}  // namespace brenloc
