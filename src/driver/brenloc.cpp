// Run driver: start-up of the shared records, the scenario's base name, the
// log and the response file, then every stage of the run in its fixed
// order, and the end of the run with the option summary and the warnings.
// Writes tab4.curdate/curtime, tab3.quote, g0.fn_len, tab4a.dfile,
// gg2e.rcufile, gg2f.logfile, the "xxx" markers of gg2o, the option presets
// and gg2k.ipresim; reads every run option.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>

#include "budget/presim.h"
#include "budget/reports.h"
#include "budget/wsupsum.h"
#include "cropreq/blaney.h"
#include "cropreq/dailyreq.h"
#include "cropreq/mainxc.h"
#include "cropreq/projtab.h"
#include "cropreq/season.h"
#include "driver/driver.h"
#include "driver/rivermodel.h"
#include "input/dailysum.h"
#include "input/dailywx.h"
#include "input/summary.h"
#include "input/input.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "shared/version.h"
#include "shared/limits.h"
#include "supply/replace.h"
#include "supply/supply.h"
#include "util/util.h"

namespace brenloc {

namespace {

// Run date CCYYMMDD and time hhmmss.sss from the system clock.
void take_clock() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  long ms = long(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm tm{};
  localtime_r(&t, &tm);
  char d[48], h[48];
  std::snprintf(d, sizeof d, "%04d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  std::snprintf(h, sizeof h, "%02d%02d%02d.%03ld", tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
  tab4.curdate = d;
  tab4.curtime = h;
}

// Shared presets before anything is read.
void presets() {
  take_clock();
  tab3.quote = " ";
  fnm_init();
  lw_init();
  gdata_init();
  gg2o.rcrfile = "xxx";
  gg2o.pcrfile = "xxx";
  gg2o.eprfile = "xxx";
  g1a.isuply = 0;
  g1b.eyetime = 0;
  tab15.sout = 0;
  g7.smef = 0;
  gg2k.ipdy = 0;
  for (int k = 1; k <= lim::parcels; ++k)
    for (int y = 1; y <= lim::years; ++y) tab6a.jbeg(k, y) = tab6a.jend(k, y) = 0;
  drv.def_pct = 100;
}

}  // namespace

void brenloc() {
  // 1. Clock and shared presets.
  presets();

  // 2. Base name: the first item of the command line, or asked for.
  fstr<127> cmdln;
  getcommandline(cmdln);
  if (cmdln.at(1) != ' ') {
    int c = 1;
    while (c <= 127 && cmdln.at(c) != ' ') ++c;
    tab4a.dfile = cmdln.sub(1, c - 1);
    g0.fn_len = c;
  } else {
    tio::writef(tio::screen(), {" Enter response file base name without \"rcu\" file extension: "});
    tio::screen().flush();
    std::string answer;
    if (!std::getline(std::cin, answer)) answer.clear();
    if (!answer.empty() && answer.back() == '\r') answer.pop_back();
    tab4a.dfile = answer;  // the first 200 characters
    int n = int(tab4a.dfile.trim().size());
    tio::writef(tio::screen(), {n, tab4a.dfile});
    g0.fn_len = n + 1;
  }

  // 3. The season file of the monthly computation.
  season_open();

  // 4. A response-file ending on the base name is dropped.
  if (g0.fn_len > 4) {
    std::string_view tail = tab4a.dfile.sub(g0.fn_len - 4, g0.fn_len - 1);
    if (tail == ".rcu" || tail == ".RCU") {
      for (int j = g0.fn_len - 4; j < g0.fn_len; ++j) tab4a.dfile.at(j) = ' ';
      g0.fn_len -= 4;
    }
  }

  // 5. The base name to the screen.
  tio::writef(tio::screen(), {"Base dataset name:  ", tab4a.dfile});

  // 6. Response and log file names; every extension needs four columns.
  if (g0.fn_len + 3 > lim::w_file) {
    tio::writef(tio::screen(), {"Base dataset name too long: at most 196 characters leave room for a file extension."});
    tio::writef(tio::errs(), {"Base dataset name too long: at most 196 characters leave room for a file extension."});
    tio::exit_program(1);
  }
  gg2e.rcufile = scenario_name(".rcu");
  gg2f.logfile = scenario_name(".log");

  // 7. The log.
  tio::OutFile& log = tio::create_or_stop(std::string(gg2f.logfile.trim()));
  tio::set_log(&log);

  // 8. Its first line.
  tio::writef(log, {"Base dataset name:  ", tab4a.dfile});

  // 9. Where the run is.
  tio::writef(tio::errs(), {"Log file is: ", gg2f.logfile});
  {
    char dir[101];
    if (getcwd(dir, sizeof dir) != nullptr) {
      fstr<100> cwd;
      cwd = std::string_view(dir);
      tio::writef(tio::errs(), {"Current directory is: ", cwd});
    }
  }

  // 10. The response file must exist.
  tio::InFile* rcu = tio::InFile::open(std::string(gg2e.rcufile.trim()));
  if (!rcu) {
    say({"Response file not found: ", gg2e.rcufile.trim()});
    say({"Exiting program."});
    myexit(999);
  }

  // 11. Banner.
  {
    static const tio::Layout L_banner("(' Brenloc Version ', a12,2x,a16)");
    static const tio::Layout L_scenario("(' Scenario name: ', a200)");
    static const tio::Layout L_began(
        "(' Model simulation began at: ',A2,'-',A2,'-',A4,'  ',             A2,':',A2,':',A2)");
    const fstr<16> version = version_text();
    const fstr<12> vdate = version_date();
    tio::write(tio::errs(), L_banner, {version, vdate});
    tio::write(log, L_banner, {version, vdate});
    tio::write(log, L_scenario, {tab4a.dfile});
    const fstr<8>& d = tab4.curdate;
    const fstr<10>& t = tab4.curtime;
    tio::write(log, L_began, {d.sub(5, 6), d.sub(7, 8), d.sub(1, 4), t.sub(1, 2), t.sub(3, 4), t.sub(5, 6)});
    tio::writef(log);
    tio::writef(log, {"Following are brief model execution status messages:"});
    tio::writef(log, {std::string(52, '=')});
  }

  // 12. Response file.
  say({"Reading Response File: ", gg2e.rcufile});

  // ---------------------------------------------------------------- run sequence

  // 1. Input file names.
  read_response_file(*rcu);
  rcu->close();
  need_named(gg2e.ccufile, "control file");

  // 2. Control file, first part.
  read_control_part1();

  // 3. Climate stations.
  rdcli();

  // 4. Daily ET method: daily weather files and their station list.
  // 5. Otherwise: monthly temperature and precipitation checks.
  if (g1a.flag1 > 2) {
    pmclim();
  } else {
    chktmp();
    if (g5.rn_xco > 0) chkprc();
  }

  // 6. District registry.
  sb_init();

  // 7. Structures with their station weights, then the district levels.
  rdstr();

  // 8. Control file, second part (output types only in a climate-station
  //    scenario); the control file is closed.
  read_control_part2();

  // 9. Crop characteristics.
  rdcch();

  // 10. Water supply: diversions, rights and priority shares.
  if (g1a.isuply > 0) {
    say({"Reading Water Supply File:  ", gg2f.ddhfile});
    slimit();
  }

  // 11. Crop distribution.
  rdcds();

  // 12. Frost dates, filled when asked for.
  rdfd();

  // 13. Acreage totals.
  acretot();

  // 14. Requirement computation by ET method (1, 3, 4 or 5: the control
  //     file refuses any other); the crop curve kinds start unset.
  for (int k = 1; k <= g3.n_crps; ++k) g9.crptyp(k) = 0;
  if (g1a.flag1 == 1) {
    int nbegyr = 0, nendyr = 0;
    readin(nbegyr, nendyr);
    say({"Summarizing input to file *.sum and processing."});
    summary();
    say({"Starting Blaney Criddle Process"});
    mainxc();
  } else if (g1a.flag1 >= 3 && g1a.flag1 <= 5) {
    say({"Summarizing input to file *.sum and processing."});
    summary();
    dread();
    dsum();
    if (g1a.flag1 == 3) say({"Starting Penman-Monteith Process."});
    if (g1a.flag1 == 4) say({"Starting Modified Hargreave Process."});
    if (g1a.flag1 == 5) say({"Starting ASCE Penman-Monteith Process."});
    proto();
  }

  // 15. Replacement requirements and excess effective precipitation; "xxx"
  //     marks a file the response file does not name.
  if (!(gg2o.rcrfile == "xxx")) readrcr(1, gg2o.rcrfile.view());
  if (!(gg2o.pcrfile == "xxx")) readrcr(0, gg2o.pcrfile.view());
  if (!(gg2o.eprfile == "xxx")) readepr(1, gg2o.eprfile.view());

  // 16. Water budget, after a presimulation that initialises the soil
  //     when the soil-moisture option asks for one.
  if (g1a.isuply > 0) {
    tio::writef(tio::errs(), {"Preparing Water Budget"});
    tio::writef(log, {"Preparing Water Budget:"});
    gg2k.ipresim = 0;
    budget::install_report_hooks();
    if (g7.ism == 2) {
      gg2k.ipresim = 1;
      tio::writef(tio::errs(), {"  presimulation to initialize soil moisture"});
      budget::presimulate();
      tio::writef(tio::errs(), {"  finished"});
      tio::writef(tio::errs(), {"  final simulation"});
      gg2k.ipresim = 2;
      g7.ism = 1;
    }
    budget::wsupsum();
    tio::writef(tio::errs(), {"  finished"});
  }

  // 17. Project tables.
  tell({"Writing consumptive use summary"});
  proj();

  // 18. Water supply summary of each structure.
  if (g1a.isuply > 0)
    for (int ib = 1; ib <= tab10.nbasin; ++ib) wsupply(ib);

  // 19. River-model files.
  rivermodel();

  // ---------------------------------------------------------------- end of run
  lw_ccu(log);
  lw_write(log);
  if (misc.warnings) {
    tio::writef(tio::screen(), {"Successful Completion with warnings. See log file: ", gg2f.logfile});
    tio::writef(log);
    tio::writef(log, {"Successful Completion with warnings."});
  } else {
    tio::writef(tio::screen(), {"Successful Completion.  See log file."});
    tio::writef(log);
    tio::writef(log, {"Successful Completion."});
  }
  log.close();
  tio::set_log(nullptr);
  season_close();
  myexit(0);
}

}  // namespace brenloc
