// Detailed Blaney-Criddle report: header, structure lines and one parcel
// table, compared line by line with lines written out by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cropreq/obc.h"
#include "shared/gcommon.h"
#include "shared/xccommon.h"

using namespace brenloc;

namespace {

// Only the line ends are dropped. Trailing blanks stay, so the comparisons also check the padding
// of each line.
std::vector<std::string> lines_of(const std::string& f) {
  std::ifstream in(f);
  std::vector<std::string> v;
  std::string s;
  while (std::getline(in, s)) v.push_back(s);
  return v;
}
std::string b(int n) { return std::string(std::size_t(n), ' '); }

struct ObcReport : ::testing::Test {
  std::filesystem::path dir;
  std::string base;
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("obc_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    base = (dir / "demo").string();
    tab4a.dfile = base;
    g0.fn_len = int(base.size()) + 1;
    // The report rearranges these digits, 20260102 to 01-02-2026 with the month first, and drops
    // the fraction of the second.
    tab4.curdate = "20260102";
    tab4.curtime = "030405.000";
    tab4.title(1) = "Title one";
    tab4.title(2) = "";
    tab4.title(3) = "Title three";
    tab3.quote = " ";
    tab3b.sline = std::string(87, '-');
    tab3c.dline = std::string(87, '=');
    // This fixture does not call gdata_init, so it sets the month names and lengths itself. The
    // lengths are the divisors of the percent column.
    const char* mn[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int md[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) {
      tab3d.amn(m) = mn[m - 1];
      gg1a.month(m) = md[m - 1];
    }
    tab3a.bas_id(1) = "0100501     Ditch One";
    tab3.cpname(3) = "ALFALFA.TR21";
    // Selects the method text in the table heading; 2 gives the TR21 line and 4, used in the
    // second test, the Pochop line.
    gg2m.ktsw(3) = 2;
    xxx01.nyr = 1;
    // Only June is set in the climate tables because it is the one full month of the season. The
    // partial months at either end take their values from the parcel.
    tab7a.tmean(1, 6) = 65.0f;
    xxx02.pclite(6) = 10.09f;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

}  // namespace

TEST_F(ObcReport, HeaderStructureAndParcelTable) {
  ObcParcel p{};
  p.crop = 3;
  // Season May 21 to July 10: 11 days in May.
  p.nbegmo = 5; p.nbegda = 21; p.nendmo = 7; p.nendda = 10; p.npart = 11;
  // The first pair fills the May row and the second pair the July row.
  p.temps = 60.5f; p.days = 3.5f; p.tempf = 70.25f; p.dayf = 3.3f;
  // The elevation factor is applied to kc before it is printed and before k is formed. June shows
  // 1.0 x 1.1829 = 1.18, then 0.81 x 1.1829 = 0.96.
  p.edec = 1.1829268f;
  p.xf(5) = 2.0f;  p.xkt(5) = 0.7f;    p.xkc(5) = 0.5f;
  p.xf(6) = 6.56f; p.xkt(6) = 0.81f;   p.xkc(6) = 1.0f;
  p.xf(7) = 2.32f; p.xkt(7) = -999.0f; p.xkc(7) = 0.9f;  // July temperature missing
  // The first index of these tables is the parcel, and the last argument of obc_parcel selects it.
  // The values stand in row 2, so reading the wrong row would show.
  ptab cu{}, re{}, ir{};
  cu(2, 5) = 0.95f; re(2, 5) = 0.3f;  ir(2, 5) = 0.65f;
  cu(2, 6) = 7.5f;  re(2, 6) = 1.25f; ir(2, 6) = 6.25f;
  cu(2, 7) = re(2, 7) = ir(2, 7) = -999.0f;
  // Column 13 holds the season total. It is set here by hand, as the report prints it and does not
  // add up the months.
  cu(2, 13) = re(2, 13) = ir(2, 13) = -999.0f;

  // The report must be open before the first write and closed before it is read. The structure
  // line comes once, ahead of its parcel tables.
  obc_open();
  obc_structure(1);
  obc_parcel(2001, p, cu, re, ir, 2);
  // A parcel without a season still gets its heading and its total line, but no month rows between
  // the two rules.
  ObcParcel none{};
  none.crop = 3;
  none.nbegmo = none.nbegda = none.nendmo = none.nendda = -999;
  cu(1, 13) = 0.0f; re(1, 13) = 0.0f; ir(1, 13) = 0.0f;
  obc_parcel(2002, none, cu, re, ir, 1);
  obc_close();

  std::vector<std::string> want = {
      "Brenloc Version 14.0.1            10/04/21    ",
      "Scenario name: " + base + b(200 - int(base.size())),
      "Model execution time: 01-02-2026  03:04:05",
      "Title one" + b(111),
      b(120),
      "Title three" + b(109),
      "",
      " Detailed Results of the Consumptive Use Calculation " + b(34),
      " Blaney-Criddle Method " + b(64),
      b(87),
      " 0100501     Ditch One" + b(19) + " " + b(45),
      b(87),
      " ALFALFA.TR21" + b(18) + "  METHOD=TR21 Modified BC w/Elevation Adjust  Year=2001 ",
      std::string(87, '='),
      " Month    percent  temp  daylight    f      kt     kc       k       ETp      Re     IWR",
      "          month " + b(71),
      b(19) + "(F)" + b(5) + "(%)" + b(37) + "(in)" + b(5) + "(in)" + b(3) + "(in)",
      std::string(87, '-'),
      // 11 x 100 / 31 = 35.48; kc 0.5 x 1.1829 = 0.59; k 0.7 x 0.5915 = 0.41
      " May21     35.5   60.50    3.50    2.00    0.70    0.59    0.41    0.95    0.30    0.65",
      " Jun      100.0   65.00   10.09    6.56    0.81    1.18    0.96    7.50    1.25    6.25",
      // 10 x 100 / 31 = 32.26; kt missing: k missing
      " Jul10     32.3   70.25    3.30    2.32 -999.00    1.06 -999.00 -999.00 -999.00 -999.00",
      std::string(87, '-'),
      " Season Total " + b(14) + b(35) + " -999.00 -999.00 -999.00",
      b(87),
      " ALFALFA.TR21" + b(18) + "  METHOD=TR21 Modified BC w/Elevation Adjust  Year=2002 ",
      std::string(87, '='),
      " Month    percent  temp  daylight    f      kt     kc       k       ETp      Re     IWR",
      "          month " + b(71),
      b(19) + "(F)" + b(5) + "(%)" + b(37) + "(in)" + b(5) + "(in)" + b(3) + "(in)",
      std::string(87, '-'),
      std::string(87, '-'),
      " Season Total " + b(14) + b(35) + "    0.00    0.00    0.00",
      b(87),
  };
  std::vector<std::string> got = lines_of(base + ".obc");
  // Both lists are indexed together below, so the test has to stop here if their lengths differ.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
    // The seven lines before this have their own widths, such as 120 for the titles. From the
    // "Detailed Results" line on, each line is exactly 87 characters wide.
    if (i >= 7) {
      EXPECT_EQ(got[i].size(), 87u) << "line " << i + 1;
    }
  }
}

TEST_F(ObcReport, SeasonStartingOnTheFirstKeepsTheFirstMonthLayout) {
  ObcParcel p{};
  p.crop = 3;
  gg2m.ktsw(3) = 4;  // Pochop: kc shown without the monthly factor
  // The season ends on August 20, yet npart counts to the end of the month, so the row shows 31 x
  // 100 / 31 = 100 percent.
  p.nbegmo = 8; p.nbegda = 1; p.nendmo = 8; p.nendda = 20; p.npart = 31;
  p.temps = 70.0f; p.days = 9.55f; p.edec = 1.0f;
  // k is still the product of both factors, 0.8797 x 0.8 = 0.70, although kc is printed as given.
  p.xf(8) = 6.685f; p.xkt(8) = 0.8797f; p.xkc(8) = 0.8f;
  ptab cu{}, re{}, ir{};
  obc_open();
  obc_parcel(1999, p, cu, re, ir, 1);
  obc_close();
  std::vector<std::string> got = lines_of(base + ".obc");
  // No structure line is written here, so the 10 header lines are followed directly by the table:
  // 6 heading lines, 1 month row and 3 closing lines.
  ASSERT_EQ(got.size(), 10u + 10u);
  EXPECT_EQ(got[10], " ALFALFA.TR21" + b(18) + "  METHOD=Pochop Bluegrass" + b(19) +
                         "  Year=1999 ");
  // A one-month season: the first-month row only, percent = days to month end.
  EXPECT_EQ(got[16], " Aug 1    100.0   70.00    9.55    6.68    0.88    0.80    0.70    0.00    0.00    0.00");
  // The rule comes right after the August row, which shows that the same month is not printed
  // again as a last month.
  EXPECT_EQ(got[17], std::string(87, '-'));
}
