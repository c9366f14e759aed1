// Number editing of the record fast path: Iw[.m] fields and Fw.d fields of
// 32-bit reals, written straight into the record buffer.  A real is m * 2^e
// exactly, so its value times 10^d is rounded (ties to even) with integer
// arithmetic and its digits placed right-aligned in the field; a negative
// value that rounds to zero keeps its sign, a zero integer part is dropped
// when the field is too narrow for it, and a value that does not fit fills
// the field with asterisks.  Values outside the integer range (non-finite,
// 1e9 and above, more than 8 decimals) go to the general editing routine,
// which takes the same decisions from the decimal expansion of the value.
#pragma once

#include <cstdint>
#include <cstring>

#include "textio/textio_impl.h"

namespace tio::edit {

inline void stars(char* out, int w) { std::memset(out, '*', std::size_t(w)); }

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

inline constexpr unsigned long long p10u[20] = {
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

inline constexpr char two_digits[] =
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
    std::memcpy(end, two_digits + 2 * r, 2);
    n -= 2;
  }
  if (n) {
    *--end = char('0' + v % 10);
    v /= 10;
  }
  return v;
}

// Iw.m (m < 0: none) of v into the w characters at out.
inline void put_int(char* out, int w, int m, long long v) {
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

// Exact rounding of the magnitude of a 32-bit real (its bits) times 10^d,
// ties to even.  False when out of the integer range (d > 8, 1e9 and up,
// infinities and NaN).
inline bool scaled_float(std::uint32_t bits, int d, unsigned long long& q) {
  bits &= 0x7fffffffU;
  if (d > 8 || bits >= 0x4e6e6b28U) return false;  // the bits of 1e9f
  std::uint32_t be = bits >> 23;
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
    q = x << e;  // below 1e9 * 10^8 < 2^57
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
  // Up when above half a unit, or at half with q odd (arithmetic, not a
  // branch: the remainder is as good as random).
  q += std::uint64_t(r > half) | (std::uint64_t(r == half) & q & 1);
  return true;
}

// The low k bytes of a word (k = 0..8).
inline std::uint64_t low_bytes(int k) { return k >= 8 ? ~0ULL : (1ULL << (8 * k)) - 1; }

// Eight decimal digits of x < 10^8, most significant first in memory order,
// as byte values 0-9: the halves, quarters and eighths of the digit string
// are split in parallel lanes of one 64-bit word.
inline std::uint64_t digits8(std::uint32_t x) {
  std::uint64_t v = std::uint64_t(x / 10000) | (std::uint64_t(x % 10000) << 32);
  std::uint64_t h = ((v * 10486) >> 20) & 0x0000007F0000007FULL;  // each half / 100
  v = h | ((v - h * 100) << 16);
  std::uint64_t t = ((v * 103) >> 10) & 0x000F000F000F000FULL;   // each quarter / 10
  return t | ((v - t * 10) << 8);
}

// Places q (the magnitude times 10^d, q < 10^8) into a field of 4 to 16
// characters without a branch on the digits, when the number takes at most 8
// characters: the eight digits of q are made at once in a word (the first in
// its low byte), the leading zeros turned to blanks, the point let in before
// the last d digits and the sign before the first shown digit; the field is
// blanks and the last w bytes of the word.  False, with nothing written, when
// the number is wider than 8 characters or than the field (asterisks, or a
// zero integer part to drop).
inline bool place_in_word8(char* out, int w, int d, std::uint32_t q, bool neg) {
  // The layout of the text follows from the number of digits alone; it is
  // worked out beside the digits, which take longer.
  const int n = ndigits(q);
  const int ilen = n > d ? n - d : 1;  // integer digits shown (at least one)
  const int len = (neg ? 1 : 0) + ilen + 1 + d;
  if (len > w || len > 8) return false;
  const std::uint64_t zeros = 0x1010101010101010ULL & low_bytes(8 - d - ilen);  // '0' - ' '
  const std::uint64_t keep = low_bytes(8 - d);
  const std::uint64_t point = d > 0 ? std::uint64_t('.') << (8 * (8 - d)) : 0;
  // The sign, if any, on the blank before the first digit ('-' is ' ' | 13).
  const std::uint64_t sign = (0ULL - std::uint64_t(neg)) & (std::uint64_t('-' - ' ') << ((8 * (6 - d - ilen)) & 63));
  // The digits, the leading zeros as blanks; the point goes in before the
  // last d digits: the characters before it move one place to the front,
  // where the first (a blank: len <= 8) falls off.
  const std::uint64_t s = digits8(q) + 0x3030303030303030ULL - zeros;
  const std::uint64_t t = (d > 0 ? (((s & keep) | point) >> 8) | (s & ~keep) : (s >> 8) | (std::uint64_t('.') << 56)) | sign;
  if (w >= 8) {
    const std::uint64_t blanks = 0x2020202020202020ULL;
    std::memcpy(out, &blanks, 8);  // w <= 16: the blanks before the word
    std::memcpy(out + w - 8, &t, 8);
  } else {
    const std::uint32_t head = std::uint32_t(t >> (8 * (8 - w))), tail = std::uint32_t(t >> 32);
    std::memcpy(out, &head, 4);
    std::memcpy(out + w - 4, &tail, 4);
  }
  return true;
}

__extension__ typedef unsigned __int128 u128;

// The low k bytes of a 16-byte word (k = 0..16).
inline u128 low_bytes16(int k) { return k >= 16 ? ~u128(0) : (u128(1) << (8 * k)) - 1; }

inline u128 bytes_of(std::uint64_t b) { return (u128(b) << 64) | b; }

// Places q (the magnitude times 10^d, q < 10^16, d <= 8) into a field of 4
// to 16 characters without a branch on the digits: the sixteen digits of q
// are made at once in a 16-byte word (the first in its low byte), the
// leading zeros turned to blanks, the point let in before the last d digits
// and the sign before the first shown digit; the last w bytes of the word
// are the field.  False, with nothing written, when the number is wider than
// the field (asterisks, or a zero integer part to drop).
inline bool place_in_word(char* out, int w, int d, unsigned long long q, bool neg) {
  const int n = ndigits(q);
  const int ilen = n > d ? n - d : 1;  // integer digits shown (at least one)
  const int len = (neg ? 1 : 0) + ilen + 1 + d;
  if (len > w) return false;
  const std::uint64_t hi = q >= 100000000 ? digits8(std::uint32_t(q / 100000000)) : 0;
  const std::uint64_t lo = digits8(std::uint32_t(q % 100000000));
  u128 s = ((u128(lo) << 64) | hi) + bytes_of(0x3030303030303030ULL);
  s -= bytes_of(0x1010101010101010ULL) & low_bytes16(16 - d - ilen);  // '0' - ' '
  // The point goes in before the last d digits: the characters before it
  // move one place to the front, where the first (a blank: len <= 16) falls
  // off.
  u128 t;
  if (d > 0) {
    const u128 keep = low_bytes16(16 - d);
    t = (((s & keep) | (u128('.') << (8 * (16 - d)))) >> 8) | (s & ~keep);
  } else {
    t = (s >> 8) | (u128('.') << 120);
  }
  t += u128(neg) * (u128('-' - ' ') << ((8 * (14 - d - ilen)) & 127));
  const u128 f = t >> (8 * (16 - w));  // the field's first bytes
  if (w >= 8) {
    const std::uint64_t head = std::uint64_t(f), tail = std::uint64_t(t >> 64);
    std::memcpy(out, &head, 8);
    std::memcpy(out + w - 8, &tail, 8);
  } else {
    const std::uint32_t head = std::uint32_t(f), tail = std::uint32_t(t >> 96);
    std::memcpy(out, &head, 4);
    std::memcpy(out + w - 4, &tail, 4);
  }
  return true;
}

// The rest of the integer range: wider numbers and fields, asterisks.
[[gnu::noinline]] inline void place_wide(char* out, int w, int d, unsigned long long q, bool neg) {
  if (w >= 4 && w <= 16 && q < 10000000000000000ULL && place_in_word(out, w, d, q, neg)) return;
  place_scaled(out, w, d, q, neg);
}

// Fw.d of a 32-bit real into the w characters at out.
inline void put_fixed_f(char* out, int w, int d, float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, 4);
  unsigned long long q;
  if (w > 0 && scaled_float(bits, d, q)) {
    const bool neg = (bits >> 31) != 0;
    if (w >= 4 && w <= 16 && q < 100000000 && place_in_word8(out, w, d, std::uint32_t(q), neg)) return;
    place_wide(out, w, d, q, neg);
    return;
  }
  put_fixed(out, w, d, double(v), true);
}

}  // namespace tio::edit
