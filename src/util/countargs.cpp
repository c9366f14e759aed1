// Number of items of a line: maximal runs of characters other than the
// blank (a tab or a comma is part of an item).
#include "util/util.h"

namespace brenloc {

void countargs(std::string_view mystring, int& mycount) {
  mycount = 0;
  bool in_item = false;
  for (char c : mystring) {
    if (c == ' ') {
      in_item = false;
    } else if (!in_item) {
      in_item = true;
      ++mycount;
    }
  }
}

}  // namespace brenloc
