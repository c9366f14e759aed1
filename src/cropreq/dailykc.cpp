// Basal crop coefficients of the daily methods.
//
// kbasal reads the daily-method crop coefficient file (*.kpm).  For the
// Penman-Monteith methods each crop has 11-point curves: GRASS_PASTURE one
// curve in percent of the season; ALFALFA curves in percent of the period to
// full cover, of the second and of the third (and every later) cutting
// cycle; other crops a curve in percent of the period to full cover and one
// in days after full cover.  For Modified Hargreaves each crop has day
// breakpoints (6 for alfalfa, 4 for others) and three coefficients.
//
// growth, kcpm and kcpm2 build the daily basal coefficient of the current
// parcel's season; kcmh gives the Modified Hargreaves coefficient of a day.
//
// Reads: gg2g kpmfile, g1a flag1, tab3 cpname, g11a gdate5, tab9a cut2/cut3,
// blck1 jstr/jstp.
// Leaves: add9 kcday, add11 kcb (kbasal); blck9 xkcb (growth).
#include "cropreq/dailykc.h"

#include <algorithm>
#include <string>

#include "shared/gcommon.h"
#include "shared/pmcommon.h"
#include "textio/textio.h"
#include "util/readin.h"
#include "log/log.h"
#include "util/util.h"

