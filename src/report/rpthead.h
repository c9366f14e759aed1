// Header of the text reports ".obc", ".cir" and ".4wb": version, scenario
// name, execution time, the three title lines and an empty line.  Called by
// the four-category report too.  Its first
// three lines also start the input summary ".sum".  Called by the input
// summary, the Blaney-Criddle report and the project tables.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "textio/textio.h"

namespace brenloc {

// Writes the seven header lines on f, each begun with `prefix` (the
// four-category report marks them as comments with "# ").  Reads the base
// name dfile, the run's curdate and curtime and the title lines.
void rpt_header(tio::OutFile& f, std::string_view prefix = "");
// Its first three lines alone (version, scenario name, execution time), as
// the input summary starts with them too.
void rpt_banner(tio::OutFile& f, std::string_view prefix = "");
// Writes verbatim text lines (a heading table), each left-aligned and
// blank-padded to width columns (a longer line is written whole).
void rpt_lines(tio::OutFile& f, std::span<const std::string_view> lines, std::size_t width);

}  // namespace brenloc
