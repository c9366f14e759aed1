// Start-up values of the general shared records: the file-name reset and
// the calendar and text tables.  Writes gg2d..gg2o file names, tab4a,
// gg1a.month, gg1b.middle, tab3d, tab3b, tab3c, tab9aa, tab9bb, gg2b.ddstrctt
// and misc.warnings.
#include "shared/gcommon.h"

#include <string>

namespace brenloc {

void fnm_init() {
  tab4a.dfile.blank();
  for (fname_t* f : {&gg2d.admfile, &gg2d.dddfile, &gg2d.addfile, &gg2d.gisfile,
                     &gg2e.rcufile, &gg2e.ccufile, &gg2e.kbcfile, &gg2e.tmpfile, &gg2e.pptfile,
                     &gg2f.ddhfile, &gg2f.logfile, &gg2f.cdsfile, &gg2f.fdfile, &gg2f.cchfile,
                     &gg2g.kpmfile, &gg2g.strfile, &gg2g.kmhfile,
                     &gg2i.tmxfile, &gg2i.tmnfile, &gg2i.pdyfile, &gg2i.solfile, &gg2i.wndfile,
                     &gg2j.ipyfile, &gg2j.pvhfile, &gg2j.clifile,
                     &gg2h.ddrfile, &gg2h.vapfile, &gg2o.rcrfile, &gg2o.pcrfile})
    f->blank();
  // The drain file and the excess-precipitation file keep their values.
}

void gdata_init() {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  static const int mid[12] = {16, 45, 75, 105, 136, 166, 197, 228, 258, 289, 319, 350};
  static const char* const names[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int m = 1; m <= 12; ++m) {
    gg1a.month(m) = days[m - 1];
    gg1b.middle(m) = mid[m - 1];
    tab3d.amn(m) = names[m - 1];
  }
  tab3b.sline = std::string(87, '-');
  tab3c.dline = std::string(87, '=');
  tab9aa.slline = std::string(128, '-');  // the two trailing blanks come from the padding
  tab9bb.dlline = std::string(128, '=');
  gg2b.ddstrctt = 0;
  misc.warnings = false;
}

}  // namespace brenloc
