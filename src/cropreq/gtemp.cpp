// File "gtemp" (current directory): for every structure, year and
// subirrigated crop category j = 1..iflood, twelve lines "(I5,F8.2,F8.2)":
// j, the month's requirement volume (acre-feet, -999.00 when missing) and the
// category's acreage.  The parcels of a category in one structure-year are
// summed into its one group of 12 lines, so that the water budget, which
// reads 12 lines per category and structure-year, stays in step.  Groups
// follow the order in which the categories are first matched by the
// parcels; the categories without a parcel follow with 12 zero lines each.
// Reads iflood; leaves nothing.
#include "cropreq/gtemp.h"

#include "shared/gcommon.h"
#include "textio/textio.h"
#include "util/missing.h"

namespace brenloc {

namespace {

constexpr int ncat = lim::subirr_names;
tio::OutFile* gt = nullptr;
bool matched[ncat + 1];
int order[ncat + 1];
int nmatched = 0;
float vol[ncat + 1][13];
float acres[ncat + 1];

}  // namespace

void gtemp_open() {
  gt = &tio::create_or_stop("gtemp");
}

void gtemp_close() {
  gt->close();
  gt = nullptr;
}

void gtemp_begin_year() {
  nmatched = 0;
  for (int j = 1; j <= ncat; ++j) {
    matched[j] = false;
    acres[j] = 0.0f;
    for (int m = 1; m <= 12; ++m) vol[j][m] = 0.0f;
  }
}

void gtemp_add(int j, const float* cuirr, float a) {
  if (!matched[j]) {
    matched[j] = true;
    order[++nmatched] = j;
  }
  for (int m = 1; m <= 12; ++m) {
    float& v = vol[j][m];
    if (cuirr[m - 1] < -1.0f)
      v = kMissing;
    else if (is_above_998(v))
      v += cuirr[m - 1] * a / 12.0f;
  }
  acres[j] += a;
}

void gtemp_end_year() {
  static const tio::Layout L_line("(I5,F8.2,F8.2)");
  for (int i = 1; i <= nmatched; ++i) {
    const int j = order[i];
    for (int m = 1; m <= 12; ++m) tio::write(*gt, L_line, {j, vol[j][m], acres[j]});
  }
  for (int j = 1; j <= g1a.iflood; ++j)
    if (!matched[j])
      for (int m = 1; m <= 12; ++m) tio::write(*gt, L_line, {j, 0.0f, 0.0f});
}

}  // namespace brenloc
