"""Expected water supply sections for wsupply/stable.  Two structures,
years 1990-1991.  S1: 1990 diversions 10 x month except March missing,
1991 20 x month.  S2: every month missing.
Means skip missing months; the sout = 0 total is the sum of the monthly
means that exist (0 when none); a year with a missing month has a -999
total and stays out of the mean total."""
from ff import ff, Q, BLANK, SLLINE, DLLINE

M = -999.0
y1 = [10.0 * m for m in range(1, 13)]
y1[2] = M
y2 = [20.0 * m for m in range(1, 13)]
mean1 = [(a + b) / 2 if a != M else b for a, b in zip(y1, y2)]
S1 = "S1          First structure             "
S2 = "S2          Second structure            "

# sout = 0: one table of means
out = [BLANK]
out += ff("(A1,'Water Supply Information',A1,95(\" \"))", Q, Q)
out += ff("(A120,1(\" \"))", DLLINE)
out += ff("(1x,'WDID',12x,'Jan',5X,'Feb',5x,'Mar',5x,'Apr',5x,'May',5x,'Jun',5x,'Jul',5x,'Aug',"
          "5x,'Sep',5x,'Oct',5x,'Nov',5x,'Dec',5x,'Total')")
out += ff("(A120,1(\" \"))", SLLINE)
out += ff("(1x,A12,12F8.2,F11.2)", S1[:12], *mean1, sum(mean1))
out += ff("(1x,A12,12F8.2,F11.2)", S2[:12], *([M] * 12), 0.0)
out += ff("(A120,1(\" \"))", SLLINE)
open("wsupply_means.txt", "w").write("\n".join(out) + "\n")

# sout = 1: a table per structure
HD = ("(1x,A1,'Year',A1,4x,A1,'Jan',A1,3x,A1,'Feb',A1,3x,A1,'Mar',A1,3x,A1,'Apr',A1,3x,A1,"
      "'May',A1,3x,A1,'Jun',A1,3x,A1,'Jul',A1,3x,A1,'Aug',A1,3x,A1,'Sep',A1,3x,A1,'Oct',A1,"
      "3x,A1,'Nov',A1,3x,A1,'Dec',A1,6x,A1,'Total',A1,4(\" \"))")
YR = "(2x,I4,2x,12F8.2,F12.2,5(\" \"))"
MN = "(1x,A1,'Mean',A1,1x,12F8.2,F12.2,5(\" \")/121(\" \")/121(\" \"))"
out = []
out += ff("(A1,'Water Supply Information for SubArea (acre-ft) = ',A40,A1,30(\" \"))", Q, S1, Q)
out += ff("(A120,1(\" \"))", DLLINE)
out += ff(HD, *([Q] * 28))
out += ff("(A120,1(\" \"))", SLLINE)
out += ff(YR, 1990, *y1, M)
out += ff(YR, 1991, *y2, sum(y2))
out += ff("(A120,1(\" \"))", SLLINE)
out += ff(MN, Q, Q, *mean1, sum(y2))
out += ff("(A1,'Water Supply Information for SubArea (acre-ft) = ',A40,A1,30(\" \"))", Q, S2, Q)
out += ff("(A120,1(\" \"))", DLLINE)
out += ff(HD, *([Q] * 28))
out += ff("(A120,1(\" \"))", SLLINE)
out += ff(YR, 1990, *([M] * 12), M)
out += ff(YR, 1991, *([M] * 12), M)
out += ff("(A120,1(\" \"))", SLLINE)
out += ff(MN, Q, Q, *([M] * 12), M)
open("wsupply_tables.txt", "w").write("\n".join(out) + "\n")
