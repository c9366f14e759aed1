// Compiles a layout string (Fortran edit descriptors) into the step list that
// the record writer and reader walk: repeat counts and parenthesised groups
// are unrolled, and the restart step of reversion is recorded (the start of
// the last top-level group, or the whole layout when it has none).  A layout
// whose first pass has fixed columns also gets its straight plan.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "textio/textio_impl.h"

namespace tio {

// Turns layout text into a flat vector of steps ended by an End step, so the code that walks it
// needs no nesting or counters. The Layout constructor strips outer blanks and one enclosing pair
// of parentheses, then runs Parser, where list and item call each other for nested groups and
// append to the vector the Layout owns. Counts are applied by copying the steps just appended, so
// 2(I3,X) becomes I3, X, I3, X. A malformed layout aborts the process through layout_fault, so the
// parsing methods return no error state.
[[noreturn]] void layout_fault(const Layout& l, const char* what) {
  std::fflush(stdout);
  std::fprintf(stderr, "Program fault in layout \"%s\": %s\n", l.text().c_str(), what);
  std::fflush(stderr);
  std::abort();
}

namespace {

// Nested counts multiply, so 1000(1000(1000I1)) would ask for 10^9 steps; both emit and
// repeat_from check this cap before the vector grows.
constexpr std::size_t max_steps = 4000000;

struct Parser {
  const Layout& l;
  std::string_view s;
  std::size_t p = 0;
  std::vector<Step>& out;
  int revert = 0;

  void skip() { while (p < s.size() && (s[p] == ' ' || s[p] == '\t')) ++p; }
  bool more() { skip(); return p < s.size(); }
  char peek() { skip(); return p < s.size() ? s[p] : '\0'; }
  [[noreturn]] void fail(const char* what) { layout_fault(l, what); }

  // Unsigned number (blanks inside are skipped, as Fortran allows).
  bool number(int& v) {
    skip();
    // v is left untouched when no digit follows, so a caller's default, such as a repeat count of
    // 1, survives.
    if (p >= s.size() || !std::isdigit((unsigned char)s[p])) return false;
    long long x = 0;
    while (true) {
      skip();
      if (p >= s.size() || !std::isdigit((unsigned char)s[p])) break;
      x = x * 10 + (s[p] - '0');
      // Testing after each digit keeps x small enough that neither the next multiplication nor the
      // cast to int can overflow.
      if (x > 100000000) fail("number too large");
      ++p;
    }
    v = int(x);
    return true;
  }

  void emit(Step st) {
    if (out.size() >= max_steps) fail("layout too large");
    out.push_back(std::move(st));
  }

  void repeat_from(std::size_t start, int rep) {
    std::size_t n = out.size() - start;
    // Must come before the size test, where rep - 1 is converted to an unsigned type and a count
    // of zero would wrap to a huge number.
    if (rep < 1) fail("repeat count of zero");
    if ((out.size() + n * std::size_t(rep - 1)) > max_steps) fail("layout too large");
    for (int r = 1; r < rep; ++r)
      for (std::size_t k = 0; k < n; ++k) out.push_back(out[start + k]);
  }

  // list := item { [,] item } up to ')' or the end.
  void list(int depth) {
    while (true) {
      char c = peek();
      if (c == '\0') {
        if (depth > 0) fail("missing )");
        return;
      }
      if (c == ')') {
        if (depth == 0) fail("unbalanced )");
        return;
      }
      if (c == ',') { ++p; continue; }
      item(depth);
    }
  }

  void literal(char q) {
    ++p;  // opening quote
    std::string t;
    while (true) {
      if (p >= s.size()) fail("unterminated literal");
      if (s[p] == q) {
        // A doubled quote stands for one quote character, so 'it''s' yields it's.
        if (p + 1 < s.size() && s[p + 1] == q) { t += q; p += 2; continue; }
        ++p;
        break;
      }
      t += s[p++];
    }
    Step st{Step::Lit, false, 0, 0, std::move(t)};
    emit(std::move(st));
  }

