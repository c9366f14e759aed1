// "season.csv": one line per structure, year and parcel of the monthly
// Blaney-Criddle run,
//    <id and name>,<year index I4>,<crop name>,<first day I4>,<last day I4>
// the texts without trailing blanks.  Reads bas_id (tab3a) and cpname
// (tab3); leaves nothing.  Called by the driver (open, close) and calpcrop.
#include "cropreq/season.h"

#include <string>

#include "shared/gcommon.h"
#include "textio/textio.h"

namespace brenloc {

namespace {
tio::OutFile* season = nullptr;
}  // namespace

void season_open() { season = &tio::create_or_stop("season.csv"); }

void season_line(int ib, int y, int c, int jb, int je) {
  if (season == nullptr) return;
  static const tio::Layout L_i4("(I4)");
  std::string s = " ";
  s += tab3a.bas_id(ib).trim();
  s += ',';
  tio::format_to(s, L_i4, {y});
  s += ',';
  s += tab3.cpname(c).trim();
  s += ',';
  tio::format_to(s, L_i4, {jb});
  s += ',';
  tio::format_to(s, L_i4, {je});
  season->line(s);
}

void season_close() {
  if (season == nullptr) return;
  season->close();
  season = nullptr;
}

}  // namespace brenloc
