// Monthly well file *.pvh (the volume each structure pumped, replacing the
// irrigation-practice capacity and then pumped in full) and the drain and
// tailwater file *.dra (supply from drains and tailwater, added to the
// structure's supply; a deficit when negative under drain option 2).  Both
// in calendar or water years, placed month by month (supply/wateryear.h).
// A value below -998 is not given: the month keeps its irrigation-practice
// capacity (and is not pumped in full), and gives no drain supply or
// deficit.  Any other negative pumped volume is refused: pumped in full it
// would be negative water.
// Reads pvhfile, drafile, idrain, nbasin, bas_id, nyr1, nyr2, nyrs,
// ipresim.  Leaves g13 mprate and iflag2 (wells), tail and itail (drains).
#include <algorithm>
#include <memory>
#include <string>

#include "input/input.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "supply/budgetin.h"
#include "supply/budgetwarn.h"
#include "supply/monthfile.h"
#include "supply/wateryear.h"
#include "util/missing.h"

namespace brenloc {

namespace {

int rows_in_use() { return std::min(tab10.nbasin + 1, gc::S); }

// Reads a monthly structure file: the header's period must cover the study
// (a water-year file's first and last years are those of its October), then
// put(i, m, l, value) for every value of a line that falls in the study;
// listed(i) for every line of a known structure in the study years;
// unknown(id) for a line of an unknown structure.  Lines of other years are
// passed over wherever they stand in the file.
template <class Put, class Listed, class Unknown>
void read_structure_months(tio::InFile& f, std::string_view period_text, Sign sign, Put put, Listed listed,
                           Unknown unknown) {
  const YearHeader h = read_year_header(f);
  const YearType yt = h.year_type();
  int jyr1 = h.first, jyr2 = h.last;
  header_study_years(yt, jyr1, jyr2);
  if (g5.nyr1 < jyr1 || jyr2 < g5.nyr2) {
    tell({"Stop.", period_text});
    tio::exit_program(1);
  }
  const int last = last_line_year(yt);
  const StructureIds ids;
  MonthLine ln;
  while (read_month_line(f, ln, sign)) {
    if (ln.year < g5.nyr1 || ln.year > last) continue;
    const int i = ids.find(ln.id);
    if (i == 0) {
      unknown(ln.id);
      continue;
    }
    listed(i);
    for (int p = 1; p <= 12; ++p) {
      int m = 0, l = 0;
      if (place_water_year(yt, ln.year, p, m, l)) put(i, m, l, ln.v[p - 1]);
    }
  }
  f.close();
}

}  // namespace

void read_pvh() {
  const int ns = rows_in_use();
  for (int i = 1; i <= ns; ++i)
    for (int m = 1; m <= gc::Y; ++m)
      for (int l = 1; l <= 14; ++l) g13.iflag2(i, m, l) = 0;
  if (no_file_named(gg2j.pvhfile.view())) return;

  tio::InFile& f = openin(gg2j.pvhfile.view());
  read_structure_months(
      f, "Monthly pumping capacity data not available for all years", Sign::not_negative,
      [](int i, int m, int l, float v) {
        if (is_missing(v)) return;
        g13.mprate(i, m, l) = v;
        g13.iflag2(i, m, l) = 1;
      },
      [](int) {}, [](const fstr<12>&) {});
}

void read_dra() {
  const int ns = rows_in_use();
  for (int i = 1; i <= ns; ++i) {
    g13.itail(i) = 0;
    for (int m = 1; m <= gc::Y; ++m)
      for (int l = 1; l <= 14; ++l) g13.tail(i, m, l) = 0.0f;
  }
  if (gg2n.idrain < 1 || no_file_named(gg2n.drafile.view())) return;

  logline({"Reading in drain/tailwater file ", gg2n.drafile});
  tio::InFile& f = openin(gg2n.drafile.view());
  const bool deficits = gg2n.idrain == 2;
  read_structure_months(
      f, "Monthly drain/tailwater supply data not available for all years.", Sign::any,
      [deficits](int i, int m, int l, float v) {
        if (is_missing(v)) return;
        if (!deficits && v < 0.0f) v = 0.0f;
        g13.tail(i, m, l) += v;
      },
      [](int i) { g13.itail(i) = 1; }, [](const fstr<12>& id) { budget_warning(56, id.view()); });
}

}  // namespace brenloc
