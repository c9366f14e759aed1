// Internals of the text layer shared by its source files: the compiled
// layout step, the number editing routines and the record cursor helpers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "textio/textio.h"

namespace tio {

// One compiled descriptor.  Repeat counts and groups are unrolled when the
// layout is compiled, so a record is written by one pass over the steps.
struct Step {
  enum Op : std::uint8_t { A, I, F, X, T, TL, TR, Slash, Lit, Colon, End };
  Op op;
  bool has_w;      // A with an explicit width
  std::int32_t w;  // field width, or the column / count of T, TL, TR, X
  std::int32_t d;  // decimals of F; minimum digits of I (-1: none)
  std::string lit; // text of a literal
};

// Column (0-based) after a positioning step X, T, TL or TR taken at column
// pos: T goes to its column, TL back (not before the first column), X and TR
// forward.
inline std::size_t moved(const Step& s, std::size_t pos) {
  switch (s.op) {
    case Step::T: return std::size_t(s.w - 1);
    case Step::TL: return pos > std::size_t(s.w) ? pos - std::size_t(s.w) : 0;
    default: return pos + std::size_t(s.w);
  }
}

// Number editing into a field of width w at out (w characters are written).
void put_int(char* out, int w, int m, long long v);
void put_fixed(char* out, int w, int d, double v, bool is_float);
void put_fixed_f(char* out, int w, int d, float v);  // the same for a 32-bit real
// Free-form forms: appended to s with their separating blank.
void put_list_int(std::string& s, std::int32_t v);
void put_list_real(std::string& s, float v);
void put_list_dbl(std::string& s, double v);

// Free-form line of text items into s (no newline).
void format_free(std::string& s, ItemSpan items);

// Writes a line to a file and to the log when the file is the screen.
void say_line(std::string_view text);

[[noreturn]] void layout_fault(const Layout& l, const char* what);

}  // namespace tio
