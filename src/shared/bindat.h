// Records of the ".BD1" binary results writers (the Blaney-Criddle and daily
// requirement runs and the water budget).
//
// bda: the results file name and the 12-character id and name texts of the
// station record being written.  bdb: the counts of the file header and the
// switch that decides whether the Blaney-Criddle run writes the file.
#pragma once

#include "base/arr.h"

namespace brenloc {

struct Bda {
  fstr<200> bd1fn;     // base name + ".BD1"
  fstr<12> char12_1;   // id of the station record being written
  fstr<12> char12_2;   // name (first 12 characters) of that station
};
inline Bda bda;

struct Bdb {
  int ibd1ts;    // time steps = years x 12
  int ibd1nsf;   // station-field descriptors (3)
  int ibd1nf;    // data-field descriptors of the writer's field set
  int ibd1tsa;   // time steps per year (12)
  bool lbd1out;  // the Blaney-Criddle run writes the results file
};
inline Bdb bdb;

}  // namespace brenloc
