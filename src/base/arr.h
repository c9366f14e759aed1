// Base types beneath the text layer and the shared records: fixed-width
// texts and 1-based fixed-size arrays.  Includes nothing of the program.
//
// fstr<N> is a blank-padded text of exactly N characters, the type of every
// character member of the shared records.  A record in static storage starts
// with zero bytes, so an entry nobody filled never equals a text read from a
// file.  Assignment truncates on the right or pads with blanks; comparison
// with a text pads the shorter side with blanks.
//
// a1/a2/a3 keep the index ranges of the records (1-based unless a range is
// given, e.g. districts 0..100).  The last index is the contiguous one, so
// the 12 months of a structure-year are adjacent.  In the checked build every
// index is range-checked.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace brenloc {

[[noreturn]] void index_fault(const char* what, long idx, long lo, long hi);

#ifdef BRENLOC_CHECKED
#define BRENLOC_IDX(i, lo, hi) \
  ((i) < (lo) || (i) > (hi) ? ::brenloc::index_fault(__PRETTY_FUNCTION__, (i), (lo), (hi)) : (void)0)
#else
#define BRENLOC_IDX(i, lo, hi) ((void)0)
#endif

template <int N>
struct fstr {
  char c[N];

  static constexpr int size() { return N; }
  std::string_view view() const { return std::string_view(c, N); }
  // Text without trailing blanks (zero bytes of an unfilled entry are kept).
  std::string_view trim() const {
    int n = N;
    while (n > 0 && c[n - 1] == ' ') --n;
    return std::string_view(c, n);
  }
  std::string str() const { return std::string(c, N); }
  void assign(std::string_view s) {
    std::size_t n = s.size() < std::size_t(N) ? s.size() : std::size_t(N);
    if (n > 0) std::memcpy(c, s.data(), n);  // an empty view may have no data
    std::memset(c + n, ' ', N - n);
  }
  void blank() { std::memset(c, ' ', N); }
  fstr& operator=(std::string_view s) { assign(s); return *this; }
  template <int M>
  fstr& operator=(const fstr<M>& o) { assign(o.view()); return *this; }
  // 1-based character, as in the file formats.
  char& at(int i) { BRENLOC_IDX(i, 1, N); return c[i - 1]; }
  char at(int i) const { BRENLOC_IDX(i, 1, N); return c[i - 1]; }
  // Characters i..j (1-based, inclusive).
  std::string_view sub(int i, int j) const {
    BRENLOC_IDX(i, 1, N); BRENLOC_IDX(j, i - 1, N);
    return std::string_view(c + i - 1, j - i + 1);
  }
  // Blank-padded comparison.
  bool operator==(std::string_view s) const { return eq(view(), s); }
  template <int M>
  bool operator==(const fstr<M>& o) const { return eq(view(), o.view()); }

  static bool eq(std::string_view a, std::string_view b) {
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    if (a.substr(0, n) != b.substr(0, n)) return false;
    std::string_view rest = a.size() > n ? a.substr(n) : b.substr(n);
    for (char ch : rest)
      if (ch != ' ') return false;
    return true;
  }
};

// Fortran-style blank-padded comparison of two plain texts.
inline bool text_eq(std::string_view a, std::string_view b) { return fstr<1>::eq(a, b); }

template <class T, int L1, int H1>
struct a1 {
  T d[H1 - L1 + 1];
  static constexpr int lo = L1, hi = H1;
  T& operator()(int i) { BRENLOC_IDX(i, L1, H1); return d[i - L1]; }
  const T& operator()(int i) const { BRENLOC_IDX(i, L1, H1); return d[i - L1]; }
  T* ptr(int i) { BRENLOC_IDX(i, L1, H1); return d + (i - L1); }
  const T* ptr(int i) const { BRENLOC_IDX(i, L1, H1); return d + (i - L1); }
};

