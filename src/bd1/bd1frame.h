// Frame of the ".BD1" binary results file, shared by every writer.
//
// The file is an unformatted byte stream without record markers, padding or
// alignment: int4 and real4 are 4-byte little-endian (two's complement and
// IEEE single precision), texts are fixed-width, blank-padded, without a
// terminator.  It holds, in order:
//   1. header: station count, time steps, station-field count (3), data-field
//      count, time steps per year (five int4);
//   2. three station-field descriptors of 93 bytes: type (1), width (int4),
//      name (24), flag (int4), description (60);
//   3. the writer's data-field descriptors of 43 bytes: type (1), width
//      (int4), name (24), flag (int4), units (10);
//   4. station records of 28 bytes: index (int4), id (12), name (12) -- the
//      structures, then with district output the districts 0..sbcount and
//      the scenario total;
//   5. data records, the fields in descriptor order.
// A writer describes its data fields as a table (Bd1Field) and hands it to
// bd1_open, which writes parts 1 to 4; it then writes each data record with
// bd1_write_record, which walks the same table.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "textio/textio.h"

namespace brenloc {

// What a data field carries: one of the keys of a record (index, year and
// month as integers, the month's name and the analysis method as texts), or
// (0 and up) the value in that slot of the writer's value row, such as a
// quantity of the district totals.
enum Bd1Key : int {
  bd1_key_index = -1,
  bd1_key_year = -2,
  bd1_key_month = -3,
  bd1_key_month_name = -4,
  bd1_key_method = -5,
};

// One data-field descriptor: type "I" integer, "R" real or "C" text, the
// bytes the field occupies in a data record, name, flag word, units (blank
// when the field has none) and what the field carries (a key, or a slot).
// Index, year and month are "I" fields, the two text keys "C" fields, every
// other field an "R" field.
struct Bd1Field {
  char type;
  int width;
  std::string_view name;
  int flag;
  std::string_view units;
  int slot;
};

// Bytes of a data record of a field set.
constexpr int bd1_record_bytes(std::span<const Bd1Field> fields) {
  int n = 0;
  for (const Bd1Field& f : fields) n += f.width;
  return n;
}
// True when a field set carries slot s.
constexpr bool bd1_carries(std::span<const Bd1Field> fields, int s) {
  for (const Bd1Field& f : fields)
    if (f.slot == s) return true;
  return false;
}

inline constexpr int bd1_station_field_bytes = 93;
inline constexpr int bd1_data_field_bytes = 43;
inline constexpr int bd1_station_bytes = 28;

// Byte-level pieces (appended to b).
void bd1_put_i4(std::string& b, std::int32_t v);
void bd1_put_r4(std::string& b, float v);
void bd1_put_text(std::string& b, std::string_view s, int width);
void bd1_put_header(std::string& b, int nsta, int nts, int nsf, int nf, int tsa);
void bd1_put_station_field(std::string& b, char type, int width, std::string_view name, int flag,
                           std::string_view description);
void bd1_put_data_field(std::string& b, const Bd1Field& f);
void bd1_put_station(std::string& b, int index, std::string_view id, std::string_view name);

// Number of station records: nbasin, or nbasin + sbcount + 2 with district
// output.
int bd1_station_count();
// Index of the station record of district k and of the scenario total.
inline int bd1_district_index(int nbasin, int k) { return nbasin + k + 1; }
inline int bd1_total_index(int nbasin, int sbcount) { return nbasin + sbcount + 2; }

// Creates base name + ".BD1" (replacing an earlier file), sets the header
// counts of bdb and writes the header, the descriptors and the station
// records.  The file stays open for the data records; the writer closes it
// (every open file is closed at the end of the run).  A file that cannot be
// created stops the run.
tio::OutFile& bd1_open(std::span<const Bd1Field> fields);

// One data record, built field by field in descriptor order.
class Bd1Record {
 public:
  Bd1Record& i4(std::int32_t v) { bd1_put_i4(b_, v); return *this; }
  Bd1Record& r4(float v) { bd1_put_r4(b_, v); return *this; }
  Bd1Record& text(std::string_view s, int width) { bd1_put_text(b_, s, width); return *this; }
  std::size_t size() const { return b_.size(); }
  const std::string& bytes() const { return b_; }
  // Writes the record and empties the buffer for the next one.
  void write(tio::OutFile& f) { f.bytes(b_.data(), b_.size()); b_.clear(); }

 private:
  std::string b_;
};

// The texts of a record, for the field sets that carry them.
struct Bd1Texts {
  std::string_view month_name;  // "Jan" .. "Dec"
  std::string_view method;      // analysis method of the year
};

// Writes one data record on f: the fields of the set in descriptor order,
// the keys from index (station record index), year, month and texts, every
// other field value(slot) as a real.
template <class Value>
void bd1_write_record(tio::OutFile& f, Bd1Record& rec, std::span<const Bd1Field> fields, int index, int year,
                      int month, const Value& value, Bd1Texts texts = {}) {
  for (const Bd1Field& d : fields) {
    switch (d.slot) {
      case bd1_key_index: rec.i4(index); break;
      case bd1_key_year: rec.i4(year); break;
      case bd1_key_month: rec.i4(month); break;
      case bd1_key_month_name: rec.text(texts.month_name, d.width); break;
      case bd1_key_method: rec.text(texts.method, d.width); break;
      default: rec.r4(value(d.slot)); break;
    }
  }
  rec.write(f);
}

}  // namespace brenloc
