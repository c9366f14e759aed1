// Work table of the water budget: quantity lookup, accumulation rule and the
// two resets.
#include <gtest/gtest.h>

#include <memory>

#include "budget/work.h"

using namespace brenloc::budget;

namespace {

TEST(BudgetWork, EveryStoredQuantityHasItsOwnCell) {
  auto w = std::make_unique<Work>();
  w->reset_call(129);
  // Each work/result quantity reaches a distinct table, each param a
  // distinct year vector, a derived one neither.
  for (const QuantityInfo& qi : kQuantities) {
    Table* t = w->table(qi.q);
    YearValues* v = w->values(qi.q);
    switch (qi.kind) {
      case QKind::work:
      case QKind::result:
        ASSERT_NE(t, nullptr) << qi.name;
        EXPECT_EQ(v, nullptr) << qi.name;
        (*t)(131, 14) = float(int(qi.q) + 1);  // row nyrs+2 exists for 129 years
        break;
      case QKind::param:
        ASSERT_NE(v, nullptr) << qi.name;
        (*v)(131) = float(int(qi.q) + 1);
        break;
      case QKind::derived:
        EXPECT_EQ(t, nullptr) << qi.name;
        EXPECT_EQ(v, nullptr) << qi.name;
        break;
    }
  }
  for (const QuantityInfo& qi : kQuantities) {
    if (qi.kind != QKind::derived) {
      EXPECT_EQ(w->cell(qi.q, 131, 14), float(int(qi.q) + 1)) << qi.name;
    }
  }
  EXPECT_EQ(name(Quantity::crop_cut), "crop_cut");
}

TEST(BudgetWork, StructureResetSparesTheScenarioAccumulators) {
  auto w = std::make_unique<Work>();
  w->reset_call(3);
  w->accumulate(w->fdiv, 2, 5, 10.0f);
  w->accumulate(w->fdiv, 3, 5, 2.5f);
  EXPECT_EQ(w->fdiv(2, 5), 10.0f);
  EXPECT_EQ(w->fdiv(2, 13), 10.0f);
  EXPECT_EQ(w->fdiv(4, 5), 12.5f);
  w->set_accumulate(w->fdiv, 2, 5, 1.0f);
  EXPECT_EQ(w->fdiv(2, 5), 1.0f);
  EXPECT_EQ(w->fdiv(2, 13), 11.0f);
  w->fdiv(2, 14) = 7.0f;  // scenario annual
  w->fdiv(5, 3) = 8.0f;   // scenario average year
  w->imonth(5) = 2;
  w->reset_structure();
  EXPECT_EQ(w->fdiv(2, 5), 0.0f);
  EXPECT_EQ(w->fdiv(4, 13), 0.0f);
  EXPECT_EQ(w->fdiv(2, 14), 7.0f);
  EXPECT_EQ(w->fdiv(5, 3), 8.0f);
  EXPECT_EQ(w->imonth(5), 0);
}

}  // namespace
