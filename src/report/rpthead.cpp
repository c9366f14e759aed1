// Header of the text reports ".obc", ".cir" and ".4wb" (its first three
// lines also start the input summary ".sum"), and the writer of verbatim
// heading tables.  Reads dfile
// (tab4a), curdate, curtime and title (tab4); leaves nothing.
//
//   Brenloc Version <version, 12 columns><2 blanks><date, right in 16>
//   Scenario name: <base name, 200 columns>
//   Model execution time: MM-DD-YYYY  hh:mm:ss
//   three title lines of 120 columns
//   an empty line
#include "report/rpthead.h"

#include <string>

#include "shared/gcommon.h"
#include "shared/version.h"

namespace brenloc {

void rpt_banner(tio::OutFile& f, std::string_view prefix) {
  static const tio::Layout L_version("(A,'Brenloc Version ',A12,2X,A16)");
  static const tio::Layout L_scenario("(A,'Scenario name: ',A200)");
  static const tio::Layout L_time("(A,'Model execution time: ',A2,'-',A2,'-',A4,'  ',A2,':',A2,':',A2)");
  // The 16-character version shows its first 12 characters; the
  // 12-character date is right-aligned in 16.
  tio::write(f, L_version, {prefix, version_text(), version_date()});
  tio::write(f, L_scenario, {prefix, tab4a.dfile});
  const auto& d = tab4.curdate;
  const auto& t = tab4.curtime;
  tio::write(f, L_time, {prefix, d.sub(5, 6), d.sub(7, 8), d.sub(1, 4), t.sub(1, 2), t.sub(3, 4), t.sub(5, 6)});
}

void rpt_lines(tio::OutFile& f, std::span<const std::string_view> lines, std::size_t width) {
  std::string s;
  for (std::string_view l : lines) {
    s.assign(l);
    if (s.size() < width) s.resize(width, ' ');
    f.line(s);
  }
}

void rpt_header(tio::OutFile& f, std::string_view prefix) {
  static const tio::Layout L_title("(A,A120)");
  rpt_banner(f, prefix);
  for (int i = 1; i <= 3; ++i) tio::write(f, L_title, {prefix, tab4.title(i)});
  f.line(prefix);
}

}  // namespace brenloc
