// Command-line joining and the response-file line parser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver.h"

using namespace brenloc;

namespace {

std::string joined(std::vector<std::string> args, int len) {
  set_arguments(std::move(args));
  std::string s(len, '?');
  getcommandline(s.data(), len);
  return s;
}

std::string padded(std::string s, int n) {
  s.resize(n, ' ');
  return s;
}

}  // namespace

TEST(GetCommandLine, JoinsCutsAndPads) {
  struct Case {
    std::vector<std::string> args;
    int len;
    std::string want;  // before padding to len
  } cases[] = {
      {{}, 127, ""},
      {{"demo"}, 127, "demo"},
      {{"demo", "x", "y"}, 127, "demo x y"},
      {{std::string(80, 'b')}, 127, std::string(72, 'b')},          // each argument is cut to 72
      {{std::string(72, 'a'), std::string(72, 'c')}, 127,            // the whole line is cut to its length
       std::string(72, 'a') + " " + std::string(54, 'c')},
      {{"", "demo"}, 127, " demo"},                                  // an empty first argument leaves a blank first column
      {{"a b", "c"}, 127, "a b c"},
      {{"demo"}, 3, "dem"},
  };
  for (const Case& c : cases) EXPECT_EQ(joined(c.args, c.len), padded(c.want, c.len));
}

namespace {

struct Split {
  std::string fname, ext;
};

Split split(const std::string& line) {
  fstr<200> in, fname;
  fstr<60> ext;
  in = line;
  fname = "junk-from-before";
  ext = "junk";
  readfn(in, fname, ext);
  return {std::string(fname.trim()), std::string(ext.trim())};
}

}  // namespace

TEST(ReadFn, LineForms) {
  struct Case {
    std::string line, fname, ext;
  } cases[] = {
      {"ccu = demo.ccu", "demo.ccu", "ccu"},
      {"CUControl=demo.ccu", "demo.ccu", "CUControl"},
      {"  ccu   =   demo.ccu   ", "demo.ccu", "ccu"},
      {"demo.ccu,ccu", "demo.ccu", "ccu"},
      {"demo.ccu, ccu  trailing words", "demo.ccu", "ccu"},
      {"  demo.ccu,ccu", "  demo.ccu", "ccu"},                       // second form keeps leading blanks
      {"Structure = \"my file.str\"", "my file.str", "Structure"},   // quoted name with a blank
      {"str = \"a.str", "a.str", "str"},                             // each quote is removed on its own
      {"str = a.str\"", "a.str", "str"},
      {"ccu = demo.ccu   # the control file", "demo.ccu", "ccu"},
      {"   # remark after blanks", "", ""},
      {"# comment", "", "comment_line"},
      {"", "", ""},
      {"just a name", "", ""},
      {"x.ccu,ccu#note", "x.ccu", "ccu"},                            // the type runs into the remark
      {std::string(196, 'n') + ",ccu", std::string(196, 'n'), "ccu"},  // the type ends in column 200
      {"a,b = c.txt", "c.txt", "a,b"},                               // an equals sign wins over a comma
      {"Name  With Blanks = f.x", "f.x", "Name  With Blanks"},
      {"CCU = x.ccu", "x.ccu", "CCU"},
      {"ccu = ab", "ab", "ccu"},
      {"ab = x.y", "x.y", "ab"},
  };
  for (const Case& c : cases) {
    Split s = split(c.line);
    EXPECT_EQ(s.fname, c.fname) << c.line;
    EXPECT_EQ(s.ext, c.ext) << c.line;
  }
}

TEST(ReadFn, SecondFormNameIsKeptUnchanged) {
  fstr<200> in, fname;
  fstr<60> ext;
  in = "  two blanks.ccu ,ccu";
  readfn(in, fname, ext);
  EXPECT_EQ(std::string(fname.trim()), "  two blanks.ccu");
}

TEST(ReadFn, UnusableLinesStopTheRun) {
  const char* lines[] = {
      "c = demo.ccu",      // one-character type
      " = demo.ccu",       // empty type
      "  x   = demo.ccu",  // one character after blanks
      "ccu = x",           // one-character name
      "ccu =",             // empty name
      "ccu = \"\"",        // nothing left between the quotes
      "ccu = \"x\"",
      "x.ccu,    ",        // nothing after the comma
      "x.ccu,   # remark",
  };
  for (const char* l : lines) {
    fstr<200> in, fname;
    fstr<60> ext;
    in = l;
    EXPECT_EXIT(readfn(in, fname, ext), testing::ExitedWithCode(1), "") << l;
  }
}
