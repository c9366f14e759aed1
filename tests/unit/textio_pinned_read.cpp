// Layout and free-form reads pinned against the Fortran runtime of
// reference (each expected result was produced by it and is shown as its
// free-form line of the values read, or err / end), and the file-level
// behaviour: lines over several records, end of file, CR LF, step back and
// rewind, the stops with their messages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "textio/textio.h"

namespace {

// Temporary files carry the process id: the release and the checked test
// programs run at the same time.
std::string tmp_name() {
  return ::testing::TempDir() + "tio" + std::to_string(::getpid()) + "_";
}

struct ReadCase {
  const char* layout;  // "*" for free-form
  const char* record;
  const char* kinds;   // i, r, d or sN (a text of N characters)
  const char* expect;  // free-form line of the values, or "err" / "end"
};

// Blanks ignored inside numeric fields, implied decimals, exponents with and
// without a letter, sign-only and blank fields, A into shorter and longer
// texts, T/TL/TR and "/" on input.
const ReadCase layout_cases[] = {
    {"(F8.2)", "  123", "r", "   1.23000002    "},
    {"(F8.2)", "1 2 3", "r", "   1.23000002    "},
    {"(F8.2)", "", "r", "   0.00000000    "},
    {"(F8.2)", "1.5e3", "r", "   1500.00000    "},
    {"(F8.2)", "1.5+3", "r", "   1500.00000    "},
    {"(F8.2)", "-1.5d2", "r", "  -150.000000    "},
    {"(F8.2)", ".", "r", "   0.00000000    "},
    {"(F8.2)", "+", "r", "   0.00000000    "},
    {"(F8.2)", "-", "r", "   0.00000000    "},
    {"(F8.2)", "1e-50", "r", "   0.00000000    "},
    {"(F8.2)", "abc", "r", "err"},
    {"(F8.2)", "12-", "r", "err"},
    {"(F8.2)", " 1.2.3", "r", "err"},
    {"(F8.2)", "1e", "r", "err"},
    {"(F8.2)", "e5", "r", "   0.00000000    "},
    {"(F8.2)", ".e5", "r", "   0.00000000    "},
    {"(F8.2)", "1.e5", "r", "   100000.000    "},
    {"(F8.2)", "-.5", "r", " -0.500000000    "},
    {"(F8.2)", "12345678", "r", "   123456.781    "},
    {"(F8.0)", "12345678", "r", "   12345678.0    "},
    {"(F8.3)", "1e2", "r", "  0.100000001    "},
    {"(F8.3)", "123e2", "r", "   12.3000002    "},
    {"(F8.2)", "0.1", "r", "  0.100000001    "},
    {"(F8.2)", "1.005", "r", "   1.00500000    "},
    {"(F10.2)", "1.005", "d", "   1.0049999999999999     "},
    {"(F10.2)", "  -999.", "r", "  -999.000000    "},
    {"(F10.2)", "  -999", "r", "  -9.98999977    "},
    {"(F10.0)", "  -999", "r", "  -999.000000    "},
    {"(F4.0)", "1234567", "r", "   1234.00000    "},
    {"(F4.1,F3.0)", "1234567", "r r", "   123.400002       567.000000    "},
    {"(2F4.1)", "12 34 56", "r r", "   12.3000002       45.5999985    "},
    {"(F5.2)", "1E3D", "r", "err"},
    {"(F5.2)", "1q3", "r", "   10.0000000    "},
    {"(F5.2)", "1.5E+", "r", "err"},
    {"(F6.1)", " 1 . 5", "r", "   1.50000000    "},
    {"(F6.1)", "1,5", "r", "err"},
    {"(I12)", "12", "i", "          12"},
    {"(I12)", "1.5", "i", "err"},
    {"(I12)", "", "i", "           0"},
    {"(I12)", " - 3", "i", "          -3"},
    {"(I12)", "99999999999", "i", "err"},
    {"(I12)", "+", "i", "err"},
    {"(I12)", "2147483647", "i", "  2147483647"},
    {"(I12)", "-2147483648", "i", " -2147483648"},
    {"(I12)", "2147483648", "i", "err"},
    {"(I3)", "1 2", "i", "          12"},
    {"(I3)", "12345", "i", "         123"},
    {"(I3,I3)", "12345", "i i", "         123          45"},
    {"(I5)", "12a", "i", "err"},
    {"(I5)", "1e2", "i", "err"},
    {"(I5)", "+-1", "i", "err"},
    {"(I2,I3)", "1", "i i", "           1           0"},
    {"(A5)", "abcdefgh", "s3", " cde"},
    {"(A5)", "abcdefgh", "s8", " abcde   "},
    {"(A)", "abcdefgh", "s3", " abc"},
    {"(A)", "ab", "s5", " ab   "},
    {"(A3)", "ab", "s5", " ab   "},
    {"(5X,A3)", "abcdefgh", "s3", " fgh"},
    {"(T3,A2,TL4,A2)", "abcdefgh", "s2 s2", " cdab"},
    {"(A2,TR2,A2)", "abcdefgh", "s2 s2", " abef"},
    {"(A2,/,A2)", "abcdefgh", "s2 s2", "end"},
    {"(2(I2,1X))", "1 2 3 4", "i i", "           1           3"},
    {"(I2)", "1 2 3 4", "i i", "end"},
    {"(I2,F5.1)", "12", "i r", "          12   0.00000000    "},
    {"(I5)", "\t12", "i", "err"},
    {"(I5)", "1\t2", "i", "err"},
    {"(F6.1)", "\t1.5", "r", "err"},
    {"(A4)", "a\tb", "s4", " a\tb "},
    {"*", "\t12\t13", "i i", "          12          13"},
    {"*", "ab\tcd", "s5 s5", " ab   cd   "},
    {"(F8.2)", "e10001", "r", "   0.00000000    "},
    {"(F8.2)", "e10002", "r", "err"},
    {"(F8.0)", "e-10000", "r", "err"},
    {"(F8.3)", "e10000", "r", "   0.00000000    "},
    {"*", "0e10002", "r", "   0.00000000    "},
};

// Separators, null values, "/", repeat counts, quoted texts, integers
// refusing reals, the forms a real may take.
const ReadCase free_cases[] = {
    {"*", "1 2 3", "i i i", "           1           2           3"},
    {"*", "1,2,3", "i i i", "           1           2           3"},
    {"*", "1 , 2 ,3", "i i i", "           1           2           3"},
    {"*", "1,,3", "i i i", "           1           0           3"},
    {"*", ",2,3", "i i i", "           0           2           3"},
    {"*", "1 2", "i i i", "end"},
    {"*", "1 2/", "i i i", "           1           2           0"},
    {"*", "1 / 3", "i i i", "           1           0           0"},
    {"*", "3*7", "i i i", "           7           7           7"},
    {"*", "2*7 8", "i i i", "           7           7           8"},
    {"*", "2* 8", "i i i", "           0           0           8"},
    {"*", "1.5", "i", "err"},
    {"*", "1.", "i", "err"},
    {"*", "1e3", "i", "err"},
    {"*", "+5", "i", "           5"},
    {"*", "-", "i", "err"},
    {"*", "-", "r", "err"},
    {"*", "+", "r", "err"},
    {"*", "1", "r", "   1.00000000    "},
    {"*", "1.", "r", "   1.00000000    "},
    {"*", ".5", "r", "  0.500000000    "},
    {"*", "1e3", "r", "   1000.00000    "},
    {"*", "1.5D0", "r", "   1.50000000    "},
    {"*", "1.5d0", "r", "   1.50000000    "},
    {"*", "1+3", "r", "   1000.00000    "},
    {"*", "1.5E+", "r", "err"},
    {"*", "1e-50", "r", "   0.00000000    "},
    {"*", ".", "r", "err"},
    {"*", "e5", "r", "err"},
    {"*", "abc", "r", "err"},
    {"*", "1.5x", "r", "err"},
    {"*", "0x10", "r", "err"},
    {"*", "99999999999", "i", "err"},
    {"*", "abc def", "s5 s5", " abc  def  "},
    {"*", "abcdefgh", "s5", " abcde"},
    {"*", "'a b' 'c''d'", "s5 s5", " a b  c'd  "},
    {"*", "\"a b\",x", "s5 s5", " a b  x    "},
    {"*", "ab,cd", "s5 s5", " ab   cd   "},
    {"*", "2*'x'", "s3 s3", " x  x  "},
    {"*", "a*b", "s5", " a*b  "},
    {"*", "12 abc 1.5", "i s5 r", "          12 abc     1.50000000    "},
    {"*", "1;2", "i i", "           1           2"},
    {"*", "1\t2", "i i", "           1           2"},
    {"*", " ", "i", "end"},
    {"*", "", "i", "end"},
    {"*", "1,", "i i", "end"},
    {"*", "1 ,, ", "i i i", "end"},
    {"*", "5 ", "r r", "end"},
    {"*", "'12'", "i", "err"},
    {"*", "0*5", "i", "err"},
    {"*", "*5", "i", "err"},
    {"*", "2*", "i i", "           0           0"},
    {"*", "1.5.", "r", "err"},
    {"*", "T", "i", "err"},
    {"*", "-0", "r", "  -0.00000000    "},
    {"*", "2* 7", "i r r", "           0   0.00000000       7.00000000    "},
    {"*", "2*5", "i r", "err"},
    {"*", "2*5", "r d", "err"},
    {"*", "2*'ab'", "s3 s5", " ab ab   "},
    {"*", "'ab'5", "s3 i", "err"},
    {"*", "'ab'/", "s3 i", " ab            0"},
    {"*", "'ab'x", "s3 s3", "err"},
    {"*", "ab'x", "s3 s3", "end"},
    {"*", "'ab", "s3", " ab "},
    {"*", "3*1.5", "r r r", "   1.50000000       1.50000000       1.50000000    "},
    {"*", "2*1.5 7", "r r i", "   1.50000000       1.50000000               7"},
    {"*", "2*abc", "s3 s3", " abcabc"},
    {"*", "2*abc", "s3 i", "err"},
};

// Reads the record into targets of the given kinds; the values as a
// free-form line, or err / end.
std::string run(const ReadCase& c) {
  std::deque<int> is;
  std::deque<float> rs;
  std::deque<double> ds;
  std::deque<std::string> ss;
  std::vector<tio::In> t;
  std::vector<tio::Out> o;
  std::istringstream k(c.kinds);
  std::string kind;
  std::vector<char> order;
  while (k >> kind) {
    order.push_back(kind[0]);
    switch (kind[0]) {
      case 'i': is.push_back(0); t.emplace_back(is.back()); break;
      case 'r': rs.push_back(0); t.emplace_back(rs.back()); break;
      case 'd': ds.push_back(0); t.emplace_back(ds.back()); break;
      default: {
        ss.push_back(std::string(std::size_t(std::stoi(kind.substr(1))), ' '));
        brenloc::fstr<1> dummy;
        tio::In in(dummy);
        in.p = ss.back().data();
        in.n = int(ss.back().size());
        t.push_back(in);
      }
    }
  }
  tio::Rd r;
  if (std::string_view(c.layout) == "*") {
    r = tio::readsf_items(c.record, t);
  } else {
    tio::Layout l(c.layout);
    r = tio::reads_items(c.record, l, t);
  }
  if (r == tio::Rd::err) return "err";
  if (r == tio::Rd::end) return "end";
  std::size_t ii = 0, ri = 0, di = 0, si = 0;
  for (char ch : order) {
    switch (ch) {
      case 'i': o.emplace_back(is[ii++]); break;
      case 'r': o.emplace_back(rs[ri++]); break;
      case 'd': o.emplace_back(ds[di++]); break;
      default: o.emplace_back(ss[si++]); break;
    }
  }
  return tio::formatf_items(o);
}

TEST(TextioPinnedRead, LayoutFields) {
  for (const ReadCase& c : layout_cases)
    EXPECT_EQ(run(c), c.expect) << c.layout << " reading [" << c.record << "] into " << c.kinds;
}

TEST(TextioPinnedRead, FreeFormValues) {
  for (const ReadCase& c : free_cases)
    EXPECT_EQ(run(c), c.expect) << "reading [" << c.record << "] into " << c.kinds;
}

// Values that the runtime of reference would turn into infinities or NaN are
// malformed here: no reader ever stores a non-finite real.
TEST(TextioPinnedRead, NonFiniteRefused) {
  const ReadCase cases[] = {
      {"*", "inf", "r", "err"},       {"*", "nan", "r", "err"},
      {"*", "Infinity", "r", "err"},  {"*", "1e50", "r", "err"},
      {"*", "1e400", "d", "err"},     {"*", "-3.5e38", "r", "err"},
      {"(F8.2)", "inf", "r", "err"},  {"(F8.2)", "1e50", "r", "err"},
      {"(F8.2)", "NaN", "r", "err"},  {"(F10.2)", "1.e309", "d", "err"},
      {"*", "3.4e38", "r", "   3.39999995E+38"},
      {"*", "1e-50", "r", "   0.00000000    "},
  };
  for (const ReadCase& c : cases)
    EXPECT_EQ(run(c), c.expect) << c.layout << " reading [" << c.record << "]";
}

std::string make_file(const std::string& name, const std::string& body) {
  std::string p = tmp_name() + name;
  std::ofstream(p, std::ios::binary) << body;
  return p;
}

// A free-form record continues over lines (blank lines included) until its
// targets are filled, and the rest of its last line is ignored; after a
// comma at a line end, a comma on the next line is a null value.
TEST(TextioRead, FreeFormOverLines) {
  std::string p = make_file("textio_ml.txt", "1\n\n2 3 4\n5,\n6\n7 ,\n, 9\n");
  tio::InFile* f = tio::InFile::open(p);
  ASSERT_NE(f, nullptr);
  int a = -1, b = -1, c = -1;
  ASSERT_EQ(tio::readf(*f, {a, b}), tio::Rd::ok);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(f->line_no(), 3);
  ASSERT_EQ(tio::readf(*f, {a, b}), tio::Rd::ok);
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 6);
  a = b = c = -1;
  ASSERT_EQ(tio::readf(*f, {a, b, c}), tio::Rd::ok);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, -1);
  EXPECT_EQ(c, 9);
  EXPECT_TRUE(f->at_end());
  EXPECT_EQ(tio::readf(*f, {a}), tio::Rd::end);
  f->close();
}

