"""Expected daily climate section of the ".sum" for the dsum unit test.

Station STA1, years 1995-1996, Penman-Monteith (method 3), daily
precipitation given, yearly tables (sout = 1), one structure weighing the
station 1.0 / 1.0.
1995: tmax 80, tmin 40 (daily mean 60); rain 0.25 in; solar 500; vapour 10;
      wind 100 but 1 January missing -> the whole 1995 wind year is marked.
1996: tmax 90, tmin 50 (mean 70) but 10 July tmax missing -> 1996
      temperature marked from July: January-June count, July-December not;
      rain 0.75; solar 600; vapour 20; wind 200.
Months use days 1..28 for February (29 February 1996 never counts)."""
from ff import ff, Q, BLANK, SLLINE, DLLINE

M = -999.0
days = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
out = []
out += ff("(A1,'Penman-Monteith Weather Parameters = (St',I1,')',1X,A12,A1,7(\" \"))",
          Q, 1, "STA1        ", Q)
out.append(DLLINE[:121])
out += ff("(1x,A1,'Parameter',A1,7x,A1,'Jan',A1,3x,A1,'Feb',A1,3x,A1,'Mar',A1,3x,A1,'Apr',A1,3x,"
          "A1,'May',A1,3x,A1,'Jun',A1,3x,A1,'Jul',A1,3x,A1,'Aug',A1,3x,A1,'Sep',A1,3x,A1,'Oct',"
          "A1,3x,A1,'Nov',A1,3x,A1,'Dec',A1,1x,A1,'Annual',A1)", *([Q] * 28))
out.append(SLLINE[:121])

YR = "(3x,I4,9x,13F8.2,1(\" \"))"
MN = "(A1,2x,'Mean',A1,8x,13F8.2,1(\" \"))"


def block(head, y1, y2, mean):
    out.extend(ff(head, Q, Q))
    out.extend(ff(YR, 1995, *y1))
    out.extend(ff(YR, 1996, *y2))
    out.extend(ff(MN, Q, Q, *mean))
    out.append(SLLINE[:121])


# temperature
block("(A1,'Mean Temperature (F)',A1,99(\" \"))",
      [60.0] * 13, [M] * 13, [65.0] * 6 + [60.0] * 6 + [60.0])
# rainfall: monthly sums
r1 = [0.25 * d for d in days]
r2 = [0.75 * d for d in days]
block("(A1,'Monthly Total Rainfall (in)',A1,92(\" \"))",
      r1 + [sum(r1)], r2 + [sum(r2)],
      [(a + b) / 2 for a, b in zip(r1, r2)] + [(sum(r1) + sum(r2)) / 2])
block("(A1,'Solar Radiation (langley/day)',A1,90(\" \"))",
      [500.0] * 13, [600.0] * 13, [550.0] * 13)
block("(A1,'Vapor Pressure (mb)',A1,103(\" \"))",
      [10.0] * 13, [20.0] * 13, [15.0] * 13)
block("(A1,'Wind Speed (mi/day)',A1,100(\" \"))",
      [M] * 13, [200.0] * 13, [200.0] * 13)
out += [BLANK, BLANK]
out += ff("(A1,'Matrix of Weights for Non-Precip Parameters (1st column) and Precip (2nd Column)',A1)", Q, Q)
out += ff("(A40,81(\" \"))", "S1          First structure             ")
out += ff("(4x,a8,2f6.2,97(\" \"))", "STA1    ", 1.0, 1.0)
open("dsum_pm.txt", "w").write("\n".join(out) + "\n")
