// Item counting, comment skipping and the station and crop lookups.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "logutil_testfiles.h"
#include "shared/gcommon.h"
#include "util/util.h"

using namespace brenloc;
using namespace logutil_test;

namespace {

TEST(Countargs, BlankSeparatedItems) {
  const struct {
    const char* text;
    int want;
  } cases[] = {
      {"ALFALFA  0.25", 2},       // crop name and fraction, two blanks between
      {"", 0},
      {"                    ", 0},  // blank line
      {"ALFALFA\t0.25", 1},       // a tab is part of the item
      {"ALFALFA,0.25", 1},        // so is a comma
      {"  GRASS_PASTURE 0.5 12 ", 3},
      {"x", 1},
  };
  for (const auto& c : cases) {
    int n = -1;
    countargs(c.text, n);
    EXPECT_EQ(n, c.want) << "'" << c.text << "'";
  }
}

// skipn leaves the file at the first line whose first item is not a comment.
TEST(Skipn, PassesOverCommentsAndBlankLines) {
  const struct {
    const char* text;
    bool at_end;
    const char* next;  // the next line read after skipn
  } cases[] = {
      {"# first\n\n  # second\nDATA 1\n", false, "DATA 1"},
      {"DATA 1\n# not reached\n", false, "DATA 1"},
      {"#a\n#b\n", true, ""},
      {"#a\n   \n\n", true, ""},
      {"\t# tabbed\n x#y\n", false, " x#y"},    // "#" inside an item is data
      {"#a\r\nVALUE\r\n", false, "VALUE"},
      {"'# quoted'\n1\n", false, "1"},          // a quoted item starting with "#" is a comment
  };
  for (const auto& c : cases) {
    const std::string path = scratch("skipn.txt");
    spit(path, c.text);
    tio::InFile* f = tio::InFile::open(path);
    ASSERT_NE(f, nullptr);
    skipn(*f);
    std::string line;
    if (c.at_end) {
      EXPECT_TRUE(f->at_end()) << c.text;
    } else {
      ASSERT_TRUE(f->getline(line)) << c.text;
      EXPECT_EQ(line, c.next) << c.text;
    }
    f->close();
    std::remove(path.c_str());
  }
}

TEST(Skipn, FourthLineAfterTwoCommentsAndAnEmptyLine) {
  const std::string path = scratch("skipn4.txt");
  spit(path, "# comment\n\n  # second comment\nTITLE LINE\nNEXT\n");
  tio::InFile* f = tio::InFile::open(path);
  ASSERT_NE(f, nullptr);
  skipn(*f);
  EXPECT_EQ(f->line_no(), 3);  // three lines consumed: the fourth is next
  f->close();
  std::remove(path.c_str());
}

TEST(Findsta, FirstStationWithTheSameTwelveCharacters) {
  g3.n_sta = 3;
  gg2h.wsid(1) = "ST_A";
  gg2h.wsid(2) = "ST_B";
  gg2h.wsid(3) = "ST_B";
  gg2h.wsid(4) = "ST_D";  // past n_sta
  const struct {
    const char* id;
    int want;
  } cases[] = {{"ST_A", 1}, {"ST_B", 2}, {"ST_D", 0}, {"st_a", 0}, {" ST_A", 0}, {"", 0}};
  for (const auto& c : cases) {
    fstr<12> id;
    id = c.id;
    int ndx = -1;
    findsta(id, ndx);
    EXPECT_EQ(ndx, c.want) << c.id;
  }
  g3.n_sta = 0;
  int ndx = -1;
  fstr<12> id;
  id = "ST_A";
  findsta(id, ndx);
  EXPECT_EQ(ndx, 0);
}

TEST(Indcrop, FirstKeyWithTheSameThirtyCharacters) {
  for (int k = 1; k <= 70; ++k) std::memset(tab3.cpname(k).c, 0, 30);  // keys nobody filled
  tab3.cpname(1) = "ALFALFA";
  tab3.cpname(2) = "GRASS_PASTURE";
  tab3.cpname(3) = "ALFALFA";
  tab3.cpname(70) = "CORN_GRAIN";
  tab3.cpname(71) = "WHEAT_FALL";  // beyond the crop keys
  const struct {
    const char* name;
    int want;
  } cases[] = {{"ALFALFA", 1},    {"GRASS_PASTURE", 2}, {"CORN_GRAIN", 70}, {"WHEAT_FALL", 0},
               {"ALFALFA.TR21", 0}, {"alfalfa", 0},      {"", 0}};
  for (const auto& c : cases) {
    fstr<30> name;
    name = c.name;
    int id = -1;
    indcrop(name, id);
    EXPECT_EQ(id, c.want) << c.name;
  }
}

}  // namespace
