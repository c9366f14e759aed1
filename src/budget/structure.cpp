// A structure through its years, on the Work table (see structure.h).
//
// store_month, end_year and end_structure read and leave the Work table
// only.  load_structure, compute_structure and store_structure move the
// structure between the shared records and the Work table: they read the
// structure's requirement and supply records (g12, gg2h, g13, g14, g16,
// subbasin, g1, gg2c, gg2m, g7 wintprec, the daily diversion store) and the
// run options, and leave the structure's shared results (g12 reqt, ettot,
// effppt, estcrpt, gwp; gg2h divsup; g13 tail; g7 wbu, wbused).  Called by
// the budget passes (wsupsum.cpp).
#include "budget/structure.h"

#include <string>

#include "budget/balance.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "supply/supply.h"
#include "textio/textio.h"
#include "util/missing.h"
#include "util/util.h"

namespace brenloc::budget {

namespace {

// Besides every array of set A, a missing month marks -999 in these.
constexpr Quantity kMissingMonth[] = {
    Quantity::effcu, Quantity::seffcu, Quantity::ettot,   Quantity::effppt,
    Quantity::reqt,  Quantity::estcrpt, Quantity::custot,
};

// End-of-month contents go into (m,l), (m,13) and (nyrs+1,13), and the
// contents and the carry-over of a computed month also into (nyrs+1,l).
// That cell becomes the mean over the years in which the month was computed
// (imonth), so a month of a missing year, which only repeats the contents
// and carry-over before it, stays out of it: counted there without being
// counted in imonth it would inflate the month's average (two years, one of
// them missing, would show twice the soil the ditch ever held).
void add_contents(Work& w, Table& a, int m, int l, float x, bool computed) {
  a(m, l) += x;
  a(m, kAnnual) += x;
  a(w.all(), kAnnual) += x;
  if (computed) a(w.all(), l) += x;
}

void store_contents(Work& w, int m, int l, const MonthOut& o, bool computed) {
  add_contents(w, w.soiltotts, m, l, o.soiltots, computed);
  add_contents(w, w.soiltottj, m, l, o.soiltotj, computed);
  add_contents(w, w.soiltotto, m, l, o.soiltoto, computed);
  add_contents(w, w.soiltott, m, l, o.soiltot, computed);
  w.wbu(m, l) = o.wbu;
  w.wbu(m, kAnnual) += o.wbu;
  if (computed) w.wbu(w.all(), l) += o.wbu;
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
    store_contents(w, m, l, o, false);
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
  store_contents(w, m, l, o, true);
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

  // Monthly sums of the shared results.  A subirrigated crop value below -1
  // is missing and marks its series' all-years cell of the month missing.
  // The all-years cell of a month becomes the mean over the years in which
  // the month was computed (imonth): the tail and the subirrigated crops of
  // a missing year stay out of it, as its requirement and diversion do.
  a2<int, 1, lim::grass_cats, 1, 12> grass_missing{};
  for (int m = 1; m <= ny; ++m)
    for (int l = 1; l <= 12; ++l) {
      const bool computed = !w.missyear(m);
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
      if (computed) w.tail(y, l) += w.tail(m, l);
      for (int k = 1; computed && k <= 2 * iflood; ++k) {
        const float v = w.grass(k, m, l);
        if (v < -1.0f) {
          grass_missing(k, l) = 1;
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
  // A marked cell stays missing: neither the other years' values nor the
  // averaging may turn the mark into a number (-999 plus a later year's
  // requirement, divided by the years, is no requirement at all).
  for (int k = 1; k <= 2 * iflood; ++k)
    for (int l = 1; l <= 12; ++l)
      if (grass_missing(k, l)) w.grass(k, y, l) = kMissing;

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

// ---------------------------------------------------------------- from and into the records

namespace {

// The structure's shared results as the Work table holds them.
constexpr Quantity kStored[] = {
    Quantity::reqt,  Quantity::ettot, Quantity::effppt, Quantity::estcrpt, Quantity::divsup,
    Quantity::tail,  Quantity::wbu,   Quantity::wbused, Quantity::gwp,
};

}  // namespace

float& shared_result(Quantity q, int i, int m, int l) {
  switch (q) {
    case Quantity::reqt: return g12.reqt(i, m, l);
    case Quantity::ettot: return g12.ettot(i, m, l);
    case Quantity::effppt: return g12.effppt(i, m, l);
    case Quantity::estcrpt: return g12.estcrpt(i, m, l);
    case Quantity::gwp: return g12.gwp(i, m, l);
    case Quantity::divsup: return gg2h.divsup(i, m, l);
    case Quantity::tail: return g13.tail(i, m, l);
    case Quantity::wbu: return g7.wbu(i, m, l);
    default: return g7.wbused(i, m, l);
  }
}

namespace {

const tio::Layout L_reduced("('Note: Soil Moisture Contents reduced to ',I2,' % of previous due to acreage reduction.')");

// The month stops: the values behind them to the error stream, then the end
// of the run.
[[noreturn]] void soil_stop(const StructureRun& run, int m, int l, const MonthIn& in, const MonthOut& o) {
  tio::OutFile& e = tio::errs();
  tio::writef(e, {"Stopping in WSUPSUM-soil moisture less than zero"});
  tio::writef(e, {"i=", run.i, "m=", m, "l=", l});
  tio::writef(e, {"itime=", run.itime, "imiss2=", in.imiss2, "ipresim=", run.ipresim});
  const float scu = o.holds1 + o.holdj1 + o.holdo1;
  tio::writef(e, {"soil_cu(m,l)=", scu, "soil_cus(m,l)=", o.holds1, "soil_cuj(m,l)=", o.holdj1,
                  "soil_cuo(m,l)=", o.holdo1, "holdfj=", o.holdfj, "holdj=", o.holdj, "holds1=", o.holds1,
                  "holdj1=", o.holdj1, "fleff(i,m)=", in.fleff, "spcapz=", run.spcapz, "soiltot=", o.soiltot});
  tio::exit_program(1);
}

[[noreturn]] void swmet_stop(const StructureRun& run, int m, int l, const MonthIn& in, const MonthOut& o) {
  tio::OutFile& e = tio::errs();
  const int i = run.i;
  tio::writef(e, {"swmet imbalance:"});
  tio::writef(e, {"swcu+swhold.gt.swreq(m,l)+.05"});
  tio::writef(e, {"swflac(i,m)", in.swflac, "swspac(i,m)", in.swspac, "swgwflac(i,m)", in.swgwflac,
                  "swgwspac(i,m)", in.swgwspac, "t_area(i,m)", in.t_area});
  tio::writef(e, {"sfcu", o.sfcu, "sscu", o.sscu, "swcu", o.swcu, "gfcu", o.gfcu, "gscu", o.gscu, "gcu", o.gcu,
                  "swhold", o.swhold});
  tio::writef(e, {"sfreq(m,l)", o.sfreq, "ssreq(m,l)", o.ssreq, "swreq(m,l)", o.swreq, "gfreq(m,l)", o.gfreq,
                  "gsreq(m,l)", o.gsreq, "gwreq(m,l)", o.gwreq, "met", o.met});
  tio::writef(e, {"nbasin", tab10.nbasin, "nyrs", g5.nyrs});
  tio::writef(e, {"bas_id(i)", tab3a.bas_id(i)});
  tio::writef(e, {"i,m,l,id", i, m, l, run.key});
  tio::exit_program(1);
}

// The month's inputs from the records (reqt, divsup and tail from the Work
// table, which holds the structure's copies).
MonthIn month_in(const Work& w, const StructureRun& run, const DistrictFractions& df, int m, int l) {
  const int i = run.i;
  MonthIn in{};
  in.isuply = g1a.isuply;
  in.idaily = g1b.idaily;
  in.iprtysm = gg2k.iprtysm;
  in.imiss2 = gg2k.imiss2;
  in.itime = run.itime;
  in.missflg1 = gg2m.missflg1(i);
  in.missflag = gg2m.missflag(i, m);
  in.gmode = g13.gmode(i, m);
  in.days = budget_days(g5.nyr1 + m - 1, l);
  in.reqt = w.reqt(m, l);
  in.wintprec = g7.wintprec(i, m, l);
  in.scapatot = g14.scapatot(i, m);
  in.t_area = g6.t_area(i, m);
  in.swflac = g13.swflac(i, m);
  in.swspac = g13.swspac(i, m);
  in.swgwflac = g13.swgwflac(i, m);
  in.swgwspac = g13.swgwspac(i, m);
  in.fleff = g13.fleff(i, m);
  in.speff = g13.speff(i, m);
  in.ceff = subbasin.ceff(i, m);
  in.def_irr_frac = g16.def_irr_frac(i, m);
  in.tail = w.tail(m, l);
  in.divsup = w.divsup(m, l);
  in.persen = g1.persen(i, m, l);
  in.peroth = g1.peroth(i, m, l);
  in.senasp = g14.senasp(i);
  in.junasp = g14.junasp(i);
  in.trights = gg2c.trights(i);
  in.swmet = df.swmet(run.key, m, l);
  in.decree_days = nullptr;
  in.mprate = g13.mprate(i, m, l);
  in.pumped_in_full = g13.iflag2(i, m, l);
  return in;
}

}  // namespace

void load_structure(Work& w, int i, int iflood) {
  w.reset_structure();
  const int ny = w.nyrs;
  for (int m = 1; m <= ny; ++m) {
    for (int l = 1; l <= 12; ++l) {
      w.reqt(m, l) = g12.reqt(i, m, l);
      w.ettot(m, l) = g12.ettot(i, m, l);
      w.effppt(m, l) = g12.effppt(i, m, l);
      w.divsup(m, l) = gg2h.divsup(i, m, l);
      w.tail(m, l) = g13.tail(i, m, l);
      for (int k = 1; k <= 2 * iflood; ++k) w.grass(k, m, l) = g13.grass(i, m, l, k);
    }
    w.t_area(m) = g6.t_area(i, m);
    w.ceff(m) = subbasin.ceff(i, m);
    w.fleff(m) = g13.fleff(i, m);
    w.speff(m) = g13.speff(i, m);
    w.sfeff(m) = g13.sfeff(i, m);
    w.gfeff(m) = g13.gfeff(i, m);
  }
}

void compute_structure(Work& w, StructureRun& run, DistrictFractions& df, const MonthHook& hook) {
  const int i = run.i, ny = w.nyrs;
  const std::string_view id = tab3a.bas_id(i).sub(1, 12);
  const bool daily_decrees = g1b.idaily == 1 && gg2m.missflg1(i) == 1;
  const int ddindex = daily_decrees ? daily_positions()[std::size_t(i)] : 0;
  DailyDiversions::Record decrees{};

  MonthState st{};
  for (int m = 1; m <= ny; ++m) {
    run.comment(m).blank();
    // Capacity in force: under the ground-water option's mode 1 the
    // sprinkler land with ground water is served by pumping alone and its
    // share of the soil is left out.
    const float scap = g14.scapatot(i, m);
    const float a = g6.t_area(i, m), gs = g13.swgwspac(i, m);
    float spcapz = scap;
    if (g1a.isuply == 4 && g13.gmode(i, m) == 1 && gs > 0.0f && a > 0.0f) spcapz = (a - gs) * scap / a;
    if (m == 1) {
      run.start = start_study(st, spcapz, run.ipresim, g1a.isuply, g14.psenmo, g14.pjunmo, g14.pothmo,
                              run.presims, run.presimj, run.presimo);
    } else {
      const int pct = start_year(st, spcapz, g14.scapatot(i, m - 1), scap);
      if (pct >= 0) run.comment(m) = tio::format(L_reduced, {pct});
    }
    run.spcapz = spcapz;

    for (int l = 1; l <= 12; ++l) {
      MonthIn in = month_in(w, run, df, m, l);
      if (daily_decrees && gg2m.missflag(i, m) == 1 && ddindex > 0) {
        decrees = daily_diversions().record(ddindex, m, l);
        in.decree_days = decrees.data();
      }
      const MonthOut o = checked_month(in, st, id, g5.nyr1 + m - 1, l);
      if (o.stop == MonthStop::soil_negative) soil_stop(run, m, l, in, o);
      if (o.stop == MonthStop::swmet_imbalance) swmet_stop(run, m, l, in, o);
      if (!o.missing) {
        if (o.soil_below_zero)
          tio::writef(tio::errs(), {"error-soil<0", o.soiltot, o.holdcrop, st.spcapz});
        if (o.soil_above_cap) {
          tio::writef(tio::errs(), {"error-soil>cap", o.soiltot, o.holdt1, st.spcapz});
          tio::writef(tio::errs(), {"structure = ", tab3a.bas_id(i)});
        }
        // Pumping short of the requirement (or of its deficit share).
        if (o.short_s) lw_update(57, tab3a.bas_id(i).view());
        if (o.short_f) lw_update(57, tab3a.bas_id(i).view());
        if (o.met_counted) {
          df.swmet(run.key, m, l) += o.met;
          df.idcnt(run.key, m, l) += 1;
        }
      }
      store_month(w, m, l, o);
      if (hook) hook(run, m, l, in, o);
    }
    end_year(w, m);
  }
  run.endsoils = st.soiltots;
  run.endsoilj = st.soiltotj;
  run.endsoilo = st.soiltoto;
}

void store_structure(const Work& w, int i) {
  const int rows = w.all();
  for (Quantity q : kStored) {
    const Table& t = *w.table(q);
    for (int m = 1; m <= rows; ++m)
      for (int l = 1; l <= kAnnual; ++l) {
        shared_result(q, i, m, l) = t(m, l);
      }
  }
}

}  // namespace brenloc::budget
