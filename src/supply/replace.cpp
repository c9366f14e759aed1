// Replacement requirement files *.rcr (the whole requirement table) and
// *.pcr (only the structure-months they give), and the excess effective
// precipitation file *.epr.  A requirement file's lines are kept as read in
// tmprcr, then placed month by month into reqt: in water-year form the line
// of water year Y gives October-December of Y-1 and January-September of
// Y, so the study's first line gives January-September of the first year
// and the line of water year nyr2+1 October-December of the last.
// Reads nbasin, bas_id, nyr1, nyr2, nyrs.  Leaves reqt (g12, months and the
// zeroed annual columns), tmprcr (g12) and exprec (g17).
#include "supply/replace.h"

#include <memory>
#include <string>

#include "log/log.h"
#include "shared/gcommon.h"
#include "supply/monthfile.h"
#include "supply/wateryear.h"
#include "util/missing.h"

namespace brenloc {

namespace {

// Opens a named requirement or precipitation file; error 6 when it cannot.
tio::InFile* open_or_error6(std::string_view name) {
  std::string nm(name);
  while (!nm.empty() && nm.back() == ' ') nm.pop_back();
  tio::InFile* f = tio::InFile::open(nm);
  if (!f) myexit(6);
  return f;
}

}  // namespace

void readrcr(int flag, std::string_view name) {
  if (no_file_named(name)) return;

  // 1. A replacement file starts from an all-missing table, a partial one
  //    from the computed requirements; the annual columns wait for the
  //    budget's totals either way.
  for (int k = 1; k <= gc::S; ++k)
    for (int y = 1; y <= gc::Y; ++y) {
      float* r = g12.reqt.row(k, y);
      if (flag == 1)
        for (int l = 0; l < 12; ++l) r[l] = kMissing;
      r[12] = 0.0f;
      r[13] = 0.0f;
    }
  for (int k = 1; k <= gc::S; ++k)
    for (int y = 1; y <= gc::Y; ++y) {
      float* t = g12.tmprcr.row(k, y);
      for (int l = 0; l < 12; ++l) t[l] = kMissing;
    }

  // 2-3. Lines of the study period (and, in water-year form, of the water
  //      year after it) for known structures; a later line of a
  //      structure-year replaces an earlier one.
  tio::InFile* f = open_or_error6(name);
  const YearHeader h = read_year_header(*f);
  const YearType yt = h.year_type();
  const int last = last_line_year(yt);
  const StructureIds ids;
  MonthLine ln;
  while (read_month_line(*f, ln, Sign::not_negative)) {
    if (ln.year < g5.nyr1 || ln.year > last) continue;
    const int k = ids.find(ln.id);
    if (k == 0) continue;
    float* t = g12.tmprcr.row(k, ln.year - g5.nyr1 + 1);
    for (int p = 0; p < 12; ++p) t[p] = ln.v[p];
  }
  f->close();

  // 4. Each value of a line goes to its own month; -999 and below leave
  //    the month as it stands.
  const int ylines = last - g5.nyr1 + 1;
  for (int k = 1; k <= tab10.nbasin; ++k)
    for (int y = 1; y <= ylines; ++y)
      for (int p = 1; p <= 12; ++p) {
        int yy = 0, l = 0;
        if (!place_water_year(yt, g5.nyr1 + y - 1, p, yy, l)) continue;
        const float x = g12.tmprcr(k, y, p);
        if (!is_missing_or_below(x)) g12.reqt(k, yy, l) = x;
      }
}

void readepr(int flag, std::string_view name) {
  if (no_file_named(name)) return;

  // 5. Every month missing until the file gives it.
  if (flag == 1)
    for (int k = 1; k <= gc::S; ++k)
      for (int y = 1; y <= gc::Y; ++y) {
        float* e = g17.exprec.row(k, y);
        for (int l = 0; l < 12; ++l) e[l] = kMissing;
        e[12] = 0.0f;
        e[13] = 0.0f;
      }

  // 6. The values of a line of the study period in the order of the line.
  tio::InFile* f = open_or_error6(name);
  read_year_header(*f);
  const StructureIds ids;
  MonthLine ln;
  while (read_month_line(*f, ln)) {
    if (ln.year < g5.nyr1 || ln.year > g5.nyr2) continue;
    const int k = ids.find(ln.id);
    if (k == 0) continue;
    float* e = g17.exprec.row(k, ln.year - g5.nyr1 + 1);
    for (int p = 0; p < 12; ++p) e[p] = ln.v[p];
  }
  f->close();
}

}  // namespace brenloc
