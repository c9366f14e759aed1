// Header and data lines of the monthly structure files (*.pvh, *.dra,
// *.rcr, *.pcr, *.epr) and the lookup of a line's structure by its id.
// Reads tab10.nbasin and tab3a.bas_id; leaves no records.
#include "supply/monthfile.h"

#include "input/input.h"
#include "shared/gcommon.h"
#include "util/util.h"

namespace brenloc {

namespace {
const tio::Layout kMonthLine("(i4,1x,a12,12(f8.0))");
// Acre-feet of one structure-month beyond anything a ditch can divert,
// pump or need: a file gone wrong, refused before a sum overflows.
constexpr float kMaxVolume = 1.0e8f;
}  // namespace

bool no_file_named(std::string_view name) {
  return name.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

YearHeader read_year_header(tio::InFile& f) {
  YearHeader h;
  skipn(f);
  tio::readx(f, L_year_header, {h.first, h.last, h.type});
  return h;
}

bool read_month_line(tio::InFile& f, MonthLine& line, Sign sign) {
  if (f.at_end()) return false;
  tio::readx(f, kMonthLine, {line.year, line.id, tio::In::reals(line.v, 12)});
  for (int k = 0; k < 12; ++k) {
    refuse_absurd(f, 3 + k, line.v[k], kMaxVolume);
    if (sign == Sign::not_negative) refuse_negative(f, 3 + k, line.v[k]);
  }
  return true;
}

StructureIds::StructureIds() {
  for (int i = tab10.nbasin; i >= 1; --i) index_[std::string(tab3a.bas_id(i).sub(1, 12))] = i;
}

int StructureIds::find(const fstr<12>& id) const {
  auto it = index_.find(std::string(id.view()));
  return it == index_.end() ? 0 : it->second;
}

}  // namespace brenloc
