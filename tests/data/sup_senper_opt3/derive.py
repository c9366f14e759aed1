"""Senior shares under water-rights option 3 (daily diversions, one
administration number 20000), worked out by hand.

Year 2000; the daily file lists 0100501, 01AD502, 0100503 every month.
0100501: one right 10000 of 2 cfs (trights 2).
  January, 3 cfs on all 31 days: D = 31 x 1.9835 x 3 = 184.4655,
    R = 31 x min(3.967, 5.9505) = 122.977, persen 0.6667 (0.667)
    (peroth 61.4885 / 184.4655 = 0.3333 is checked by a unit test).
  February, every day 0: persen 1.
  March, a day of -999: the month stays undetermined, -999.
  April, 1 cfs on days 1-30 and 0 on day 31: all in priority, 1.
  May, 4 cfs on days 1-10: R = 10 x 3.967 = 39.67, D = 79.34, 0.5.
  Other months 0: 1.
01AD502 ("AD" in columns 3-4): never judged on its diversions; persen
  holds minus the decree in priority: rights 5000 (1.5 cfs) and 40000
  (2 cfs) give -1.5 every month.
0100503: its May diversion is missing in the monthly file, so the whole
  year has no usable diversions: rights 15000 (0.75 cfs) and 25000 (1 cfs)
  give -0.75 every month."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from sup_derive_common import Scenario, M, daily_share, ddd_text, ddh_text, ddr_text, senper_lines, write_expected  # noqa: E402

sc = Scenario("opt3", [("0100501", "North Ditch"), ("01AD502", "Admin Ditch"), ("0100503", "South Ditch")],
              2000, 2000, isuply=2, idaily=3, adminent="     20000.")


def daily(sid, m):
    """31 daily values (cfs) of structure sid in month m (1-12)."""
    if sid != "0100501":
        return [1.0] * 31
    if m == 1:
        return [3.0] * 31
    if m == 3:
        return [2.0] * 4 + [M] + [2.0] * 26
    if m == 4:
        return [1.0] * 30 + [0.0]
    if m == 5:
        return [4.0] * 10 + [0.0] * 21
    return [0.0] * 31


mon = {sid: [0.0] * 12 for sid, _ in sc.structs}
mon["0100503"][4] = M
rights = [("0100501", 10000.0, 2.0), ("01AD502", 5000.0, 1.5), ("01AD502", 40000.0, 2.0),
          ("0100503", 15000.0, 0.75), ("0100503", 25000.0, 1.0)]
sc.write_inputs({"Diversion_Historic_Monthly": ("opt3.ddh", ddh_text(2000, mon)),
                 "Diversion_Right": ("opt3.ddr", ddr_text(rights)),
                 "Diversion_Historic_Daily": ("opt3.ddd", ddd_text(2000, [sid for sid, _ in sc.structs], daily))})

persen = [{2000: [daily_share(daily("0100501", m), 2.0) for m in range(1, 13)]},
          {2000: [-1.5] * 12},
          {2000: [-0.75] * 12}]
# The water budget rebuilds the shares after its first pass and the
# listing goes on: a year with a missing diversion already had no usable
# diversions, so the second block repeats the first.
write_expected("senper", senper_lines(sc, persen) * 2)