  void item(int depth) {
    char c = peek();
    if (c == '\'' || c == '"') { literal(c); return; }
    if (c == '/') { ++p; emit(Step{Step::Slash, false, 0, 0, {}}); return; }
    if (c == ':') { ++p; emit(Step{Step::Colon, false, 0, 0, {}}); return; }
    int rep = 1;
    bool has_rep = number(rep);
    c = peek();
    if (c == '(') {
      ++p;
      std::size_t start = out.size();
      // Each top-level group overwrites the index, so the last one wins. It points at the group's
      // first copy: in I5,2(F6.2) it is 1, and reversion runs both copies again.
      if (depth == 0) revert = int(start);
      list(depth + 1);
      if (peek() != ')') fail("missing )");
      ++p;
      repeat_from(start, rep);
      return;
    }
    if (c == '\'' || c == '"') {
      // A repeated literal, e.g. 3'-': repeat it.
      std::size_t start = out.size();
      literal(c);
      repeat_from(start, rep);
      return;
    }
    if (c == '/') {
      ++p;
      for (int r = 0; r < rep; ++r) emit(Step{Step::Slash, false, 0, 0, {}});
      return;
    }
    if (c == '\0') fail("repeat count without descriptor");
    char u = char(std::toupper((unsigned char)c));
    ++p;
    Step st{Step::X, false, 0, -1, {}};
    std::size_t start = out.size();
    switch (u) {
      case 'A':
        st.op = Step::A;
        st.has_w = number(st.w);
        if (st.has_w && st.w < 1) fail("A width of zero");
        emit(st);
        break;
      case 'I':
        st.op = Step::I;
        if (!number(st.w)) fail("I without width");
        if (peek() == '.') { ++p; if (!number(st.d)) fail("I.m without m"); }
        emit(st);
        break;
      case 'F':
        st.op = Step::F;
        if (!number(st.w)) fail("F without width");
        if (peek() != '.') fail("F without decimals");
        ++p;
        if (!number(st.d)) fail("F without decimals");
        emit(st);
        break;
      case 'X':
        // nX: the repeat count is the number of columns.
        st.op = Step::X;
        st.w = rep;
        emit(st);
        // Returning here skips repeat_from; otherwise 3X would become three steps of three columns
        // each.
        return;
      case 'T': {
        char n = char(std::toupper((unsigned char)peek()));
        if (n == 'L' || n == 'R') {
          ++p;
          st.op = n == 'L' ? Step::TL : Step::TR;
        } else {
          st.op = Step::T;
        }
        if (!number(st.w)) fail("T without column");
        // Columns count from 1, while TL and TR take a distance that may be zero.
        if (st.op == Step::T && st.w < 1) fail("T column of zero");
        emit(st);
        break;
      }
      default:
        fail("unknown descriptor");
    }
    (void)has_rep;
    repeat_from(start, rep);
  }
};

// Longest record a plan writes: longer ones are rare and take the step walk.
constexpr std::size_t max_plan_len = 1 << 16;

}  // namespace

Plan* make_plan(const std::vector<Step>& steps) {
  std::unique_ptr<Plan> pl(new Plan());
  std::string& image = pl->image;
  // The current line starts at `line` in the image; pos is the column within
  // it and end the end of what is written on it so far.
  std::size_t line = 0, pos = 0, end = 0;
  std::vector<bool> written;  // columns of the current line already taken
  // Takes the columns [pos, pos + n) of the line; false when one is already
  // taken.
  auto take = [&](std::size_t n) {
    if (line + pos + n > max_plan_len) return false;
    if (written.size() < pos + n) written.resize(pos + n, false);
    for (std::size_t k = pos; k < pos + n; ++k) {
      if (written[k]) return false;
      written[k] = true;
    }
    if (image.size() < line + pos + n) image.resize(line + pos + n, ' ');
    if (pos + n > end) end = pos + n;
    return true;
  };
  // Output that stops here (no item left) ends the record here.
  auto stop_here = [&] {
    if (pl->stop_len.size() == pl->fields.size()) pl->stop_len.push_back(std::uint32_t(line + end));
  };
  for (const Step& s : steps) {
    switch (s.op) {
      case Step::A:
      case Step::I:
      case Step::F: {
        if ((s.op == Step::A && !s.has_w) || (s.op == Step::I && s.w == 0)) return nullptr;
        stop_here();
        if (!take(std::size_t(s.w))) return nullptr;
        pl->fields.push_back(Plan::Field{s.op, std::int32_t(line + pos), s.w, s.d});
        pos += std::size_t(s.w);
        break;
      }
      case Step::Lit:
        // A literal back among the columns already written would show in a
        // record that stops before it.
        if (pos < end) return nullptr;
        if (!take(s.lit.size())) return nullptr;
        std::memcpy(image.data() + line + pos, s.lit.data(), s.lit.size());
        pos += s.lit.size();
        break;
      case Step::X:
      case Step::T:
      case Step::TL:
      case Step::TR:
        pos = moved(s, pos);
        if (line + pos > max_plan_len) return nullptr;
        break;
      case Step::Colon:
        stop_here();
        break;
      case Step::Slash:
        // The line ends at its last written column; the next starts after
        // its newline.
        image.resize(line + end);
        image.push_back('\n');
        line = image.size();
        pos = end = 0;
        written.clear();
        break;
      case Step::End:
        stop_here();
        image.resize(line + end);
        return pl.release();
    }
  }
  return nullptr;
}

Layout::Layout(std::string_view fmt) : text_(fmt) {
  steps_ = new std::vector<Step>();
  Parser ps{*this, fmt, 0, *steps_};
  ps.skip();
  // The outer parentheses are optional.
  std::size_t b = 0, e = fmt.size();
  while (b < e && fmt[b] == ' ') ++b;
  while (e > b && fmt[e - 1] == ' ') --e;
  if (b < e && fmt[b] == '(' ) {
    // Check that the first '(' closes at the last character.
    int depth = 0;
    std::size_t k = b;
    char q = 0;
    for (; k < e; ++k) {
      char c = fmt[k];
      if (q) { if (c == q) q = 0; continue; }
      if (c == '\'' || c == '"') { q = c; continue; }
      if (c == '(') ++depth;
      else if (c == ')' && --depth == 0) break;
    }
    if (k == e - 1) { b += 1; e -= 1; }
  }
  ps.s = fmt.substr(b, e - b);
  ps.p = 0;
  ps.list(0);
  revert_ = ps.revert;
  steps_->push_back(Step{Step::End, false, 0, 0, {}});
  plan_ = make_plan(*steps_);
}

Layout::~Layout() {
  delete plan_;
  delete steps_;
}

}  // namespace tio
