// Layout of a report row generated from its column table (see rows.h).
#include "budget/rows.h"

#include <cstdio>
#include <cstdlib>

namespace brenloc::budget {

namespace {

[[noreturn]] void table_fault(std::string_view label, const FieldAt& f, const char* what) {
  // The views need not end in a null character, so each is printed with its explicit length.
  std::fprintf(stderr, "Program fault in the row table after \"%.*s\": field at column %d (%.*s) %s\n",
               int(label.size()), label.data(), f.start, int(f.edit.size()), f.edit.data(), what);
  std::abort();
}

}  // namespace

// Takes the first run of digits and ignores the decimals, so "F6.2" gives 6; without digits the
// result is 0, which row_layout_text rejects.
int edit_width(std::string_view edit) {
  std::size_t p = 0;
  while (p < edit.size() && !(edit[p] >= '0' && edit[p] <= '9')) ++p;
  int w = 0;
  while (p < edit.size() && edit[p] >= '0' && edit[p] <= '9') w = w * 10 + (edit[p++] - '0');
  return w;
}

std::string row_layout_text(std::string_view label, int label_width, std::span<const FieldAt> fields) {
  std::string t = "(";
  t += label;
  int end = label_width;  // last column filled so far
  for (const FieldAt& f : fields) {
    const int w = edit_width(f.edit);
    if (w <= 0) table_fault(label, f, "has no width");
    if (f.start <= end) table_fault(label, f, "overlaps the field before it");
    t += ',';
    // With labels 20 wide, an F6.2 field at column 24 gets "3X," before it and ends at column 29;
    // the next may start at 30, with no blanks.
    if (f.start > end + 1) {
      t += std::to_string(f.start - end - 1);
      t += "X,";
    }
    t += f.edit;
    end = f.start + w - 1;
  }
  t += ')';
  return t;
}

}  // namespace brenloc::budget
