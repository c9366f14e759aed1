// Creation of the ".BD1" file and its frame: header, the three station-field
// descriptors, the writer's data-field descriptors and the station records.
// Reads nbasin, bas_id, the district labels (sboutput, sbcount, sbid, sbname,
// bid, bname), nyrs and the base name; leaves the header counts in bdb, the
// file name in bda.bd1fn and the last station's id and name in
// bda.char12_1/2.
#include "bd1/bd1frame.h"

#include "shared/bindat.h"
#include "shared/gcommon.h"
#include "util/util.h"

namespace brenloc {

namespace {

// Station-field descriptors, the same for every writer.
struct StationField {
  char type;
  int width;
  std::string_view name;
  int flag;
  std::string_view description;
};
constexpr StationField station_fields[3] = {
    {'I', 4, "Structure Index", 0, "Structure Index"},
    {'C', 12, "Structure ID", 1, "Structure ID"},
    {'C', 12, "Structure Name", 1, "Structure Name"},
};

}  // namespace

int bd1_station_count() {
  int n = tab10.nbasin;
  if (subbasin2.sboutput) n = n + subbasin.sbcount + 2;
  return n;
}

tio::OutFile& bd1_open(std::span<const Bd1Field> fields) {
  bda.bd1fn = scenario_name(".BD1");
  std::string fname(bda.bd1fn.trim());
  tio::OutFile& f = tio::create_or_stop(fname, true);

  bdb.ibd1tsa = 12;
  bdb.ibd1ts = g5.nyrs * 12;
  bdb.ibd1nf = int(fields.size());
  bdb.ibd1nsf = 3;

  std::string b;
  bd1_put_header(b, bd1_station_count(), bdb.ibd1ts, bdb.ibd1nsf, bdb.ibd1nf, bdb.ibd1tsa);
  for (const StationField& s : station_fields)
    bd1_put_station_field(b, s.type, s.width, s.name, s.flag, s.description);
  for (const Bd1Field& d : fields) bd1_put_data_field(b, d);

  const int nb = tab10.nbasin;
  for (int i = 1; i <= nb; ++i) {
    bda.char12_1 = tab3a.bas_id(i).sub(1, 12);
    bda.char12_2 = tab3a.bas_id(i).sub(13, 24);
    bd1_put_station(b, i, bda.char12_1.view(), bda.char12_2.view());
  }
  if (subbasin2.sboutput) {
    for (int k = 0; k <= subbasin.sbcount; ++k) {
      bda.char12_1 = subbasin1.sbid(k);
      bda.char12_2 = subbasin1.sbname(k).sub(1, 12);
      bd1_put_station(b, bd1_district_index(nb, k), bda.char12_1.view(), bda.char12_2.view());
    }
    bda.char12_1 = basin1.bid;
    bda.char12_2 = basin1.bname.sub(1, 12);
    bd1_put_station(b, bd1_total_index(nb, subbasin.sbcount), bda.char12_1.view(), bda.char12_2.view());
  }
  f.bytes(b.data(), b.size());
  return f;
}

}  // namespace brenloc
