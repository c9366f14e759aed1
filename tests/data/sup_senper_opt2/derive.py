"""Senior shares under water-rights option 2 (daily diversions, monthly
administration numbers), worked out by hand.

Year 2000.  The ".adm" file: comments, one line passed over, a 1999 line
(passed over), then 2000: January 20000, February 5000, March -999 (no
administration), April 30000, May-December 20000.
0100501: one right 10000 of 2 cfs; 3 cfs on all 31 days of January,
  February, March and April, 0 afterwards.
  January: R / D = 0.6667; February: the right is out of priority (5000 <
  10000), T = 0, persen 0; March: no administration number for a
  structure with rights, -999; April: 0.6667; May-December 1 (no
  diversion).
0100502: no rights; 3 cfs in January and March.  T = 0 every day, so
  January and March give 0 (March with no administration number too:
  no right is waiting for one); the other months 1.
0100503: a missing monthly diversion (May), so no usable diversions in the
  year: persen = minus the decree in priority of the month's number, 0
  when the month has none.  Rights 15000 (0.75 cfs) and 25000 (1 cfs):
  January -0.75, February -0 (no right in priority; the sign of the
  negated zero sum shows), March 0, April -1.75, May-December -0.75."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from sup_derive_common import Scenario, M, daily_share, ddd_text, ddh_text, ddr_text, f32, senper_lines, write_expected  # noqa: E402

sc = Scenario("opt2", [("0100501", "North Ditch"), ("0100502", "Middle Ditch"), ("0100503", "South Ditch")],
              2000, 2000, isuply=2, idaily=2, adminent="     20000.")
ADM = [20000.0, 5000.0, M, 30000.0] + [20000.0] * 8


def daily(sid, m):
    if sid == "0100501" and m <= 4:
        return [3.0] * 31
    if sid == "0100502" and m in (1, 3):
        return [3.0] * 31
    return [0.0] * 31


mon = {sid: [0.0] * 12 for sid, _ in sc.structs}
mon["0100503"][4] = M
rights = [("0100501", 10000.0, 2.0), ("0100503", 15000.0, 0.75), ("0100503", 25000.0, 1.0)]
adm = ["# monthly administration numbers", "Year       Jan ...  (this line is passed over)",
       "1999    " + "".join("%14.5f" % 1.0 for _ in range(12)),
       "2000    " + "".join("%14.5f" % v for v in ADM)]
sc.write_inputs({"Diversion_Historic_Monthly": ("opt2.ddh", ddh_text(2000, mon)),
                 "Diversion_Right": ("opt2.ddr", ddr_text(rights)),
                 "Diversion_Historic_Daily": ("opt2.ddd", ddd_text(2000, [sid for sid, _ in sc.structs], daily)),
                 "AdministrationDate_Monthly": ("opt2.adm", "\n".join(adm) + "\n")})

s1 = []
for m in range(1, 13):
    a = ADM[m - 1]
    s1.append(M if a == M else daily_share(daily("0100501", m), 2.0 if a >= 10000 else 0.0))
s2 = [daily_share(daily("0100502", m), 0.0) for m in range(1, 13)]
s3 = []
for a in ADM:
    if a == M:
        s3.append(0.0)
    else:
        t = 0.0
        for adm_no, dec in ((15000.0, 0.75), (25000.0, 1.0)):
            if adm_no <= a:
                t = f32(t + dec)
        s3.append(-t)
persen = [{2000: s1}, {2000: s2}, {2000: s3}]
# The water budget rebuilds the shares after its first pass and the
# listing goes on: a year with a missing diversion already had no usable
# diversions, so the second block repeats the first.
write_expected("senper", senper_lines(sc, persen) * 2)
