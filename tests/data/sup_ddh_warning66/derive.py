"""Historic diversions in calendar years with a structure-year that has no
line: it keeps zero diversions and raises warning 66, worked out by hand.

Study 2000..2001.  0100501: lines for 2000 and 2001 (a second 2000 line
later in the file replaces the first).  0100502: a 2000 line only, so 2001
holds 0 and warning 66 names it once.  A 1999 line and a line of a
structure that the structure file lacks are passed over.  The table of
monthly means (detailed-tables switch 0) averages the zeros of 2001."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from sup_derive_common import Scenario, header_line, monthly_line, write_expected  # noqa: E402

sc = Scenario("cyr", [("0100501", "North Ditch"), ("0100502", "Middle Ditch")], 2000, 2001, isuply=1)
A = [0, 0, 0, 100, 200, 300, 300, 250, 150, 50, 0, 0]
B = [0, 0, 0, 40, 80, 120, 120, 100, 60, 20, 0, 0]
lines = ["# diversions in calendar years", header_line(1999, 2001),
         monthly_line(1999, "0100501", [9999.0] * 12),
         monthly_line(2000, "0100501", [1.0] * 12),
         monthly_line(2000, "0100502", B),
         monthly_line(2000, "0300999", [7777.0] * 12),
         monthly_line(2001, "0100501", A),
         monthly_line(2000, "0100501", A)]
sc.write_inputs({"Diversion_Historic_Monthly": ("cyr.ddh", "\n".join(lines) + "\n")})
divsup = [{2000: [float(v) for v in A], 2001: [float(v) for v in A]},
          {2000: [float(v) for v in B], 2001: [0.0] * 12}]
write_expected("cyr.sum", sc.sum_lines(divsup))
write_expected("cyr.log", sc.log_start() + sc.log_supply("cyr.ddh") + sc.log_rest(warn66=[1]))
