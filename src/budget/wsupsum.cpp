// The water budget call wsupsum (see wsupsum.h): set-up, the two passes over
// the structures, the district shares of the requirement met that estimate
// the flagged years, the project totals and the end of the call.
//
// Reads the run options (g1a, g1b, g5, g7, gg2k, g14, g16), the structures
// and their parcels, the requirement and supply records and the structure
// inputs read here (supply/budgetin.h).  Leaves the structures' shared
// results (structure.h), gg2m missflg1/missflag/missiwr/missdiv, g6 m_area,
// subbasin crpname and gg2n atxt (the crop texts of the reports), the
// project row P of reqt, ettot, effppt, divsup, tail and wbu, the district
// and scenario sums (cleared here) and the scenario totals.  Called by the
// run driver and by the presimulation (presim.cpp).
#include "budget/wsupsum.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "budget/balance.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "shared/totals.h"
#include "supply/budgetin.h"
#include "supply/supply.h"
#include "textio/textio.h"
#include "util/missing.h"

namespace brenloc::budget {

namespace {

Work work;                     // the call's Work table
ScenarioTotals scen;           // the scenario totals of the call
DistrictFractions fractions;   // district shares of the requirement met
StructureRun run;              // the structure being computed
BudgetHooks hooks;
a1<EndSoil, 1, gc::S> end_soils;  // left by the presimulation

const tio::Layout L_key("(i2)");
const tio::Layout L_acres("(f10.0)");

// The project row's shared results that receive the structures' annual and
// all-years values.
constexpr Quantity kProjectRow[] = {Quantity::ettot, Quantity::effppt, Quantity::reqt, Quantity::divsup,
                                    Quantity::tail};

bool presimulation() { return gg2k.ipresim == 1; }

// ---------------------------------------------------------------- set-up

void reset_records() {
  const int ns = std::min(tab10.nbasin + 1, gc::S);
  for (int i = 1; i <= gc::S; ++i)
    for (int m = 1; m <= gc::Y; ++m) g16.def_irr_frac(i, m) = g16.def_irr;
  // The winter carry-over is rebuilt by the budget from the off-season
  // credit alone.
  for (int i = 1; i <= ns; ++i)
    for (int m = 1; m <= gc::Y; ++m)
      for (int l = 1; l <= 14; ++l) g7.wbu(i, m, l) = g7.wbused(i, m, l) = 0.0f;
}

// Every sum of the call starts from nothing: what the requirement phase,
// a replacement file or an earlier call left never reaches the totals.
void clear_sums() {
  const int ns = std::min(tab10.nbasin + 1, gc::S);
  work.reset_call(g5.nyrs);
  std::memset(static_cast<void*>(&scen), 0, sizeof scen);
  scen.t.nyrs = g5.nyrs;
  std::memset(static_cast<void*>(&fractions), 0, sizeof fractions);
  clear_totals();
  for (int i = 1; i <= ns; ++i)
    for (int m = 1; m <= gc::Y; ++m)
      for (int l = 1; l <= 12; ++l) g6.m_area(i, m, l) = 0.0f;
  const int p = tab10.nbasin + 1;
  for (int m = 1; m <= g5.nyrs + 2; ++m)
    for (int l = 1; l <= 14; ++l)
      for (Quantity q : kProjectRow) shared_result(q, p, m, l) = 0.0f;
}

void setup() {
  reset_records();
  read_ipy();
  read_pvh();
  read_dra();
  clear_sums();
  if (hooks.create) hooks.create();
  if (!presimulation() && hooks.open) hooks.open();
  read_gtemp();
}

// ---------------------------------------------------------------- pass 1: flags

// A structure-year lacking a requirement or a diversion is flagged; all
// twelve diversions of a flagged year become missing.
void flag_structure(int i) {
  const int ny = g5.nyrs;
  gg2m.missflg1(i) = 0;
  for (int m = 1; m <= ny; ++m) {
    gg2m.missflag(i, m) = gg2m.missiwr(i, m) = gg2m.missdiv(i, m) = 0;
    for (int l = 1; l <= 12; ++l) {
      if (is_missing(g12.reqt(i, m, l))) gg2m.missflg1(i) = gg2m.missflag(i, m) = gg2m.missiwr(i, m) = 1;
      if (is_missing(gg2h.divsup(i, m, l))) gg2m.missflg1(i) = gg2m.missflag(i, m) = gg2m.missdiv(i, m) = 1;
    }
    if (gg2m.missflag(i, m) == 1)
      for (int l = 1; l <= 12; ++l) gg2h.divsup(i, m, l) = kMissing;
  }
}

// Modeled acreage of each year: none when the year lacks a requirement, or
// a diversion that is not to be estimated.
void structure_acreage(int i) {
  for (int m = 1; m <= g5.nyrs; ++m) {
    const bool modeled = !(gg2m.missiwr(i, m) == 1 || (gg2m.missdiv(i, m) == 1 && gg2k.imiss2 == 0));
    for (int l = 1; l <= 12; ++l) g6.m_area(i, m, l) = modeled ? g6.t_area(i, m) : 0.0f;
    if (!presimulation() && hooks.acreage) hooks.acreage(i, m, modeled);
  }
}

// ---------------------------------------------------------------- a structure

// Crop labels and acreage texts of each year for the reports, the total
// after the crops.
void crop_texts(int i) {
  for (int m = 1; m <= g5.nyrs; ++m) {
    const int n = tab10a.nparce(i, m);
    for (int j = 1; j <= n; ++j) {
      const int key = tab10.bkey(i, j, m);
      if (key >= 1 && key <= gc::C)
        subbasin.crpname(j, m) = tab3.cpname(key).sub(1, 10);
      else
        subbasin.crpname(j, m).blank();
      gg2n.atxt(i, j, m) = tio::format(L_acres, {tab11.area(i, j, m)});
    }
    subbasin.crpname(n + 1, m) = "Total     ";
    gg2n.atxt(i, n + 1, m) = tio::format(L_acres, {g6.t_area(i, m)});
  }
}

// The structure's share of the project totals, then its shared requirement
// and use as the reports after the budget show them.
void project_totals(Work& w, const StructureRun& r) {
  const int i = r.i, ny = w.nyrs, all = w.all(), avg = w.scenario(), p = tab10.nbasin + 1;
  for (int m = 1; m <= ny; ++m) scen.acret(m) += g6.t_area(i, m);

  // Years, and the all-years row, whose net requirement and diversion are
  // known: annual values into column 14 and the project row.
  for (int m = 1; m <= all; ++m) {
    if (!(w.reqreqts(m, kAnnual) > -998.0f && w.divsup(m, kAnnual) > -998.0f)) continue;
    scen.numat(m) += g6.t_area(i, m);
    for (Quantity q : kSetA) {
      Table& t = *w.table(q);
      t(m, kScenario) += t(m, kAnnual);
    }
    for (Quantity q : kSoil) {
      Table& t = *w.table(q);
      t(m, kScenario) += m <= ny ? t(m, 12) : t(all, kAnnual);
    }
    for (Quantity q : kProjectRow) shared_result(q, p, m, kScenario) += w.table(q)->operator()(m, kAnnual);
    g7.wbu(p, m, kScenario) += m <= ny ? w.wbu(m, 12) : w.wbu(all, kAnnual);
    // The supply-limited use's year cell of the scenario sums (tcrpt).
    scen.t.estcrpt(m, kScenario) += w.estcrpt(m, kAnnual);
  }

  // The average year: the all-years row of every month with a requirement.
  for (int l = 1; l <= kAnnual; ++l) {
    if (!(w.reqreqts(all, l) > -998.0f)) continue;
    for (Quantity q : kSetA) (*w.table(q))(avg, l) += (*w.table(q))(all, l);
    for (Quantity q : kSoil) (*w.table(q))(avg, l) += (*w.table(q))(all, l);
    for (Quantity q : kProjectRow) shared_result(q, p, avg, l) += w.table(q)->operator()(all, l);
    // The winter carry-over of the average year too, its annual cell from
    // the December carry-over like its year totals; and the supply-limited
    // use's average-year cells of the scenario sums (tcrpt).
    g7.wbu(p, avg, l) += l == kAnnual ? w.wbu(all, 12) : w.wbu(all, l);
    scen.t.estcrpt(avg, l) += w.estcrpt(all, l);
  }

  scen.tspcapz += r.spcapz;
  scen.tsenmo += r.start.senmo;
  scen.tjunmo += r.start.junmo;
  scen.tothmo += r.start.othmo;
  scen.ttotmo += r.start.totmo;

  for (int m = 1; m <= ny; ++m) {
    scen.tsfeff(m) += g13.sfeff(i, m);
    for (int l = 1; l <= 12; ++l) {
      // A complete year's requirement is the one left after the winter
      // carry-over.
      if (gg2m.missflag(i, m) == 0) w.reqt(m, l) = w.reqreqts(m, l);
      if (w.reqreqts(m, l) > -998.0f && w.divsup(m, l) > -998.0f)
        for (Quantity q : kScenarioSums) (*scen.t.table(q))(m, l) += (*w.table(q))(m, l);
      // With ground water the supply-limited use is the total use.
      if (g1a.isuply == 4) w.estcrpt(m, l) = w.custot(m, l);
    }
  }
}

void compute(int i, int key, int itime) {
  run.i = i;
  run.key = key;
  run.itime = itime;
  run.ipresim = gg2k.ipresim;
  run.presims = end_soils(i).s;
  run.presimj = end_soils(i).j;
  run.presimo = end_soils(i).o;
  const int iflood = g1a.iflood;

  load_structure(work, i, iflood);
  if (presimulation()) {
    compute_structure(work, run, fractions, {});
    end_soils(i) = EndSoil{run.endsoils, run.endsoilj, run.endsoilo};
    return;
  }
  crop_texts(i);
  compute_structure(work, run, fractions, hooks.month);
  end_structure(work, iflood, g1a.isuply);
  checked_structure(work, tab3a.bas_id(i).sub(1, 12), g5.nyr1);
  if (hooks.structure) hooks.structure(work, run);
  project_totals(work, run);
  store_structure(work, i);
}

// ---------------------------------------------------------------- end of pass 1

// The average share of each district key; a key without a complete
// structure met its whole requirement.
void average_fractions() {
  for (int id = 1; id <= DistrictFractions::kKeys; ++id)
    for (int m = 1; m <= g5.nyrs; ++m)
      for (int l = 1; l <= 12; ++l) {
        float& w = fractions.swmet(id, m, l);
        const int n = fractions.idcnt(id, m, l);
        if (n > 0) {
          w = w / float(n);
          if (w > 1.001f) {
            tio::writef(tio::errs(), {"swmet>1", w, id, m, l});
            tio::exit_program(1);
          }
        } else {
          w = 1.0f;
        }
      }
}

}  // namespace

BudgetHooks& budget_hooks() { return hooks; }

EndSoil& end_soil(int i) { return end_soils(i); }

const ScenarioTotals& scenario_totals() { return scen; }

int district_key(std::string_view id) {
  int v = 0;
  if (tio::reads(id.substr(0, 2), L_key, {v}) != tio::Rd::ok) return 99;
  return v >= 1 && v <= 99 ? v : 99;
}

void wsupsum() {
  setup();
  const int nb = tab10.nbasin;

  // Pass 1: every structure flagged, the complete ones computed.
  for (int i = 1; i <= nb; ++i) {
    flag_structure(i);
    structure_acreage(i);
    if (gg2m.missflg1(i) == 1) continue;
    compute(i, district_key(tab3a.bas_id(i).view()), 1);
  }

  // End of pass 1: the district shares, and the priority shares rebuilt
  // from the diversions as the first pass left them.
  average_fractions();
  if (!presimulation() && hooks.second_pass) hooks.second_pass();
  if (g1a.isuply == 2) {
    g1b.eyetime = 2;
    slimit();
    g1b.eyetime = 0;
  }

  // Pass 2: the flagged structures.
  for (int i = 1; i <= nb; ++i)
    if (gg2m.missflg1(i) == 1) compute(i, district_key(tab3a.bas_id(i).view()), 2);

  if (presimulation()) {
    if (hooks.presimulation_end) hooks.presimulation_end();
    return;
  }
  if (hooks.close) hooks.close(work, scen);
  // The daily diversions are not needed after the final call.
  daily_diversions().release();
}

}  // namespace brenloc::budget
