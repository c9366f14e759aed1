// Water-supply input: the monthly historic diversions, the water rights
// and their decree totals, the daily historic diversions and the priority
// shares of every structure-month (the senior share persen and the share
// beyond the decree peroth), with the listing "senper".
//
// Called by the driver (step 10 of the run, when isuply > 0) and, with
// g1b.eyetime = 2, by the water budget at the end of its first pass, which
// keeps the monthly diversions as that pass left them and rebuilds the rest.
#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "base/arr.h"
#include "textio/textio.h"

namespace brenloc {

// The water-supply reader.  Reads isuply, idaily (g1a, g1b), eyetime, ism,
// nbasin, the study years, bas_id, divonfly, adminent and the names of the
// ".ddh", ".ddr", ".ddd", ".adm" and ".add" files.  Leaves divsup, tmpsup,
// iflags (first run only), awcr (0 without soil moisture), rights, rightss,
// trights, senasp, junasp, ddstruct, ddstrctt, dbyear, deyear, persen,
// peroth, the daily diversion store and the "senper" lines.
void slimit();

// ---------------------------------------------------------------- daily diversions

// The daily diversions of the ".ddd" file: record r holds the 31 daily values
// (cfs) of the r-th data line of the file.  The file lists, from January of
// its first year on, one block per month of the same ddstrctt structures in
// the same order, so the structure at position u of ddstruct in month l of
// study year index y is record
//   u + ddstrctt * 12 * (nyr1 - 1 - dbyear + y) + ddstrctt * (l - 1)
// (record_number).  The records live in a private temporary file that the
// system removes when the run ends, a stop included; nothing is written into
// the working folder.  A record that the file does not hold (beyond its end)
// reads as -999 on every day.
class DailyDiversions {
 public:
  static constexpr int kDays = 31;
  using Record = std::array<float, kDays>;

  // Record number of position u of ddstruct, study year index y, month l.
  static long record_number(int u, int y, int l);

  // The 31 values of record r; -999 every day for a record never stored.
  Record record(long r);
  // The record of position u in month l of study year index y.
  Record record(int u, int y, int l) { return record(record_number(u, y, l)); }
  // Stores record r (the next line of the file, or a replacement); records
  // skipped over in between read as missing.
  void put(long r, const Record& v);
  // Number of records held (the highest record number stored).
  long count() const { return count_; }
  // Drops every record (the file is read again from its start).
  void clear();
  // Closes the store; a later put starts a new one.
  void release();

  ~DailyDiversions();

 private:
  void flush();
  void open();
  std::FILE* fp_ = nullptr;
  long count_ = 0;              // records in the file and the pending buffer
  long flushed_ = 0;            // records already in the file
  std::vector<float> pending_;  // appended records not yet written
};

// The run's one store of daily diversions.
DailyDiversions& daily_diversions();

// ---------------------------------------------------------------- pieces of slimit

// Step 4: the ".ddh" file into tmpsup and divsup (with warning 66 and the
// filling of missing diversions).
void read_historic_diversions(tio::InFile& ddh);
// Step 6: the ".ddd" file into the daily store, ddstruct and ddstrctt.
void read_daily_diversions();
// Steps 7 and 8: the ".ddr" rights of each structure (numright(k) of them)
// and the decree totals trights, senasp, junasp.
void read_rights(tio::InFile& ddr, std::vector<int>& numright);
// Priority shares persen and peroth of every structure-month and the
// "senper" lines (water-rights options 1 to 5).
void priority_shares(const std::vector<int>& numright);

// Position of each structure k = 1..nbasin in the daily diversion file's
// structure list ddstruct (0 when absent): the first position whose id,
// right-adjusted, equals the structure's 12-character id.
std::vector<int> daily_positions();

// Opens an input file the water-rights option needs: a blank name first
// writes `unnamed` (screen and log); a file that cannot be opened writes
// `screen_text` to the screen and `log_text` to the log and stops the run
// (exit status 1).
tio::InFile& open_or_stop(const fstr<200>& name, std::string_view unnamed,
                                          std::string_view screen_text, std::string_view log_text);

// Stops the run (exit status 1) after a message that goes to the screen
// only, as the reader's checks of a file's form and of the rights do.
[[noreturn]] void stop_on_screen(tio::Items items);

// Decree in priority of structure k: the sum of the decrees of its rights
// whose administration number is at most `admin`, in right order.
float decree_in_priority(int k, int numright, double admin);

// The "senper" listing, created on the first use in a run and continued by
// the re-run.
void senper_line(int year, int k);
// Closes the listing; the next line creates it anew (a new run).
void senper_close();

}  // namespace brenloc
