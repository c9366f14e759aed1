// The record fast path (a layout's plan, and the editing of 32-bit reals and
// integers straight into the record) against the general path (the step
// walk, and the editing of reals from their exact decimal expansion): the
// same bytes for every field width, number of decimals, value and layout.
// The pinned cases of textio_pinned_out.cpp run through both paths too.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "textio/numedit.h"

namespace {

float from_bits(std::uint32_t b) {
  float f;
  std::memcpy(&f, &b, 4);
  return f;
}

std::string fast_fixed(int w, int d, float v) {
  std::string s(std::size_t(w), '?');
  tio::edit::put_fixed_f(s.data(), w, d, v);
  return s;
}

std::string general_fixed(int w, int d, float v) {
  std::string s(std::size_t(w), '?');
  tio::put_fixed(s.data(), w, d, double(v), true);
  return s;
}

// Values that reports hold and values that test the editing: ties and near
// ties of each number of decimals, the edges of each field width, -999,
// signed zeros, tiny and huge magnitudes and any bit pattern at all.
float draw_value(std::mt19937& g) {
  std::uniform_int_distribution<int> kind(0, 7);
  std::uniform_real_distribution<float> u(0.0f, 1.0f);
  const float sign = g() & 1 ? -1.0f : 1.0f;
  switch (kind(g)) {
    case 0: return from_bits(std::uint32_t(g()));  // anything, NaN and infinities included
    case 1: return sign * u(g) * 100.0f;
    case 2: return sign * u(g) * std::pow(10.0f, float(int(g() % 12)));
    case 3: {  // a tie or a near tie of a decimal place: (k + 1/2) / 10^d, give or take a unit
      const int d = int(g() % 9);
      const float t = (float(g() % 200000) + 0.5f) / std::pow(10.0f, float(d));
      const float v = g() % 3 == 0 ? t : std::nextafter(t, g() & 1 ? 0.0f : 1e30f);
      return sign * v;
    }
    case 4: {  // one decimal unit of a width: 9.99..., 99.99..., as close as a float gets
      const float p = std::pow(10.0f, float(g() % 10));
      return sign * std::nextafter(p, g() & 1 ? 0.0f : 1e30f);
    }
    case 5: return g() & 1 ? -999.0f : sign * 0.0f;
    case 6: return sign * from_bits(std::uint32_t(g() % 0x00800000u));  // subnormal
    default: return sign * float(g() % 100000) / 100.0f;
  }
}

TEST(TextioFastPath, RealEditingMatchesTheGeneralEditing) {
  std::mt19937 g(20240611);
  int compared = 0;
  for (int n = 0; n < 2000000; ++n) {
    const float v = draw_value(g);
    const int w = 1 + int(g() % 20);
    const int d = int(g() % 10) < 9 ? int(g() % (w < 9 ? w : 9)) : int(g() % 12);
    ASSERT_EQ(fast_fixed(w, d, v), general_fixed(w, d, v))
        << "F" << w << "." << d << " of bits " << std::hex << [&] {
             std::uint32_t b;
             std::memcpy(&b, &v, 4);
             return b;
           }();
    ++compared;
  }
  EXPECT_EQ(compared, 2000000);
}

// Every value of a small range of bit patterns in the widths of the reports.
TEST(TextioFastPath, RealEditingOverConsecutiveValues) {
  const int widths[][2] = {{8, 2}, {8, 1}, {7, 2}, {6, 2}, {9, 3}, {10, 0}, {5, 1}, {4, 2}, {11, 2}, {16, 6}};
  for (std::uint32_t b = 0x3c000000u; b < 0x47000000u; b += 331) {  // about 0.008 to 32768
    for (const auto& wd : widths) {
      for (float v : {from_bits(b), -from_bits(b)}) {
        ASSERT_EQ(fast_fixed(wd[0], wd[1], v), general_fixed(wd[0], wd[1], v))
            << "F" << wd[0] << "." << wd[1] << " of " << v;
      }
    }
  }
}

// A random layout of the kinds the reports use, with items that fit it.
struct Record {
  std::string layout;
  std::deque<std::string> texts;
  std::vector<float> reals;
  std::vector<int> ints;
  std::vector<tio::Out> items;
};

void draw_record(std::mt19937& g, Record& r) {
  r.layout = "(";
  r.texts.clear();
  r.items.clear();
  r.reals.assign(64, 0.0f);  // room for 14 fields of up to 4 values
  r.ints.assign(64, 0);
  const int fields = 1 + int(g() % 14);
  int nr = 0, ni = 0;
  for (int k = 0; k < fields; ++k) {
    if (r.layout.size() > 1) r.layout += ',';
    switch (g() % 8) {
      case 0:
      case 1:
      case 2: {  // a run of reals handed over as one item, or one by one
        const int rep = 1 + int(g() % 4);
        const int w = 3 + int(g() % 10);
        const int d = int(g() % (w - 1));
        r.layout += std::to_string(rep) + "F" + std::to_string(w) + "." + std::to_string(d);
        for (int j = 0; j < rep; ++j) r.reals[std::size_t(nr + j)] = draw_value(g);
        if (g() & 1) {
          r.items.push_back(tio::Out::reals(&r.reals[std::size_t(nr)], rep));
        } else {
          for (int j = 0; j < rep; ++j) r.items.emplace_back(r.reals[std::size_t(nr + j)]);
        }
        nr += rep;
        break;
      }
      case 3: {
        const int w = 1 + int(g() % 11);
        r.layout += "I" + std::to_string(w);
        if (g() % 4 == 0) r.layout += "." + std::to_string(g() % (w + 1));
        const int v = g() % 5 == 0 ? int(g()) : int(g() % 200000) - 100000;
        r.ints[std::size_t(ni)] = v;
        if (g() & 1) r.items.push_back(tio::Out::ints(&r.ints[std::size_t(ni)], 1));
        else r.items.emplace_back(v);
        ++ni;
        break;
      }
      case 4: {
        const int w = 1 + int(g() % 12);
        r.layout += "A" + std::to_string(w);
        r.texts.push_back(std::string(g() % 16, char('a' + g() % 26)));
        r.items.emplace_back(r.texts.back());
        break;
      }
      case 5:
        r.layout += std::to_string(1 + g() % 5) + "X";
        --k;
        break;
      case 6:
        r.layout += "'" + std::string(1 + g() % 6, char('A' + g() % 26)) + "'";
        --k;
        break;
      default: {
        const unsigned c = g() % 3;
        r.layout += c == 0 ? "/" : c == 1 ? "T" + std::to_string(1 + g() % 3) : "TR" + std::to_string(g() % 3);
        --k;
        break;
      }
    }
  }
  r.layout += ')';
  // Output stops at the first field without an item: fewer items sometimes.
  if (g() % 4 == 0 && !r.items.empty()) r.items.erase(r.items.begin() + long(g() % r.items.size()), r.items.end());
}

TEST(TextioFastPath, PlannedRecordsMatchTheStepWalk) {
  std::mt19937 g(7);
  Record r;
  int planned = 0;
  for (int n = 0; n < 200000; ++n) {
    draw_record(g, r);
    tio::Layout l(r.layout);
    if (l.plan_ == nullptr) continue;  // a T or literal over another column
    ++planned;
    std::string walk;
    tio::format_walk(walk, l, r.items);
    ASSERT_EQ(tio::format_items(l, r.items), walk) << r.layout << " with " << r.items.size() << " items";
  }
  EXPECT_GT(planned, 100000);
}

TEST(TextioFastPath, PlanDecisions) {
  // Fixed columns: planned, over several lines too.
  for (const char* l : {"(A1,A3,I2,A1,F8.1,9F8.2)", "(1x,I4,2X,F7.0,F6.0,2F7.0,7F8.0,F7.0,F6.0,F10.0,F7.2)",
                        "(A1,'Season Total',A1,14A1,35X,3F8.2)", "(68('_'))", "(2(F5.1):,\"x\")", "(I3,(I2,I3))",
                        "(T5,A3,T1,A2)", "(/A1,A40,A1)", "(I2,/)", "(A2,/,T3,A2)"})
    EXPECT_NE(tio::Layout(l).plan_, nullptr) << l;
  // A width taken from the item, a field over another on its line, or a
  // literal back among written columns (it would show in a record that
  // stops before it): the walk.
  for (const char* l : {"(A)", "(1x,A)", "(I0)", "(A5,TL3,A)", "(I2,T1,I1)", "(I3,TL5,A1)", "(A2,/,A1,T1,A1)",
                        "(T3,I2,T1,'x')"})
    EXPECT_EQ(tio::Layout(l).plan_, nullptr) << l;
}

// Reversion, a stop before a field or at ":", and items of the wrong kind
// for a plan: the plan gives the record to the walk, which writes it or
// reports the fault.
TEST(TextioFastPath, PlansGiveRecordsUpToTheWalk) {
  tio::Layout twice("(I3,2(I2),I4)");
  ASSERT_NE(twice.plan_, nullptr);
  EXPECT_EQ(tio::format(twice, {1, 2, 3, 4, 5, 6}), "  1 2 3   4\n 5 6");
  tio::Layout colon("(2(F5.1),\":\",I2)");
  ASSERT_NE(colon.plan_, nullptr);
  EXPECT_EQ(tio::format(colon, {1.0f}), "  1.0");
  EXPECT_EQ(tio::format(colon, {1.0f, 2.0f}), "  1.0  2.0:");
  tio::Layout stop("(\"x\",I2,:,\"y\",I2,\"z\")");
  EXPECT_EQ(tio::format(stop, {}), "x");
  EXPECT_EQ(tio::format(stop, {1}), "x 1");
  EXPECT_EQ(tio::format(stop, {1, 2}), "x 1y 2z");
  tio::Layout real("(F5.1)");
  EXPECT_DEATH(tio::format(real, {1}), "F descriptor for a non-real item");
}

// Records written to a file by the plan, in place in the file's buffer, over
// many buffer fills: the file holds what the formatted texts hold.
TEST(TextioFastPath, FileRecordsMatchFormattedTexts) {
  // One name per process: the release and checked unit tests run side by side.
  const std::string name =
      testing::TempDir() + "/textio_fastpath_" + std::to_string(::getpid()) + ".txt";
  tio::OutFile* f = tio::OutFile::open(name);
  ASSERT_NE(f, nullptr);
  static const tio::Layout row("(1x,I4,2X,F7.0,F6.2,2F7.2,7F8.2,F7.2,F6.2,F10.2,F7.2)");
  static const tio::Layout wide("(/A1,A40,A1,i4)");  // no plan: the walk
  std::string expect;
  std::mt19937 g(3);
  float v[15];
  for (int n = 0; n < 60000; ++n) {
    for (float& x : v) x = draw_value(g);
    tio::write(*f, row, {n, tio::Out::reals(v, 15)});
    tio::format_to(expect, row, {n, tio::Out::reals(v, 15)});
    expect.push_back('\n');
    if (n % 1000 == 0) {
      const std::string big(3000000, 'x');  // a line longer than the buffer
      f->line(big);
      expect += big + "\n";
      tio::write(*f, wide, {"'", "0100001", "'", n});
      expect += tio::format(wide, {"'", "0100001", "'", n}) + "\n";
    }
  }
  f->close();  // flushes and closes
  std::FILE* in = std::fopen(name.c_str(), "rb");
  ASSERT_NE(in, nullptr);
  std::string got;
  char buf[65536];
  std::size_t k;
  while ((k = std::fread(buf, 1, sizeof buf, in)) > 0) got.append(buf, k);
  std::fclose(in);
  std::remove(name.c_str());
  EXPECT_EQ(got.size(), expect.size());
  EXPECT_TRUE(got == expect);
}

}  // namespace
