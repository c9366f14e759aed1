// A structure through its years, on the Work table (see structure.h).
//
// Reads and leaves the Work table only.  Called by the budget passes: each
// month's results, the close of each year, the close of the structure.
#include "budget/structure.h"

#include "util/missing.h"

namespace brenloc::budget {

namespace {

// Besides every array of set A, a missing month marks -999 in these.
constexpr Quantity kMissingMonth[] = {
    Quantity::effcu, Quantity::seffcu, Quantity::ettot,   Quantity::effppt,
    Quantity::reqt,  Quantity::estcrpt, Quantity::custot,
};

// End-of-month contents go into (m,l), (m,13), (nyrs+1,l) and (nyrs+1,13).
void add_contents(Work& w, Table& a, int m, int l, float x) {
  w.accumulate(a, m, l, x);
  a(w.all(), kAnnual) += x;
}

void store_contents(Work& w, int m, int l, const MonthOut& o) {
  add_contents(w, w.soiltotts, m, l, o.soiltots);
  add_contents(w, w.soiltottj, m, l, o.soiltotj);
  add_contents(w, w.soiltotto, m, l, o.soiltoto);
  add_contents(w, w.soiltott, m, l, o.soiltot);
  w.wbu(m, l) = o.wbu;
  w.wbu(m, kAnnual) += o.wbu;
  w.wbu(w.all(), l) += o.wbu;
  w.wbused(m, l) = o.wbused;
}

// Application and system efficiency of a yearly or all-years cell (the
// system efficiency counts the conveyance loss), ground-water efficiency.
void annual_efficiencies(Work& w, int y) {
  const int c = kAnnual;
  if (w.divcu(y, c) < 0.0f) {
    w.effcu(y, c) = 0.0f;
    w.seffcu(y, c) = 0.0f;
  } else {
    const float fd = w.seniorf(y, c) + w.juniorf(y, c) + w.otherf(y, c) - w.arech(y, c);
    if (fd > 0.0f) {
      w.effcu(y, c) = w.divcu(y, c) / fd * 100.0f;
      w.seffcu(y, c) = w.divcu(y, c) / (w.closs(y, c) + fd) * 100.0f;
    } else {
      w.effcu(y, c) = 0.0f;
      w.seffcu(y, c) = 0.0f;
    }
  }
  w.effgw(y, c) = w.gdiv(y, c) > 0.0f ? w.gwcu(y, c) / w.gdiv(y, c) : 0.0f;
}

// Mean of the positive yearly values of an efficiency in month l.
float mean_positive(const Work& w, const Table& a, int l) {
  float sum = 0.0f;
  int n = 0;
  for (int m = 1; m <= w.nyrs; ++m)
    if (a(m, l) > 0.0f) {
      sum += a(m, l);
      ++n;
    }
  return n > 0 ? sum / float(n) : 0.0f;
}

// One series of sets A and S: a table, or subirrigated crop series k.
struct Series {
  Work* w;
  Table* t;
  int k;
  float& operator()(int m, int l) const { return t ? (*t)(m, l) : w->grass(k, m, l); }
};

// Calls f(series) for every array of sets A and S and every grass series.
template <class F>
void for_sets(Work& w, int iflood, F f) {
  for (Quantity q : kSetA) f(Series{&w, w.table(q), 0});
  for (Quantity q : kSetS) f(Series{&w, w.table(q), 0});
  for (int k = 1; k <= 2 * iflood; ++k) f(Series{&w, nullptr, k});
}

}  // namespace

void store_month(Work& w, int m, int l, const MonthOut& o) {
  const int y = w.all();
  w.iyear(m) = 1;
  if (o.missing) {
    w.missyear(m) = 1;
    for (Quantity q : kSetA) (*w.table(q))(m, l) = kMissing;
    for (Quantity q : kMissingMonth) (*w.table(q))(m, l) = kMissing;
    store_contents(w, m, l, o);
    return;
  }
  w.imonth(l) += 1;

  // Requirement and its split.
  w.reqreq(m, l) = o.reqreq;
  if (o.req_missing) {
    w.ettot(m, l) = kMissing;
    w.effppt(m, l) = kMissing;
    w.reqreqts(m, l) = kMissing;
  }
  w.sfreq(m, l) = o.sfreq;
  w.ssreq(m, l) = o.ssreq;
  w.gfreq(m, l) = o.gfreq;
  w.gsreq(m, l) = o.gsreq;
  w.swreq(m, l) = o.swreq;
  w.gwreq(m, l) = o.gwreq;
  w.gfreqdef(m, l) = o.gfreqdef;
  w.gsreqdef(m, l) = o.gsreqdef;

  // Supply.
  w.divsup(m, l) = o.divsup;
  w.tail(m, l) = o.tail;
  w.accumulate(w.fdiv, m, l, o.fdiv);
  w.accumulate(w.closs, m, l, o.closs);
  w.holdps(m, l) = o.holdps;
  w.holdpj(m, l) = o.holdpj;
  w.holdpo(m, l) = o.holdpo;
  w.accumulate(w.seniorf, m, l, o.holdfs);
  w.accumulate(w.juniorf, m, l, o.holdfj);
  w.accumulate(w.otherf, m, l, o.holdfo);
  w.accumulate(w.allf, m, l, o.holdfs + o.holdfj + o.holdfo);
  w.accumulate(w.arech, m, l, o.arech);

  // Crop use, soil.
  w.accumulate(w.crop_cus, m, l, o.holds);
  w.accumulate(w.crop_cuj, m, l, o.holdj);
  w.accumulate(w.crop_cuo, m, l, o.holdo);
  w.accumulate(w.crop_cut, m, l, o.holdt);
  w.accumulate(w.soil_cus, m, l, o.holds1);
  w.accumulate(w.soil_cuj, m, l, o.holdj1);
  w.accumulate(w.soil_cuo, m, l, o.holdo1);
  w.soil_cu(m, l) = w.soil_cus(m, l) + w.soil_cuj(m, l) + w.soil_cuo(m, l);
  w.soil_cu(m, kAnnual) += o.holdt1;
  w.soil_cu(y, l) += o.holdt1;
  w.accumulate(w.cropcusoil, m, l, o.holdcrop);
  store_contents(w, m, l, o);
  w.accumulate(w.estcrps, m, l, o.estcrps);
  w.accumulate(w.estcrpj, m, l, o.estcrpj);
  w.accumulate(w.estcrpo, m, l, o.estcrpo);
  w.accumulate(w.estcrpt, m, l, o.estcrpt);

  // Ground water.
  w.accumulate(w.gdiv, m, l, o.gdiv);
  w.accumulate(w.gsdiv, m, l, o.gsdiv);
  w.accumulate(w.gfdiv, m, l, o.gfdiv);
  w.accumulate(w.gwdivsm, m, l, o.gwdivsm);
  w.accumulate(w.gwcu, m, l, o.gwcu);
  w.accumulate(w.gwcusm, m, l, o.gwcusm);
  w.accumulate(w.gwro, m, l, o.gwro);

  // Non-consumed water, use of the diversion, efficiencies.
  w.accumulate(w.ulags, m, l, o.ulags);
  w.accumulate(w.ulagj, m, l, o.ulagj);
  w.accumulate(w.ulago, m, l, o.ulago);
  w.accumulate(w.ulagt, m, l, o.ulagt);
  w.accumulate(w.tdp, m, l, o.gwro + o.ulagt);
  w.accumulate(w.divcu, m, l, o.holdt + o.holdt1);
  w.effcu(m, l) = o.effcu;
  w.seffcu(m, l) = o.seffcu;
  w.effgw(m, l) = o.effgw;
}

void end_year(Work& w, int m) {
  for (int l = 1; l <= 12; ++l) w.gwp(m, l) = w.gdiv(m, l);
  annual_efficiencies(w, m);
}

void end_structure(Work& w, int iflood, int isuply) {
  const int ny = w.nyrs, y = w.all();

  // Irrigation parameters over the years: sums in the all-years row, the
  // application efficiencies over the years in which they are positive.
  w.ceff(y) = w.fleff(y) = w.speff(y) = w.sfeff(y) = w.gfeff(y) = 0.0f;
  w.sfeffcnt = w.gfeffcnt = 0;
  for (int m = 1; m <= ny; ++m) {
    w.ceff(y) += w.ceff(m);
    w.fleff(y) += w.fleff(m);
    w.speff(y) += w.speff(m);
    if (w.sfeff(m) > 0.0f) {
      w.sfeff(y) += w.sfeff(m);
      ++w.sfeffcnt;
    }
    if (w.gfeff(m) > 0.0f) {
      w.gfeff(y) += w.gfeff(m);
      ++w.gfeffcnt;
    }
  }

  // Monthly sums of the shared results.
  for (int m = 1; m <= ny; ++m)
    for (int l = 1; l <= 12; ++l) {
      if (w.reqreq(m, l) > -998.0f && w.divsup(m, l) > -998.0f) {
        for (Table* a : {&w.divsup, &w.effppt, &w.ettot, &w.reqt}) {
          (*a)(m, kAnnual) += (*a)(m, l);
          (*a)(y, l) += (*a)(m, l);
        }
        w.reqreqts(m, l) = w.reqreq(m, l);
        w.reqreqts(m, kAnnual) += w.reqreq(m, l);
        w.reqreqts(y, l) += w.reqreq(m, l);
        // The river diversion of the month, also summed into its annual and
        // all-years cells, so those hold the year's and the months' totals
        // like every other flow.
        w.accumulate(w.ddhmonot, m, l, w.divsup(m, l));
      } else if (w.reqreq(m, l) < -998.0f) {
        // A month without a requirement (a month with a requirement but no
        // diversion keeps its values).
        for (Table* a : {&w.ettot, &w.effppt, &w.wbu, &w.wbused, &w.reqt, &w.reqreqts, &w.ddhmonot})
          (*a)(m, l) = kMissing;
      }
      w.tail(m, kAnnual) += w.tail(m, l);
      w.tail(y, l) += w.tail(m, l);
      for (int k = 1; k <= 2 * iflood; ++k) {
        const float v = w.grass(k, m, l);
        if (v < -1.0f) {
          w.grass(k, y, l) = kMissing;
        } else {
          w.grass(k, m, kAnnual) += v;
          w.grass(k, y, l) += v;
        }
      }
    }

  // Annual cells of the missing years; all-years annual sums of the others.
  int n = 0;
  for (int m = 1; m <= ny; ++m) {
    if (w.missyear(m)) {
      for_sets(w, iflood, [&](Series a) { a(m, kAnnual) = kMissing; });
      for (int l = 1; l <= kCols; ++l) w.wbu(m, l) = w.wbused(m, l) = kMissing;
    } else {
      ++n;
      for_sets(w, iflood, [&](Series a) { a(y, kAnnual) += a(m, kAnnual); });
    }
  }

  // Averages over the computed years.
  if (n > 0) {
    for_sets(w, iflood, [&](Series a) { a(y, kAnnual) /= float(n); });
    annual_efficiencies(w, y);
  } else {
    for_sets(w, iflood, [&](Series a) { a(y, kAnnual) = kMissing; });
    w.effcu(y, kAnnual) = w.seffcu(y, kAnnual) = w.effgw(y, kAnnual) = 0.0f;
  }

  // Monthly averages over the years in which the month was computed.
  for (int l = 1; l <= 12; ++l) {
    const int k = w.imonth(l);
    auto month_cell = [&](float& v) {
      if (k > 0)
        v /= float(k);
      else
        v = kMissing;
    };
    for_sets(w, iflood, [&](Series a) { month_cell(a(y, l)); });
    for (Quantity q : kSoil) month_cell((*w.table(q))(y, l));
    if (k > 0) {
      w.effcu(y, l) = mean_positive(w, w.effcu, l);
      w.seffcu(y, l) = mean_positive(w, w.seffcu, l);
      w.effgw(y, l) = mean_positive(w, w.effgw, l);
    } else {
      w.effcu(y, l) = w.seffcu(y, l) = w.effgw(y, l) = 0.0f;
    }
  }

  // Total consumptive use with ground water (option 4): the ground water
  // that reached the crops directly added to the supply-limited use, -999
  // where the use from the diversion is missing.
  if (isuply == 4)
    for (int m = 1; m <= y; ++m)
      for (int l = 1; l <= kAnnual; ++l)
        w.custot(m, l) = w.crop_cut(m, l) > -998.0f
                             ? w.gwcu(m, l) - w.gwcusm(m, l) + w.estcrpt(m, l)
                             : kMissing;
}

}  // namespace brenloc::budget
