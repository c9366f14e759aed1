// Byte layout of the binary results frame, checked against bytes written out
// by hand.
#include <gtest/gtest.h>

#include <string>

#include "bd1/bd1frame.h"
#include "bd1/bd1req.h"

using namespace brenloc;

namespace {

// Bytes are listed as ints so that values above 0x7F, such as 0xEA, can be written in braces
// without a narrowing error. Zero bytes are kept too, where a plain string literal would end at
// the first one.
std::string bytes(std::initializer_list<int> v) {
  std::string s;
  for (int c : v) s.push_back(static_cast<char>(c));
  return s;
}
std::string blanks(int n) { return std::string(n, ' '); }

}  // namespace

// Negative values show the two's complement form: -999 is 0xFFFFFC19, so the file holds 19 FC FF
// FF.
TEST(Bd1Bytes, Int4IsLittleEndianTwosComplement) {
  struct { int v; std::string b; } cases[] = {
      {0, bytes({0, 0, 0, 0})},
      {1, bytes({1, 0, 0, 0})},
      {2026, bytes({0xEA, 0x07, 0, 0})},
      {0x01020304, bytes({4, 3, 2, 1})},
      {-1, bytes({0xFF, 0xFF, 0xFF, 0xFF})},
      {-999, bytes({0x19, 0xFC, 0xFF, 0xFF})},
  };
  for (auto& c : cases) {
    // The put functions append, so each case needs an empty string.
    std::string b;
    bd1_put_i4(b, c.v);
    EXPECT_EQ(b, c.b) << c.v;
  }
}

// The low byte comes first here as well: 1.0 has the biased exponent 127, giving 0x3F800000 and
// the bytes 00 00 80 3F.
TEST(Bd1Bytes, Real4IsLittleEndianSinglePrecision) {
  struct { float v; std::string b; } cases[] = {
      {0.0f, bytes({0, 0, 0, 0})},
      {1.0f, bytes({0, 0, 0x80, 0x3F})},
      {-999.0f, bytes({0, 0xC0, 0x79, 0xC4})},   // 0xC479C000
      {100.0f, bytes({0, 0, 0xC8, 0x42})},       // 0x42C80000
      {0.5f, bytes({0, 0, 0, 0x3F})},
  };
  for (auto& c : cases) {
    std::string b;
    bd1_put_r4(b, c.v);
    EXPECT_EQ(b, c.b) << c.v;
  }
}

// Both texts go into one string, which shows that no terminator or length separates them: 4
// characters gain 6 blanks, and 14 are cut to 12.
TEST(Bd1Bytes, TextIsBlankPaddedOrCut) {
  std::string b;
  bd1_put_text(b, "ACFT", 10);
  bd1_put_text(b, "ABCDEFGHIJKLMN", 12);
  EXPECT_EQ(b, "ACFT      ABCDEFGHIJKL");
}

TEST(Bd1Bytes, HeaderIsFiveInt4) {
  std::string b;
  bd1_put_header(b, 7, 24, 3, 8, 12);
  EXPECT_EQ(b, bytes({7, 0, 0, 0, 24, 0, 0, 0, 3, 0, 0, 0, 8, 0, 0, 0, 12, 0, 0, 0}));
}

// 1 + 4 + 24 + 4 + 60 = 93. The integers fall at offsets 1 and 29, so a struct written whole would
// add padding and shift them.
TEST(Bd1Bytes, StationFieldDescriptorIs93UnalignedBytes) {
  std::string b;
  bd1_put_station_field(b, 'C', 12, "Structure ID", 1, "Structure ID");
  ASSERT_EQ(b.size(), 93u);
  std::string want = "C" + bytes({12, 0, 0, 0}) + "Structure ID" + blanks(12) + bytes({1, 0, 0, 0}) +
                     "Structure ID" + blanks(48);
  EXPECT_EQ(b, want);
  // Width at offset 1, flag at offset 29.
  EXPECT_EQ(b[1], 12);
  EXPECT_EQ(b[29], 1);
}

// 1 + 4 + 24 + 4 + 10 = 43, with the second descriptor starting right at offset 43. Empty units
// become ten blanks, and the last member of Bd1Field does not reach the file.
TEST(Bd1Bytes, DataFieldDescriptorIs43UnalignedBytes) {
  std::string b;
  bd1_put_data_field(b, Bd1Field{'R', 4, "Irrigation Water Reqt", 1, "ACFT", 4});
  bd1_put_data_field(b, Bd1Field{'I', 4, "Year", 0, "", bd1_key_year});
  ASSERT_EQ(b.size(), 86u);
  std::string want = "R" + bytes({4, 0, 0, 0}) + "Irrigation Water Reqt" + blanks(3) + bytes({1, 0, 0, 0}) +
                     "ACFT" + blanks(6) + "I" + bytes({4, 0, 0, 0}) + "Year" + blanks(20) +
                     bytes({0, 0, 0, 0}) + blanks(10);
  EXPECT_EQ(b, want);
  EXPECT_EQ(b[43 + 1], 4);
  EXPECT_EQ(b[43 + 29], 0);
}

TEST(Bd1Bytes, StationRecordIs28Bytes) {
  // 1201 is 0x04B1, so two bytes of the index are in use and their order is tested.
  std::string b;
  bd1_put_station(b, 1201, "TOTAL", "Scenario tot");
  EXPECT_EQ(b, bytes({0xB1, 0x04, 0, 0}) + "TOTAL" + blanks(7) + "Scenario tot");
}

TEST(Bd1Bytes, RecordBuilderWritesFieldsInOrder) {
  Bd1Record r;
  r.i4(3).i4(1999).i4(12).r4(1.0f).text("Dec", 3);
  EXPECT_EQ(r.bytes(), bytes({3, 0, 0, 0, 0xCF, 0x07, 0, 0, 12, 0, 0, 0, 0, 0, 0x80, 0x3F}) + "Dec");
}

// The tables are checked by position, because a field's place in the table fixes its place in
// every record.
TEST(Bd1Fields, RequirementFieldSets) {
  // Blaney-Criddle: 8 fields of 4 bytes, a 32-byte record; daily: 6 fields.
  int w = 0;
  for (const Bd1Field& f : bd1_bc_fields) w += f.width;
  EXPECT_EQ(w, 32);
  EXPECT_EQ(bd1_bc_fields[3].name, "Total Acreage");
  EXPECT_EQ(bd1_bc_fields[4].units, "ACRE");
  EXPECT_EQ(bd1_bc_fields[7].name, "Irrigation Water Reqt");
  EXPECT_EQ(bd1_daily_fields[3].name, "Potential Crop ET");
  std::string b;
  for (const Bd1Field& f : bd1_bc_fields) bd1_put_data_field(b, f);
  EXPECT_EQ(b.size(), 8u * 43u);
  EXPECT_EQ(b.substr(3 * 43, 43),
            "R" + bytes({4, 0, 0, 0}) + "Total Acreage" + blanks(11) + bytes({0, 0, 0, 0}) + "ACRE" + blanks(6));
  EXPECT_EQ(b.substr(5 * 43, 43),
            "R" + bytes({4, 0, 0, 0}) + "Potential Crop ET" + blanks(7) + bytes({1, 0, 0, 0}) + "ACFT" + blanks(6));
}
