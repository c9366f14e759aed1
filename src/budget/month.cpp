// One structure-month of the water budget (see month.h).
//
// Reads: the MonthIn of the month and the soil state.  Leaves: the MonthOut
// and the soil state at the end of the month.  Called by the structure loop
// of the budget passes, once per computed or missing month.
//
// The steps follow the order in which the water moves: what the soil holds
// from the off-season, the requirement left, the diversion (estimated when a
// flagged year is estimated), the ditch loss, the priority split, the tail,
// the farm delivery over the four land categories, what the crops use, what
// the soil takes (senior water first when priorities rule the soil), what
// the crops draw back from the soil, the ground water, and what is left
// unconsumed.  Every real is a float computed in the written order.
#include "budget/month.h"

#include <algorithm>

#include "util/missing.h"

namespace brenloc::budget {

namespace {

using std::max;
using std::min;

// A small amount of water is not worth keeping in a cell.
float drop_below(float x, float t) { return (-t < x && x < t) ? 0.0f : x; }

// Senior diversion from the senior share of the month.  An undetermined
// share falls back on the senior decrees S.  A share between -998 and 0
// holds a decree in cfs (structures without usable daily diversions): the
// senior water is that decree over the month, never more than the
// diversion; taken as a share it would give negative senior water.
float senior_from_share(float persen, float d, float s, int days) {
  if (is_missing(persen)) return min(d, s);
  if (persen < 0.0f) return min(d, -kCfsDay * persen * float(days));
  return persen * d;
}

// A volume spread over the four land categories by their acreage a.
struct Split {
  float sf, ss, gf, gs;
};
Split by_acreage(float x, const MonthIn& in, float a) {
  return Split{x * in.swflac / a, x * in.swspac / a, x * in.swgwflac / a, x * in.swgwspac / a};
}

// Priority use of one land category: senior water first, then junior, then
// other, each within what is left of the category's use.
struct CatUse {
  float s, j, o;
};
CatUse priority_use(float cu, float ds, float dj, float dob, float e) {
  CatUse u;
  u.s = min(cu, max(0.0f, ds * e));
  u.j = min(cu - u.s, max(0.0f, dj * e));
  u.o = min(cu - u.s - u.j, max(0.0f, dob * e));
  return u;
}

// Delivery of one priority in one category that the crops left, in terms of
// water the soil can take (after application losses).
float excess(float share, float use, float e) { return max(0.0f, share - use / e) * e; }

MonthOut missing_month(const MonthState& st) {
  MonthOut o{};
  o.missing = true;
  o.wbu = st.wbu;  // the carry-over repeats the previous month
  o.wbused = 0.0f;
  o.soiltots = st.rep_s;
  o.soiltotj = st.rep_j;
  o.soiltoto = st.rep_o;
  o.soiltot = st.rep_t;
  return o;
}

}  // namespace

MonthOut month(const MonthIn& in, MonthState& st) {
  const bool flagged = in.missflag == 1;
  if (flagged && in.imiss2 != 1) return missing_month(st);

  MonthOut o{};
  o.estimated = flagged;
  const bool second_rules = in.missflg1 == 1;
  // Option 2 spreads in proportion to the acreage; options 1 and 4 by the
  // ground-water mode (2 under option 1).
  const int mode = in.isuply == 2 ? 2 : in.gmode;
  const float a = in.t_area;
  const float fl = in.fleff, sp = in.speff, c = in.ceff;
  const float days = float(in.days);

  // 1. Winter carry-over, never more than the free soil capacity.  A month
  // whose off-season credit is missing adds nothing to it.
  float wbu = st.wbu;
  if (is_given(in.wintprec)) wbu = wbu + in.wintprec;
  wbu = max(0.0f, min(in.scapatot - st.soiltot, wbu));

  // 2. Requirement after the carry-over, split by land category.  A
  // requirement is a value above -998: -998 itself is as missing as -999
  // (taken as given it would be a negative requirement the crops "use").
  float reqreq;
  Split req{0, 0, 0, 0};
  if (is_above_998(in.reqt)) {
    o.wbused = max(0.0f, min(in.reqt, wbu));
    reqreq = in.reqt - o.wbused;
    wbu -= o.wbused;
    if (a > 0.0f) req = by_acreage(reqreq, in, a);
  } else {
    reqreq = kMissing;
    o.req_missing = true;
  }
  o.wbu = wbu;
  o.reqreq = reqreq;
  const float sfreq = req.sf, ssreq = req.ss;
  float gfreq = req.gf, gsreq = req.gs;
  o.sfreq = sfreq;
  o.ssreq = ssreq;
  o.gfreq = gfreq;
  o.gsreq = gsreq;
  o.swreq = sfreq + ssreq;
  o.gwreq = gfreq + gsreq;
  float gsreqdef = in.def_irr_frac * gsreq;
  float gfreqdef = in.def_irr_frac * gfreq;
  o.gsreqdef = gsreqdef;
  o.gfreqdef = gfreqdef;

  // 3. Estimated diversion of a flagged year: the district's share of the
  // requirement met, brought back to the headgate.
  float d = in.divsup;
  if (o.estimated) {
    const float w = in.swmet;
    const float sfcu = w * sfreq, sscu = w * ssreq, gfcu = w * gfreq;
    float fd;
    if (mode == 1) {
      fd = sfcu / fl + gfcu / fl + sscu / sp;
    } else if (mode == 3) {
      // The recharge of the estimated delivery is counted once, by the
      // spread below, so the annual recharge is the sum of its months.
      const float gscu = w * gsreq;
      fd = gscu + sfcu / fl + gfcu / fl + sscu / sp;
    } else {
      const float gscu = w * gsreq;
      fd = sfcu / fl + gfcu / fl + sscu / sp + gscu / sp;
    }
    d = fd / c;
  }
  o.divsup = d;

  // 4. Farm delivery; a negative tail larger than the delivered diversion
  // is cut so that the two cancel.
  float t = in.tail;
  float fdiv = t + d * c;
  if (fdiv < 0.0f) {
    t -= fdiv;
    fdiv = 0.0f;
  }
  o.tail = t;
  o.fdiv = fdiv;

  // 5. Conveyance loss.
  o.closs = d * (1.0f - c);

  // 6. Senior diversion.
  const float s = kCfsDay * in.senasp * days;
  float ps;
  if (!second_rules) {
    ps = in.idaily == 0 ? min(d, s) : senior_from_share(in.persen, d, s, in.days);
  } else if (in.idaily == 1 && flagged && in.decree_days != nullptr) {
    // Daily decrees in priority of a year without usable diversions: each
    // day the diversion spread evenly over the month, up to that day's decree.
    ps = 0.0f;
    for (int k = 0; k < in.days; ++k) ps += min(d / days, -kCfsDay * in.decree_days[k]);
  } else {
    ps = senior_from_share(in.persen, d, s, in.days);
  }
  o.holdps = ps;
  float holdfs = c * ps;

  // 7. Other (beyond-decree) diversion.
  float po;
  if (!second_rules) {
    if (in.idaily == 0) {
      po = min(max(0.0f, d - kCfsDay * days * in.trights), d - ps);
    } else {
      po = is_missing(in.peroth) ? max(0.0f, d - (in.senasp + in.junasp) * days * kCfsDay)
                                 : in.peroth * d;
      // Senior and other shares that add up to more than the diversion:
      // other water is what the senior water leaves, so junior water is
      // never negative.
      po = min(po, d - ps);
    }
  } else {
    po = days * max(0.0f, d / days - kCfsDay * in.trights);
    po = min(d - ps, po);
  }
  o.holdpo = po;
  float holdfo = c * po;

  // 8. Junior diversion: the rest.
  const float pj = d - po - ps;
  o.holdpj = pj;
  float holdfj = c * pj;

  // 9. Tail water by priority.  A negative tail is taken from other, junior
  // and senior water in that order in both passes, so the farm deliveries
  // never exceed the farm delivery fdiv.  A positive tail is other water in
  // the first pass; in the second it stays outside the deliveries and is
  // counted as non-consumed (step 13).
  float sen_adj = 0.0f, jun_adj = 0.0f, oth_adj = 0.0f;
  if (t >= 0.0f) {
    if (!second_rules) holdfo += t;
  } else {
    oth_adj = max(-holdfo, t);
    holdfo += oth_adj;
    float r = t - oth_adj;
    jun_adj = max(-holdfj, r);
    holdfj += jun_adj;
    r -= jun_adj;
    sen_adj = max(-holdfs, r);
    holdfs += sen_adj;
  }
  o.sen_adj = sen_adj;
  o.jun_adj = jun_adj;
  o.oth_adj = oth_adj;
  o.holdfs = holdfs;
  o.holdfj = holdfj;
  o.holdfo = holdfo;

  // 11. Spread of the farm delivery over the land categories.
  const float tot = holdfs + holdfj + holdfo;
  if (mode == 1) {
    // Maximum supply: surface-water sprinkler land first, then
    // surface-water flood land, the rest to flood land with ground water;
    // sprinkler land with ground water gets no surface water.
    o.sscu = min(ssreq, max(0.0f, tot * sp));
    o.ssshare = o.sscu / sp;
    const float r = tot - o.ssshare;
    o.sfcu = min(sfreq, max(0.0f, r * fl));
    o.sfshare = o.sfcu / fl;
    o.gfshare = r - o.sfshare;
    o.gfcu = min(gfreq, max(0.0f, o.gfshare * fl));
    o.gsshare = 0.0f;
    o.gscu = 0.0f;
    if (tot != 0.0f) {
      o.sfshares = holdfs * o.sfshare / tot;
      o.sfsharej = holdfj * o.sfshare / tot;
      o.sfshareo = holdfo * o.sfshare / tot;
      o.ssshares = holdfs * o.ssshare / tot;
      o.sssharej = holdfj * o.ssshare / tot;
      o.ssshareo = holdfo * o.ssshare / tot;
      o.gfshares = holdfs * o.gfshare / tot;
      o.gfsharej = holdfj * o.gfshare / tot;
      o.gfshareo = holdfo * o.gfshare / tot;
    }
  } else {
    // Proportional to the acreage (mode 3: the share of the sprinkler land
    // with ground water recharges the aquifer).
    if (a > 0.0f) {
      const Split s = by_acreage(holdfs, in, a), j = by_acreage(holdfj, in, a),
                  r = by_acreage(holdfo, in, a);
      o.sfshares = s.sf, o.sfsharej = j.sf, o.sfshareo = r.sf;
      o.ssshares = s.ss, o.sssharej = j.ss, o.ssshareo = r.ss;
      o.gfshares = s.gf, o.gfsharej = j.gf, o.gfshareo = r.gf;
      o.gsshares = s.gs, o.gssharej = j.gs, o.gsshareo = r.gs;
    } else {
      o.sfshares = holdfs;
      o.sfsharej = holdfj;
      o.sfshareo = holdfo;
    }
    o.sfshare = o.sfshares + o.sfsharej + o.sfshareo;
    o.ssshare = o.ssshares + o.sssharej + o.ssshareo;
    o.gfshare = o.gfshares + o.gfsharej + o.gfshareo;
    o.gsshare = o.gsshares + o.gssharej + o.gsshareo;
    if (mode == 3) {
      o.arech = o.gsshare;
      o.gsshare = o.gsshares = o.gssharej = o.gsshareo = 0.0f;
    }
    o.sfcu = min(sfreq, max(0.0f, o.sfshare * fl));
    o.sscu = min(ssreq, max(0.0f, o.ssshare * sp));
    o.gfcu = min(gfreq, max(0.0f, o.gfshare * fl));
    o.gscu = mode == 3 ? 0.0f : min(gsreq, max(0.0f, o.gsshare * sp));
  }
  o.swcu = o.sfcu + o.sscu;
  o.gcu = o.gfcu + o.gscu;

  // 12. Requirement left for the ground-water lands.
  gsreq -= o.gscu;
  gsreqdef = max(0.0f, gsreqdef - o.gscu);
  gfreq -= o.gfcu;
  gfreqdef = max(0.0f, gfreqdef - o.gfcu);

  // 13. Crop use by priority.
  const CatUse usf = priority_use(o.sfcu, o.sfshares, o.sfsharej, o.sfshareo, fl);
  const CatUse uss = priority_use(o.sscu, o.ssshares, o.sssharej, o.ssshareo, sp);
  const CatUse ugf = priority_use(o.gfcu, o.gfshares, o.gfsharej, o.gfshareo, fl);
  const CatUse ugs = priority_use(o.gscu, o.gsshares, o.gssharej, o.gsshareo, sp);
  o.sfcus = usf.s, o.sfcuj = usf.j, o.sfcuo = usf.o;
  o.sscus = uss.s, o.sscuj = uss.j, o.sscuo = uss.o;
  o.gfcus = ugf.s, o.gfcuj = ugf.j, o.gfcuo = ugf.o;
  o.gscus = ugs.s, o.gscuj = ugs.j, o.gscuo = ugs.o;
  o.holds = usf.s + uss.s + ugf.s + ugs.s;
  o.holdj = usf.j + uss.j + ugf.j + ugs.j;
  o.holdo = usf.o + uss.o + ugf.o + ugs.o;
  o.holdt = o.holds + o.holdj + o.holdo;

  // --- soil moisture, ground water and non-consumed water

  // 1. Excess delivery the soil can take.
  o.inefs = excess(o.sfshares, usf.s, fl) + excess(o.ssshares, uss.s, sp) +
            excess(o.gfshares, ugf.s, fl) + excess(o.gsshares, ugs.s, sp);
  o.inefj = excess(o.sfsharej, usf.j, fl) + excess(o.sssharej, uss.j, sp) +
            excess(o.gfsharej, ugf.j, fl) + excess(o.gssharej, ugs.j, sp);
  o.inefo = excess(o.sfshareo, usf.o, fl) + excess(o.ssshareo, uss.o, sp) +
            excess(o.gfshareo, ugf.o, fl) + excess(o.gsshareo, ugs.o, sp);

  const float cap = st.spcapz;
  const bool senior_first = in.iprtysm == 1;
  float& ss = st.soiltots;
  float& sj = st.soiltotj;
  float& so = st.soiltoto;

  // 2. Senior storage.
  float room = senior_first ? max(0.0f, cap - ss) : max(0.0f, cap - st.soiltot);
  o.holds1 = drop_below(min(room, o.inefs), 0.1f);

  // 3. Displacement: senior water pushes junior, then other water out of a
  // full soil; the pushed-out water is non-consumed this month.
  if (senior_first) {
    o.pojsm = max(0.0f, sj - (cap - (o.holds1 + ss)));
    sj -= o.pojsm;
    o.poosm = max(0.0f, so - (cap - (o.holds1 + ss + sj)));
    so -= o.poosm;
  }

  // 4. Junior storage (pushing other water out when priorities rule).
  room = senior_first ? max(0.0f, cap - o.holds1 - ss - sj) : max(0.0f, cap - st.soiltot - o.holds1);
  o.holdj1 = drop_below(min(room, o.inefj), 0.1f);
  if (senior_first) {
    o.poosmbj = max(0.0f, so - (cap - (o.holds1 + ss + sj + o.holdj1)));
    so -= o.poosmbj;
  }

  // 5. Other storage; what is left is free for ground water to soil.
  room = max(0.0f, cap - (ss + o.holds1) - (sj + o.holdj1) - so);
  o.holdo1 = drop_below(min(room, o.inefo), 0.1f);
  float free_cap = room - o.holdo1;
  o.holdt1 = o.holds1 + o.holdj1 + o.holdo1;

  // 6. Stored water is never negative.
  if (o.holds1 + o.holdj1 + o.holdo1 < -0.05f) o.stop = MonthStop::soil_negative;

  // 7. Contents after storage.
  ss += o.holds1;
  sj += o.holdj1;
  so += o.holdo1;
  st.soiltot = ss + sj + so;

  // 8. The crops draw on the soil for the requirement the diversion left.
  if (reqreq > o.holdt) {
    const float smtotacr = (mode == 1 || mode == 3) ? a - in.swgwspac : a;
    if (smtotacr > 0.0f) {
      const float tt = st.soiltot;
      o.sfhold = min(tt * in.swflac / smtotacr, sfreq - o.sfcu);
      o.sshold = min(ssreq - o.sscu, tt * in.swspac / smtotacr);
      o.swhold = o.sfhold + o.sshold;
      o.gfhold = min(tt * in.swgwflac / smtotacr, gfreq);
      o.gshold = (mode == 1 || mode == 3) ? 0.0f : min(tt * in.swgwspac / smtotacr, gsreq);
      gfreq -= o.gfhold;
      gfreqdef = max(0.0f, gfreqdef - o.gfhold);
      gsreq -= o.gshold;
      gsreqdef = max(0.0f, gsreqdef - o.gshold);
      o.holdcrop = o.sfhold + o.sshold + o.gfhold + o.gshold;
      if (senior_first) {
        o.holdcrops = min(o.holdcrop, ss);
        o.holdcropj = min(o.holdcrop - o.holdcrops, sj);
        o.holdcropo = min(o.holdcrop - o.holdcrops - o.holdcropj, so);
      } else if (st.soiltot > 0.0f) {
        o.holdcrops = ss / st.soiltot * o.holdcrop;
        o.holdcropj = sj / st.soiltot * o.holdcrop;
        o.holdcropo = so / st.soiltot * o.holdcrop;
      }
    }
    ss -= o.holdcrops;
    sj -= o.holdcropj;
    so -= o.holdcropo;
    st.soiltot -= o.holdcrop;
    ss = drop_below(ss, 0.001f);
    sj = drop_below(sj, 0.001f);
    so = drop_below(so, 0.001f);
    st.soiltot = drop_below(st.soiltot, 0.001f);
    // The free capacity is never negative: a soil fuller than the capacity
    // in force offers ground water nothing.
    free_cap = max(0.0f, cap - st.soiltot);
  }
  o.free_cap = free_cap;
  o.gfreq_left = gfreq;
  o.gsreq_left = gsreq;
  o.gfreqdef_left = gfreqdef;
  o.gsreqdef_left = gsreqdef;

  // 9. Diagnostics (the run goes on).
  o.soil_below_zero = st.soiltot < -0.05f;
  o.soil_above_cap = st.soiltot > cap + 0.05f;

  // 10. End-of-month contents and supply-limited use.
  o.soiltots = ss;
  o.soiltotj = sj;
  o.soiltoto = so;
  o.soiltot = st.soiltot;
  st.rep_s = ss;
  st.rep_j = sj;
  st.rep_o = so;
  st.rep_t = st.soiltot;
  o.estcrps = o.holds + o.holdcrops;
  o.estcrpj = o.holdj + o.holdcropj;
  o.estcrpo = o.holdo + o.holdcropo;
  o.estcrpt = o.holdt + o.holdcrops + o.holdcropj + o.holdcropo;

  // 11. Ground water (option 4).
  if (in.isuply == 4) {
    const float gwac = in.swgwflac + in.swgwspac;
    const float ie = gwac > 0.0f ? (in.swgwflac * fl + in.swgwspac * sp) / gwac : 0.5f * (fl + sp);
    o.gw_eff = ie;
    const float mp = in.mprate;
    if (in.pumped_in_full == 1) {
      // The listed volume is pumped in full: crops first, then the soil, the
      // rest runs off the flood land.
      float u;
      if (gsreq + gfreq > 0.0f) {
        o.gsdiv = min(mp, gsreq / sp);
        const float r = mp - o.gsdiv;
        const float g = max(0.0f, min(r, gfreq / fl));
        const float x = max(0.0f, r - g);
        u = min(x, free_cap / ie);
        o.gfdiv = g + max(0.0f, x - u);
      } else {
        o.gsdiv = 0.0f;
        u = min(mp, free_cap / ie);
        o.gfdiv = max(0.0f, mp - u);
      }
      o.gwdivsm = u;
      ss += ie * u;
      st.soiltot += ie * u;
    } else {
      // Pumping meets the requirement (or its deficit share) within the capacity.
      const bool deficit = in.def_irr_frac < 1.0f;
      const float ts = deficit ? gsreqdef : gsreq;
      const float tf = deficit ? gfreqdef : gfreq;
      o.gsdiv = max(0.0f, min(mp, ts / sp));
      o.gfdiv = max(0.0f, min(mp - o.gsdiv, tf / fl));
      o.short_s = ts / sp > mp;
      o.short_f = tf / fl > mp - o.gsdiv;
      o.gwdivsm = 0.0f;
    }
    o.gdiv = o.gsdiv + o.gfdiv + o.gwdivsm;
    o.gwcuf = min(o.gfdiv * fl, gfreq);
    o.gwcus = min(o.gsdiv * sp, gsreq);
    o.gwcusm = ie * o.gwdivsm;
    o.gwcu = o.gwcusm + o.gwcuf + o.gwcus;
    if (o.gwcu < 1.0f) {
      // Less than an acre-foot of crop use is not counted: the water pumped
      // for the crops runs off instead, and what went into the soil stays
      // there, so pumping = use + return flow still holds.
      o.gwcuf = 0.0f;
      o.gwcus = 0.0f;
      o.gwcu = o.gwcusm;
    }
    o.gwrof = o.gfdiv - o.gwcuf;
    o.gwros = o.gsdiv - o.gwcus;
    o.gwrosm = o.gwdivsm - o.gwcusm;
    o.gwro = o.gwrof + o.gwros + o.gwrosm;
  }

  // 12. Share of the surface-water-only requirement met (first pass).
  if (in.itime == 1 && o.swreq > 0.0f) {
    o.met = (o.swcu + o.swhold) / o.swreq;
    if (o.swcu + o.swhold > o.swreq + 0.05f)
      o.stop = MonthStop::swmet_imbalance;
    else
      o.met_counted = true;
  }

  // 13. Non-consumed diversion by priority (the priority parts include the
  // conveyance loss, the total does not).
  o.ulags = ps - o.holds - o.holds1;
  o.ulagj = pj - o.holdj - o.holdj1 + o.pojsm;
  o.ulago = po - o.holdo - o.holdo1 + o.poosm + o.poosmbj + t;
  if (t < 0.0f) {
    o.ulags += sen_adj;
    o.ulagj += jun_adj;
    o.ulago = o.ulago - t + oth_adj;
  }
  o.ulagt = o.ulags + o.ulagj + o.ulago - o.closs;
  o.tdp = o.gwro + o.ulagt;

  // 14. Diversion used by crops or stored in the soil.
  o.divcu = o.holdt + o.holdt1;

  // 15. Efficiencies of the month.
  if (o.divcu >= 0.0f) {
    const float fd = holdfs + holdfj + holdfo - o.arech;
    o.effcu = fd > 0.0f ? o.divcu / fd * 100.0f : 0.0f;
    const float h = t + d - o.arech;
    o.seffcu = h > 0.0f ? o.divcu / h * 100.0f : 0.0f;
  }
  o.effgw = o.gdiv > 0.0f ? o.gwcu / o.gdiv : 0.0f;

  st.wbu = wbu;
  return o;
}

SoilStart start_study(MonthState& st, float spcapz, int ipresim, int isuply, float psenmo,
                      float pjunmo, float pothmo, float endsoils, float endsoilj, float endsoilo) {
  st = MonthState{};
  st.spcapz = spcapz;
  if (ipresim == 1) {
    // The presimulation starts from an empty soil.
  } else if (ipresim == 2) {
    const float e = endsoils + endsoilj + endsoilo;
    const float f = e > spcapz ? spcapz / e : 1.0f;
    st.soiltots = f * endsoils;
    st.soiltotj = f * endsoilj;
    st.soiltoto = f * endsoilo;
  } else {
    if (isuply == 1 || isuply == 4) pjunmo = pothmo = 0.0f;
    st.soiltots = spcapz * psenmo;
    st.soiltotj = spcapz * pjunmo;
    st.soiltoto = spcapz * pothmo;
  }
  st.soiltot = st.soiltots + st.soiltotj + st.soiltoto;
  st.rep_s = st.soiltots;
  st.rep_j = st.soiltotj;
  st.rep_o = st.soiltoto;
  st.rep_t = st.soiltot;
  return SoilStart{st.soiltots, st.soiltotj, st.soiltoto, st.soiltot};
}

int start_year(MonthState& st, float spcapz, float scapatot_prev, float scapatot) {
  st.spcapz = spcapz;
  int pct = -1;
  if (scapatot < scapatot_prev) {
    const float r = scapatot / scapatot_prev;
    st.soiltots *= r;
    st.soiltotj *= r;
    st.soiltoto *= r;
    st.soiltot = st.soiltots + st.soiltotj + st.soiltoto;
    pct = int(100.0f * scapatot / scapatot_prev);
  }
  if (st.soiltot > spcapz) {
    // The capacity in force can fall below the contents without the soil
    // capacity falling (ground-water sprinkler land leaves the soil under
    // mode 1): the contents shrink with it, so the soil never holds more
    // than it can.
    const float f = spcapz / st.soiltot;
    st.soiltots *= f;
    st.soiltotj *= f;
    st.soiltoto *= f;
    st.soiltot = st.soiltots + st.soiltotj + st.soiltoto;
  }
  return pct;
}

}  // namespace brenloc::budget
