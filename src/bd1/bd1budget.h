// ".BD1" results of the water budget: the field sets of the water supply
// options as data, and the writer of the final budget call.
//
// A field set is a list of fields, each a data-field descriptor of the frame
// (bd1frame.h) and what a record holds in it: the station index, the
// calendar year, the month and its name, the analysis method text, a budget
// quantity of the month, or a subirrigated crop series.  The descriptor
// count, the descriptor bytes and the record length follow from the list.
//
//   option 1 (diversions only)           29 fields, 121-byte records
//   option 2 (water-right priority)      48 fields, 197-byte records
//   option 4 (ground water), no crops    36 fields, 149-byte records
//   option 4 with n subirrigated crops   38 + 2n fields, 157 + 8n bytes
//
// Every field set starts with the same twelve fields (index, year, month,
// month name, total and modeled acreage, method, crop ET, effective
// precipitation, requirement, winter carry-over, requirement after the
// carry-over).  Efficiencies are labelled "PERCENT" whether they are
// fractions (conveyance, maximum application, ground-water application, and
// every district ratio) or percentages (a structure's calculated application
// and system efficiencies).
//
// The district and scenario records that close the file use the same list,
// each quantity taken from the sums of the district (budget/totals.h).
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "bd1/bd1frame.h"
#include "budget/work.h"
#include "base/arr.h"
#include "shared/limits.h"

namespace brenloc {

// The fixed parts of the field sets (the subirrigated crop fields of option
// 4 are generated, two per crop).  A field carries a key of the frame or the
// slot of its quantity in the value row of a structure-month
// (budget/totals.h); the district records take the same slot from the sums.
extern const std::span<const Bd1Field> bd1_common_fields;      // fields 1-12
extern const std::span<const Bd1Field> bd1_option1_fields;     // 13-29
extern const std::span<const Bd1Field> bd1_option2_fields;     // 13-48
extern const std::span<const Bd1Field> bd1_option4_fields;     // 13-34
extern const std::span<const Bd1Field> bd1_option4_soil_zone;  // 35-36 without crops
extern const std::span<const Bd1Field> bd1_option4_crops;      // 35-38 with crops

// The field set of a water supply option (1, 2 or 4) with iflood
// subirrigated crops named subname(1..iflood): the crop fields are named
// after the 5-character name followed by " IWR" or " Acreage".
class Bd1BudgetFields {
 public:
  Bd1BudgetFields(int isuply, int iflood, std::span<const fstr<5>> subname);
  Bd1BudgetFields(const Bd1BudgetFields&) = delete;
  Bd1BudgetFields& operator=(const Bd1BudgetFields&) = delete;

  std::span<const Bd1Field> fields() const { return fields_; }
  int record_bytes() const { return bd1_record_bytes(fields_); }

 private:
  std::vector<Bd1Field> fields_;
  std::array<std::array<char, 24>, 2 * lim::subirr_names> crop_names_;  // names of the crop fields
};

// Final call of the budget, when it writes results: creates base name +
// ".BD1" (replacing an earlier file; a file that cannot be created stops the
// run) with the field set of g1a.isuply and g1a.iflood, the header, the
// descriptors and the station records; clears the district and scenario
// sums.  Reads nbasin, bas_id, nyrs, sboutput, sbcount, the district and
// scenario labels, subname.
void bd1_budget_open();

// Acreage of structure i in year index m, set by the first pass of every
// budget call: m_area(i,m,1..12) is t_area(i,m) when the year is modeled (its
// requirement is known and its diversion known or estimated), else 0; with
// the file open the district and scenario acreages receive t_area(i,m), and
// the modeled acreages the modeled one.
void bd1_budget_acreage(int i, int m, bool modeled);

// The record of structure i, year index m, month l, written right after the
// month's row of the structure report, then the month's addition to the
// district and scenario sums.  w is the structure's Work table after its
// years have been computed; the report's month row hands on the year's
// analysis method ("Calculated" or "Prorated  "), the month's consumptive use
// from the diversions cutot (option 4) and its consumptive-use shortage; the
// modeled acreage comes from g6.m_area(i,m,l).  Nothing happens when no file
// is open (presimulation).
void bd1_budget_record(const budget::Work& w, int i, int m, int l, std::string_view method, float cutot,
                       float shortage);

// After the second pass: with district output the records of districts 0..
// sbcount and of the scenario total (years, then months), then the file is
// closed.
void bd1_budget_close();

}  // namespace brenloc
