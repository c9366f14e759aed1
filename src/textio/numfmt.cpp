// General number editing of the text layer: Fw.d fields of any real from
// its exact decimal expansion, and the integer and real forms of free-form
// lines.  Reals are rounded from their exact binary value (ties to even),
// with the sign kept on a negative value that rounds to zero; a value that
// does not fit its field fills it with asterisks.  The record fast path's
// integer editing is in numedit.h.
#include <charconv>
#include <cmath>
#include <cstring>

#include "textio/numedit.h"

namespace tio {

namespace {

using edit::stars;

constexpr double p10d[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10,
                           1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20};

// Special values, as the Fortran runtime shows them.
void put_special(char* out, int w, double v) {
  const char* t;
  if (std::isnan(v)) {
    t = "NaN";
  } else if (v < 0) {
    t = w >= 9 ? "-Infinity" : "-Inf";
  } else {
    t = w >= 8 ? "Infinity" : "Inf";
  }
  int n = int(std::strlen(t));
  if (n > w) { stars(out, w); return; }
  std::memset(out, ' ', std::size_t(w - n));
  std::memcpy(out + (w - n), t, std::size_t(n));
}

}  // namespace

void put_fixed(char* out, int w, int d, double v, bool is_float) {
  if (w <= 0) return;
  if (!std::isfinite(v)) { put_special(out, w, v); return; }
  bool neg = std::signbit(v);
  double av = std::fabs(v);
  // Integer digits alone would exceed the field.
  if (w < 320 && av >= 1e300) { stars(out, w); return; }
  if (w < 300) {
    if (w <= 20 && av >= p10d[w]) { stars(out, w); return; }
  }
  if (d > 200) { stars(out, w); return; }
  char buf[560];
  std::to_chars_result r;
  if (is_float)
    r = std::to_chars(buf, buf + sizeof buf, float(av), std::chars_format::fixed, d);
  else
    r = std::to_chars(buf, buf + sizeof buf, av, std::chars_format::fixed, d);
  if (r.ec != std::errc()) { stars(out, w); return; }
  int n = int(r.ptr - buf);
  int ilen = d > 0 ? n - d - 1 : n;  // digits before the point
  const char* ip = buf;
  // A zero integer part is dropped when the field is too narrow for it.
  int len = (neg ? 1 : 0) + ilen + 1 + d;
  if (len > w && d > 0 && ilen == 1 && buf[0] == '0') {
    ++ip;
    --ilen;
    --len;
  }
  if (len > w) { stars(out, w); return; }
  std::memset(out, ' ', std::size_t(w - len));
  char* o = out + (w - len);
  if (neg) *o++ = '-';
  std::memcpy(o, ip, std::size_t(ilen));
  o += ilen;
  *o++ = '.';
  if (d > 0) std::memcpy(o, buf + (n - d), std::size_t(d));
}

void put_list_int(std::string& s, std::int32_t v) {
  char f[11];
  edit::put_int(f, 11, -1, v);
  s.append(f, 11);
}

namespace {

// Free-form real: G editing with `sig` significant digits in a field of
// width w, exponent of `ed` digits (1PGw.sig-1Eed of the Fortran runtime).
template <class T>
void put_list_g(std::string& s, T v, int w, int sig, int ed) {
  char field[64];
  if (!std::isfinite(v)) {
    put_special(field, w, double(v));
    s.append(field, std::size_t(w));
    return;
  }
  bool neg = std::signbit(v);
  T av = std::fabs(v);
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, av, std::chars_format::scientific, sig - 1);
  // buf: d.ddd...e[+-]XX
  char* e = static_cast<char*>(std::memchr(buf, 'e', std::size_t(r.ptr - buf)));
  int ex = 0;
  {
    const char* q = e + 1;
    if (*q == '+') ++q;
    std::from_chars(q, r.ptr, ex);
  }
  char dig[40];
  int nd = 0;
  dig[nd++] = buf[0];
  for (char* c = buf + 2; c < e; ++c) dig[nd++] = *c;
  char t[64];
  int n = 0;
  if (neg) t[n++] = '-';
  if (av == 0) ex = 0;
  if (ex >= -1 && ex < sig) {
    // Fixed form with sig significant digits, then ed+2 blanks.
    if (ex == -1) {
      t[n++] = '0';
      t[n++] = '.';
      for (int k = 0; k < nd; ++k) t[n++] = dig[k];
    } else {
      for (int k = 0; k <= ex; ++k) t[n++] = dig[k];
      t[n++] = '.';
      for (int k = ex + 1; k < nd; ++k) t[n++] = dig[k];
    }
    for (int k = 0; k < ed + 2; ++k) t[n++] = ' ';
  } else {
    t[n++] = dig[0];
    t[n++] = '.';
    for (int k = 1; k < nd; ++k) t[n++] = dig[k];
    t[n++] = 'E';
    t[n++] = ex < 0 ? '-' : '+';
    int a = ex < 0 ? -ex : ex;
    char eb[8];
    int ne = 0;
    do { eb[ne++] = char('0' + a % 10); a /= 10; } while (a);
    while (ne < ed) eb[ne++] = '0';
    while (ne > 0) t[n++] = eb[--ne];
  }
  if (n < w) s.append(std::size_t(w - n), ' ');
  s.append(t, std::size_t(n));
}

}  // namespace

void put_list_real(std::string& s, float v) { put_list_g<float>(s, v, 16, 9, 2); }
void put_list_dbl(std::string& s, double v) { put_list_g<double>(s, v, 25, 17, 3); }

}  // namespace tio
