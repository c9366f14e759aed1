// Common reading of the water budget's monthly structure files: the
// pumping capacity file *.pvh, the drain and tailwater file *.dra, the
// replacement requirement files *.rcr and *.pcr and the excess effective
// precipitation file *.epr.  Each begins (after its comment lines) with the
// header "(6x,i4,11x,i4,7x,a3)": first year, last year and year type ("WYR"
// for water years, anything else calendar years), followed by data lines
// "(i4,1x,a12,12f8.0)": year, structure id and twelve monthly values.
// Reads bas_id and nbasin to match the structure ids; leaves no records.
#pragma once

#include "supply/wateryear.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "base/arr.h"
#include "textio/textio.h"

namespace brenloc {

struct YearHeader {
  int first = 0, last = 0;   // years of the header
  fstr<3> type;              // year type as written
  YearType year_type() const { return brenloc::year_type(type); }
};

struct MonthLine {
  int year = 0;
  fstr<12> id;
  float v[12] = {};
};

// True for a file name that names nothing (blanks, or the zero bytes of a
// name never set).
bool no_file_named(std::string_view name);

// Passes over the comment lines and reads the header; a file that ends
// before it stops the run with the text layer's end-of-file message.
YearHeader read_year_header(tio::InFile& f);

// Whether a file's values may be negative (a drain deficit, an unused
// precipitation excess) or are volumes that never are (requirements, wells).
enum class Sign { any, not_negative };

// Reads the next data line; false at the end of the file.  A malformed
// field stops the run naming the file, line and item (exit status 2), and
// so does a value beyond any volume a structure can have, or, in a file of
// Sign::not_negative, a negative value that is not a missing mark.
bool read_month_line(tio::InFile& f, MonthLine& line, Sign sign = Sign::any);

// The structures by their 12-character id (the first 12 characters of
// bas_id): a line belongs to the first structure, in structure-file order,
// with its id.
class StructureIds {
 public:
  StructureIds();  // from the structure table as it stands
  int find(const fstr<12>& id) const;  // structure index, 0 when none has the id
 private:
  std::unordered_map<std::string, int> index_;
};

}  // namespace brenloc
