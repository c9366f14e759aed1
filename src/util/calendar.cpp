// Conversion between month-and-day and day of year with the current
// days-per-month table month (gg1a), which the daily computation switches
// to 29 days in February while it handles a leap year (set_february, which
// writes month(2)), and the February of a year as the requirement phase
// counted it (budget_days, which reads the ET method flag1).  Otherwise
// leaves nothing.
#include "log/log.h"
#include "shared/gcommon.h"
#include "util/util.h"
#include "util/missing.h"

namespace brenloc {

void set_february(int year) { gg1a.month(2) = year % 4 == 0 ? 29 : 28; }

int budget_days(int year, int l) {
  if (l != 2) return gg1a.month(l);
  return g1a.flag1 > 2 && year % 4 == 0 ? 29 : 28;
}

int julian(int m_mon, int m_day) {
  // The day is judged first, and never against the month's length: day 0
  // is the last day of the month before.
  if (is_missing(m_day)) return kMissingInt;
  if (m_day < 0 || m_day > 31) {
    tio::writef(tio::screen(), {" THE DAY ", m_day, " IS NOT A VALID DATE"});
    myexit(71);
  }
  if (is_missing(m_mon)) return kMissingInt;
  if (m_mon < 1 || m_mon > 12) {
    tio::writef(tio::screen(), {" THE MONTH ", m_mon, " IS NOT A VALID MONTH"});
    myexit(72);
  }
  int jday = m_day;
  for (int m = 1; m < m_mon; ++m) jday += gg1a.month(m);
  return jday;
}

void clndr(int jday, int& m_mon, int& m_day) {
  if (jday == 1) {
    m_mon = 1;
    m_day = 1;
    return;
  }
  if (jday >= 2 && jday <= 365) {
    int before = 0;  // days of the months before m
    int m = 1;
    for (; m < 12; ++m) {
      if (before + gg1a.month(m) >= jday) break;
      before += gg1a.month(m);
    }
    int d = jday - before;
    if (d > gg1a.month(m)) d = gg1a.month(m);
    if (d < 1) d = 1;
    m_mon = m;
    m_day = d;
    return;
  }
  if (jday == 366 && gg1a.month(2) == 29) {
    m_mon = 12;
    m_day = 31;
    return;
  }
  if (is_missing_exact(jday)) {
    m_mon = kMissingInt;
    m_day = kMissingInt;
    return;
  }
  say({"An invalid day of year value was passed to CLNDR() function: ", jday,
       ".  Exiting Brenloc.  Please contact Brenloc developer."});
  tio::exit_program(1);
}

}  // namespace brenloc