TEST(TextioRead, LinesCrLfAndPositioning) {
  std::string p = make_file("textio_crlf.txt", "a\r\n\r\nb\r\r\nlast");
  tio::InFile* f = tio::InFile::open(p);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->lines_.size(), 4u);
  std::string s;
  ASSERT_TRUE(f->getline(s));
  EXPECT_EQ(s, "a");
  ASSERT_TRUE(f->getline(s));
  EXPECT_EQ(s, "");
  ASSERT_TRUE(f->getline(s));
  EXPECT_EQ(s, "b\r");  // only one CR is dropped
  f->backspace();
  ASSERT_TRUE(f->getline(s));
  EXPECT_EQ(s, "b\r");
  ASSERT_TRUE(f->getline(s));
  EXPECT_EQ(s, "last");
  EXPECT_FALSE(f->getline(s));
  f->rewind();
  EXPECT_EQ(f->line_no(), 0);
  ASSERT_TRUE(f->getline(s));
  EXPECT_EQ(s, "a");
  f->close();
  std::string e = make_file("textio_empty.txt", "");
  f = tio::InFile::open(e);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->at_end());
  int i = 0;
  EXPECT_EQ(tio::read(*f, tio::Layout("(I5)"), {i}), tio::Rd::end);
  f->close();
  EXPECT_EQ(tio::InFile::open(tmp_name() + "textio_no_such_file"), nullptr);
}

