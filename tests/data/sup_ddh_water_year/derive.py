"""Historic diversions in water-year form: every value the file holds for
the study is placed, worked out by hand.

The file covers water years 1990..2001 (header WYR), the study 1991..2000.
The diversion of calendar month m of year Y is 100 x (Y - 1990) + m, so a
water-year line Y holds 100 x (Y - 1991) + 10..12 (October-December of
Y - 1) and then 100 x (Y - 1990) + 1..9.  January-September 1991 come from
the line of water year 1991, October-December 2000 from the line of water
year 2001; the 1990 line falls outside the study.
0100502 lacks the line of water year 2001: its October-December 2000 stay
0 and warning 66 is raised once, for its last year.  The yearly tables
(detailed-tables switch 1) show every value."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from sup_derive_common import Scenario, header_line, monthly_line, write_expected  # noqa: E402

sc = Scenario("wyr", [("0100501", "North Ditch"), ("0100502", "Middle Ditch")], 1991, 2000, isuply=1, sout=1)


def value(y, m):
    return float(100 * (y - 1990) + m)


lines = ["# diversions in water years", header_line(1990, 2001, "WYR")]
for wy in range(1990, 2002):
    vals = [value(wy - 1, m) for m in (10, 11, 12)] + [value(wy, m) for m in range(1, 10)]
    for sid, _ in sc.structs:
        if sid == "0100502" and wy == 2001:
            continue
        lines.append(monthly_line(wy, sid, vals))
sc.write_inputs({"Diversion_Historic_Monthly": ("wyr.ddh", "\n".join(lines) + "\n")})

divsup = [{y: [value(y, m) for m in range(1, 13)] for y in sc.years} for _ in sc.structs]
divsup[1][2000][9:12] = [0.0, 0.0, 0.0]
write_expected("wyr.sum", sc.sum_lines(divsup))
write_expected("wyr.log", sc.log_start() + sc.log_supply("wyr.ddh") + sc.log_rest(warn66=[1]))
