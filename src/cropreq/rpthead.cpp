// Header of the text reports ".obc", ".cir" and ".4wb".  Reads dfile
// (tab4a), curdate, curtime and title (tab4); leaves nothing.
//
//   Brenloc Version <version, 12 columns><2 blanks><date, right in 16>
//   Scenario name: <base name, 200 columns>
//   Model execution time: MM-DD-YYYY  hh:mm:ss
//   three title lines of 120 columns
//   an empty line
#include "cropreq/rpthead.h"

#include "shared/gcommon.h"

namespace brenloc {

namespace {
// Version text (16 characters, of which the first 12 are shown) and version
// date (12 characters, right-aligned in 16).
constexpr std::string_view version_text = "14.0.1          ";
constexpr std::string_view version_date = "10/04/21    ";
}  // namespace

void rpt_header(tio::OutFile& f) {
  static const tio::Layout l1("('Brenloc Version ',A12,2X,A16)");
  static const tio::Layout l2("('Scenario name: ',A200)");
  static const tio::Layout l3("('Model execution time: ',A2,'-',A2,'-',A4,'  ',A2,':',A2,':',A2)");
  static const tio::Layout l4("(A120)");
  tio::write(f, l1, {version_text, version_date});
  tio::write(f, l2, {tab4a.dfile});
  const auto& d = tab4.curdate;
  const auto& t = tab4.curtime;
  tio::write(f, l3, {d.sub(5, 6), d.sub(7, 8), d.sub(1, 4), t.sub(1, 2), t.sub(3, 4), t.sub(5, 6)});
  for (int i = 1; i <= 3; ++i) tio::write(f, l4, {tab4.title(i)});
  f.line("");
}

}  // namespace brenloc