// A layout record takes as many lines as its "/" and reversion need; a short
// line reads zeros and blanks past its end; a failed read still consumes its
// line and tells the item and line.
TEST(TextioRead, LayoutRecordsOverLines) {
  std::string p = make_file("textio_lay.txt", "  1  2\n  3\nab\n 12x45\n  7\n");
  tio::InFile* f = tio::InFile::open(p);
  ASSERT_NE(f, nullptr);
  int v[4] = {9, 9, 9, 9};
  static const tio::Layout two("(2I3)");
  ASSERT_EQ(tio::read(*f, two, {tio::In::ints(v, 4)}), tio::Rd::ok);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], 2);
  EXPECT_EQ(v[2], 3);
  EXPECT_EQ(v[3], 0);
  EXPECT_EQ(f->line_no(), 2);
  brenloc::fstr<4> t;
  int i = 5;
  static const tio::Layout ai("(A4,I3)");
  ASSERT_EQ(tio::read(*f, ai, {t, i}), tio::Rd::ok);
  EXPECT_EQ(t.view(), "ab  ");
  EXPECT_EQ(i, 0);
  static const tio::Layout i5("(I2,I3)");
  int a = 0, b = 0;
  ASSERT_EQ(tio::read(*f, i5, {a, b}), tio::Rd::err);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(tio::last_fail_item(), 2);
  EXPECT_EQ(tio::last_fail_line(), 4);
  EXPECT_EQ(f->line_no(), 4);
  static const tio::Layout sl("(I3,/,I3)");
  EXPECT_EQ(tio::read(*f, sl, {a, b}), tio::Rd::end);
  EXPECT_EQ(a, 7);
  f->close();
}

