"""Expected daily climate section for Modified Hargreaves (method 4), no
daily precipitation file, means only (sout = 0), ten stations STA1..STA10.
Every station: 1995 tmax 80 / tmin 40, 1996 tmax 90 / tmin 50; solar 500 /
600; wind 100 / 200.  Station 1 also has 10 July 1996 tmax and 1 January 1995
wind missing (as in derive_dsum.py).  No rainfall and no vapour-pressure
block; station 10 takes the two-digit heading.  One structure: station 1
weighs 1.0 / 1.0, station 10 0.0 / 0.5."""
from ff import ff, Q, BLANK, SLLINE, DLLINE

out = []
for s in range(1, 11):
    sid = ("STA%d" % s).ljust(12)
    if s <= 9:
        out += ff("(A1,'Modified Hargreaves Weather Parameters = (St',I1,')',1X,A12,A1,3(\" \"))", Q, s, sid, Q)
    else:
        out += ff("(A1,'Modified Hargreaves Weather Parameters = (St',I2,')',1x,A12,A1)", Q, s, sid, Q)
    out.append(DLLINE[:121])
    out += ff("(1x,A1,'Parameter',A1,7x,A1,'Jan',A1,3x,A1,'Feb',A1,3x,A1,'Mar',A1,3x,A1,'Apr',A1,3x,"
              "A1,'May',A1,3x,A1,'Jun',A1,3x,A1,'Jul',A1,3x,A1,'Aug',A1,3x,A1,'Sep',A1,3x,A1,'Oct',"
              "A1,3x,A1,'Nov',A1,3x,A1,'Dec',A1,1x,A1,'Annual',A1)", *([Q] * 28))
    out.append(SLLINE[:121])
    if s == 1:
        t = [65.0] * 6 + [60.0] * 6 + [60.0]
        w = [200.0] * 13
    else:
        t = [65.0] * 13
        w = [150.0] * 13
    out += ff("(A1,'Mean Temp (F) ',A1,13F8.2,1(\" \"))", Q, Q, *t)
    out += ff("(A1,'Solar (lang/d)',A1,13F8.2,1(\" \"))", Q, Q, *([550.0] * 13))
    out += ff("(A1,'Wind  (mi/day)',A1,13F8.2)", Q, Q, *w)
    out += [BLANK, BLANK]
out += ff("(A1,'Matrix of Weights for Non-Precip Parameters (1st column) and Precip (2nd Column)',A1)", Q, Q)
out += ff("(A40,81(\" \"))", "S1          First structure             ")
out += ff("(4x,a8,2f6.2,97(\" \"))", "STA1    ", 1.0, 1.0)
out += ff("(4x,a8,2f6.2,97(\" \"))", "STA10   ", 0.0, 0.5)
open("dsum_mh.txt", "w").write("\n".join(out) + "\n")
