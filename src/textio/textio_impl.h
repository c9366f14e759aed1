// Internals of the text layer shared by its source files: the compiled
// layout step, the number editing routines and the record cursor helpers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// The straight program of a layout whose first pass puts every field and
// literal at a column known when the layout is compiled (no I0 or A without
// a width, no field or literal written over another on its line): the
// record's lines, joined by their newlines, hold their literals on blanks in
// `image`, and each data field is edited in place at its offset.  The first record of a WRITE is written by the plan;
// reversion (items left at the end of the layout) and an item of the wrong
// kind leave the whole record to the step walk.
struct Plan {
  struct Field {
    Step::Op op;  // A, I or F
    std::int32_t col, w, d;  // col: offset in the image
  };
  std::vector<Field> fields;
  // Length of the record when the items end before field k (output stops at
  // that field or at a ":" before it), k = 0 .. fields.size(); the last entry
  // is the length of the whole record.
  std::vector<std::uint32_t> stop_len;
  std::string image;  // the whole record with its literals, fields blank
};

// The plan of a compiled step list, or nullptr when it has none.
Plan* make_plan(const std::vector<Step>& steps);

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

// General editing of Fw.d into the w characters at out, from the exact
// decimal expansion of v (a 32-bit real when is_float).  The fast editing of
// Iw.m and of 32-bit reals is in numedit.h.
void put_fixed(char* out, int w, int d, double v, bool is_float);
// Free-form forms: appended to s with their separating blank.
void put_list_int(std::string& s, std::int32_t v);
void put_list_real(std::string& s, float v);
void put_list_dbl(std::string& s, double v);

// The step walk: any layout, any items; the record (lines joined by '\n', no
// final newline) is appended to s.  The record writers take it when the
// layout has no plan or the plan gives the record up.
void format_walk(std::string& s, const Layout& l, ItemSpan items);

// Free-form line of text items into s (no newline).
void format_free(std::string& s, ItemSpan items);

// Writes a line to a file and to the log when the file is the screen.
void say_line(std::string_view text);

[[noreturn]] void layout_fault(const Layout& l, const char* what);

}  // namespace tio
