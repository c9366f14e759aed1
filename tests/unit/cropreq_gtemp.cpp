// Subirrigated-crop file "gtemp": one group of 12 lines per category and
// structure-year, parcels of one category summed, zero groups for the
// categories without a parcel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cropreq/gtemp.h"
#include "shared/gcommon.h"

using namespace brenloc;

TEST(Gtemp, GroupsPerCategoryAndYear) {
  auto here = std::filesystem::current_path();
  auto dir = std::filesystem::temp_directory_path() / ("gtemp_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  g1a.iflood = 3;

  float a1[12], a2[12], miss[12];
  for (int m = 0; m < 12; ++m) {
    a1[m] = 1.2f;   // 1.2 in x 50 ac / 12 = 5.00 af
    a2[m] = 0.6f;   // 0.6 in x 30 ac / 12 = 1.50 af
    miss[m] = 0.0f;
  }
  miss[4] = -999.0f;

  gtemp_open();
  // Year 1: two parcels of category 2, none of 1 and 3.
  gtemp_begin_year();
  gtemp_add(2, a1, 50.0f);
  gtemp_add(2, a2, 30.0f);
  gtemp_end_year();
  // Year 2: category 3, then category 1 with a missing May.
  gtemp_begin_year();
  gtemp_add(3, a2, 30.0f);
  gtemp_add(1, miss, 10.0f);
  gtemp_end_year();
  gtemp_close();

  std::vector<std::string> want;
  for (int m = 0; m < 12; ++m) want.push_back("    2    6.50   80.00");
  for (int m = 0; m < 12; ++m) want.push_back("    1    0.00    0.00");
  for (int m = 0; m < 12; ++m) want.push_back("    3    0.00    0.00");
  for (int m = 0; m < 12; ++m) want.push_back("    3    1.50   30.00");
  for (int m = 0; m < 12; ++m) want.push_back(m == 4 ? "    1 -999.00   10.00" : "    1    0.00   10.00");
  for (int m = 0; m < 12; ++m) want.push_back("    2    0.00    0.00");

  std::ifstream in("gtemp");
  std::vector<std::string> got;
  for (std::string s; std::getline(in, s);) got.push_back(s);
  std::filesystem::current_path(here);
  std::filesystem::remove_all(dir);
  g1a.iflood = 0;
  EXPECT_EQ(got, want);
}
