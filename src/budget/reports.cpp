// The budget's writers on its hooks (see reports.h).
//
// Reads the Work table and the run of each structure, the scenario totals,
// nbasin, isuply, iflood, ddcsw, itail, s4catid, ipresim; leaves the pass
// files, ".dwb", ".swb", ".4wb", ".BD1", ".def" and ".wef".
#include "budget/reports.h"

#include <memory>

#include "bd1/bd1budget.h"
#include "budget/dwb.h"
#include "budget/fourcat.h"
#include "budget/passfiles.h"
#include "budget/stneff.h"
#include "budget/swb.h"
#include "budget/wsupsum.h"
#include "shared/gcommon.h"
#include "util/util.h"

namespace brenloc::budget {

namespace {

std::unique_ptr<PassFiles> passes;

// The structure's block, with the pass driver's own facts: the starting
// soil contents, the drain note and each year's soil-moisture note.
void structure_block(const Work& w, const StructureRun& r) {
  BlockFacts f;
  facts_from_records(f, r.i, w.nyrs);
  f.totmo = r.start.totmo;
  f.senmo = r.start.senmo;
  f.junmo = r.start.junmo;
  f.othmo = r.start.othmo;
  f.itail = g13.itail(r.i);
  for (int m = 1; m <= w.nyrs; ++m) f.years[std::size_t(m - 1)].comment = r.comment(m);
  write_structure_block(*passes, w, r.i, f, [&](int m, int l, const MonthRow& row) {
    bd1_budget_record(w, r.i, m, l, row.method, row.cutot, row.shortage);
  });
  stneff_rows(w, r.i);
}

}  // namespace

void install_report_hooks() {
  BudgetHooks& h = budget_hooks();
  // The scenario report is created by every call; a presimulation leaves it
  // empty, the final call writes it.
  h.create = [] { swb_open(scenario_file(".swb")); };
  h.presimulation_end = [] { swb_close(); };
  h.open = [] {
    passes = std::make_unique<PassFiles>(dwb_width(g1a.isuply, g1a.iflood), tab10.nbasin);
    bd1_budget_open();
    fourcat_open(scenario_file(".4wb"), tab5a.s4catid, gg2k.ipresim);
    stneff_open(g1a.ddcsw, g1a.isuply);
  };
  h.acreage = [](int i, int m, bool modeled) { bd1_budget_acreage(i, m, modeled); };
  h.month = [](const StructureRun& r, int m, int l, const MonthIn& in, const MonthOut& o) {
    fourcat_month(r.i, m, l, in, o);
  };
  h.structure = structure_block;
  h.second_pass = [] { passes->second_pass(); };
  h.close = [](const Work& w, const ScenarioTotals& s) {
    merge_dwb(*passes, scenario_file(".dwb"), tab10.nbasin);
    passes.reset();
    bd1_budget_close();
    swb_write(w, s);
    fourcat_close();
    stneff_close();
  };
}

}  // namespace brenloc::budget
