// Number editing of the text layer: Iw[.m] and Fw.d fields of layout
// records, and the integer and real forms of free-form lines.  Reals are
// rounded from their exact binary value (ties to even), with the sign kept on
// a negative value that rounds to zero; a value that does not fit its field
// fills it with asterisks.
#include <charconv>
#include <cmath>
#include <cstring>

#include "textio/textio_impl.h"

namespace tio {

namespace {

inline void fill(char* out, int n, char c) {
  for (int k = 0; k < n; ++k) out[k] = c;
}

inline void stars(char* out, int w) { fill(out, w, '*'); }

// Blanks exactly w characters with a few overlapping word stores (a field is
// short; a library call would cost more than the store).
inline void blank(char* out, int w) {
  const std::uint64_t b8 = 0x2020202020202020ULL;
  const std::uint32_t b4 = 0x20202020U;
  if (w >= 8) {
    for (int k = 0; k + 8 <= w; k += 8) std::memcpy(out + k, &b8, 8);
    std::memcpy(out + w - 8, &b8, 8);
  } else if (w >= 4) {
    std::memcpy(out, &b4, 4);
    std::memcpy(out + w - 4, &b4, 4);
  } else {
    for (int k = 0; k < w; ++k) out[k] = ' ';
  }
}

constexpr unsigned long long p10u[20] = {
    1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL,
    100000000ULL, 1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL,
    10000000000000ULL, 100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL,
    100000000000000000ULL, 1000000000000000000ULL, 10000000000000000000ULL};

// Number of decimal digits of v (at least 1).
inline int ndigits(unsigned long long v) {
  int t = ((64 - __builtin_clzll(v | 1)) * 1233) >> 12;  // about log10(2^bits)
  int n = t - (v < p10u[t]) + 1;
  return n > 0 ? n : 1;
}

constexpr char two_digits[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes exactly n digits of v (leading zeros as needed) ending before end;
// returns what is left of v above those digits.
inline unsigned long long digits_back(char* end, unsigned long long v, int n) {
  while (n >= 2) {
    unsigned r = unsigned(v % 100);
    v /= 100;
    end -= 2;
    end[0] = two_digits[2 * r];
    end[1] = two_digits[2 * r + 1];
    n -= 2;
  }
  if (n) {
    *--end = char('0' + v % 10);
    v /= 10;
  }
  return v;
}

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

void put_int(char* out, int w, int m, long long v) {
  if (w <= 0) return;
  bool neg = v < 0;
  unsigned long long a = neg ? 0ULL - (unsigned long long)v : (unsigned long long)v;
  int n = (m == 0 && a == 0) ? 0 : ndigits(a);
  if (m > n) n = m;
  int len = n + (neg ? 1 : 0);
  if (len > w) { stars(out, w); return; }
  blank(out, w - len);
  if (neg) out[w - len] = '-';
  digits_back(out + w, a, n);
}

namespace {

// Places the rounded magnitude q (the value times 10^d) into the field: the
// integer digits, the point and d decimals, right-aligned; a zero integer
// part is dropped when the field is too narrow for it.
inline void place_scaled(char* out, int w, int d, unsigned long long q, bool neg) {
  int n = ndigits(q);
  if (n < d + 1) n = d + 1;  // at least one integer digit
  int ilen = n - d;
  int len = (neg ? 1 : 0) + ilen + 1 + d;
  bool drop = false;
  if (len > w && d > 0 && ilen == 1 && q < p10u[d]) {
    drop = true;
    --len;
  }
  if (len > w) { stars(out, w); return; }
  blank(out, w - len);
  if (neg) out[w - len] = '-';
  char* end = out + w;
  unsigned long long ip = digits_back(end, q, d);
  end -= d;
  end[-1] = '.';
  if (!drop) digits_back(end - 1, ip, ilen);
}

constexpr double p10d[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10,
                           1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20};

// Exact rounding of a 32-bit real times 10^d (ties to even) with integer
// arithmetic: the value is m * 2^e exactly.  False when out of its range.
inline bool scaled_float(float av, int d, unsigned long long& q) {
  if (d > 8 || !(av < 1e9f)) return false;
  std::uint32_t bits;
  std::memcpy(&bits, &av, 4);
  std::uint32_t be = (bits >> 23) & 0xff;
  std::uint64_t m = bits & 0x7fffff;
  int e;
  if (be == 0) {
    e = -149;
  } else {
    m |= 0x800000;
    e = int(be) - 150;
  }
  std::uint64_t x = m * p10u[d];  // below 2^51
  if (e >= 0) {
    q = x << e;  // av < 1e9: below 2^57
    return true;
  }
  int k = -e;
  if (k > 52) {
    q = 0;  // below half a unit of the last decimal
    return true;
  }
  std::uint64_t r = x & ((1ULL << k) - 1);
  std::uint64_t half = 1ULL << (k - 1);
  q = x >> k;
  if (r > half || (r == half && (q & 1))) ++q;
  return true;
}

}  // namespace

void put_fixed_f(char* out, int w, int d, float v) {
  float av = std::fabs(v);
  unsigned long long q;
  // The common case: a finite value that fits, with few decimals.
  if (w > 0 && w <= 20 && av < 1e9f && double(av) < p10d[w] && scaled_float(av, d, q)) {
    place_scaled(out, w, d, q, std::signbit(v));
    return;
  }
  put_fixed(out, w, d, v, true);
}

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
  unsigned long long q;
  if (is_float && scaled_float(float(av), d, q)) {
    place_scaled(out, w, d, q, neg);
    return;
  }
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
  put_int(f, 11, -1, v);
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
