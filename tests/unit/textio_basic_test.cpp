// Common paths of the text layer: layout records, free-form lines, input
// files, layout and free-form reads, and the stops.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "textio/textio.h"

namespace {

// Temporary files carry the process id: the release and the checked test
// programs run at the same time.
std::string tmp_name() {
  return ::testing::TempDir() + "tio" + std::to_string(::getpid()) + "_";
}

// The unnamed stream is destroyed at the end of its statement, so the file is closed before the
// path is returned. Binary mode keeps "\r\n" as given.
std::string tmpfile_with(const std::string& name, const std::string& body) {
  std::string p = tmp_name() + name;
  std::ofstream(p, std::ios::binary) << body;
  return p;
}

TEST(TextioBasic, LayoutRecord) {
  static const tio::Layout l("(1x,A12,3F8.2,I5)");
  float v[3] = {1.005f, -0.04f, 123.456f};
  // The skipped column and A12 put 1 + 9 blanks before "abc". As a float, 1.005 lies just below
  // that value, so two decimals give 1.00 and not 1.01.
  EXPECT_EQ(tio::format(l, {"abc", tio::Out::reals(v, 3), 42}),
            "          abc    1.00   -0.04  123.46   42");
}

TEST(TextioBasic, EmptyTextWithoutWidthWritesNothing) {
  // A text prefix that is empty (a view with no characters at all).
  static const tio::Layout l("(A,'# ',A)");
  EXPECT_EQ(tio::format(l, {std::string_view{}, "x"}), "# x");
}

TEST(TextioBasic, LiteralsSlashAndStop) {
  static const tio::Layout l("('a',I2,'b',/,'c',I2)");
  EXPECT_EQ(tio::format(l, {1}), "a 1b\nc");
  static const tio::Layout g("(I2,2(I3,\"x\"))");
  // Seven items outrun the layout. The first line takes 1 to 3, then each further line restarts at
  // the group 2(I3,"x") and not at I2.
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
  f->close();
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
  // Both lines are consumed first, so this stop comes from the end of the file, while the one
  // above comes from the text "x". Both end with status 2.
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

namespace {

std::string slurp(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A first text that starts with a blank is the whole line: its blank is the
// line's leading blank.  Texts keep their full width, trailing blanks too.
TEST(TextioBasic, FreeFormTexts) {
  EXPECT_EQ(tio::formatf({" Run successful - program ended normally."}),
            " Run successful - program ended normally.");
  EXPECT_EQ(tio::formatf({" lead", "x"}), " leadx");
  EXPECT_EQ(tio::formatf({3, " lead"}), "           3  lead");
  brenloc::fstr<8> name;
  name = "ab";
  EXPECT_EQ(tio::formatf({"File ", name, "!"}), " File ab      !");
  int v[3] = {1, -2, 3};
  EXPECT_EQ(tio::formatf({"n", tio::Out::ints(v, 3)}), " n           1          -2           3");
  // An empty run writes nothing, so "x" counts as the first item and gets the line's leading
  // blank.
  EXPECT_EQ(tio::formatf({tio::Out::ints(v, 0), "x"}), " x");
}

TEST(TextioBasic, OutFileBuffersAndCloses) {
  std::string p = tmp_name() + "textio_out.txt";
  tio::OutFile* f = tio::OutFile::open(p);
  ASSERT_NE(f, nullptr);
  static const tio::Layout l("(I6)");
  std::string want;
  for (int i = 0; i < 20000; ++i) {
    tio::write(*f, l, {i});
    want += tio::format(l, {i}) + "\n";
  }
  tio::writef(*f);
  f->line("end  ");
  f->bytes("\x01\x02", 2);
  want += "\nend  \n\x01\x02";
  f->close();
  EXPECT_FALSE(f->is_open());
  EXPECT_EQ(slurp(p), want);
  EXPECT_EQ(tio::OutFile::open(tmp_name() + "no_such_dir/x"), nullptr);
}

// The file is never closed here, so getting its text to disk is left to exit_program().
void write_and_exit(const std::string& p) {
  tio::OutFile* f = tio::OutFile::open(p);
  f->line("pending");
  tio::exit_program(5);
}

void write_and_return(const std::string& p) {
  tio::OutFile* f = tio::OutFile::open(p);
  f->line("pending too");
  std::exit(0);  // as when main returns
}

// Each child process writes the file and the parent reads it after the child has ended. The second
// open replaces the earlier text, so "pending" is gone from the last comparison.
TEST(TextioBasic, ExitFlushesOpenFiles) {
  std::string p = tmp_name() + "textio_exit.txt";
  EXPECT_EXIT(write_and_exit(p), ::testing::ExitedWithCode(5), "");
  EXPECT_EQ(slurp(p), "pending\n");
  EXPECT_EXIT(write_and_return(p), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(slurp(p), "pending too\n");
}

// Output items of a run count one by one; a layout with items left starts
// a new line at its last top-level group.
TEST(TextioBasic, RunsThroughReversion) {
  float m[12];
  for (int k = 0; k < 12; ++k) m[k] = float(k) + 0.5f;
  static const tio::Layout l("(6F5.1)");
  EXPECT_EQ(tio::format(l, {tio::Out::reals(m, 12)}),
            "  0.5  1.5  2.5  3.5  4.5  5.5\n"
            "  6.5  7.5  8.5  9.5 10.5 11.5");
  // I4 stands outside the last group, so 2001 is written once and the second line starts directly
  // with the seventh value.
  static const tio::Layout g("(I4,(6F5.1))");
  EXPECT_EQ(tio::format(g, {2001, tio::Out::reals(m, 12)}),
            "2001  0.5  1.5  2.5  3.5  4.5  5.5\n"
            "  6.5  7.5  8.5  9.5 10.5 11.5");
  std::string s = "keep|";
  // The new text is appended to what s already holds, and the five F5.1 fields left without an
  // item write nothing.
  tio::format_to(s, l, {1.0f});
  EXPECT_EQ(s, "keep|  1.0");
}

}  // namespace
