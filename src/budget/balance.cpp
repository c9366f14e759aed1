// Mass balance of the water budget (see balance.h).
//
// Reads a month's input, its soil states and results, or a structure's Work
// table; leaves nothing.  Called by the checked build's budget every month,
// and by the tests.
#include "budget/balance.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "budget/structure.h"
#include "log/log.h"
#include "util/missing.h"

namespace brenloc::budget {

namespace {

// Two sides agree within 0.005 acre-foot, or a millionth of the volumes
// involved when those are large.
bool same(float a, float b, float scale = 0.0f) {
  const float tol = kBalanceTol + 1e-6f * std::max({std::fabs(a), std::fabs(b), scale});
  return std::fabs(a - b) <= tol;
}
bool at_most(float a, float b, float scale = 0.0f) { return a <= b || same(a, b, scale); }

struct Checker {
  std::optional<BalanceFault> fault;
  float scale;
  void eq(std::string_view what, float a, float b) {
    if (!fault && !same(a, b, scale)) fault = BalanceFault{what, a, b};
  }
  void le(std::string_view what, float a, float b) {
    if (!fault && !at_most(a, b, scale)) fault = BalanceFault{what, a, b};
  }
};

}  // namespace

std::optional<BalanceFault> check_month(const MonthIn& in, const MonthState& before,
                                        const MonthState& after, const MonthOut& o) {
  Checker c;
  c.scale = std::max({std::fabs(o.divsup), std::fabs(o.tail), std::fabs(in.mprate),
                      std::fabs(before.spcapz)});
  if (o.missing) {
    // Nothing moves: the contents and the carry-over repeat.
    c.eq("missing month repeats the soil contents", o.soiltot, before.rep_t);
    c.eq("missing month repeats the carry-over", o.wbu, before.wbu);
    c.eq("missing month leaves the soil untouched", after.soiltot, before.soiltot);
    return c.fault;
  }
  const float d = o.divsup;
  const float displaced = o.pojsm + o.poosm + o.poosmbj;

  // Diversion by priority.
  c.eq("senior + junior + other = diversion", o.holdps + o.holdpj + o.holdpo, d);
  c.le("senior diversion >= 0", 0.0f, o.holdps);
  c.le("junior diversion >= 0", 0.0f, o.holdpj);
  c.le("other diversion >= 0", 0.0f, o.holdpo);

  // Diversion = conveyance loss + delivered diversion.
  c.eq("diversion = conveyance loss + farm delivery - tail", o.closs + o.fdiv - o.tail, d);
  c.le("farm delivery >= 0", 0.0f, o.fdiv);

  // Farm delivery by priority, and over the land categories.  In the
  // second pass a positive tail stays outside the deliveries (it is counted
  // as non-consumed other water).
  const float undelivered = (in.missflg1 == 1 && o.tail > 0.0f) ? o.tail : 0.0f;
  c.eq("senior + junior + other farm delivery = farm delivery",
       o.holdfs + o.holdfj + o.holdfo + undelivered, o.fdiv);
  c.le("senior farm delivery >= 0", 0.0f, o.holdfs);
  c.le("junior farm delivery >= 0", 0.0f, o.holdfj);
  c.le("other farm delivery >= 0", 0.0f, o.holdfo);
  c.eq("category deliveries + recharge = farm delivery",
       o.sfshare + o.ssshare + o.gfshare + o.gsshare + o.arech + undelivered, o.fdiv);

  // Each category: use within its requirement and its delivery, split by
  // priority.
  struct Cat {
    float req, share, cu, s, j, o, e;
  };
  const Cat cats[] = {
      {o.sfreq, o.sfshare, o.sfcu, o.sfcus, o.sfcuj, o.sfcuo, in.fleff},
      {o.ssreq, o.ssshare, o.sscu, o.sscus, o.sscuj, o.sscuo, in.speff},
      {o.gfreq, o.gfshare, o.gfcu, o.gfcus, o.gfcuj, o.gfcuo, in.fleff},
      {o.gsreq, o.gsshare, o.gscu, o.gscus, o.gscuj, o.gscuo, in.speff},
  };
  for (const Cat& k : cats) {
    c.le("category use >= 0", 0.0f, k.cu);
    c.le("category use <= category requirement", k.cu, k.req);
    c.le("category use <= category delivery x efficiency", k.cu, std::max(0.0f, k.share * k.e));
    c.eq("category use by priority = category use", k.s + k.j + k.o, k.cu);
  }
  c.eq("crop use by priority = crop use from the diversion", o.holds + o.holdj + o.holdo, o.holdt);
  c.eq("crop use from the diversion = category uses", o.sfcu + o.sscu + o.gfcu + o.gscu, o.holdt);

  // Where the farm delivery goes.
  c.eq("farm delivery = crop use + soil storage + non-consumed - displaced",
       o.holdt + o.holdt1 + o.ulagt - displaced, o.fdiv);
  c.eq("non-consumed by priority = non-consumed + conveyance loss", o.ulags + o.ulagj + o.ulago,
       o.ulagt + o.closs);
  c.eq("diversion to crops and soil = crop use + soil storage", o.divcu, o.holdt + o.holdt1);
  c.eq("total non-consumed = ground water + diversion non-consumed", o.tdp, o.gwro + o.ulagt);

  // Soil reservoir.
  c.le("soil storage >= 0", 0.0f, std::min({o.holds1, o.holdj1, o.holdo1}));
  c.eq("soil = start + storage - displaced - draw",
       before.soiltot + o.holdt1 - displaced - o.holdcrop, o.soiltot);
  c.eq("soil by priority = soil", o.soiltots + o.soiltotj + o.soiltoto, o.soiltot);
  c.eq("soil after ground water = soil + ground water stored", o.soiltot + o.gwcusm, after.soiltot);
  c.le("soil >= 0", 0.0f, std::min({after.soiltots, after.soiltotj, after.soiltoto}));
  c.le("soil <= capacity", after.soiltot, after.spcapz + 0.05f);
  c.eq("draw by priority = draw", o.holdcrops + o.holdcropj + o.holdcropo, o.holdcrop);

  // Consumptive use and requirement.
  c.eq("supply-limited use = use from the diversion + use from the soil", o.estcrpt,
       o.holdt + o.holdcrop);
  c.eq("supply-limited use by priority = supply-limited use", o.estcrps + o.estcrpj + o.estcrpo,
       o.estcrpt);
  if (!o.req_missing) {
    c.le("supply-limited use <= net requirement", o.estcrpt, o.reqreq);
    c.eq("net requirement + carry-over used = requirement", o.reqreq + o.wbused, in.reqt);
  }
  c.le("carry-over >= 0", 0.0f, o.wbu);
  c.le("carry-over <= free soil capacity", o.wbu, std::max(0.0f, in.scapatot - before.soiltot));

  // Ground water.
  c.eq("pumping = sprinkler + flood + soil", o.gsdiv + o.gfdiv + o.gwdivsm, o.gdiv);
  c.eq("pumping = ground-water use + return flow", o.gwcu + o.gwro, o.gdiv);
  if (in.isuply == 4 && in.mprate >= 0.0f) {
    if (in.pumped_in_full == 1)
      c.eq("listed pumping = listed volume", o.gdiv, in.mprate);
    else
      c.le("pumping <= capacity", o.gdiv, in.mprate);
  }
  c.le("ground-water return flow >= 0", 0.0f, std::min({o.gwrof, o.gwros, o.gwrosm}));

  // District supply fraction.
  if (o.met_counted) {
    c.le("supply fraction >= 0", 0.0f, o.met);
    c.le("supply fraction <= 1.001", o.met, 1.001f);
  }
  return c.fault;
}

std::optional<BalanceFault> check_structure(const Work& w) {
  const int ny = w.nyrs, y = w.all();
  // Annual cells of the computed years and the all-years annual cell.
  auto years = [&](Quantity q) -> std::optional<BalanceFault> {
    const Table& a = *w.table(q);
    float mean = 0.0f;
    int n = 0;
    for (int m = 1; m <= ny; ++m) {
      if (w.missyear(m)) continue;
      float sum = 0.0f;
      for (int l = 1; l <= 12; ++l)
        if (a(m, l) > -998.0f) sum += a(m, l);
      if (!same(sum, a(m, kAnnual)))
        return BalanceFault{"annual = sum of the months", a(m, kAnnual), sum, m, kAnnual, name(q)};
      mean += a(m, kAnnual);
      ++n;
    }
    if (n > 0 && !same(mean / float(n), a(y, kAnnual)))
      return BalanceFault{"all years = mean of the computed years", a(y, kAnnual),
                          mean / float(n), y, kAnnual, name(q)};
    return std::nullopt;
  };
  // All-years cell of each month: mean over the years in which it was computed.
  auto months = [&](Quantity q) -> std::optional<BalanceFault> {
    const Table& a = *w.table(q);
    for (int l = 1; l <= 12; ++l) {
      if (w.imonth(l) == 0) continue;
      float sum = 0.0f;
      for (int m = 1; m <= ny; ++m)
        if (!w.missyear(m) && a(m, l) > -998.0f) sum += a(m, l);
      if (!same(sum / float(w.imonth(l)), a(y, l)))
        return BalanceFault{"all-years month = mean of the years", a(y, l),
                            sum / float(w.imonth(l)), y, l, name(q)};
    }
    return std::nullopt;
  };
  for (Quantity q : kSetA) {
    if (auto f = years(q)) return f;
    if (auto f = months(q)) return f;
  }
  // The end-of-month contents: their annual cells are sums, not flows, but
  // a month's all-years cell is its mean over the computed years.
  for (Quantity q : kSoil)
    if (auto f = months(q)) return f;
  // The shared results: the carry-over is a state, not a flow.
  for (Quantity q : kSetS) {
    if (q == Quantity::wbu) continue;
    if (auto f = years(q)) return f;
    if (auto f = months(q)) return f;
  }
  return std::nullopt;
}

void balance_stop(const BalanceFault& f, std::string_view structure, int year, int month) {
  std::string msg = "Water budget does not balance: " + std::string(f.identity) + " (" +
                    std::to_string(f.lhs) + " against " + std::to_string(f.rhs) +
                    ") for structure " + std::string(structure) + ", year " +
                    std::to_string(year) + ", month " + std::to_string(month);
  say({msg});
  tio::exit_program(1);
}

}  // namespace brenloc::budget
