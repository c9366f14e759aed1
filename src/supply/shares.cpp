// Priority shares of the monthly diversions: for every structure, year and
// month, the senior share persen (the part diverted while the structure's
// rights were in priority) and the share beyond the decree peroth (the part
// above the structure's total decree trights), and the listing "senper" of
// the senior shares.
//
// A right is in priority while its administration number is at most the
// number in force: that of the day (option 1, ".add"), of the month
// (options 2 and 4, ".adm") or the single cutoff adminent (options 3, 5).
// Options 1 to 3 judge each day of the daily diversions; options 4 and 5
// judge the month's diversion against the decrees over the month's days.
// Under options 2 and 3 a structure-month without usable diversions keeps,
// as a value <= 0, the negative of its decree in priority (cfs); under
// option 1 its daily record is replaced by the negative decree in priority
// of each day.  The budget reads both as decrees.
//
// Reads idaily, adminent, nbasin, bas_id, the study years, divsup, rights,
// rightss, trights, ddstruct, ddstrctt, dbyear and the daily store.
// Leaves persen, peroth, ddindex, iddrec, replaced daily records and the
// "senper" lines.
#include <string>
#include <unordered_map>

#include "log/log.h"
#include "shared/gcommon.h"
#include "supply/admin.h"
#include "supply/supply.h"
#include "util/missing.h"
#include "util/util.h"

