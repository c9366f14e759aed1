// Response file: one named input file per line, tagged with its file type,
// either "type = name" or "name, type"; "#" starts a remark.  Fills the
// file-name members of gg2d..gg2o and gg2n.drafile, gg2k.ipdy and
// drv.drain_named; raises warnings 1 (unknown type) and 2 (no type).
#include <string>

#include "driver/driver.h"
#include "log/log.h"
#include "shared/gcommon.h"

namespace brenloc {

namespace {

// Stops the run after a response-file line that cannot be used.
[[noreturn]] void bad_line(std::string_view what, std::string_view text) {
  if (text.empty())
    say({what});
  else
    say({what, text});
  tio::exit_program(1);
}

}  // namespace

void readfn(const fstr<200>& fstring, fstr<200>& fname, fstr<60>& ext) {
  const int width = 200;
  auto ch = [&](int c) { return fstring.c[c - 1]; };
  auto cols = [&](int i, int j) {  // columns i..j, empty when j < i
    return j < i ? std::string_view() : std::string_view(fstring.c + i - 1, j - i + 1);
  };

  // Remark: a "#" in column 1 makes the whole line a comment; later it ends the line.
  int len = width;
  for (int c = 1; c <= width; ++c) {
    if (ch(c) == '#') {
      if (c == 1) {
        ext = "comment_line";
        fname.blank();
        return;
      }
      len = c - 1;
      break;
    }
  }

  int e = 0, k = 0;
  for (int c = 1; c <= len && e == 0; ++c)
    if (ch(c) == '=') e = c;
  if (e == 0)
    for (int c = 1; c <= len && k == 0; ++c)
      if (ch(c) == ',') k = c;

  if (e > 0) {
    // "type = name": the type is the text before the equals sign.
    int a = e;
    for (int c = 1; c < e; ++c)
      if (ch(c) != ' ') { a = c; break; }
    int b = e - 1;  // last non-blank column, scanning down to column 2
    while (b >= 2 && ch(b) == ' ') --b;
    if (!(a < b)) bad_line("invalid file type string:", cols(1, e - 1));
    ext = cols(a, b);
    // The name: trimmed, one enclosing double quote removed at each end.
    int p = len + 1;
    for (int c = e + 1; c <= len; ++c)
      if (ch(c) != ' ') { p = c; break; }
    if (p <= len && ch(p) == '"') ++p;
    int q = e;
    for (int c = len; c > e; --c)
      if (ch(c) != ' ') { q = c; break; }
    if (q > e && ch(q) == '"') --q;
    if (!(p < q)) bad_line("invalid file name string:", cols(e + 1, len));
    fname = cols(p, q);
    return;
  }

  if (k > 0) {
    // "name, type": the name as it stands before the comma, the type the next word.
    fname = cols(1, k - 1);
    int s = 0;
    for (int c = k + 1; c <= len; ++c)
      if (ch(c) != ' ') { s = c; break; }
    if (s == 0) bad_line("missing filename after comma in response (rcu) file", "");
    int t = len + 1;
    for (int c = s + 1; c <= len; ++c)
      if (ch(c) == ' ') { t = c; break; }
    // A type that runs to the end of the line (or to the remark) is taken as it stands.
    ext = cols(s, t - 1);
    return;
  }

  fname.blank();
  ext.blank();
}

namespace {

struct Keyword {
  const char* name;
  const char* shortname;
  fname_t* member;
};

}  // namespace

void read_response_file(tio::InFile& rcu) {
  const Keyword table[] = {
      {"CUControl", "ccu", &gg2e.ccufile},
      {"Structure", "str", &gg2g.strfile},
      {"ClimateStation", "cli", &gg2j.clifile},
      {"Blaney-Criddle_CropCoefficient", "kbc", &gg2e.kbcfile},
      {"CropDistribution_Yearly", "cds", &gg2f.cdsfile},
      {"MeanTemperature_Monthly", "tmp", &gg2e.tmpfile},
      {"Precipitation_Monthly", "ppt", &gg2e.pptfile},
      {"FrostDate_Yearly", "fd", &gg2f.fdfile},
      {"CropCharacteristic", "cch", &gg2f.cchfile},
      {"Diversion_Historic_Monthly", "ddh", &gg2f.ddhfile},
      {"Well_Historic_Monthly", "pvh", &gg2j.pvhfile},
      {"IrrigationParameter_Yearly", "ipy", &gg2j.ipyfile},
      {"Diversion_Right", "ddr", &gg2h.ddrfile},
      {"AdministrationDate_Monthly", "adm", &gg2d.admfile},
      {"Diversion_Historic_Daily", "ddd", &gg2d.dddfile},
      {"AdministrationDate_Daily", "add", &gg2d.addfile},
      {"Penman_CropCoefficient", "kpm", &gg2g.kpmfile},
      {"ModifiedHargreaves_CropCoefficient", "kmh", &gg2g.kmhfile},
      {"Drain_Historic_Monthly", "dra", &gg2n.drafile},
      {"MaxTemperature_Daily", "tmx", &gg2i.tmxfile},
      {"MinTemperature_Daily", "tmn", &gg2i.tmnfile},
      {"Precipitation_Daily", "pdy", &gg2i.pdyfile},
      {"SolarRadiation_Daily", "sol", &gg2i.solfile},
      {"VaporPressure_Daily", "vap", &gg2h.vapfile},
      {"Wind_Daily", "wnd", &gg2i.wndfile},
      {"GeographicInformation", "gis", &gg2d.gisfile},
      {"Replacement_Crop_Requirement", "rcr", &gg2o.rcrfile},
      {"PartialReplacement_Crop_Requirement", "pcr", &gg2o.pcrfile},
      {"Excess_Effective_Precipitation", "epr", &gg2o.eprfile},
  };

  std::string line;
  fstr<200> fstring, fname;
  fstr<60> ext;
  while (rcu.getline(line)) {
    fstring = line;  // the first 200 characters, blank-padded
    readfn(fstring, fname, ext);
    std::string_view type = ext.trim();
    bool known = false;
    for (const Keyword& kw : table) {
      if (type == kw.name || type == kw.shortname) {
        *kw.member = fname;
        if (kw.member == &gg2n.drafile) drv.drain_named = true;
        if (kw.member == &gg2i.pdyfile) gg2k.ipdy = 1;
        known = true;
        break;
      }
    }
    if (known || type == "comment_line") continue;
    if (type.empty())
      lw_update(2, "Missing token");
    else
      lw_update(1, type);
  }
}

}  // namespace brenloc
