// Monthly Blaney-Criddle factors of one parcel-year: the consumptive-use
// factor f = T x p / 100 (mean temperature, percent of annual daytime
// hours), the climatic coefficient kt of the crop's method variant and the
// crop coefficient kc from the crop's curve, by percent of season (annual
// crops) or by day of year (perennial crops).  Partial first and last
// season months take temperature and daylight interpolated to their
// reference days, the daylight prorated by the month's share of days.
// Reads tmean, pclite, middle, month, nyr, ckca/nckca, ckcp/nckcp, ktsw,
// ngrows, iwheat; leaves xf, xkt, xkc (z2), naccum (z2a), nperct (z3),
// temps, days, tempf, dayf (ch2), midpts, midptf (ch3).
#include "cropreq/blaney.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "util/util.h"
#include "util/missing.h"

namespace brenloc {

namespace {

// Climatic coefficient of variant v at mean temperature t (F).
float ktval(int v, float t) {
  switch (v) {
    case 0:
    case 2:
      if (is_missing_incl_998(t)) return kMissing;
      if (t < 36.0f) return 0.3f;
      return 0.0173f * t - 0.314f;
    case 1:
    case 3:
      return 1.0f;
    case 4:
      if (is_missing_incl_998(t)) return kMissing;
      return 0.00328f * t + 0.65011f;
    default:
      return 0.0f;
  }
}

float fval(float t, float p) {
  if (is_missing_incl_998(t)) return kMissing;
  return t * p / 100.0f;
}

// Coefficient of a curve at x: linear between the points around x, the
// point's own value on a point, the first value before the first point
// and 0 past the last point.
float curve(const int* pts, const float* cks, int n, int x) {
  for (int i = 0; i < n; ++i) {
    if (x < pts[i]) {
      if (i == 0) return cks[0];
      return cks[i - 1] + float(x - pts[i - 1]) * (cks[i] - cks[i - 1]) / float(pts[i] - pts[i - 1]);
    }
    if (x == pts[i]) return cks[i];
  }
  return 0.0f;
}

float kc_by_percent(int icrop, int pct) {
  return curve(ids01.nckcp.row(icrop), ids01.ckcp.row(icrop), xc::NPCT, pct);
}

float kc_by_day(int icrop, int day) {
  return curve(ids01.nckca.row(icrop), ids01.ckca.row(icrop), xc::NDAY, day);
}

// Temperature and daylight of a partial month (npart days of month selmon)
// at its reference day midpt.  Months 1..kmax are scanned for the first
// mid-month day at or after the reference day.  Before mid-January the
// month's own January values are taken, after mid-December December's,
// the daylight prorated as for any partial month.  Returns false when no
// month up to kmax < 12 matches.
bool ref_values(float& t, float& d, int kmax, int npart, int selmon, int midpt) {
  int n = xxx01.nyr;
  int jd = julian(selmon, midpt);
  for (int k = 1; k <= kmax; ++k) {
    if (jd < gg1b.middle(k)) {
      if (k == 1) {
        t = tab7a.tmean(n, 1);
        d = xxx02.pclite(1) * float(npart) / float(gg1a.month(selmon));
      } else {
        intertd(t, d, k, n, npart, selmon, midpt);
      }
      return true;
    }
    if (jd == gg1b.middle(k)) {
      t = tab7a.tmean(n, k);
      d = xxx02.pclite(k);
      return true;
    }
  }
  if (kmax < 12) return false;
  t = tab7a.tmean(n, 12);
  d = xxx02.pclite(12) * float(npart) / float(gg1a.month(selmon));
  return true;
}

void set_all(float v) {
  for (int m = 1; m <= 12; ++m) {
    z2.xf(m) = v;
    z2.xkt(m) = v;
    z2.xkc(m) = v;
  }
}

void clear_work() {
  for (int m = 1; m <= 12; ++m) {
    z2a.naccum(m) = 0;
    z3.nperct(m) = 0;
  }
  ch2.temps = ch2.days = ch2.tempf = ch2.dayf = 0.0f;
  ch3.midpts = ch3.midptf = 0;
}

// Start shared by annual and perennial crops: clears the working factors
// and sets npart, the season days in the first month.  False when the
// season has no factors: a missing season day (all -999), a one-day season
// or one whose last day comes before its first (all 0).
bool season_start(int& npart, int nbeg, int nend, int nbegmo, int nbegda, int nendmo, int nendda) {
  clear_work();
  npart = 0;
  if (is_missing(nbegda) || is_missing(nendda)) {
    set_all(kMissing);
    return false;
  }
  npart = gg1a.month(nbegmo) - nbegda + 1;
  if ((nbegda == nendda && nbegmo == nendmo) || nend < nbeg) {
    set_all(0.0f);
    return false;
  }
  return true;
}

// Percent of a season of length l elapsed after a days.
int percent(int a, int l) { return int(float(a) / float(l) * 100.0f); }

}  // namespace

void intertd(float& tempc, float& dayc, int k, int n, int npart, int selmon, int midpt) {
  int jd = julian(selmon, midpt);
  int m0 = gg1b.middle(k - 1), m1 = gg1b.middle(k);
  float r = float(jd - m0) / float(m1 - m0);
  float t0 = tab7a.tmean(n, k - 1), t1 = tab7a.tmean(n, k);
  if (is_missing(t0) || is_missing(t1))
    tempc = kMissing;
  else
    tempc = t0 + (t1 - t0) * r;
  float p0 = xxx02.pclite(k - 1), p1 = xxx02.pclite(k);
  dayc = (p0 + (p1 - p0) * r) * float(npart) / float(gg1a.month(selmon));
}

void interkc(int iper, float tmps, float day, int icrop) {
  z2.xkc(iper) = kc_by_percent(icrop, z3.nperct(iper));
  z2.xf(iper) = fval(tmps, day);
  z2.xkt(iper) = ktval(gg2m.ktsw(icrop), tmps);
}

void annuacrp(int icrop, int& npart, int nbeg, int& nend, int nbegmo, int nbegda,
              int nendmo, int nendda, int key) {
  if (!season_start(npart, nbeg, nend, nbegmo, nbegda, nendmo, nendda)) return;
  if (nend - nbeg >= z2.ngrows(key)) nend = nbeg + z2.ngrows(key) - 1;
  int l = nend - nbeg;
  if (l <= 0) {
    set_all(0.0f);
    return;
  }
  int midpts = nbegda + npart / 2;
  int midptf = (nendda + 1) / 2;
  if (nbegmo == nendmo) midpts = nbegda + (nendda - nbegda + 1) / 2;
  ch3.midpts = midpts;
  ch3.midptf = midptf;

  z2a.naccum(nbegmo) = julian(nbegmo, midpts) - nbeg;
  z3.nperct(nbegmo) = percent(z2a.naccum(nbegmo), l);

  ref_values(ch2.temps, ch2.days, 12, npart, nbegmo, midpts);
  if (nendmo != nbegmo) ref_values(ch2.tempf, ch2.dayf, 12, nendda, nendmo, midptf);

  interkc(nbegmo, ch2.temps, ch2.days, icrop);
  if (nendmo != nbegmo) {
    for (int m = nbegmo + 1; m < nendmo; ++m) {
      z2a.naccum(m) = julian(m, 15) - nbeg;
      z3.nperct(m) = percent(z2a.naccum(m), l);
      interkc(m, tab7a.tmean(xxx01.nyr, m), xxx02.pclite(m), icrop);
    }
    z2a.naccum(nendmo) = nend - nbeg - (nendda + 1) / 2;
    z3.nperct(nendmo) = percent(z2a.naccum(nendmo), l);
    interkc(nendmo, ch2.tempf, ch2.dayf, icrop);
  }
}

void perencrp(int icrop, int& npart, int nbeg, int nend, int nbegmo, int nbegda,
              int nendmo, int nendda) {
  if (!season_start(npart, nbeg, nend, nbegmo, nbegda, nendmo, nendda)) return;
  int midpts = nbegda + npart / 2;
  int midptf = (nendda + 1) / 2;
  ch3.midpts = midpts;
  ch3.midptf = midptf;

  // A perennial season must start by mid-August.
  if (!ref_values(ch2.temps, ch2.days, 8, npart, nbegmo, midpts)) myexit(99);
  ref_values(ch2.tempf, ch2.dayf, 12, nendda, nendmo, midptf);

  int v = gg2m.ktsw(icrop);
  int n = xxx01.nyr;

  int d = nbeg + midpts - nbegda;
  z2.xkc(nbegmo) = kc_by_day(icrop, d);
  z2.xf(nbegmo) = fval(ch2.temps, ch2.days);
  z2.xkt(nbegmo) = ktval(v, ch2.temps);

  for (int m = nbegmo + 1; m < nendmo; ++m) {
    // Full months take the curve's value at their 15th, which must be one
    // of the curve's points.
    int day = julian(m, 15);
    int i = 1;
    while (i <= xc::NDAY && ids01.nckca(icrop, i) != day) ++i;
    if (i > xc::NDAY) myexit(99);
    z2.xkc(m) = ids01.ckca(icrop, i);
    z2.xf(m) = fval(tab7a.tmean(n, m), xxx02.pclite(m));
    z2.xkt(m) = ktval(v, tab7a.tmean(n, m));
  }

  d = nend - midptf;
  z2.xkc(nendmo) = kc_by_day(icrop, d);
  z2.xf(nendmo) = fval(ch2.tempf, ch2.dayf);
  z2.xkt(nendmo) = ktval(v, ch2.tempf);
}

}  // namespace brenloc
