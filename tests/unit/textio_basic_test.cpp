// Common paths of the text layer: layout records, free-form lines, input
// files, layout and free-form reads, and the stops.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "textio/textio.h"

namespace {

std::string tmpfile_with(const std::string& name, const std::string& body) {
  std::string p = ::testing::TempDir() + name;
  std::ofstream(p, std::ios::binary) << body;
  return p;
}

TEST(TextioBasic, LayoutRecord) {
  static const tio::Layout l("(1x,A12,3F8.2,I5)");
  float v[3] = {1.005f, -0.04f, 123.456f};
  EXPECT_EQ(tio::format(l, {"abc", tio::Out::reals(v, 3), 42}),
            "          abc    1.00   -0.04  123.46   42");
}

TEST(TextioBasic, LiteralsSlashAndStop) {
  static const tio::Layout l("('a',I2,'b',/,'c',I2)");
  EXPECT_EQ(tio::format(l, {1}), "a 1b\nc");
  static const tio::Layout g("(I2,2(I3,\"x\"))");
  EXPECT_EQ(tio::format(g, {1, 2, 3, 4, 5, 6, 7}), " 1  2x  3x\n  4x  5x\n  6x  7x");
}

TEST(TextioBasic, FreeForm) {
  EXPECT_EQ(tio::formatf({"Error ", 63, " ->  "}), " Error           63  ->  ");
  EXPECT_EQ(tio::formatf({" Run successful"}), " Run successful");
  EXPECT_EQ(tio::formatf({1.5f, 0.0f, -999.0f}),
            "   1.50000000       0.00000000      -999.000000    ");
  EXPECT_EQ(tio::formatf({}), "");
}

TEST(TextioBasic, ReadLayoutAndFree) {
  std::string p = tmpfile_with("textio_basic_in.txt", "   12  1 23\r\n1, 2.5 'a b' x\nrest\n");
  tio::InFile* f = tio::InFile::open(p);
  ASSERT_NE(f, nullptr);
  static const tio::Layout l("(I5,F6.2)");
  int i = 0;
  float r = 0;
  EXPECT_EQ(tio::read(*f, l, {i, r}), tio::Rd::ok);
  EXPECT_EQ(i, 12);
  EXPECT_FLOAT_EQ(r, 1.23f);
  int a = 0;
  float b = 0;
  brenloc::fstr<4> s;
  std::string t;
  EXPECT_EQ(tio::readf(*f, {a, b, s, t}), tio::Rd::ok);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2.5f);
  EXPECT_EQ(s.view(), "a b ");
  EXPECT_EQ(t, "x");
  std::string line;
  EXPECT_TRUE(f->getline(line));
  EXPECT_EQ(line, "rest");
  EXPECT_EQ(tio::readf(*f, {a}), tio::Rd::end);
  f->backspace();
  EXPECT_EQ(tio::readf(*f, {a}), tio::Rd::err);
  delete f;
}

TEST(TextioBasic, StopMalformed) {
  std::string p = tmpfile_with("textio_basic_bad.txt", "x\n 1.5\n");
  EXPECT_EXIT(
      {
        tio::InFile* f = tio::InFile::open(p);
        int i;
        tio::readfx(*f, {i});
      },
      ::testing::ExitedWithCode(2), "");
  EXPECT_EXIT(
      {
        tio::InFile* f = tio::InFile::open(p);
        std::string l;
        f->getline(l);
        f->getline(l);
        int i;
        tio::readfx(*f, {i});
      },
      ::testing::ExitedWithCode(2), "");
}

}  // namespace
