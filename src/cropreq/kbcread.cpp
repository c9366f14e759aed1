// Blaney-Criddle crop coefficient file (*.kbc): for every crop type it
// lists, the crop coefficient curve (25 day-of-year points for a perennial
// crop, "D"; 21 percent-of-season points for an annual crop, "P") and the
// method variant, from the crop name's extension and the optional method
// flag of the crop line.  Also prepares the per-run values of the
// Blaney-Criddle computation.
// Reads kbcfile, nyr1, nyr2, n_crps, n_crp, gdates, cpname; leaves crptyp
// (g9), ktsw (gg2m), ckca/nckca and ckcp/nckcp (ids01), numyrs (xxx04),
// ncrop and ngrows (z2).
//
// File layout: comment lines ("#"), a title line, the number of crops,
// then per crop a line "index name kind [flag]" followed by its curve
// lines "point coefficient".
#include "cropreq/blaney.h"
#include "util/readin.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "textio/textio.h"
#include "util/util.h"

#include <string>
#include <string_view>

namespace brenloc {

namespace {

// The method flag: first character of the fourth blank-separated token
// of the first 80 characters of the crop line, as a one-digit number; 0
// when the line has fewer than four tokens.
int method_flag(const tio::InFile& f, std::string_view line) {
  static const tio::Layout L_i1("(I1)");
  std::string_view s = line.substr(0, 80);
  int count = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    if (i >= s.size()) break;
    std::size_t start = i;
    while (i < s.size() && s[i] != ' ') ++i;
    if (++count == 4) {
      int flag = 0;
      tio::readsx(f, s.substr(start, 1), L_i1, {flag});
      return flag;
    }
  }
  return 0;
}

// Variant of the method from the name's extension and the flag.
void set_variant(int c, const fstr<30>& name, int flag) {
  fstr<10> ext;
  cropext(name, ext);
  int& v = gg2m.ktsw(c);
  bool warn = false;
  if (ext == "ASCEPM") {
    // a daily-method crop: the variant is not changed
  } else if (ext == "CCLP" || ext == "CCRG" || ext == "CCUP") {
    v = 0;
    warn = flag != 0;
  } else if (ext == "CCHA" || ext == "DWHA" || ext == "HA" || ext == "UGHA") {
    v = 1;
    warn = flag != 1;
  } else if (ext == "POCHOP") {
    v = 4;
    warn = flag != 4;
  } else if (ext == "TR21") {
    v = flag == 0 || flag == 2 ? flag : 0;
    warn = !(flag == 0 || flag == 2);
  } else {
    v = flag;
  }
  if (warn) lw_update(59, name.view());
}

// A free-form record of the file; a malformed value is error 12.
void read_rec(tio::InFile& f, tio::Targets t) { need_record(tio::readf(f, t), f, 12); }

}  // namespace

void cropext(const fstr<30>& crpnm, fstr<10>& ext) {
  std::string_view s = crpnm.view();
  std::size_t p = s.find_first_of("._");
  if (p == std::string_view::npos)
    ext.blank();
  else
    ext.assign(s.substr(p + 1));
}

void readin(int& nbegyr, int& nendyr) {
  xxx04.numyrs = g5.nyr2 - g5.nyr1 + 1;
  for (int i = 1; i <= g3.n_crps; ++i) {
    z2.ncrop(i) = g3.n_crp(i);
    z2.ngrows(i) = g11a.gdates(i);
  }
  nbegyr = g5.nyr1;
  nendyr = g5.nyr2;

  std::string_view fname = gg2e.kbcfile.trim();
  tio::InFile* f = nullptr;
  if (fname.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos)
    say({"No crop coefficient file defined in the *.rcu file"});
  else
    f = tio::InFile::open(std::string(fname));
  if (!f) myexit(5);

  skipn(*f);
  std::string title;
  if (!f->getline(title)) tio::stop_eof(*f);
  int ncrops = 0;
  read_rec(*f, {ncrops});

  for (int n = 1; n <= ncrops; ++n) {
    int idx = 0;
    fstr<30> name;
    fstr<10> kind;
    name.blank();
    kind.blank();
    read_rec(*f, {idx, name, kind});
    f->backspace();
    std::string line;
    if (!f->getline(line)) tio::stop_eof(*f);
    int flag = method_flag(*f, line);

    int c = 0;
    indcrop(name, c);
    if (c == 0) {
      tio::writef(tio::screen(), {"Stop:Crop characteristics not available for crop", name,
                                  "read in the crop coefficient file."});
      tio::writef(tio::screen(), {"The same crops must be included in both the crop "
                                  "characteristic file and crop coefficient file."});
      if (tio::OutFile* lg = tio::logfile()) {
        tio::writef(*lg, {"Stop:Crop characteristics not available for crop type ", name});
        tio::writef(*lg, {"The same crops must be included in both the crop "
                          "characteristic file and crop coefficient file."});
      }
      tio::exit_program(1);
    }

    set_variant(c, name, flag);

    // A curve point far beyond any day of the year, percent of the season
    // or coefficient would make the interpolation between points overflow.
    if (kind.at(1) == 'D') {
      g9.crptyp(c) = 1;
      for (int i = 1; i <= xc::NDAY; ++i) {
        read_rec(*f, {ids01.nckca(c, i), ids01.ckca(c, i)});
        if (beyond(float(ids01.nckca(c, i)), 100000.0f) || beyond(ids01.ckca(c, i), 1000.0f)) myexit(12);
      }
    } else if (kind.at(1) == 'P') {
      g9.crptyp(c) = 2;
      for (int i = 1; i <= xc::NPCT; ++i) {
        read_rec(*f, {ids01.nckcp(c, i), ids01.ckcp(c, i)});
        if (beyond(float(ids01.nckcp(c, i)), 100000.0f) || beyond(ids01.ckcp(c, i), 1000.0f)) myexit(12);
      }
    } else {
      say({"Stop: A crop listed in the *.kbc file does not"});
      say({"include Day or Percent designation"});
      tio::exit_program(1);
    }
  }
  f->close();
}

}  // namespace brenloc
