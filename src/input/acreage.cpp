// Acreage totals: irrigated acres of every structure and year, of the
// project in every year, and of every crop type in every year.
// Reads nbasin, nyrs, nparce, bkey, area, n_crp.  Leaves t_area, pjarea,
// c_area.
#include "input/input.h"
#include "shared/gcommon.h"

namespace brenloc {

void acretot() {
  const int nb = tab10.nbasin;
  for (int i = 1; i <= nb; ++i)
    for (int y = 1; y <= g5.nyrs; ++y) {
      float t = 0.0f;
      for (int p = 1; p <= tab10a.nparce(i, y); ++p) t = t + tab11.area(i, p, y);
      g6.t_area(i, y) = t;
    }
  for (int y = 1; y <= g5.nyrs; ++y) {
    float t = 0.0f;
    for (int i = 1; i <= nb; ++i) t = t + g6.t_area(i, y);
    tab11a.pjarea(y) = t;
  }
  for (int y = 1; y <= lim::years; ++y)
    for (int k = 1; k <= lim::crops; ++k) g6a.c_area(y, k) = 0.0f;
  for (int i = 1; i <= nb; ++i)
    for (int y = 1; y <= g5.nyrs; ++y)
      for (int p = 1; p <= tab10a.nparce(i, y); ++p) {
        const int k = g3.n_crp(tab10.bkey(i, p, y));
        g6a.c_area(y, k) = g6a.c_area(y, k) + tab11.area(i, p, y);
      }
}

}  // namespace brenloc