template <class T, int L1, int H1, int L2, int H2>
struct a2 {
  static constexpr int n2 = H2 - L2 + 1;
  T d[(H1 - L1 + 1) * n2];
  T& operator()(int i, int j) {
    BRENLOC_IDX(i, L1, H1); BRENLOC_IDX(j, L2, H2);
    return d[(i - L1) * n2 + (j - L2)];
  }
  const T& operator()(int i, int j) const {
    BRENLOC_IDX(i, L1, H1); BRENLOC_IDX(j, L2, H2);
    return d[(i - L1) * n2 + (j - L2)];
  }
  // Start of the contiguous row i (element (i, L2)).
  T* row(int i) { BRENLOC_IDX(i, L1, H1); return d + (i - L1) * n2; }
  const T* row(int i) const { BRENLOC_IDX(i, L1, H1); return d + (i - L1) * n2; }
};

template <class T, int L1, int H1, int L2, int H2, int L3, int H3>
struct a3 {
  static constexpr int n2 = H2 - L2 + 1, n3 = H3 - L3 + 1;
  T d[(H1 - L1 + 1) * n2 * n3];
  T& operator()(int i, int j, int k) {
    BRENLOC_IDX(i, L1, H1); BRENLOC_IDX(j, L2, H2); BRENLOC_IDX(k, L3, H3);
    return d[((i - L1) * n2 + (j - L2)) * n3 + (k - L3)];
  }
  const T& operator()(int i, int j, int k) const {
    BRENLOC_IDX(i, L1, H1); BRENLOC_IDX(j, L2, H2); BRENLOC_IDX(k, L3, H3);
    return d[((i - L1) * n2 + (j - L2)) * n3 + (k - L3)];
  }
  // Start of the contiguous row (i, j) (element (i, j, L3)).
  T* row(int i, int j) {
    BRENLOC_IDX(i, L1, H1); BRENLOC_IDX(j, L2, H2);
    return d + ((i - L1) * n2 + (j - L2)) * n3;
  }
  const T* row(int i, int j) const {
    BRENLOC_IDX(i, L1, H1); BRENLOC_IDX(j, L2, H2);
    return d + ((i - L1) * n2 + (j - L2)) * n3;
  }
};

}  // namespace brenloc

namespace brenloc {

// Four-index array (daily station series: station, year, month, day).
template <class T, int L1, int H1, int L2, int H2, int L3, int H3, int L4, int H4>
struct a4 {
  static constexpr int n2 = H2 - L2 + 1, n3 = H3 - L3 + 1, n4 = H4 - L4 + 1;
  T d[(H1 - L1 + 1) * n2 * n3 * n4];
  T& operator()(int i, int j, int k, int l) {
    BRENLOC_IDX(i, L1, H1); BRENLOC_IDX(j, L2, H2); BRENLOC_IDX(k, L3, H3); BRENLOC_IDX(l, L4, H4);
    return d[(((i - L1) * n2 + (j - L2)) * n3 + (k - L3)) * n4 + (l - L4)];
  }
  const T& operator()(int i, int j, int k, int l) const {
    BRENLOC_IDX(i, L1, H1); BRENLOC_IDX(j, L2, H2); BRENLOC_IDX(k, L3, H3); BRENLOC_IDX(l, L4, H4);
    return d[(((i - L1) * n2 + (j - L2)) * n3 + (k - L3)) * n4 + (l - L4)];
  }
  // Start of the contiguous row (i, j, k) (element (i, j, k, L4)).
  T* row(int i, int j, int k) {
    BRENLOC_IDX(i, L1, H1); BRENLOC_IDX(j, L2, H2); BRENLOC_IDX(k, L3, H3);
    return d + (((i - L1) * n2 + (j - L2)) * n3 + (k - L3)) * n4;
  }
  const T* row(int i, int j, int k) const {
    BRENLOC_IDX(i, L1, H1); BRENLOC_IDX(j, L2, H2); BRENLOC_IDX(k, L3, H3);
    return d + (((i - L1) * n2 + (j - L2)) * n3 + (k - L3)) * n4;
  }
};

}  // namespace brenloc
