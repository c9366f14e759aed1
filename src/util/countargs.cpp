// Number of items of a line: maximal runs of characters other than the
// blank (a tab or a comma is part of an item).
#include <cstdint>
#include <cstring>

#include "util/util.h"

namespace brenloc {

// An item starts at each character other than the blank that follows a blank
// or the start of the line.  The crop lines are read as 200 columns, mostly
// blanks: they are looked at eight characters at a time.
void countargs(std::string_view mystring, int& mycount) {
  const std::uint64_t blanks = 0x2020202020202020ULL, low7 = 0x7f7f7f7f7f7f7f7fULL;
  const char* p = mystring.data();
  std::size_t n = mystring.size();
  int count = 0;
  bool prev_blank = true;  // before the start of the line
  while (n >= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    const std::uint64_t x = w ^ blanks;  // zero bytes where the blanks are
    // High bit of each byte set where the character is not a blank.
    const std::uint64_t other = (((x & low7) + low7) | x) & ~low7;
    // A character starts an item where the one before it is a blank.
    const std::uint64_t before = (other << 8) | (prev_blank ? 0 : 0x80);
    // One high bit per starting character: their sum gathered in the top byte.
    count += int((((other & ~before) >> 7) * 0x0101010101010101ULL) >> 56);
    prev_blank = (other >> 63) == 0;
    p += 8;
    n -= 8;
  }
  for (; n > 0; ++p, --n) {
    const bool blank = *p == ' ';
    if (!blank && prev_blank) ++count;
    prev_blank = blank;
  }
  mycount = count;
}

}  // namespace brenloc
