"""Thirty rights of one structure are accepted (water-rights option 5).

0100501 holds 30 rights of 0.1 cfs numbered 10001..10030, all senior to the
cutoff 20000: T = 30 x 0.1 summed in 32-bit floats.  June, 200 acre-feet:
V = 1.9835 x T x 30 = 178.515, persen = V / 200 = 0.893; every other month
has no diversion, 1."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from sup_derive_common import Scenario, ddh_text, ddr_text, f32, senper_lines, write_expected  # noqa: E402

N = 30
sc = Scenario("rights", [("0100501", "North Ditch")], 2000, 2000, isuply=2, idaily=5, adminent="     20000.")
div = [0.0] * 5 + [200.0] + [0.0] * 6
ddr = ddr_text([("0100501", 10000.0 + i, 0.1) for i in range(1, N + 1)])
sc.write_inputs({"Diversion_Historic_Monthly": ("rights.ddh", ddh_text(2000, {"0100501": div})), "Diversion_Right": ("rights.ddr", ddr)})
t = 0.0
for _ in range(N):
    t = f32(t + f32(0.1))
v = f32(f32(f32(1.9835) * t) * 30)
row = [1.0] * 12
row[5] = f32(min(200.0, v) / 200.0)
# The water budget rebuilds the shares after its first pass and the
# listing goes on: a year with a missing diversion already had no usable
# diversions, so the second block repeats the first.
write_expected("senper", senper_lines(sc, [{2000: row}]) * 2)
