// The four-land-category report ".4wb": the monthly water budget of one
// structure, or of every structure, with each quantity split over the four
// land categories (surface water only flood and sprinkler, surface and
// ground water flood and sprinkler) or over the priorities (senior, junior,
// other).  One row per structure and computed month, nothing else.
//
// File: the 8 header lines of the text reports, each begun with "# ", the
// last naming the selection; 8 column-heading lines of 878 characters
// generated from the group table (fourcat.cpp); rows of 877 characters: the
// year (I4), a blank, the month (I3), the 107 values (F8.1 each), a blank and
// the structure id (12).
//
// The selection is the control file's `s4catid`: a structure id (all 12
// characters, letter case counting), "everything", or blanks for no report.
//
// Life in a budget call: fourcat_open in the output set-up (creates the file
// unless the selection is blank or the call is a presimulation);
// fourcat_month as the last step of every month of a structure, in the
// order the budget computes them (first-pass structures, then second-pass
// ones; by year and month); fourcat_close at the end of the call.
//
// Reads the month's input and results it is handed, bas_id, nyr1, the crop
// ET and effective precipitation of the shared results, and for the header
// dfile, curdate, curtime and the title lines (rpthead.h); writes <base>.4wb.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/arr.h"
#include "budget/month.h"

namespace brenloc::budget {

inline constexpr int kFourcatValues = 107;
using FourcatValues = std::array<float, kFourcatValues>;

// Creates or replaces `name` (or stops with "Cannot create file: <name>",
// exit status 1) and writes the header and the column headings, when
// s4catid is not blank and ipresim is not 1; otherwise nothing is created
// and an existing file is left alone.
void fourcat_open(const std::string& name, const fstr<12>& s4catid, int ipresim);

// True when the report is open and structure id (the first 12 characters of
// bas_id) is selected: equal to s4catid over all 12 characters, or s4catid
// "everything".
bool fourcat_selects(std::string_view id);

// The row of month l of year index m of structure i, when the report is open
// and selects the structure and the month was computed (a month on the
// missing-year path has no row): the budget's month hook,
//   [](const StructureRun& r, int m, int l, const MonthIn& in, const MonthOut& o) {
//     fourcat_month(r.i, m, l, in, o); }
// The id is the first 12 characters of bas_id(i), the year nyr1 + m - 1;
// the crop ET and effective precipitation are those of the shared results
// (-999 in a month whose requirement is missing), the requirement, acreage,
// conveyance efficiency and pumping capacity come from the month's input,
// everything else from its results.
void fourcat_month(int i, int m, int l, const MonthIn& in, const MonthOut& o);

// Closes the report (nothing when it is not open).
void fourcat_close();

// The 107 values of a row (columns 1-107 of the report), with the month's
// crop ET and effective precipitation.  A quantity split over the land
// categories is X x acres / t_area for each category and X itself; with no
// acreage the four shares are 0.
FourcatValues fourcat_values(float ettot, float effppt, const MonthIn& in, const MonthOut& o);

// The 8 column-heading lines, 878 characters each.
const std::vector<std::string>& fourcat_headings();

// One row, 877 characters.
std::string fourcat_row(int year, int month, const FourcatValues& v, std::string_view id);

}  // namespace brenloc::budget
