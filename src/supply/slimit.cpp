// The water-supply reader slimit: monthly historic diversions (".ddh"),
// water rights (".ddr") with their decree totals, daily historic diversions
// (".ddd", ddstore.cpp) and the priority shares (shares.cpp).
//
// Monthly historic diversion file: comment lines, a header with the first
// and last year and the year type ("WYR" water years October-September,
// anything else calendar years), then per structure and year the twelve
// monthly diversions in acre-feet (water-year lines start with October of
// the year before) and an annual total that is not read.
//
// Water-right file: comment lines, then per right its id, name, the id of
// the structure it serves, its administration number (the smaller, the
// more senior) and its decree in cfs.  At most 30 rights per structure.
//
// Reads isuply, idaily, eyetime, ism, divonfly, adminent, nbasin, bas_id,
// the study years and the file names.  Leaves tmpsup, iflags, divsup (not
// on the re-run), awcr, rights, rightss, trights, senasp, junasp, persen,
// peroth (through priority_shares) and the daily store.
#include <string>
#include <unordered_map>

#include "input/fillmiss.h"
#include "input/input.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "shared/limits.h"
#include "supply/supply.h"
#include "supply/wateryear.h"
#include "util/missing.h"
#include "util/util.h"

namespace brenloc {

namespace {

const tio::Layout kDdhLine("(i4,1x,a12,12(f8.0),f10.0)");
const tio::Layout kDdrLine("(a12,a24,a12,f16.0,f8.0)");

// Administration numbers above this one give no decree to the totals.
constexpr float kMaxCountedAdmin = 99999.0f;
// A monthly diversion (acre-feet) or a decree (cfs) beyond any river.
constexpr float kMaxVolume = 1.0e7f;

// First structure of each 12-character id, in structure order: a line goes
// to the first structure of its id.
class FirstStructure {
 public:
  FirstStructure() {
    byid_.reserve(std::size_t(tab10.nbasin) * 2);
    for (int k = tab10.nbasin; k >= 1; --k) byid_[tab3a.bas_id(k).sub(1, 12)] = k;
  }
  int operator()(const fstr<12>& id) const {
    auto it = byid_.find(id.view());
    return it == byid_.end() ? 0 : it->second;
  }

