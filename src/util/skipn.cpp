// Passes over comment lines at the current position of an input file: a
// line whose first item (items separated by blanks or commas; blank lines
// are passed over) begins with "#".  Reads and leaves no records.
#include <string>

#include "util/util.h"

namespace brenloc {

void skipn(tio::InFile& nf) {
  std::string line;
  while (nf.getline(line)) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos) continue;  // blank line: the same read goes on
    // A quoted first item is judged by its first character inside the quotes.
    if ((line[i] == '\'' || line[i] == '"') && i + 1 < line.size()) ++i;
    if (line[i] == '#') continue;
    nf.backspace();
    return;
  }
}

}  // namespace brenloc
