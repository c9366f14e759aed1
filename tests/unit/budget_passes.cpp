// The budget passes: the district key of a structure id, and the silent
// warning registry of the presimulation.
#include <gtest/gtest.h>

#include "budget/wsupsum.h"
#include "log/log.h"
#include "shared/gcommon.h"

using namespace brenloc;

namespace {

TEST(BudgetPasses, DistrictKeyIsTheIdsFirstTwoCharactersOr99) {
  struct Case {
    const char* id;
    int key;
  } cases[] = {
      {"0100501     ", 1},  {"2700501     ", 27}, {"99ABC       ", 99},
      {" 5X         ", 5},  // blanks in the two-digit field are passed over
      {"AB00501     ", 99}, // letters: no number
      {"0000501     ", 99}, // 0 is no district
      {"-100501     ", 99}, // a negative number is outside 1..99
      {"            ", 99}, // a blank field reads 0
      {"1           ", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(budget::district_key(c.id), c.key) << "id '" << c.id << "'";
}

TEST(BudgetPasses, SilentRegistryRecordsNoWarning) {
  lw_init();
  misc.warnings = false;
  lw_silence(true);
  lw_update(57, "0100501");
  lw_silence(false);
  EXPECT_EQ(logwarn.lgwrcnt(57), 0);
  EXPECT_FALSE(misc.warnings);
  lw_update(57, "0100501");
  EXPECT_EQ(logwarn.lgwrcnt(57), 1);
}

}  // namespace
