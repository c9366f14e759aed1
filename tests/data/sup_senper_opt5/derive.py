"""Senior shares under water-rights option 5 (monthly diversions, one
administration number), worked out by hand; also the cutoff 20000.5 between
rights 10000 and 30000.

Year 2000, monthly method (February 28 days).  0100501: rights 10000
(1 cfs, senior) and 30000 (1 cfs, junior); 0100502: 10000 (2 cfs) and 30000
(3 cfs), so 2 cfs are senior.  persen = min(U, V) / U with V = 1.9835 x
senior decree x days; U = 0 gives 1; the missing September (-999) gives
min(-999, V) / -999 = 1.
  0100501 February 100 AF: V = 1.9835 x 28 = 55.538, 0.555
  0100501 June 100 AF:     V = 59.505, 0.595
  0100501 July 300 AF:     V = 61.4885, 0.205
  0100502 June 400 AF:     V = 119.01, 0.2975 (0.298)"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from sup_derive_common import Scenario, M, ddh_text, ddr_text, f32, senper_lines, write_expected  # noqa: E402

sc = Scenario("opt5", [("0100501", "North Ditch"), ("0100502", "Middle Ditch")], 2000, 2000,
              isuply=2, idaily=5, adminent="    20000.5")
div = {"0100501": [0, 100, 0, 0, 0, 100, 300, 0, 0, 0, 0, 0],
       "0100502": [0, 0, 0, 0, 0, 400, 0, 0, M, 0, 0, 0]}
rights = [("0100501", 10000.0, 1.0), ("0100501", 30000.0, 1.0), ("0100502", 10000.0, 2.0), ("0100502", 30000.0, 3.0)]
sc.write_inputs({"Diversion_Historic_Monthly": ("opt5.ddh", ddh_text(2000, div)),
                 "Diversion_Right": ("opt5.ddr", ddr_text(rights))})

DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
senior = {"0100501": 1.0, "0100502": 2.0}
persen = []
for sid, _ in sc.structs:
    row = []
    for m in range(12):
        u = float(div[sid][m])
        v = f32(f32(f32(1.9835) * senior[sid]) * DAYS[m])
        row.append(1.0 if u == 0 else f32(min(u, v) / u))
    persen.append({2000: row})
# The water budget rebuilds the shares after its first pass and the
# listing goes on: the first pass has made every diversion of the Middle
# Ditch's year missing (its September is), and a missing diversion is all
# senior (U = -999 gives min(U, V) / U = 1).
rerun = [persen[0], {2000: [1.0] * 12}]
write_expected("senper", senper_lines(sc, persen) + senper_lines(sc, rerun))