namespace brenloc {

namespace {

const tio::Layout L_title("(a80)");

bool is_alfalfa(int cid) { return tab3.cpname(cid).sub(1, 7) == "ALFALFA"; }
bool is_grass(int cid) { return tab3.cpname(cid).sub(1, 13) == "GRASS_PASTURE"; }

// A curve that reaches a zero coefficient after its first day has no data
// for the days it has to cover.
[[noreturn]] void stop_nokc(int cid) {
  tio::writef(tio::screen(), {"Stop: Crop coefficients not available for crop type", tab3.cpname(cid),
                              "in the *.kpm file."});
  if (tio::OutFile* lg = tio::logfile())
    tio::writef(*lg, {"Stop:  Crop coefficients not available for crop type ", tab3.cpname(cid),
                      "in th e*.kpm file."});
  tio::exit_program(1);
}

}  // namespace

void kbasal() {
  tio::InFile& f = openin(gg2g.kpmfile.view());
  const bool mh = g1a.flag1 == 4;
  skipn(f);
  fstr<80> title;
  need_record(tio::read(f, L_title, {title}), f, 11);
  int n = 0;
  need_record(tio::readf(f, {n}), f, 11);

  // A curve point far beyond any day of the season, percent or coefficient
  // would make the interpolation between points overflow: error 11.
  for (int k = 1; k <= n; ++k) {
    int idum = 0;
    fstr<30> name;
    need_record(tio::readf(f, {idum, name}), f, 11);
    int cid = 0;
    indcrop(name, cid);
    if (cid == 0) {
      tio::Items msg = {"Crop name, ", name,
                        ", assigned acreage in the * .cds file not included in the crop characteristic and crop "
                        "coeffi ent files (*.cch and *.kpm). Exiting."};
      say(msg);
      tio::exit_program(1);
    }
    const bool alf = is_alfalfa(cid);
    if (!mh) {
      const int np = is_grass(cid) ? 11 : (alf ? 33 : 22);
      for (int p = 1; p <= np; ++p) {
        int day = 0;
        float kc = 0.0f;
        need_record(tio::readf(f, {day, kc}), f, 11);
        if (beyond(float(day), 100000.0f) || beyond(kc, 1000.0f)) myexit(11);
        add9.kcday(cid, p) = day;
        add11.kcb(cid, p) = kc;
      }
      // Two equal breakpoints of one 11-point curve leave the interpolation
      // between them without a length.
      for (int p = 1; p < np; ++p)
        if (p % 11 != 0 && add9.kcday(cid, p) == add9.kcday(cid, p + 1)) myexit(11);
    } else {
      const int nd = alf ? 6 : 4;
      for (int p = 1; p <= nd; ++p) {
        int day = 0;
        need_record(tio::readf(f, {day}), f, 11);
        if (beyond(float(day), 100000.0f)) myexit(11);
        add9.kcday(cid, p) = day;
      }
      for (int p = 1; p <= 3; ++p) {
        float kc = 0.0f;
        need_record(tio::readf(f, {kc}), f, 11);
        if (beyond(kc, 1000.0f)) myexit(11);
        add11.kcb(cid, p) = kc;
      }
      // The rise after the first regrowth runs from d4 to d6.
      if (alf && !(add9.kcday(cid, 6) > add9.kcday(cid, 4))) myexit(11);
    }
  }
  f.close();
}

void growth(int cid, int key) {
  for (int d = 1; d <= 366; ++d) blck9.xkcb(d) = 0.0f;
  const int len = blck1.jstp - blck1.jstr + 1;
  const int g5d = static_cast<int>(g11a.gdate5(key));
  if (is_alfalfa(cid)) {
    const int c2 = static_cast<int>(tab9a.cut2(key));
    const int c3 = static_cast<int>(tab9a.cut3(key));
    kcpm(cid, g5d, 1, 0);
    kcpm(cid, std::min(len - g5d, c2), 12, g5d);
    kcpm(cid, std::min(len - g5d - c2, c3), 23, g5d + c2);
    // Every later cycle stretches the third cycle's curve once over the
    // remaining days.
    kcpm(cid, len - g5d - c2 - c3, 23, g5d + c2 + c3);
  } else if (is_grass(cid)) {
    kcpm(cid, len, 1, 0);
  } else {
    kcpm(cid, g5d, 1, 0);
    kcpm2(cid, len - g5d, 12, g5d);
  }
}

namespace {

// Linear interpolation between the breakpoints of one 11-point curve
// (points istart..istart+10) over a segment of nlen days starting dpass
// days after jstr; the breakpoints in percent of nlen (pct) or in days.
// The day moves past every breakpoint it has passed; past the last point
// the last coefficient holds.  A percent curve that reaches a zero
// coefficient after its first day has no data for its days.
void segment(int cid, int nlen, int istart, int dpass, bool pct) {
  if (nlen <= 0) return;
  const int last = istart + 10;
  const float flen = float(nlen);
  auto bp = [&](int p) { return pct ? float(add9.kcday(cid, p)) * 0.01f * flen : float(add9.kcday(cid, p)); };
  int p = istart;
  float dy1 = bp(p);
  float dy2 = bp(p + 1);
  for (int j = 1; j <= nlen; ++j) {
    const int i = blck1.jstr + dpass + j - 1;
    if (i > blck1.jstp) break;
    const float fj = float(j);
    while (fj > dy2 && p + 1 < last) {
      ++p;
      dy1 = dy2;
      dy2 = bp(p + 1);
    }
    const int lo = fj > dy2 ? last : p;
    if (pct && j > 1 && add11.kcb(cid, lo) == 0.0f) stop_nokc(cid);
    const float kc = fj > dy2 ? add11.kcb(cid, last)
                              : add11.kcb(cid, p) + (add11.kcb(cid, p + 1) - add11.kcb(cid, p)) * (fj - dy1) / (dy2 - dy1);
    if (i >= 1) blck9.xkcb(i) = kc;
  }
}

}  // namespace

void kcpm(int cid, int nlen, int istart, int dpass) { segment(cid, nlen, istart, dpass, true); }

void kcpm2(int cid, int nlen, int istart, int dpass) { segment(cid, nlen, istart, dpass, false); }

// Modified Hargreaves: initial value c1, a rise to full cover c2, then for
// crops other than alfalfa a decline to c3; alfalfa falls back to c1 on each
// cutting day and recovers over 14 days.
float kcmh(int cid, int doy) {
  const int t = doy - blck1.jstr;
  const int d1 = add9.kcday(cid, 1), d2 = add9.kcday(cid, 2), d3 = add9.kcday(cid, 3),
            d4 = add9.kcday(cid, 4);
  const float c1 = add11.kcb(cid, 1), c2 = add11.kcb(cid, 2), c3 = add11.kcb(cid, 3);
  if (!is_alfalfa(cid)) {
    if (t <= d1) return c1;
    if (t <= d2) return c1 + float(t - d1) * (c2 - c1) / float(d2 - d1);
    if (t <= d3) return c2;
    if (t <= d4) return c2 + float(t - d3) * (c3 - c2) / float(d4 - d3);
    return c3;
  }
  const int d5 = add9.kcday(cid, 5), d6 = add9.kcday(cid, 6);
  if (t <= d1) return c1;
  if (t <= d2) return c1 + float(t - d1) * (c2 - c1) / float(d2 - d1);
  if (t < d3) return c2;
  if (t == d3) return c1;
  if (t <= d3 + 14) return c1 + float(t - d3) * (c2 - c1) / 14.0f;
  if (t <= d4) return c2;
  if (t < d5) return c2 + float(t - d4) * (c3 - c2) / float(d6 - d4);
  if (t == d5) return c1;
  if (t <= d5 + 14) return c1 + float(t - d5) * (1.09333f - c1) / 14.0f;
  if (t <= d6) return c2 + float(t - d4) * (c3 - c2) / float(d6 - d4);
  return c3;
}

}  // namespace brenloc
