// Irrigation practice file *.ipy: per structure and calendar year the
// conveyance and application efficiencies, the acreage of the four land
// categories (surface water only or surface and ground water, flood or
// sprinkler), the ground-water pumping capacity and the ground-water mode.
// The acreages are scaled to the crop acreage of the crop distribution
// file; the efficiencies of the surface-water and the ground-water lands are
// the acreage-weighted application efficiencies.
// Reads ipyfile, nbasin, bas_id, nyr1, nyr2, nyrs, isuply, flag1, ipresim,
// t_area.  Leaves subbasin.ceff and g13 fleff, speff, swflac, swspac,
// swgwflac, swgwspac, gper, sper, sfeff, gfeff, gmode, iflag, mprate.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "input/input.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "supply/budgetin.h"
#include "supply/budgetwarn.h"
#include "supply/monthfile.h"
#include "util/util.h"

namespace brenloc {

namespace {

const tio::Layout kIpyLine("(i4,1x,a12,3f6.0,4f8.0,f12.0,i4)");
// Acres of one land category, and acre-feet of monthly pumping capacity,
// beyond any structure: a file gone wrong, refused before it overflows.
constexpr float kMaxAcres = 1.0e7f;
constexpr float kMaxCapacity = 1.0e8f;

[[noreturn]] void stop(tio::Items items) {
  tell(items);
  tio::exit_program(1);
}

// Every record the file fills, for the structure rows in use.
void clear_practice() {
  const int ns = std::min(tab10.nbasin + 1, gc::S);
  for (int i = 1; i <= ns; ++i) {
    for (int m = 1; m <= gc::Y; ++m) subbasin.ceff(i, m) = 0.0f;
    for (int m = 1; m <= gc::Y; ++m) {
      g13.fleff(i, m) = g13.speff(i, m) = 0.0f;
      g13.swflac(i, m) = g13.swspac(i, m) = g13.swgwflac(i, m) = g13.swgwspac(i, m) = 0.0f;
      g13.gper(i, m) = g13.sper(i, m) = g13.sfeff(i, m) = g13.gfeff(i, m) = 0.0f;
      g13.gmode(i, m) = 0;
      g13.iflag(i, m) = 0;
      for (int l = 1; l <= 14; ++l) g13.mprate(i, m, l) = 0.0f;
    }
  }
}

float ratio_or_zero(float num, float den) { return den == 0.0f ? 0.0f : num / den; }

}  // namespace

void read_ipy() {
  clear_practice();

  tio::InFile* f = nullptr;
  if (!no_file_named(gg2j.ipyfile.view())) f = tio::InFile::open(std::string(gg2j.ipyfile.trim()));
  if (!f) stop({"Stop - An irrigation practice file (*.ipy) must be provided when ISUPLY is greater than 0"});

  // The year type is read but not used: the file is in calendar years.
  const YearHeader h = read_year_header(*f);
  if (g5.nyr1 < h.first || h.last < g5.nyr2)
    stop({"Stop-irrigation practice data (*.ipy file) not available for all years"});

  const StructureIds ids;
  while (!f->at_end()) {
    int year = 0, i9 = 0;
    fstr<12> id;
    float t1 = 0, t2 = 0, t3 = 0, t4 = 0, t5 = 0, t6 = 0, t7 = 0, t8 = 0;
    tio::readx(*f, kIpyLine, {year, id, t1, t2, t3, t4, t5, t6, t7, t8, i9});
    refuse_absurd(*f, 6, t4, kMaxAcres);
    refuse_absurd(*f, 7, t5, kMaxAcres);
    refuse_absurd(*f, 8, t6, kMaxAcres);
    refuse_absurd(*f, 9, t7, kMaxAcres);
    refuse_absurd(*f, 10, t8, kMaxCapacity);
    // A line of a year outside the study is passed over wherever it stands,
    // so a file sorted by structure loses none of its later structures.
    if (year < g5.nyr1 || year > g5.nyr2) continue;
    const int i = ids.find(id);
    if (i == 0) continue;
    const int m = year - g5.nyr1 + 1;
    const std::string_view subj = tab3a.bas_id(i).view();

    // 9. Negative acreages.
    if (t4 < 0.0f) { t4 = 0.0f; budget_warning(41, subj); }
    if (t5 < 0.0f) { t5 = 0.0f; budget_warning(42, subj); }
    if (t6 < 0.0f) { t6 = 0.0f; budget_warning(43, subj); }
    if (t7 < 0.0f) { t7 = 0.0f; budget_warning(44, subj); }

    // 10. Efficiencies: fractions, or percent when above 1.
    g13.iflag(i, m) = 1;
    fstr<24> idfield;
    idfield = id.view();
    if (std::fabs(t1) < 0.001f || std::fabs(t2) < 0.001f || std::fabs(t3) < 0.001f)
      stop({"Stop, efficiency is equal to zero for Structure ", idfield, " check irrigation practice (*.ipy) file"});
    if (t1 > 1.0f) t1 = t1 / 100.0f;
    if (t2 > 1.0f) t2 = t2 / 100.0f;
    if (t3 > 1.0f) t3 = t3 / 100.0f;
    // A negative efficiency, or one above 100 percent, is no efficiency
    // either: it would create water.
    if (t1 < 0.0f || t2 < 0.0f || t3 < 0.0f || t1 > 1.0f || t2 > 1.0f || t3 > 1.0f)
      stop({"Stop, efficiency is negative or above 1 (100 percent) for Structure ", idfield,
            " check irrigation practice (*.ipy) file"});
    subbasin.ceff(i, m) = t1;
    g13.fleff(i, m) = t2;
    g13.speff(i, m) = t3;
    if (t1 == 1.0f) budget_warning(52, subj);

    // 11. Ground-water mode: the file's only under the ground-water option.
    int mode = 2;
    if (g1a.isuply == 4) {
      mode = i9;
      if (mode == 1) {
        budget_warning(48, subj);
      } else if (mode == 3) {
        budget_warning(49, subj);
      } else if (mode == 2) {
        budget_warning(51, "gmode=2");
      } else {
        mode = 2;
        budget_warning(54, subj);
      }
    }
    g13.gmode(i, m) = mode;

    // 12. The land categories against the crop acreage A.  With A = 0 the
    //     relative test has no meaning: the warning then needs only more
    //     than one acre of difference, and the categories scale to 0.
    const float a = g6.t_area(i, m);
    const float n = t4 + t5 + t6 + t7;
    const float d = a - n;
    if (d != 0.0f) {
      const bool off = a == 0.0f ? std::fabs(d) > 1.0f : std::fabs(d / a) > 0.02f && std::fabs(d) > 1.0f;
      if (off) budget_warning(55, subj);
      if (std::fabs(n) < 0.01f) {
        t4 = a;
        t5 = t6 = t7 = 0.0f;
      } else {
        const float scale = a / n;
        t4 = t4 * scale;
        t5 = t5 * scale;
        t6 = t6 * scale;
        t7 = t7 * scale;
      }
    }
    g13.swflac(i, m) = t4;
    g13.swspac(i, m) = t5;
    g13.swgwflac(i, m) = t6;
    g13.swgwspac(i, m) = t7;

    // 13. Shares of the acreage and the efficiencies of the surface-water
    //     and ground-water lands.  Under modes 1 and 3 the ground-water
    //     sprinklers are served by pumping alone.
    g13.gper(i, m) = a == 0.0f ? 0.0f : (t6 + t7) / a;
    g13.sper(i, m) = a == 0.0f ? 0.0f : (t5 + t7) / a;
    const float fl = t2, sp = t3;
    if (mode == 1 || mode == 3)
      g13.sfeff(i, m) = ratio_or_zero(t5 * sp + t4 * fl + t6 * fl, t4 + t5 + t6);
    else
      g13.sfeff(i, m) = ratio_or_zero(t4 * fl + t5 * sp + t6 * fl + t7 * sp, t4 + t5 + t6 + t7);
    g13.gfeff(i, m) = ratio_or_zero(t6 * fl + t7 * sp, t6 + t7);
    for (int l = 1; l <= 12; ++l) g13.mprate(i, m, l) = t8 / 30.4f * float(budget_days(year, l));
    if (g1a.isuply == 4 && t6 + t7 > 0.0f && t8 < 0.001f) budget_warning(53, subj);
  }

  // 14. Every structure-year needs its irrigation practice.
  for (int i = 1; i <= tab10.nbasin; ++i)
    for (int m = 1; m <= g5.nyrs; ++m)
      if (g13.iflag(i, m) == 0)
        stop({"Stop-no irrigation parameters found for structure ", tab3a.bas_id(i).sub(1, 12), "for year ",
              g5.nyr1 + m - 1});
  f->close();
}

}  // namespace brenloc
