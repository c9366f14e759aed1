// Byte layout of the ".BD1" frame: little-endian int4 and real4, blank-padded
// texts, the 93-byte station-field and 43-byte data-field descriptors, the
// 28-byte station records.  Pure serialisation; reads no records.
#include "bd1/bd1frame.h"

#include <cstring>


namespace brenloc {

// Shifting an unsigned copy fixes the byte order whatever the host's own: 258 is appended as 02 01
// 00 00.
void bd1_put_i4(std::string& b, std::int32_t v) {
  std::uint32_t u = static_cast<std::uint32_t>(v);
  for (int k = 0; k < 4; ++k) b.push_back(static_cast<char>((u >> (8 * k)) & 0xFFu));
}

void bd1_put_r4(std::string& b, float v) {
  std::uint32_t u;
  // Copies the bit pattern; a cast to an integer would convert the value and lose its fraction.
  std::memcpy(&u, &v, 4);
  for (int k = 0; k < 4; ++k) b.push_back(static_cast<char>((u >> (8 * k)) & 0xFFu));
}

void bd1_put_text(std::string& b, std::string_view s, int width) {
  // Longer text is cut to width without notice. As n never exceeds width, the padding count below
  // cannot wrap; width itself must not be negative.
  std::size_t n = s.size() < std::size_t(width) ? s.size() : std::size_t(width);
  b.append(s.data(), n);
  b.append(std::size_t(width) - n, ' ');
}

// The counts are written unchecked, so they must match the descriptors and station records the
// caller appends afterwards.
void bd1_put_header(std::string& b, int nsta, int nts, int nsf, int nf, int tsa) {
  bd1_put_i4(b, nsta);
  bd1_put_i4(b, nts);
  bd1_put_i4(b, nsf);
  bd1_put_i4(b, nf);
  bd1_put_i4(b, tsa);
}

void bd1_put_station_field(std::string& b, char type, int width, std::string_view name, int flag,
                           std::string_view description) {
  // Unpadded, the pieces add up to 1 + 4 + 24 + 4 + 60 = 93 bytes.
  b.push_back(type);
  bd1_put_i4(b, width);
  bd1_put_text(b, name, 24);
  bd1_put_i4(b, flag);
  bd1_put_text(b, description, 60);
}

void bd1_put_data_field(std::string& b, const Bd1Field& f) {
  b.push_back(f.type);
  bd1_put_i4(b, f.width);
  bd1_put_text(b, f.name, 24);
  bd1_put_i4(b, f.flag);
  bd1_put_text(b, f.units, 10);
}

void bd1_put_station(std::string& b, int index, std::string_view id, std::string_view name) {
  bd1_put_i4(b, index);
  bd1_put_text(b, id, 12);
  bd1_put_text(b, name, 12);
}

}  // namespace brenloc
