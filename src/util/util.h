// Calendar conversions with the current days-per-month table (and its
// February for a year), comment skipping at the head of input files, and
// lookups of climate stations and crop types by name.
#pragma once

#include <string>
#include <string_view>

#include "base/arr.h"
#include "textio/textio.h"

namespace brenloc {

// Day of year of month m_mon, day m_day (-999 when either is missing).
int julian(int m_mon, int m_day);
// Month and day of day of year jday (-999 both when jday is -999).
void clndr(int jday, int& m_mon, int& m_day);
// Sets February of the days-per-month table for calendar year `year`: 29
// days in a year divisible by 4, else 28.
void set_february(int year);
// Days of month l of calendar year `year` as the water budget counts them:
// February has 28 days in a monthly-method run (flag1 1) and its own
// length in a daily-method run (29 in years divisible by 4).  Reads flag1
// and leaves the days-per-month table alone.
int budget_days(int year, int l);
// Passes over the comment lines ("#" as the first item) at the current
// position; the next line read is the first one that is not a comment.
void skipn(tio::InFile& nf);
// Index of the climate station with id id_arg, or 0.
void findsta(const fstr<12>& id_arg, int& ndx_arg);
// Key of the crop type named cropn, or 0.
void indcrop(const fstr<30>& cropn, int& id);
// Number of blank-separated items of mystring.
void countargs(std::string_view mystring, int& mycount);

}  // namespace brenloc

namespace brenloc {

// Name of a scenario file: the base name dfile with ext (such as ".ddc")
// written from column fn_len, blank-padded to 200 characters (columns past
// 200 are dropped).
fstr<200> scenario_name(std::string_view ext);
// The same without trailing blanks, as a file is opened by it.
std::string scenario_file(std::string_view ext);

}  // namespace brenloc