namespace brenloc {

namespace {

const tio::Layout kSenperLine("(i4,2x,a12,12f8.3)");

constexpr float kAfPerCfsDay = 1.9835f;

tio::OutFile* senper = nullptr;

// Both ends' blanks dropped: two ids compare equal right-adjusted exactly
// when these are equal.
std::string_view core(std::string_view s) {
  const std::size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  const std::size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

// An id with "AD" in columns 3-4 or 4-5 names a structure whose daily
// diversions are not used (an administrative record).
bool administrative_id(int k) {
  const auto& id = tab3a.bas_id(k);
  return id.sub(3, 4) == "AD" || id.sub(4, 5) == "AD";
}

// The shares of a month that diverted `total` (acre-feet), of which `senior`
// in priority and `beyond` above the decree; a month without diversion is
// all senior.
void set_shares(int k, int y, int l, float senior, float beyond, float total) {
  if (total == 0.0f) {
    g1.persen(k, y, l) = 1.0f;
    g1.peroth(k, y, l) = 0.0f;
  } else {
    g1.persen(k, y, l) = senior / total;
    g1.peroth(k, y, l) = beyond / total;
  }
}

// Shares of one structure-month from its 31 daily diversions (options 1-3);
// in_force(d) is the administration number of day d.
template <class InForce>
void daily_shares(int k, int y, int l, int numright, const DailyDiversions::Record& q, InForce in_force) {
  for (float v : q)
    if (is_missing(v)) return;  // a missing day leaves the month undetermined
  float dsum = 0.0f, r = 0.0f, s = 0.0f;
  for (int d = 0; d < DailyDiversions::kDays; ++d) dsum += kAfPerCfsDay * q[d];
  const float tr = gg2c.trights(k);
  for (int d = 0; d < DailyDiversions::kDays; ++d) {
    const float t = decree_in_priority(k, numright, in_force(d));
    const float a = kAfPerCfsDay * t, b = kAfPerCfsDay * q[d];
    r += a < b ? a : b;
    if (q[d] > tr) s += kAfPerCfsDay * (q[d] - tr);
  }
  set_shares(k, y, l, r, s, dsum);
}

}  // namespace

std::vector<int> daily_positions() {
  std::unordered_map<std::string_view, int> pos;
  for (int u = gg2b.ddstrctt; u >= 1; --u) pos[core(gg2c.ddstruct(u).view())] = u;
  std::vector<int> at(std::size_t(tab10.nbasin) + 1, 0);
  for (int k = 1; k <= tab10.nbasin; ++k) {
    auto it = pos.find(core(tab3a.bas_id(k).sub(1, 12)));
    if (it != pos.end()) at[k] = it->second;
  }
  return at;
}

void senper_line(int year, int k) {
  if (!senper) senper = &tio::create_or_stop("senper");
  tio::write(*senper, kSenperLine,
             {year, tab3a.bas_id(k).sub(1, 12), tio::Out::reals(g1.persen.row(k, year - g5.nyr1 + 1), 12)});
}

void senper_close() {
  if (senper) senper->close();
  senper = nullptr;
}

void priority_shares(const std::vector<int>& numright) {
  const int opt = g1b.idaily;
  const bool daily = opt <= 3;
  const int nb = tab10.nbasin;

  // 1. The listing, and what it holds.
  if (!senper) senper = &tio::create_or_stop("senper");
  if (daily) {
    tio::OutFile& o = tio::screen();
    tio::writef(o, {"Coloring of water supply with daily diversions using daily,"});
    tio::writef(o, {"monthly, or single administration numbers creates a file"});
    tio::writef(o, {"(SENPER) of senior water supply as a percent of monthly water"});
    tio::writef(o, {"supply, negatives reflect daily"});
    tio::writef(o, {"   admin (-999) or senior cfs with monthly admin values."});
  }
  // 2-4. Administration numbers and the option's line.
  MonthlyAdmin adm;
  DailyAdmin add;
  if (opt == 2 || opt == 4) adm.open();
  static constexpr std::string_view kOptionLine[] = {
      "",
      "Processing Daily                    Diversions with Variable Daily Admin Numbers",
      "Processing Daily                    Diversions with Variable Monthly Admin Numbers",
      "Processing Daily                    Diversions with Single Admin Number",
      "Processing Monthly                  Diversions with Variable Monthly Admin Numbers",
      "Processing Monthly                  Diversions with Single Admin Number"};
  tio::writef(tio::screen(), {kOptionLine[opt]});
  if (opt == 1) add.open();

  std::vector<int> at;
  if (daily) at = daily_positions();
  DailyDiversions& store = daily_diversions();
  const double cutoff = g14.adminent;

  // 5. Year by year, month by month, structure by structure.
  float admno[12] = {};
  float admday[31] = {};
  for (int y = 1; y <= g5.nyrs; ++y) {
    const int year = g5.nyr1 + y - 1;
    if (opt == 2 || opt == 4) adm.year(year, admno);
    for (int l = 1; l <= 12; ++l) {
      if (opt == 1) add.month(year, l, admday);
      const float month_admin = admno[l - 1];
      for (int k = 1; k <= nb; ++k) {
        g1.persen(k, y, l) = kMissing;
        g1.peroth(k, y, l) = kMissing;
        int imissflg = 0;
        for (int m = 1; m <= 12; ++m)
          if (gg2h.divsup(k, y, m) < 0.0f) imissflg = 1;
        const int nr = numright[k];

        if (daily) {
          // 6. Daily diversions.
          gg2b.ddindex = at[k];
          if (gg2b.ddindex == 0) {
            fstr<24> twdid;
            twdid = tab3a.bas_id(k).sub(1, 12);
            stop_on_screen({"stopping...structure not found in ddd file ", twdid});
          }
          gg2b.iddrec = int(DailyDiversions::record_number(gg2b.ddindex, y, l));
          if (imissflg == 1 || administrative_id(k)) {
            // No usable diversions: the decree in priority instead.
            if (opt == 1) {
              DailyDiversions::Record dec;
              for (int d = 0; d < DailyDiversions::kDays; ++d) dec[d] = -decree_in_priority(k, nr, admday[d]);
              store.put(gg2b.iddrec, dec);
            } else if (opt == 2) {
              g1.persen(k, y, l) = 0.0f;
              if (is_given(month_admin)) g1.persen(k, y, l) = -decree_in_priority(k, nr, month_admin);
            } else {
              g1.persen(k, y, l) = -decree_in_priority(k, nr, cutoff);
            }
          } else {
            const DailyDiversions::Record q = store.record(gg2b.iddrec);
            if (opt == 1) {
              daily_shares(k, y, l, nr, q, [&](int d) { return double(admday[d]); });
            } else if (opt == 2) {
              // Without a monthly number no right of the structure can be judged.
              if (!(nr > 0 && is_missing(month_admin)))
                daily_shares(k, y, l, nr, q, [&](int) { return double(month_admin); });
            } else {
              daily_shares(k, y, l, nr, q, [&](int) { return cutoff; });
            }
          }
        } else {
          // 7. Monthly diversions against the decrees over the month's days.
          if (!(opt == 4 && nr > 0 && is_missing(month_admin))) {
            const float t = decree_in_priority(k, nr, opt == 4 ? double(month_admin) : cutoff);
            const float days = float(budget_days(year, l));
            const float u = gg2h.divsup(k, y, l);
            const float v = kAfPerCfsDay * t * days;
            const float w = kAfPerCfsDay * gg2c.trights(k) * days;
            set_shares(k, y, l, u < v ? u : v, u > w ? u - w : 0.0f, u);
          }
        }
        if (l == 12) senper_line(year, k);
      }
    }
  }
  // 8. Done with the administration files.
  adm.close();
  add.close();
}

}  // namespace brenloc
