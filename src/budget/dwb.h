// The structure water budget report ".dwb".
//
// One block per structure, in structure order: a header (identification,
// soil-moisture capacity and starting contents, maximum irrigation
// efficiency, drain note, water rights under option 2, the title of the
// yearly table and the column heads) and the body: a row per year, the
// average row, the monthly averages over the study, the total row, and for
// every year its note, (option 4) its ground-water acreage and efficiencies,
// its crops and acreage and twelve monthly rows.  The rows of water supply
// options 1, 2 and 4 are column tables on the one row writer (rows.h).
//
// Line width W: 179 (option 1), 359 (option 2), and under option 4 372, or
// 312 + 18 x iflood when the subirrigated-crop columns need more, so that no
// head or row is cut.
//
// The pass driver writes each structure's block into the pass files
// (passfiles.h) right after the structure's results are complete
// (write_structure_block), before the project totals replace the shared
// supply-limited use; at the end of the final call merge_dwb copies the
// blocks into <base>.dwb in structure order.
//
// Reads the Work table of the structure and a BlockFacts (filled from the
// shared records by facts_from_records and from the pass driver's own
// scalars); leaves g14.eff(i) (facts_from_records) and the pass files.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "budget/passfiles.h"
#include "budget/work.h"
#include "base/arr.h"

namespace brenloc::budget {

// Line width of the report for a water supply option.
int dwb_width(int isuply, int iflood);

// The 15 cells of the "Crops" and "Acres" lines.
inline constexpr int kCropCells = 15;

// What a year of the structure shows besides its Work table cells.
struct YearFacts {
  int missdiv;        // gg2m.missdiv(i,m): 1 when a diversion of the year is missing
  fstr<84> comment;   // the year's soil-moisture note (blank, or the capacity reduction)
  // Crop labels and acreage texts of the cells (subbasin.crpname, gg2n.atxt):
  // the crops, then "Total" and the total acreage, the unused cells blank.
  // More than 14 crops: the first 14, then the total cell.
  std::array<fstr<10>, kCropCells> crops, acres;
  // Option 4.
  float swgwspac, swgwflac;  // g13: sprinkler and flood acreage served by ground water
  int gmode;                 // g13.gmode(i,m): 1 ground water first on sprinklered land
};

struct BlockFacts {
  // Run options.
  int isuply;       // g1a.isuply: water supply option 1, 2 or 4
  int iflood;       // g1a.iflood: subirrigated crops, 0..5
  int imiss2;       // gg2k.imiss2: 1 estimates (prorates) the years with missing diversions
  int idaily;       // g1b.idaily: water-rights option
  double adminent;  // g14.adminent: administration-number cutoff
  int nyr1, nyr2;   // g5: first and last year of the study
  // The structure.
  fstr<40> bas_id;                  // tab3a.bas_id(i): id (12) and name (24)
  float scapatot;                   // g14.scapatot(i,1): soil-moisture capacity of the first year
  float totmo, senmo, junmo, othmo; // soil moisture at the start of the first year (pass driver)
  float eff;                        // maximum irrigation efficiency of the first year
  int itail;                        // 1 when the drain and tailwater file supplies the structure
  float senasp, junasp;             // g14: rights senior to or at the cutoff, junior to it, cfs
  std::vector<YearFacts> years;     // year m at years[m-1]
};

// The crop cells of one year: names and acreage texts of the crops
// k = 1..ncrops and the total entry ncrops+1, given by crop(k), acre(k).
template <class Crop, class Acre>
void fill_crop_cells(YearFacts& y, int ncrops, Crop&& crop, Acre&& acre) {
  for (int c = 0; c < kCropCells; ++c) y.crops[std::size_t(c)].blank(), y.acres[std::size_t(c)].blank();
  const int shown = ncrops < kCropCells - 1 ? ncrops : kCropCells - 1;
  for (int k = 1; k <= shown; ++k) {
    y.crops[std::size_t(k - 1)] = crop(k);
    y.acres[std::size_t(k - 1)] = acre(k);
  }
  y.crops[std::size_t(shown)] = crop(ncrops + 1);
  y.acres[std::size_t(shown)] = acre(ncrops + 1);
}

// Fills f for structure i from the shared records: the run options, the id,
// the first year's capacity, the rights, the header efficiency (also stored
// into g14.eff(i)) and every year's missing-diversion flag, crop cells,
// ground-water acreage and mode.  The pass driver's own values (totmo,
// senmo, junmo, othmo, itail and the year notes) are left for it to set; the
// notes start blank.
void facts_from_records(BlockFacts& f, int i, int nyrs);

// Maximum irrigation efficiency of structure i in the first year:
// ((1 - sper) x fleff + sper x speff) x ceff.
float header_efficiency(int i);

// Consumptive-use values of a cell (y, c) under option 4, with
// d = gwcu - gwcusm: when crop_cut > -998, cutot = d + crop_cut, the total
// T = d + estcrpt and the shortage reqreqts - T; otherwise all three -999.
struct CuValues {
  float cutot, total, shortage;
};
CuValues cu_values(const Work& w, int y, int c);

// What the row of month l of year m hands to the binary record and the
// district sums: the analysis method of the year, the consumptive use from
// the diversions (option 4; otherwise -999), the total consumptive use and
// the month's shortage (option 4 as above; options 1 and 2 reqreqts -
// estcrpt, -999 when either is missing).
struct MonthRow {
  std::string_view method;
  float cutot, custot, shortage;
};
using MonthRowHook = std::function<void(int m, int l, const MonthRow&)>;

// "Calculated" or "Prorated  " for year m.
std::string_view year_method(const BlockFacts& f, int m);

// Writes structure i's block into the current pass file.  after_month, when
// given, is called right after each monthly row of a year.
void write_structure_block(PassFiles& out, const Work& w, int i, const BlockFacts& f,
                           const MonthRowHook& after_month = {});

// The merge of the final call: creates `name` (or stops with "Cannot create
// file: <name>", exit 1), writes " Writing water budget output: " to the
// error stream and the log, and copies the blocks of structures
// 1..structures in order, with a progress line every 25 structures.  A
// structure without a block stops the run with " Error - structure not found
// in temp dwb files" and its id, exit status 1; the report keeps the blocks
// copied before it.  The report is closed at the end.
void merge_dwb(PassFiles& files, const std::string& name, int structures);

}  // namespace brenloc::budget
