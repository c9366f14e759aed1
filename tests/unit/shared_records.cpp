// Start-up tables of the shared records.
#include <gtest/gtest.h>

#include "shared/gcommon.h"
#include "shared/totals.h"

using namespace brenloc;

TEST(SharedRecords, CalendarAndTextTables) {
  gdata_init();
  // Slot 0 is a filler, so days[m] lines up with months 1 to 12. The start-up table holds a common
  // year, with 28 days in February.
  int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int sum = 0;
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(gg1a.month(m), days[m]);
    sum += gg1a.month(m);
  }
  EXPECT_EQ(sum, 365);
  // The value is a day of the year: the 334 days before December plus 16 give 350.
  EXPECT_EQ(gg1b.middle(1), 16);
  EXPECT_EQ(gg1b.middle(12), 350);
  EXPECT_EQ(tab3d.amn(1), "Jan");
  EXPECT_EQ(tab3d.amn(12), "Dec");
  EXPECT_EQ(tab3b.sline.view(), std::string(87, '-'));
  EXPECT_EQ(tab3c.dline.view(), std::string(87, '='));
  EXPECT_EQ(tab9aa.slline.view(), std::string(128, '-') + "  ");
  EXPECT_EQ(tab9bb.dlline.view(), std::string(128, '=') + "  ");
  EXPECT_FALSE(misc.warnings);
}

TEST(SharedRecords, FileNameResetKeepsDrainAndExcessFiles) {
  gg2n.drafile = "keep.dra";
  gg2o.eprfile = "keep.epr";
  gg2e.ccufile = "x.ccu";
  gg2o.rcrfile = "x.rcr";
  fnm_init();
  // view() returns the full width with its trailing blanks, so anything left of "x.ccu" would
  // show.
  EXPECT_EQ(gg2e.ccufile.view(), std::string(200, ' '));
  EXPECT_EQ(gg2o.rcrfile.view(), std::string(200, ' '));
  EXPECT_EQ(tab4a.dfile.view(), std::string(200, ' '));
  EXPECT_EQ(gg2n.drafile, "keep.dra");
  EXPECT_EQ(gg2o.eprfile, "keep.epr");
}

TEST(SharedRecords, IndexRangesOfDistrictsAndWarnings) {
  // The low and high corners are both written before either is read back, so two corners sharing
  // storage would fail here. The first index starts at 0.
  district_total(SumQ::reqt, 0, 1, 1) = 1.5f;
  district_total(SumQ::reqt, 100, 130, 12) = 2.5f;
  EXPECT_EQ(district_total(SumQ::reqt, 0, 1, 1), 1.5f);
  EXPECT_EQ(district_total(SumQ::reqt, 100, 130, 12), 2.5f);
  logwarn.lgwrswcnt(100, 800) = 3;
  EXPECT_EQ(logwarn.lgwrswcnt(100, 800), 3);
  g12.reqt(1200, 130, 14) = 4.0f;
  EXPECT_EQ(g12.reqt(1200, 130, 14), 4.0f);
  // A study of the longest period still has its all-years row and its
  // scenario-average row.
  g12.reqt(1200, lim::max_years + 2, 14) = 5.0f;
  EXPECT_EQ(g12.reqt(1200, lim::max_years + 2, 14), 5.0f);
  EXPECT_EQ(sizeof(g14.adminent), 8u);
}
