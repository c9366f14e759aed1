// Record readers: layout input (fixed columns; I and F fields ignore every
// blank, a blank field reads 0, an F field without a decimal point has d
// implied decimals; A into a shorter text keeps its rightmost characters),
// free-form input (values separated by blanks or commas, over as many lines
// as the targets need), internal reads from a text, and the stopping forms
// that end the run with the input-error or end-of-file message.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "textio/textio_impl.h"

namespace tio {

namespace {

// Where the last failed read failed.
struct Fail {
  int line = 0;
  int item = 0;
  const char* reason = "";
};
Fail g_fail;

enum Num { num_ok, num_bad, num_range };

// Lines of a record: from a file (advancing it) or a single text.
struct Src {
  InFile* f;
  std::string_view one;
  bool used = false;
  int line = 0;  // line number of the current line
  bool next(std::string_view& r) {
    if (f) {
      if (f->pos_ >= f->lines_.size()) return false;
      r = f->lines_[f->pos_++];
      line = int(f->pos_);
      return true;
    }
    if (used) return false;
    used = true;
    r = one;
    line = 0;
    return true;
  }
};

struct InCursor {
  const In* it;
  const In* end;
  int sub = 0;
  int count = 0;  // elements taken so far
  InCursor(const In* b, const In* e) : it(b), end(e) { settle(); }
  void settle() {
    while (it != end && it->k >= In::Ints && sub >= it->n) { ++it; sub = 0; }
  }
  bool empty() const { return it == end; }
  void advance() {
    if (it->k >= In::Ints) ++sub; else ++it;
    ++count;
    settle();
  }
};

Num parse_int(std::string_view t, std::int32_t& v) {
  std::size_t i = 0, n = t.size();
  if (n == 0) { v = 0; return num_ok; }
  bool neg = false;
  if (t[0] == '+' || t[0] == '-') { neg = t[0] == '-'; ++i; }
  if (i == n) return num_bad;
  long long a = 0;
  for (; i < n; ++i) {
    char c = t[i];
    if (c < '0' || c > '9') return num_bad;
    a = a * 10 + (c - '0');
    if (a > 2147483648LL) return num_range;
  }
  if (neg) a = -a;
  if (a > 2147483647LL) return num_range;
  v = std::int32_t(a);
  return num_ok;
}

// A real number: [sign] digits [. digits] [exponent], the exponent a letter
// E, D or Q with an optional sign, or a sign alone, then digits.  Without a
// decimal point the value has `implied` decimals.  Values beyond the target's
// range are refused; values too small for it read as zero.
template <class T>
Num parse_real(std::string_view t, int implied, T& v, bool need_digits = false) {
  std::size_t i = 0, n = t.size();
  if (n == 0) { v = 0; return num_ok; }
  bool neg = false;
  if (t[i] == '+' || t[i] == '-') { neg = t[i] == '-'; ++i; }
  if (i == n) {  // a sign alone reads as zero in a field
    if (need_digits) return num_bad;
    v = 0;
    return num_ok;
  }
  char dig[128];
  int nd = 0;
  long long ex = 0;       // decimal exponent to apply to the digits
  long long xe = 0;       // the written exponent
  bool point = false;
  bool any = false;       // a digit of the mantissa was seen
  for (; i < n; ++i) {
    char c = t[i];
    if (c >= '0' && c <= '9') {
      any = true;
      if (nd == 0 && c == '0') {  // leading zeros carry no digits
        if (point) --ex;
        continue;
      }
      if (nd < 120) {
        dig[nd++] = c;
        if (point) --ex;
      } else if (!point) {
        ++ex;  // digits beyond the kept ones only scale the value
      }
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (i < n) {
    char c = t[i];
    bool letter = c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q';
    if (!letter && c != '+' && c != '-') return num_bad;
    if (letter) ++i;
    bool eneg = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) { eneg = t[i] == '-'; ++i; }
    if (i == n) return num_bad;
    long long e = 0;
    for (; i < n; ++i) {
      char d = t[i];
      if (d < '0' || d > '9') return num_bad;
      if (e < 100000000) e = e * 10 + (d - '0');
    }
    xe = eneg ? -e : e;
    ex += xe;
  }
  if (!any && need_digits) return num_bad;
  if (!point) {
    ex -= implied;
    xe -= implied;
  }
  // A layout field refuses an exponent (after the implied decimals) of
  // 10000 or more in size, as the runtime of reference does.
  if (!need_digits && (xe >= 10000 || xe <= -10000)) return num_bad;
  if (nd == 0) { v = neg ? -T(0) : T(0); return num_ok; }
  // Magnitude estimate: value is about 10^(nd + ex - 1).
  long long mag = nd + ex - 1;
  if (mag > 400) return num_range;
  if (mag < -400) { v = neg ? -T(0) : T(0); return num_ok; }
  char buf[160];
  std::memcpy(buf, dig, std::size_t(nd));
  int k = nd;
  buf[k++] = 'e';
  auto r = std::to_chars(buf + k, buf + sizeof buf, ex);
  T x{};
  auto fr = std::from_chars(buf, r.ptr, x);
  if (fr.ec == std::errc::result_out_of_range) {
    if (mag < 0) { v = neg ? -T(0) : T(0); return num_ok; }
    return num_range;
  }
  if (fr.ec != std::errc() || !std::isfinite(x)) return num_range;
  v = neg ? -x : x;
  return num_ok;
}

// Field of w columns at pos with the blanks removed.
std::string_view squeeze(std::string_view rec, std::size_t pos, int w, char* buf, std::size_t cap) {
  std::size_t n = 0;
  std::size_t e = pos + std::size_t(w);
  if (e > rec.size()) e = rec.size();
  for (std::size_t k = pos; k < e; ++k) {
    char c = rec[k];
    if (c != ' ') {  // a tab is not a blank here: it makes the field malformed
      if (n < cap) buf[n] = c;
      ++n;
    }
  }
  if (n > cap) n = cap;  // an overlong field is refused by the parser anyway
  return std::string_view(buf, n);
}

// Copies the w columns at pos of rec to dst, columns past the line's end
// as blanks.
void copy_columns(char* dst, std::string_view rec, std::size_t pos, std::size_t w) {
  const std::size_t have = pos < rec.size() ? std::min(w, rec.size() - pos) : 0;
  if (have) std::memcpy(dst, rec.data() + pos, have);
  if (have < w) std::memset(dst + have, ' ', w - have);
}

// Text assignment into a fixed text of width n from a field of w columns at
// pos (columns past the line's end are blanks): the rightmost n columns of a
// wider field, a narrower field padded with blanks.
void put_text(char* dst, int n, std::string_view rec, std::size_t pos, int w) {
  if (w >= n) {
    copy_columns(dst, rec, pos + std::size_t(w - n), std::size_t(n));
  } else {
    copy_columns(dst, rec, pos, std::size_t(w));
    std::memset(dst + w, ' ', std::size_t(n - w));
  }
}

Rd fail(const Src& src, const InCursor& c, const char* reason) {
  g_fail.line = src.line;
  g_fail.item = c.count + 1;
  g_fail.reason = reason;
  return Rd::err;
}

Rd read_layout(Src& src, const Layout& l, TargetSpan t) {
  std::string_view rec;
  if (!src.next(rec)) { g_fail.line = src.line; g_fail.item = 1; g_fail.reason = "end of file"; return Rd::end; }
  const Step* st = l.steps_->data();
  const Step* revert = st + l.revert_;
  const Step* p = st;
  InCursor c(t.data(), t.data() + t.size());
  std::size_t pos = 0;
  bool used = false;
  char nb[256];
  while (true) {
    switch (p->op) {
      case Step::A: {
        if (c.empty()) return Rd::ok;
        const In& o = *c.it;
        if (o.k == In::Text) {
          int w = p->has_w ? p->w : o.n;
          put_text(static_cast<char*>(o.p), o.n, rec, pos, w);
          pos += std::size_t(w);
        } else if (o.k == In::Str) {
          auto& s = *static_cast<std::string*>(o.p);
          if (p->has_w) {
            s.assign(std::size_t(p->w), ' ');
            put_text(s.data(), p->w, rec, pos, p->w);
            pos += std::size_t(p->w);
          } else {
            s.assign(pos < rec.size() ? rec.substr(pos) : std::string_view());
            pos = rec.size();
          }
        } else {
          layout_fault(l, "A descriptor for a numeric target");
        }
        c.advance();
        used = true;
        break;
      }
      case Step::I: {
        if (c.empty()) return Rd::ok;
        const In& o = *c.it;
        std::int32_t* q;
        if (o.k == In::Int) q = static_cast<std::int32_t*>(o.p);
        else if (o.k == In::Ints) q = static_cast<std::int32_t*>(o.p) + c.sub;
        else layout_fault(l, "I descriptor for a non-integer target");
        Num r = parse_int(squeeze(rec, pos, p->w, nb, sizeof nb), *q);
        if (r != num_ok) return fail(src, c, r == num_bad ? "bad integer" : "integer out of range");
        pos += std::size_t(p->w);
        c.advance();
        used = true;
        break;
      }
      case Step::F: {
        if (c.empty()) return Rd::ok;
        const In& o = *c.it;
        std::string_view fld = squeeze(rec, pos, p->w, nb, sizeof nb);
        Num r;
        switch (o.k) {
          case In::Real: r = parse_real(fld, p->d, *static_cast<float*>(o.p)); break;
          case In::Reals: r = parse_real(fld, p->d, static_cast<float*>(o.p)[c.sub]); break;
          case In::Dbl: r = parse_real(fld, p->d, *static_cast<double*>(o.p)); break;
          case In::Dbls: r = parse_real(fld, p->d, static_cast<double*>(o.p)[c.sub]); break;
          default: layout_fault(l, "F descriptor for a non-real target");
        }
        if (r != num_ok) return fail(src, c, r == num_bad ? "bad real number" : "real number out of range");
        pos += std::size_t(p->w);
        c.advance();
        used = true;
        break;
      }
      case Step::X:
      case Step::T:
      case Step::TL:
      case Step::TR:
        pos = moved(*p, pos);
        break;
      case Step::Lit:
        pos += p->lit.size();  // input skips a literal's columns
        break;
      case Step::Slash:
        if (!src.next(rec)) return fail(src, c, "end of file"), Rd::end;
        pos = 0;
        break;
      case Step::Colon:
        if (c.empty()) return Rd::ok;
        break;
      case Step::End:
        if (c.empty()) return Rd::ok;
        if (!used) layout_fault(l, "targets left but no data descriptor");
        used = false;
        if (!src.next(rec)) return fail(src, c, "end of file"), Rd::end;
        pos = 0;
        p = revert;
        continue;
    }
    ++p;
  }
}

// ---------------------------------------------------------------- free-form

inline bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
// The runtime of reference also takes a semicolon as a comma.
inline bool is_comma(char c) { return c == ',' || c == ';'; }
inline bool ends_token(char c) { return is_blank(c) || is_comma(c) || c == '/'; }

// Kinds of targets for repeated values: integer, 32-bit real, 64-bit real, text.
inline int target_kind(In::Kind k) {
  switch (k) {
    case In::Int: case In::Ints: return 0;
    case In::Real: case In::Reals: return 1;
    case In::Dbl: case In::Dbls: return 2;
    default: return 3;
  }
}

Rd read_free(Src& src, TargetSpan t) {
  InCursor c(t.data(), t.data() + t.size());
  std::string_view rec;
  if (!src.next(rec)) { g_fail.line = src.line; g_fail.item = 1; g_fail.reason = "end of file"; return Rd::end; }
  std::size_t p = 0;
  bool after_value = false;  // a value was read and its comma not yet seen
  int repeat = 0;            // values left of an r*v repeat
  std::string_view rv;       // the repeated value (empty: null values)
  bool rv_quoted = false;
  int rv_kind = 0;           // kind of target that took the repeated value first
  std::string qbuf;          // a quoted text with its doubled quotes undone
  while (!c.empty()) {
    std::string_view tok;
    bool quoted = false;
    bool null = false;
    if (repeat > 0) {
      tok = rv;
      quoted = rv_quoted;
      null = tok.empty() && !quoted;
      --repeat;
      // A repeated value serves targets of one kind only.
      if (!null && target_kind(c.it->k) != rv_kind) return fail(src, c, "repeated value of another kind");
    } else {
      // Find the next value.
      while (true) {
        if (p >= rec.size()) {
          if (!src.next(rec)) return fail(src, c, "end of file"), Rd::end;
          p = 0;
          continue;
        }
        char ch = rec[p];
        if (is_blank(ch)) { ++p; continue; }
        if (is_comma(ch)) {
          ++p;
          if (after_value) { after_value = false; continue; }
          null = true;
          break;
        }
        if (ch == '/') return Rd::ok;  // the remaining targets keep their values
        break;
      }
      if (!null) {
        // r*value or r* (r null values).
        std::size_t q = p;
        while (q < rec.size() && rec[q] >= '0' && rec[q] <= '9') ++q;
        int r = 0;
        if (q > p && q < rec.size() && rec[q] == '*') {
          for (std::size_t k = p; k < q; ++k) { r = r * 10 + (rec[k] - '0'); if (r > 1000000) break; }
          if (r < 1 || r > 1000000) return fail(src, c, "bad repeat count");
          p = q + 1;
        }
        if (p < rec.size() && (rec[p] == '\'' || rec[p] == '"')) {
          char qc = rec[p++];
          qbuf.clear();
          while (p < rec.size()) {
            if (rec[p] == qc) {
              if (p + 1 < rec.size() && rec[p + 1] == qc) { qbuf += qc; p += 2; continue; }
              ++p;
              break;
            }
            qbuf += rec[p++];
          }
          // A closing quote must be followed by a separator.
          if (p < rec.size() && !ends_token(rec[p])) return fail(src, c, "bad text");
          tok = qbuf;
          quoted = true;
        } else {
          std::size_t b = p;
          while (p < rec.size() && !ends_token(rec[p])) ++p;
          tok = rec.substr(b, p - b);
          if (r > 0 && tok.empty()) null = true;  // r* with nothing: r null values
        }
        after_value = true;
        if (r > 1) {
          repeat = r - 1;
          rv = tok;
          rv_quoted = quoted;
          rv_kind = target_kind(c.it->k);
        }
      } else {
        after_value = false;
      }
    }
    const In& o = *c.it;
    if (!null) {
      Num r = num_ok;
      switch (o.k) {
        case In::Int:
        case In::Ints: {
          if (quoted) return fail(src, c, "bad integer");
          std::int32_t* q = static_cast<std::int32_t*>(o.p) + (o.k == In::Ints ? c.sub : 0);
          std::int32_t v;
          r = tok.empty() ? num_bad : parse_int(tok, v);
          if (r != num_ok) return fail(src, c, r == num_bad ? "bad integer" : "integer out of range");
          *q = v;
          break;
        }
        case In::Real:
        case In::Reals: {
          if (quoted || tok.empty()) return fail(src, c, "bad real number");
          float* q = static_cast<float*>(o.p) + (o.k == In::Reals ? c.sub : 0);
          float v;
          r = parse_real(tok, 0, v, true);
          if (r != num_ok) return fail(src, c, r == num_bad ? "bad real number" : "real number out of range");
          *q = v;
          break;
        }
        case In::Dbl:
        case In::Dbls: {
          if (quoted || tok.empty()) return fail(src, c, "bad real number");
          double* q = static_cast<double*>(o.p) + (o.k == In::Dbls ? c.sub : 0);
          double v;
          r = parse_real(tok, 0, v, true);
          if (r != num_ok) return fail(src, c, r == num_bad ? "bad real number" : "real number out of range");
          *q = v;
          break;
        }
        case In::Text: {
          char* d = static_cast<char*>(o.p);
          std::size_t n = std::size_t(o.n);
          std::size_t m = tok.size() < n ? tok.size() : n;
          std::memcpy(d, tok.data(), m);
          std::memset(d + m, ' ', n - m);
          break;
        }
        case In::Str:
          static_cast<std::string*>(o.p)->assign(tok);
          break;
      }
    }
    c.advance();
  }
  return Rd::ok;
}

inline TargetSpan span(Targets t) { return TargetSpan(t.begin(), t.size()); }

[[noreturn]] void stop_for(const InFile& f, Rd r) {
  if (r == Rd::end) stop_eof(f);
  stop_malformed(f, g_fail.line, g_fail.item, g_fail.reason);
}

// A failed internal read of a line of ctx; a line holding too few values is
// a malformed record of its file.
[[noreturn]] void stop_internal(const InFile& ctx, Rd r) {
  stop_malformed(ctx, ctx.line_no(), g_fail.item, r == Rd::end ? "too few values" : g_fail.reason);
}

}  // namespace

Rd read_items(InFile& f, const Layout& l, TargetSpan t) {
  Src s{&f, {}};
  return read_layout(s, l, t);
}

Rd readf_items(InFile& f, TargetSpan t) {
  Src s{&f, {}};
  return read_free(s, t);
}

Rd reads_items(std::string_view rec, const Layout& l, TargetSpan t) {
  Src s{nullptr, rec};
  return read_layout(s, l, t);
}

Rd readsf_items(std::string_view rec, TargetSpan t) {
  Src s{nullptr, rec};
  return read_free(s, t);
}

Rd read(InFile& f, const Layout& l, Targets t) { return read_items(f, l, span(t)); }
Rd readf(InFile& f, Targets t) { return readf_items(f, span(t)); }
Rd reads(std::string_view rec, const Layout& l, Targets t) { return reads_items(rec, l, span(t)); }
Rd readsf(std::string_view rec, Targets t) { return readsf_items(rec, span(t)); }

void readx(InFile& f, const Layout& l, Targets t) {
  Rd r = read(f, l, t);
  if (r != Rd::ok) stop_for(f, r);
}

void readfx(InFile& f, Targets t) {
  Rd r = readf(f, t);
  if (r != Rd::ok) stop_for(f, r);
}

void readsx(const InFile& ctx, std::string_view rec, const Layout& l, Targets t) {
  Rd r = reads(rec, l, t);
  if (r != Rd::ok) stop_internal(ctx, r);
}

void readsfx(const InFile& ctx, std::string_view rec, Targets t) {
  Rd r = readsf(rec, t);
  if (r != Rd::ok) stop_internal(ctx, r);
}

int last_fail_item() { return g_fail.item; }
int last_fail_line() { return g_fail.line; }
const char* last_fail_reason() { return g_fail.reason; }

}  // namespace tio
