// Lookups by name: a climate station by its 12-character id among the
// stations of the climate station file (g3 n_sta, gg2h wsid), a crop type by
// its 30-character name among the crop keys (tab3 cpname).  Leave nothing.
#include "shared/gcommon.h"
#include "util/util.h"

namespace brenloc {

void findsta(const fstr<12>& id_arg, int& ndx_arg) {
  ndx_arg = 0;
  for (int i = 1; i <= g3.n_sta; ++i) {
    if (gg2h.wsid(i).view() == id_arg.view()) {
      ndx_arg = i;
      return;
    }
  }
}

void indcrop(const fstr<30>& cropn, int& id) {
  id = 0;
  for (int k = 1; k <= 70; ++k) {
    if (tab3.cpname(k).view() == cropn.view()) {
      id = k;
      return;
    }
  }
}

}  // namespace brenloc
