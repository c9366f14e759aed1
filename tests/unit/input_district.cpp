// Water district registry: district keys from the first two characters of
// the structure ids, district 0 for unusable keys, aggregate-level flags,
// and the refusal of a 101st numbered district.
#include <string>

#include "input/input.h"
#include "input_support.h"
#include "shared/totals.h"

using namespace brenloc;
using namespace inputtest;

namespace {

// Registers the ids as structures 1, 2, 3 and so on in list order. The order of calls matters:
// sb_init empties the registry, sbupdate adds one structure at a time, and nbasin is set before
// sb_final, whose flags depend on the number of structures.
void assign(std::initializer_list<const char*> ids) {
  sb_init();
  int i = 0;
  for (const char* id : ids) sbupdate(++i, id);
  tab10.nbasin = i;
  sb_final();
}

TEST(InputDistrict, StartLabels) {
  fresh();
  assign({});
  EXPECT_EQ(subbasin1.sbid(0).view(), "DIST00      ");
  EXPECT_EQ(subbasin1.sbname(0).view(), "Other Structures        ");
  EXPECT_EQ(basin1.bid.view(), "TOTAL       ");
  EXPECT_EQ(basin1.bname.view(), "Scenario total          ");
  EXPECT_EQ(subbasin1.sbid(1).view(), std::string(12, ' '));
  EXPECT_EQ(subbasin.sbcount, 0);
}

TEST(InputDistrict, KeysFromTheFirstTwoCharacters) {
  fresh();
  // District rows are handed out in order of first appearance: "05" takes row 1, "12" row 2, "07"
  // row 3, "5 " row 4 and "+5" row 5. Leading blanks are skipped, so "  07X" gives "07", and a
  // repeated key such as "05Y" returns to its old row. "5 " and "05" stay separate because keys
  // are compared as text, not as numbers.
  assign({"05ABC", "05XYZ", "12Q", "", "A", "AB12", "00X", "-3X", "  07X", "5 X", "05Y", "+5Z", "7"});
  struct Want {
    int row;
    const char* sbid;
  };
  const Want want[] = {{1, "DIST05"}, {1, "DIST05"}, {2, "DIST12"}, {0, "DIST00"}, {0, "DIST00"},
                       {0, "DIST00"}, {0, "DIST00"}, {0, "DIST00"}, {3, "DIST07"}, {4, "DIST5 "},
                       {1, "DIST05"}, {5, "DIST+5"}, {0, "DIST00"}};
  for (int i = 1; i <= 13; ++i) {
    SCOPED_TRACE("structure " + std::to_string(i));
    EXPECT_EQ(subbasin.sbsb(i), want[i - 1].row);
    EXPECT_TRUE(subbasin1.sbid(subbasin.sbsb(i)) == std::string_view(want[i - 1].sbid));
  }
  EXPECT_EQ(subbasin.sbcount, 5);
  EXPECT_EQ(subbasin1.sbid(4).view(), "DIST5       ");
  EXPECT_EQ(subbasin1.sbname(1).view(), "District 05             ");
  EXPECT_EQ(subbasin1.sbname(3).view(), "District 07             ");
  EXPECT_EQ(subbasin1.sbname(4).view(), "District 5              ");
  // All 13 structures are accounted for: 6 in district 0, 3 in row 1 and one in each of rows 2 to
  // 5.
  EXPECT_EQ(subbasin.sbstrcnt(0), 6);
  EXPECT_EQ(subbasin.sbstrcnt(1), 3);
  EXPECT_EQ(subbasin.sbstrcnt(2), 1);
  int k = -1;
  sbgetdist("DIST12", k);
  EXPECT_EQ(k, 2);
  sbgetdist("DIST00", k);  // district 0 is not searched
  EXPECT_EQ(k, 0);
  EXPECT_TRUE(subbasin2.sb_flag);
  EXPECT_TRUE(subbasin2.sb0_flag);
}

TEST(InputDistrict, AggregateFlagsByStructureCount) {
  struct Case {
    std::vector<const char*> ids;
    bool sb, b, sb0;
  };
  // A single structure raises no flag. Two or more raise b_flag, but sb_flag also needs several
  // districts with at least one shared: 3 structures in 3 districts leave it false, 3 in 2
  // districts set it. The "XX" key falls to district 0 and adds sb0_flag.
  const Case cases[] = {
      {{"01A"}, false, false, false},
      {{"01A", "01B"}, false, true, false},
      {{"01A", "02B", "03C"}, false, true, false},
      {{"01A", "01B", "03C"}, true, true, false},
      {{"01A", "01B", "XXC"}, true, true, true},
  };
  for (const Case& c : cases) {
    fresh();
    sb_init();
    int i = 0;
    for (const char* id : c.ids) sbupdate(++i, id);
    tab10.nbasin = i;
    sb_final();
    SCOPED_TRACE(std::to_string(i) + " structures");
    EXPECT_EQ(subbasin2.sb_flag, c.sb);
    EXPECT_EQ(subbasin2.b_flag, c.b);
    EXPECT_EQ(subbasin2.sb0_flag, c.sb0);
  }
}

TEST(InputDistrict, ClearsModeledAcreageAndAccumulators) {
  fresh();
  // Values are planted after fresh(), so the zeros below can come only from sb_init.
  g6.m_area(3, 2, 5) = 7.0f;
  district_total(SumQ::reqt, 4, 1, 1) = 2.0f;
  scenario_total(SumQ::reqt, 1, 12) = 3.0f;
  sb_init();
  EXPECT_EQ(g6.m_area(3, 2, 5), 0.0f);
  EXPECT_EQ(district_total(SumQ::reqt, 4, 1, 1), 0.0f);
  EXPECT_EQ(scenario_total(SumQ::reqt, 1, 12), 0.0f);
}

TEST(InputDistrict, MoreThanOneHundredDistrictsAreRefused) {
  fresh();
  sb_init();
  // 99 two-digit keys, then "1 " and "+1": 101 numbered districts.
  int i = 0;
  // "%02dA" keeps the leading zero, so "01" to "99" fill 99 rows and "1 " is a new key for row
  // 100.
  for (int d = 1; d <= 99; ++d) {
    char id[16];
    std::snprintf(id, sizeof id, "%02dA", d);
    sbupdate(++i, id);
  }
  sbupdate(++i, "1 A");
  EXPECT_EQ(subbasin.sbcount, 100);
  // The death test runs its statement in a child process, so neither the refused district nor the
  // increment of i reaches this process.
  INPUT_EXPECT_STOP(sbupdate(++i, "+1A"), 1, "Error: Structure \\+1A.*100 water districts");
}

}  // namespace