// Runs of targets count one by one, also through reversion.
TEST(TextioRead, RunsAndText) {
  float m[12];
  std::string rec = "2001 1.5 2 3 4 5 6 7 8 9 10 11 12.25 extra";
  int y = 0;
  ASSERT_EQ(tio::readsf(rec, {y, tio::In::reals(m, 12)}), tio::Rd::ok);
  EXPECT_EQ(y, 2001);
  EXPECT_EQ(m[0], 1.5f);
  EXPECT_EQ(m[11], 12.25f);
  std::string s;
  static const tio::Layout a("(A)");
  ASSERT_EQ(tio::reads("  x y  ", a, {s}), tio::Rd::ok);
  EXPECT_EQ(s, "  x y  ");
  static const tio::Layout a3("(2X,A3)");
  ASSERT_EQ(tio::reads("  xy", a3, {s}), tio::Rd::ok);
  EXPECT_EQ(s, "xy ");
  double d = 0;
  static const tio::Layout f10("(F10.0)");
  ASSERT_EQ(tio::reads("  123456.7", f10, {d}), tio::Rd::ok);
  EXPECT_EQ(d, 123456.7);
}

// The stops write one free-form line to the screen and the log, flush and
// close every open file and end with status 2.  (The screen is sent to the
// error stream inside the dying child so that its line can be matched.)
void stop_with_log(const std::string& in, const std::string& logname, const std::string& outname) {
  dup2(2, 1);
  tio::OutFile* log = tio::OutFile::open(logname);
  tio::set_log(log);
  tio::OutFile* out = tio::OutFile::open(outname);
  out->line("kept");
  tio::InFile* f = tio::InFile::open(in);
  int v[3];
  tio::readfx(*f, {tio::In::ints(v, 3)});
}

