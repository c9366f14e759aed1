// The presimulation as save / run / restore (see presim.h).
//
// Reads and restores g12 reqt, ettot, effppt, estcrpt, gg2h divsup and the
// gg2m pass flags of the structure rows in use; sets gg2k.ipresim to 1 for
// the call; leaves the presimulation's end contents.
#include "budget/presim.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "budget/wsupsum.h"
#include "log/log.h"
#include "shared/gcommon.h"

namespace brenloc::budget {

namespace {

// A copy of the first rows of a structure-indexed record (rows 1..n of
// every structure slot 1..ns): contiguous in the record, so one block.
template <class Rec>
struct Saved {
  Rec& rec;
  std::size_t count;
  std::vector<typename std::remove_reference_t<decltype(rec.d[0])>> copy;
  Saved(Rec& r, int ns) : rec(r), count(std::size_t(ns) * (sizeof r.d / sizeof r.d[0]) / gc::S) {
    copy.assign(r.d, r.d + count);
  }
  ~Saved() { std::copy(copy.begin(), copy.end(), rec.d); }
};

}  // namespace

void presimulate() {
  const int ns = std::min(tab10.nbasin + 1, gc::S);
  // Saved records are put back when the copies go out of scope.
  {
    Saved divsup(gg2h.divsup, ns);
    Saved reqt(g12.reqt, ns);
    Saved ettot(g12.ettot, ns);
    Saved effppt(g12.effppt, ns);
    Saved estcrpt(g12.estcrpt, ns);
    Saved missflag(gg2m.missflag, ns);
    Saved missiwr(gg2m.missiwr, ns);
    Saved missdiv(gg2m.missdiv, ns);
    Saved missflg1(gg2m.missflg1, ns);
    const int ipresim = gg2k.ipresim;
    gg2k.ipresim = 1;
    lw_silence(true);
    wsupsum();
    lw_silence(false);
    gg2k.ipresim = ipresim;
  }
}

}  // namespace brenloc::budget
