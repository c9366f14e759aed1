// Water district registry.  Structures are grouped into districts by the
// first two characters of their id (05ABC and 05XYZ belong to DIST05);
// ids whose first two characters are not a positive number fall into
// district 0, "Other Structures".  The registry holds membership and labels;
// the district and scenario totals are accumulated by the computations.
// Reads nbasin.  Leaves sbcount, sbsb, sbstrcnt, sbid, sbname, bid, bname,
// sb_flag, b_flag, sb0_flag; clears m_area and the district and scenario
// totals.
#include <cstring>
#include <string>

#include "input/input.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "shared/totals.h"

namespace brenloc {

namespace {
const tio::Layout L_key("(i2)");
constexpr int kMaxDist = lim::districts;

void tozero(int i) {
  subbasin.sbsb(i) = 0;
  subbasin.sbstrcnt(0) = subbasin.sbstrcnt(0) + 1;
}
}  // namespace

void sb_init() {
  std::memset(&g6.m_area, 0, sizeof g6.m_area);
  // Counts and memberships, and every total.
  std::memset(&subbasin, 0, sizeof subbasin);
  clear_totals();
  subbasin.sbcount = 0;
  for (int k = 0; k <= kMaxDist; ++k) {
    subbasin1.sbid(k).blank();
    subbasin1.sbname(k).blank();
  }
  subbasin1.sbid(0) = "DIST00";
  subbasin1.sbname(0) = "Other Structures";
  basin1.bid = "TOTAL";
  basin1.bname = "Scenario total";
}

void sbupdate(int i, std::string_view id) {
  // Left-justified work id.
  std::size_t b = 0;
  while (b < id.size() && id[b] == ' ') ++b;
  fstr<24> work;
  work = id.substr(b);
  const int n = int(work.trim().size());
  if (n <= 1) return tozero(i);
  int v = 0;
  if (tio::reads(work.sub(1, 2), L_key, {v}) != tio::Rd::ok) return tozero(i);
  if (v <= 0) return tozero(i);
  const std::string key = std::string(work.sub(1, 2));
  const std::string dist = "DIST" + key;
  int k = 0;
  sbgetdist(dist, k);
  if (k > 0) {
    subbasin.sbsb(i) = k;
    subbasin.sbstrcnt(k) = subbasin.sbstrcnt(k) + 1;
    return;
  }
  if (subbasin.sbcount >= kMaxDist) {
    say({"Error: Structure ", id, " would open water district ", dist,
         ", but at most 100 water districts can be formed. Exiting Brenloc."});
    myexit(999);
  }
  subbasin.sbcount = subbasin.sbcount + 1;
  k = subbasin.sbcount;
  subbasin1.sbid(k) = dist;
  subbasin1.sbname(k) = "District " + key;
  subbasin.sbstrcnt(k) = 1;
  subbasin.sbsb(i) = k;
}

void sbgetdist(std::string_view sb_id, int& ndx) {
  ndx = 0;
  for (int k = 1; k <= subbasin.sbcount; ++k)
    if (text_eq(subbasin1.sbid(k).view(), sb_id)) ndx = k;
}

void sb_final() {
  subbasin2.sb_flag = false;
  subbasin2.b_flag = false;
  subbasin2.sb0_flag = false;
  const int n = tab10.nbasin;
  if (n <= 1) return;
  subbasin2.b_flag = true;
  if (n == 2) return;
  for (int k = 1; k <= subbasin.sbcount; ++k)
    if (subbasin.sbstrcnt(k) >= 2) subbasin2.sb_flag = true;
  subbasin2.sb0_flag = subbasin2.sb_flag && subbasin.sbstrcnt(0) > 0;
}

}  // namespace brenloc
