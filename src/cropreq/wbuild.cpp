// Off-season precipitation credited to soil: precipitation that falls
// before a crop's planting day and after its harvest day can be stored in
// the soil for the next season's crop, weighted by the winter-precipitation
// efficiency smef.  Mode 2 works from the structure's monthly
// precipitation rntot and accumulates into wintprec; mode 1 works from the
// daily precipitation train and accumulates into wbu.  Both then mark
// wintprec: -999 for a month with missing precipitation in an off-season
// period, 0 for a month with crop ET.
// Mode 1 marks the -999 months on the row each credit belongs to (a
// missing day after last year's harvest marks last year's month), and
// wbuild_fold, once the daily run has every year's crop ET, moves the
// credit of wbu into wintprec, where the water budget takes it from: 0 in a
// month with crop ET, -999 in a marked month.
// Reads nparce, area, jbeg/jend, smef, rntot or train, ettot, month,
// nyr1, nyrs; leaves wintprec and wbu (g7); mode 1 leaves February of the
// current year in the month table.
#include "cropreq/blaney.h"
#include "shared/gcommon.h"
#include "util/util.h"
#include "util/missing.h"

namespace brenloc {

namespace {

// Month of successive days of year from a first day on, by the current
// month table (the month clndr gives, without its search for every day).
struct MonthWalk {
  int m, last;  // month of the day, and its last day of year
  explicit MonthWalk(int first) {
    int dd;
    clndr(first, m, dd);
    last = julian(m, gg1a.month(m));
  }
  int month_of(int d) {
    while (d > last && m < 12) last += gg1a.month(++m);
    return m;
  }
};

// Marks of one structure-year: missing precipitation before planting or
// after harvest makes the month -999, crop ET in the month makes it 0.
void markers(int ib, int iy, const bool* before, const bool* after) {
  for (int m = 1; m <= 12; ++m) {
    if (before[m] || after[m]) g7.wintprec(ib, iy, m) = kMissing;
    if (g12.ettot(ib, iy, m) > 0.0f) g7.wintprec(ib, iy, m) = 0.0f;
  }
}

void monthly(int ib, int iy) {
  bool before[13] = {}, after[13] = {};
  float smef = g7.smef;

  // Before planting: January up to the planting day.
  int n = tab10a.nparce(ib, iy);
  for (int k = 1; k <= n; ++k) {
    float a = tab11.area(ib, k, iy);
    int b = tab6a.jbeg(k, iy);
    if (b <= 0) b = julian(4, 1);
    int mb, db;
    clndr(b, mb, db);
    for (int m = 1; m <= mb; ++m) {
      float r = tab5a.rntot(iy, m);
      if (is_missing(r)) {
        before[m] = true;
        continue;
      }
      float v = smef * r * a / 12.0f;
      if (m == mb) v = v * (float(db) / float(gg1a.month(mb)));
      g7.wintprec(ib, iy, m) += v;
    }
  }

  // After harvest, up to December: credited with the area of next year's
  // parcel at the same position.  A position beyond this year's parcels
  // has no harvest day and takes the default.
  if (iy < g5.nyrs) {
    int n1 = tab10a.nparce(ib, iy + 1);
    for (int k = 1; k <= n1; ++k) {
      float a = tab11.area(ib, k, iy + 1);
      int h = k <= n ? tab6a.jend(k, iy) : 0;
      if (h <= 0) h = julian(10, 31);
      int mh, dh;
      clndr(h, mh, dh);
      for (int m = mh; m <= 12; ++m) {
        float r = tab5a.rntot(iy, m);
        if (is_missing(r)) {
          after[m] = true;
          continue;
        }
        float v = smef * r * a / 12.0f;
        if (m == mh) v = v * (float(gg1a.month(mh) - dh + 1) / float(gg1a.month(mh)));
        g7.wintprec(ib, iy, m) += v;
      }
    }
  }
  markers(ib, iy, before, after);
}

void daily(int ib, int iy) {
  bool before[13] = {}, after[13] = {};
  float smef = g7.smef;
  int n = tab10a.nparce(ib, iy);
  int nprev = iy > 1 ? tab10a.nparce(ib, iy - 1) : 0;
  int prev_year = g5.nyr1 + iy - 2;
  int this_year = g5.nyr1 + iy - 1;
  for (int k = 1; k <= n; ++k) {
    float a = tab11.area(ib, k, iy);

    // After last year's harvest, to the end of last year, into last
    // year's row.  The first study year has no earlier year: there is no
    // credit, and no month of the study to mark.
    set_february(prev_year);
    int ndays = prev_year % 4 == 0 ? 366 : 365;
    if (iy > 1) {
      int h = k <= nprev ? tab6a.jend(k, iy - 1) : 0;
      if (h <= 0) h = julian(11, 1);
      MonthWalk w(h <= ndays ? h : 1);
      for (int d = h; d <= ndays; ++d) {
        int m = w.month_of(d);
        float r = g4.train(iy - 1, d);
        if (is_missing(r)) {
          after[m] = true;
          continue;
        }
        g7.wbu(ib, iy - 1, m) += r * smef * a / 12.0f;
      }
    }

    // From January 1 to the planting day of this year.
    set_february(this_year);
    int b = tab6a.jbeg(k, iy);
    if (b <= 0) b = julian(4, 1);
    MonthWalk w(1);
    for (int d = 1; d <= b; ++d) {
      int m = w.month_of(d);
      float r = g4.train(iy, d);
      if (is_missing(r)) {
        before[m] = true;
        continue;
      }
      g7.wbu(ib, iy, m) += r * smef * a / 12.0f;
    }
  }
  // A missing day marks the month of the row that its credit belongs to:
  // this year's before planting, last year's after its harvest.  Crop ET
  // is not known yet: wbuild_fold settles the months with crop ET.
  for (int m = 1; m <= 12; ++m) {
    if (before[m]) g7.wintprec(ib, iy, m) = kMissing;
    if (after[m] && iy > 1) g7.wintprec(ib, iy - 1, m) = kMissing;
  }
}

}  // namespace

void wbuild_fold(int ib) {
  for (int y = 1; y <= g5.nyrs; ++y)
    for (int m = 1; m <= 12; ++m) {
      float& w = g7.wintprec(ib, y, m);
      if (g12.ettot(ib, y, m) > 0.0f)
        w = 0.0f;
      else if (!is_missing(w))
        w = g7.wbu(ib, y, m);
    }
}

void wbuild(int ndx, int ib, int iy) {
  if (ndx == 1)
    daily(ib, iy);
  else if (ndx == 2)
    monthly(ib, iy);
}

void wbuildall(int ndx, int ib) {
  for (int iy = 1; iy <= g5.nyrs; ++iy) wbuild(ndx, ib, iy);
}

}  // namespace brenloc