void stop_at_end(const std::string& in) {
  dup2(2, 1);
  tio::InFile* f = tio::InFile::open(in);
  int a[4];
  tio::readfx(*f, {tio::In::ints(a, 4)});
}

void stop_internal(const std::string& in) {
  dup2(2, 1);
  tio::InFile* f = tio::InFile::open(in);
  std::string l;
  f->getline(l);
  int a[2];
  static const tio::Layout lay("(I3,I3)");
  tio::readsx(*f, l, lay, {tio::In::ints(a, 2)});
}

void stop_short(const std::string& in) {
  dup2(2, 1);
  tio::InFile* f = tio::InFile::open(in);
  std::string l;
  f->getline(l);
  int a[5];
  tio::readsfx(*f, "1 2", {tio::In::ints(a, 5)});
}

TEST(TextioStops, MessagesAndStatus) {
  std::string p = make_file("textio_stop.txt", "1 2 x\n");
  std::string logname = tmp_name() + "textio_stop.log";
  std::string outname = tmp_name() + "textio_stop.out";
  EXPECT_EXIT(stop_with_log(p, logname, outname), ::testing::ExitedWithCode(2),
              "^ Input error in file .*textio_stop.txt, line 1, item 3: bad integer\n$");
  std::ifstream lg(logname);
  std::string line;
  ASSERT_TRUE(std::getline(lg, line));
  EXPECT_EQ(line, " Input error in file " + p + ", line 1, item 3: bad integer");
  std::ifstream ot(outname);
  ASSERT_TRUE(std::getline(ot, line));
  EXPECT_EQ(line, "kept");
  std::string q = make_file("textio_stop2.txt", "1 2 3\n");
  EXPECT_EXIT(stop_at_end(q), ::testing::ExitedWithCode(2),
              "^ End of file in file .*textio_stop2.txt after line 1.\n$");
  EXPECT_EXIT(stop_internal(p), ::testing::ExitedWithCode(2),
              "^ Input error in file .*textio_stop.txt, line 1, item 2: bad integer\n$");
  EXPECT_EXIT(stop_short(p), ::testing::ExitedWithCode(2),
              "^ Input error in file .*textio_stop.txt, line 1, item 3: too few values\n$");
}

}  // namespace
