// Subirrigated crops for the water budget: the file "gtemp" that the
// Blaney-Criddle run wrote, one group of 12 monthly lines per structure,
// year and subirrigated crop, each line the crop's number, its requirement
// (acre-feet) and its acreage.  The file is removed once read, except by
// the presimulation call, which leaves it for the final call.
// Reads iflood, nbasin, nyrs, ipresim.  Leaves g13 grass.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "input/input.h"
#include "shared/gcommon.h"
#include "supply/budgetin.h"

namespace brenloc {

void read_gtemp() {
  static const tio::Layout line("(i5, 20f8.2)");
  // Only the series of the run's subirrigated crops ever hold a value: a
  // run without them leaves the large table untouched.
  const int ncrops = g1a.iflood;
  if (ncrops <= 0) return;
  const int ns = std::min(tab10.nbasin + 1, gc::S);
  for (int i = 1; i <= ns; ++i)
    for (int m = 1; m <= gc::Y; ++m)
      for (int l = 1; l <= 12; ++l)
        for (int k = 1; k <= 2 * ncrops; ++k) g13.grass(i, m, l, k) = 0.0f;

  tio::InFile& f = openin("gtemp");
  for (int i = 1; i <= tab10.nbasin; ++i)
    for (int m = 1; m <= g5.nyrs; ++m)
      for (int j = 1; j <= ncrops; ++j)
        for (int l = 1; l <= 12; ++l) {
          int c = 0;
          float r = 0.0f, a = 0.0f;
          tio::readx(f, line, {c, r, a});
          // The crop is the number on the line; only the crops of the run
          // have a series.
          if (c < 1 || c > ncrops)
            tio::stop_malformed(f, f.line_no(), 1,
                                "subirrigated crop number outside 1.." + std::to_string(ncrops));
          g13.grass(i, m, l, 2 * c - 1) = r;
          g13.grass(i, m, l, 2 * c) = a;
        }
  f.close();
  if (gg2k.ipresim != 1) std::remove("gtemp");
}

}  // namespace brenloc