 private:
  std::unordered_map<std::string_view, int> byid_;
};

}  // namespace

// ---------------------------------------------------------------- ".ddh"

void read_historic_diversions(tio::InFile& ddh) {
  tio::InFile* f = &ddh;
  tio::writef(tio::screen(), {"Reading in historic diversion file"});
  skipn(*f);
  int first = 0, last = 0;
  fstr<3> ytype;
  tio::readx(*f, L_year_header, {first, last, ytype});
  const YearType yt = year_type(ytype);
  header_study_years(yt, first, last);
  if (g5.nyr1 < first || last < g5.nyr2) {
    say({"Stop-diversion data not available for all years"});
    tio::exit_program(1);
  }

  // Lines by their row: study year y is row y; in water-year form row
  // nyrs + 1 is the line of water year nyr2 + 1 (October-December of the
  // last study year).
  const int nb = tab10.nbasin;
  const int rows = yt == YearType::water ? g5.nyrs + 1 : g5.nyrs;
  const FirstStructure find;
  while (!f->at_end()) {
    int year = 0;
    fstr<12> id;
    float v[12];
    tio::readx(*f, kDdhLine, {year, id, tio::In::reals(v, 12)});
    const int row = line_row(yt, year);
    if (row == 0) continue;
    for (int p = 0; p < 12; ++p) {
      refuse_absurd(*f, 3 + p, v[p], kMaxVolume);
      refuse_negative(*f, 3 + p, v[p]);
    }
    const int k = find(id);
    if (k == 0) continue;
    gg1a.iflags(k, row) = 1;
    for (int p = 1; p <= 12; ++p) gg1b.tmpsup(k, row, p) = v[p - 1];
  }
  f->close();

  // A structure-year without its line keeps zero diversions; in water-year
  // form the last year also needs the line after it.
  for (int k = 1; k <= nb; ++k)
    for (int y = 1; y <= g5.nyrs; ++y) {
      bool lacking = gg1a.iflags(k, y) == 0;
      if (y == g5.nyrs && rows > g5.nyrs && gg1a.iflags(k, rows) == 0) lacking = true;
      if (lacking) lw_update(66, tab3a.bas_id(k).view());
    }

  for (int k = 1; k <= nb; ++k)
    for (int row = 1; row <= rows; ++row) {
      if (row <= g5.nyrs) gg2h.divsup(k, row, 13) = 0.0f;
      const int year = g5.nyr1 + row - 1;
      for (int p = 1; p <= 12; ++p) {
        int y = 0, l = 0;
        if (place_water_year(yt, year, p, y, l)) gg2h.divsup(k, y, l) = gg1b.tmpsup(k, row, p);
      }
    }

  if (fill_int.divonfly > 0) flyfilld();
}

void stop_on_screen(tio::Items items) {
  tio::writef(tio::screen(), items);
  tio::exit_program(1);
}

// ---------------------------------------------------------------- ".ddr"

float decree_in_priority(int k, int numright, double admin) {
  float t = 0.0f;
  for (int n = 1; n <= numright; ++n)
    if (gg1a.rights(k, n) <= admin) t += gg1a.rightss(k, n);
  return t;
}

void read_rights(tio::InFile& ddr, std::vector<int>& numright) {
  tio::InFile* f = &ddr;
  skipn(*f);
  const FirstStructure find;
  while (!f->at_end()) {
    fstr<12> rid, sid;
    fstr<24> rname;
    float admin = 0.0f, decree = 0.0f;
    tio::readx(*f, kDdrLine, {rid, rname, sid, admin, decree});
    const int k = find(sid);
    if (k == 0) continue;
    // A decree has no missing mark: any negative one is refused.
    refuse_outside(*f, 5, decree, 0.0f, kMaxVolume);
    numright[k] += 1;
    if (numright[k] > lim::max_rights)
      stop_on_screen({"No more than 30 rights allowed for each        structure...stopping"});
    gg1a.rights(k, numright[k]) = admin;
    gg1a.rightss(k, numright[k]) = decree;
  }
  f->close();

  // Decree totals: rights numbered above 99999 count nowhere; the senior and
  // junior totals are kept for the single-cutoff options.
  const bool single = g1b.idaily == 3 || g1b.idaily == 5;
  for (int k = 1; k <= tab10.nbasin; ++k) {
    gg2c.trights(k) = 0.0f;
    g14.senasp(k) = 0.0f;
    g14.junasp(k) = 0.0f;
    for (int n = 1; n <= numright[k]; ++n) {
      if (gg1a.rights(k, n) > kMaxCountedAdmin) continue;
      gg2c.trights(k) += gg1a.rightss(k, n);
      if (!single) continue;
      if (gg1a.rights(k, n) <= g14.adminent)
        g14.senasp(k) += gg1a.rightss(k, n);
      else
        g14.junasp(k) += gg1a.rightss(k, n);
    }
  }
}

// ---------------------------------------------------------------- slimit

void slimit() {
  const bool rerun = g1b.eyetime == 2;
  const int nb = tab10.nbasin;

  // 1. The historic diversion file must be named and present.
  tio::InFile* ddh = nullptr;
  tio::InFile* ddr = nullptr;
  if (!rerun && g1a.isuply > 0) {
    if (gg2f.ddhfile.trim().empty()) say({"No water supply file defined in the *.rcu file"});
    ddh = tio::InFile::open(std::string(gg2f.ddhfile.trim()));
    if (!ddh) myexit(6);
  }
  // 2. So must the water-right file under option 2 (also on the re-run).
  if (g1a.isuply == 2) {
    ddr = tio::InFile::open(std::string(gg2h.ddrfile.trim()));
    if (!ddr) myexit(13);
    if (g1b.idaily < 0 || g1b.idaily > 5) {
      // No rule splits the diversions for another value: every share would
      // silently stay 0.
      say({"Water rights option (idaily) of the control file must be 0 to 5; it is " +
           std::to_string(g1b.idaily) + "."});
      tio::exit_program(1);
    }
  }

  // 3. Resets.
  if (!rerun) {
    for (int k = 1; k <= lim::structures; ++k)
      for (int y = 1; y <= gc::Y; ++y) {
        gg1a.iflags(k, y) = 0;
        for (int l = 1; l <= 13; ++l) gg1b.tmpsup(k, y, l) = 0.0f;
        for (int l = 1; l <= 14; ++l) gg2h.divsup(k, y, l) = 0.0f;
      }
  }
  std::vector<int> numright(std::size_t(nb) + 1, 0);
  if (g7.ism == 0)
    for (int k = 1; k <= nb; ++k) g14.awcr(k) = 0.0f;

  // 4. Monthly diversions.
  if (ddh) {
    read_historic_diversions(*ddh);
    ddh->close();
  }

  // 5. No water rights: the whole diversion is senior.
  if (g1b.idaily == 0) {
    for (int k = 1; k <= nb; ++k) {
      g14.senasp(k) = 1000000.0f;
      g14.junasp(k) = 0.0f;
      gg2c.trights(k) = 0.0f;
      for (int y = 1; y <= g5.nyrs; ++y)
        for (int l = 1; l <= 12; ++l) {
          g1.persen(k, y, l) = 1.0f;
          g1.peroth(k, y, l) = 0.0f;
        }
    }
    if (ddr) ddr->close();
    return;
  }

  // 6. Daily diversions (options 1 to 3).
  if (g1b.idaily >= 1 && g1b.idaily <= 3) read_daily_diversions();

  // 7, 8. Rights and decree totals.
  if (ddr) {
    read_rights(*ddr, numright);
    ddr->close();
  }

  // 9. Priority shares.
  priority_shares(numright);
}

}  // namespace brenloc
