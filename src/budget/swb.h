// The scenario water budget report ".swb": the water budget of the whole
// scenario, the sum of every structure of the run.
//
// After two lines on soil moisture and the column heads it has three
// sections: the yearly totals (a row per year and the "Ave." row), the
// monthly averages of the study with the "Tot." row, and for every year its
// share of acreage included, its crops and acreage and twelve monthly rows.
// The rows of water supply options 1, 2 and 4 are column tables on the one
// row writer (rows.h); only the columns, the heads and the widths differ.
//
// Where the cells come from (A = nyrs+2 the scenario average year, P =
// nbasin+1 the project row of the shared results):
//   year row m               (m,14)
//   "Ave." and "Tot." rows   (A,13); the soil contents the end of the last
//                            year, (nyrs,14)
//   monthly-average row l    (A,l)
//   month l of year m        the scenario monthly sum (m,l) (ScenarioTotals t)
// of the call's Work table for the working arrays, of the project row P for
// the shared results ettot, effppt, reqt, wbu, divsup and tail, and of the
// scenario sums (ScenarioTotals t) for the supply-limited use estcrpt (the
// "tcrpt" cells).  The report computes only the share of acreage included,
// the scenario efficiencies and the mean maximum application efficiency
// (scenario_efficiencies).
//
// Life in a budget call: swb_open at the call's set-up (every call, the
// presimulation too, so a run with a presimulation holds the final call's
// report only); swb_write at the end of the final call, after the merge of
// the structure report; swb_close at the end of a presimulation call.
//
// Reads the Work table, the ScenarioTotals, the project row of the shared
// results, an SwbFacts (swb_facts_from_records) and the month abbreviations
// (tab3d); writes <base>.swb.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/arr.h"
#include "budget/work.h"
#include "budget/wsupsum.h"

namespace brenloc::budget {

// ---------------------------------------------------------------- report

// The 15 cells of the "Crops" and "Acres" lines.
using CropCells = std::array<fstr<10>, 15>;

struct SwbFacts {
  int isuply;      // g1a.isuply: water supply option 1, 2 or 4
  int iflood;      // g1a.iflood: subirrigated crops (option 4 adds three columns)
  int nyr1, nyr2;  // g5: first and last year
  int nbasin;      // tab10.nbasin: structures of the run
  // Crop labels of the input summary: at most nine crop types with acreage,
  // the total label and blank cells; the acreage texts of each year likewise
  // (year m at acres[m-1]).
  CropCells crops;
  std::vector<CropCells> acres;
};

// Fills f from the shared records: the options, the years, the structure
// count and the crop labels and acreage texts (g6.nu_nme, g6.nu_sum,
// g6.sum_y, g6a.nu_dim).
void swb_facts_from_records(SwbFacts& f);

// The scenario efficiencies written by the report (working values of the
// call): application and system efficiency (percent) and ground-water
// efficiency (fraction) at (m,14) of each year, (A,l) of the average year
// (l = 1..13) and (m,l) of each month; the mean maximum application
// efficiency of year m (percent) at tsfeff(m) and its mean over the years
// at tsfeff(nyrs+1).  Denominators that are not positive give 0.
struct ScenarioEfficiencies {
  Table effcu, seffcu, effgw;
  YearValues tsfeff;
};
void scenario_efficiencies(const Work& w, const ScenarioTotals& s, int nbasin, ScenarioEfficiencies& e);

// Application and system efficiency (percent) of a diversion to crop use and
// soil d, farm headgate delivery s, delivery not applied r and conveyance
// loss c: 100 d / (s - r) and 100 d / (s + c - r) when d > 0 and s - r > 0,
// else both 0.
struct Efficiency {
  float application, system;
};
Efficiency efficiency(float d, float s, float r, float c);

// Line width of the report (blank and title lines) for a water supply option.
int swb_width(int isuply);

// Creates or replaces `name` (or stops with "Cannot create file: <name>",
// exit status 1) and keeps it for swb_write or swb_close.
void swb_open(const std::string& name);
// Writes the whole report of the final call on the file of swb_open and
// closes it; without facts they are taken from the shared records (the end
// of the final call: the budget's close hook).
void swb_write(const Work& w, const ScenarioTotals& s, const SwbFacts& f);
void swb_write(const Work& w, const ScenarioTotals& s);
// Closes the file of swb_open, empty (end of a presimulation call).
void swb_close();

}  // namespace brenloc::budget
