// Crop distribution file: for every structure and year the total irrigated
// acreage and its crops, given either as fractions of the total (two items
// per crop line) or as fractions and acreages (three items).  Fractions that
// do not add up to one and acreages that do not add up to the total are
// prorated.  In a climate-station scenario the crops are spread over 100
// acres.  A later record of the same structure and year replaces the
// earlier one, with a warning line in the log.
// Reads cdsfile, nyr1, nyr2, nbasin, bas_id, cpname, iclim.  Leaves nparce,
// bkey and area of every structure, parcel and year.
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "input/input.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "util/util.h"

namespace brenloc {

namespace {
const tio::Layout L_line("(a200)");
const tio::Layout L_frac_warn(
    "(' Warning: The crop percentages do not add up to 1.000 for structure ',a12,'(total "
    "percentage= ', f5.3,'),',/, '   Adjusting crop types proportionally so total = 1.000')");
constexpr int kMaxLines = lim::crop_lines;

struct CropLine {
  fstr<30> name;
  float frac = 0.0f;
  float acres = 0.0f;
  int key = 0;
};
}  // namespace

void rdcds() {
  need_named(gg2f.cdsfile, "crop acreage file");
  say({"Reading Crop Acreage File:  ", gg2f.cdsfile});
  tio::InFile& f = openin(gg2f.cdsfile.view());
  skipn(f);
  int yr1 = 0, yr2 = 0;
  fstr<3> ytype;
  tio::readx(f, L_year_header, {yr1, yr2, ytype});
  if (g5.nyr1 < yr1 || g5.nyr2 > yr2) {
    say({"STOP-Acreage data not available for requested simu lation period."});
    myexit(999);
  }
  const int nb = tab10.nbasin;
  std::vector<bool> found(nb + 1, false);
  // Structures by id (first 12 characters), in file order: a record goes to
  // every structure of its id without scanning the whole list each time.
  std::unordered_map<std::string_view, std::vector<int>> byid;
  byid.reserve(std::size_t(nb) * 2);
  for (int i = 1; i <= nb; ++i) byid[tab3a.bas_id(i).sub(1, 12)].push_back(i);
  // Structure-years already given by an earlier record.
  std::vector<bool> given(std::size_t(nb + 1) * (lim::years + 1), false);
  std::vector<CropLine> crops;
  for (;;) {
    int year = 0, n = 0;
    fstr<12> id;
    float total = 0.0f;
    const std::size_t at = f.pos_;
    id.blank();
    tio::Rd r = tio::readf(f, {year, id, total, n});
    if (r == tio::Rd::end) {
      // Only blank lines left: the file is done.
      bool rest = false;
      for (std::size_t l = at; l < f.lines_.size(); ++l)
        if (f.lines_[l].find_first_not_of(" \t\r,") != std::string::npos) rest = true;
      if (!rest) break;
    }
    if (r != tio::Rd::ok) {
      // A malformed record stops with the input-error message, one cut short
      // by the end of the file with the end-of-file message.
      f.pos_ = at;
      tio::readfx(f, {year, id, total, n});
    }
    refuse_absurd(f, 3, total, 1.0e7f);  // acres
    if (total < 0.0f) {
      total = 0.0f;
      misc.warnings = true;
      logline({"WARNING: CDS file: ", "Year: ", year, " Structure: ", id,
                          " Total acreage < 0.  Reset to 0."});
    }
    if (n > kMaxLines || n < 0) myexit(64);
    crops.assign(n, CropLine{});
    bool fracmode = false;
    std::string line;
    for (int k = 1; k <= n; ++k) {
      CropLine& c = crops[k - 1];
      fstr<200> text;
      tio::readx(f, L_line, {text});
      int items = 0;
      countargs(text.view(), items);
      if (items == 2) {
        tio::readsfx(f, text.view(), {c.name, c.frac});
        fracmode = true;
      } else if (items == 3) {
        tio::readsfx(f, text.view(), {c.name, c.frac, c.acres});
        refuse_absurd(f, 3, c.acres, 1.0e7f);
      } else {
        say({" Error reading CDS file; line = ", text});
        say({" ID = ", id, " Year = ", year, " crop # ", k});
        say({" Program stopped."});
        myexit(1);
      }
      refuse_absurd(f, 2, c.frac, 1.0e7f);
      indcrop(c.name, c.key);
      if (c.key == 0) {
        tio::writef(tio::screen(), {"Stop. File *.cds crop name ", c.name,
                                    " does not match crops identified in crop characteristic *.cch file."});
        logline({"Stop. File *.cds crop name ", c.name,
                " does not match cropss identified in crop characteristic *.cch file."});
        myexit(999);
      }
    }
    if (year < g5.nyr1 || year > g5.nyr2) continue;
    const int y = year - g5.nyr1 + 1;
    const auto hit = byid.find(id.view());
    if (hit == byid.end()) continue;
    // A second record of a structure-year replaces the first: said in the log.
    bool again = false;
    for (const int i : hit->second) {
      const std::size_t at_iy = std::size_t(i) * (lim::years + 1) + std::size_t(y);
      if (given[at_iy]) again = true;
      given[at_iy] = true;
    }
    if (again) {
      misc.warnings = true;
      logline({"WARNING: CDS file: ", "Year: ", year, " Structure: ", id,
               " listed again.  The later record replaces the earlier one."});
    }
    for (const int i : hit->second) {
      found[i] = true;
      if (!fracmode) {
        float sum = 0.0f;
        for (const CropLine& c : crops) sum = sum + c.acres;
        if (total != 0.0f && std::fabs(total - sum) / total > 0.02f) {
          lw_update(60, tab3a.bas_id(i).view());
          // Crop acreages rescaled to the record's total; with no acreage
          // at all there is nothing to rescale.
          if (sum != 0.0f) {
            const float ratio = total / sum;
            for (CropLine& c : crops) c.acres = c.acres * ratio;
          }
        }
        for (int p = 1; p <= n; ++p) {
          const CropLine& c = crops[p - 1];
          tab10.bkey(i, p, y) = c.key;
          tab11.area(i, p, y) = g1b.iclim == 0 ? 100.0f * c.frac : c.acres;
        }
      } else {
        float s = 0.0f;
        for (const CropLine& c : crops) s = s + c.frac;
        if (s != 0.0f && (s >= 1.001f || s <= 0.999f)) {
          for (CropLine& c : crops) c.frac = c.frac / s;
          if (s > 1.02f || s < 0.98f) {
            misc.warnings = true;
            if (tio::OutFile* lg = tio::logfile()) tio::write(*lg, L_frac_warn, {id, s});
          }
        }
        for (int p = 1; p <= n; ++p) {
          const CropLine& c = crops[p - 1];
          tab10.bkey(i, p, y) = c.key;
          tab11.area(i, p, y) = g1b.iclim == 0 ? c.frac * 100.0f : c.frac * total;
        }
      }
      tab10a.nparce(i, y) = n;
    }
  }
  f.close();
  for (int i = 1; i <= nb; ++i) {
    if (found[i]) continue;
    lw_update(61, tab3a.bas_id(i).view());
    for (int y = 1; y <= lim::years; ++y) tab10a.nparce(i, y) = 0;
  }
}

}  // namespace brenloc
