"""Expected daily detail reports for the foutput unit test.

Structure S1, 1995, parcel 1 of crop ALFALFA (key 1).
Case A (opm_pm.txt), method 3, daily rule (rn_xco 3): season day 119
(29 April) .. 122 (2 May).  Day values set directly:
  refet 0.25 0.375 0.5 0.625; kcb 0.5 0.75 1.0 1.0; et = refet x kcb;
  epcp 0.125 0 0.25 0; qirr = et - epcp.
  Header blocks on 29 April and on 1 May, month totals on 30 April and on
  the season's last day, then the season total.
Case B (omh_one.txt), method 4, daily fraction (rn_xco 4): a one-day season
  on day 200 (19 July): refet 0.3, kcb 1.1, et 0.33, epcp 0.1, qirr 0.23.
Case C (opm_monthend.txt), method 5, SCS month ends (rn_xco 1): the days of
  case A with epcp 0 and qirr = et; re(1, 4) = 0.1, re(1, 5) = 2.0, so the
  April total takes 0.1 and May is capped at its crop ET."""
import struct

from ff import ff, Q


def f32(x):
    """Rounds to 32-bit float."""
    return struct.unpack('f', struct.pack('f', x))[0]

S1 = "S1          First structure             "
CROP = "ALFALFA".ljust(30)
AMN = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
COLS = ("(A1,'DOY',A1,1x,A1,'Date',A1,2x,A1,'Ref ET',A1,1x,A1,'Ka',A1,2x,A1,'Kcm',A1,3x,A1,'Kc',A1,"
        "4x,A1,'ET',A1,3x,A1,2x,'Re',A1,4x,A1,'IWR',A1/"
        "1x,2A1,6x,2A1,4x,A1,'(in)',A1,3x,2A1,4x,2A1,6x,2A1,4x,A1,'(in)',A1,3x,A1,'(in)',A1,3x,A1,"
        "'(in)',A1)")
UND = "_" * 68


def banner(meth):
    txt = {3: "Penman-Montieth Method", 4: "Modified Hargreaves Method",
           5: "ASCE Standardized Penman-Montieth Method"}[meth]
    return ff("(A1,'Detailed Results of the Consumptive Use Calculation',A1/A1,'%s',A1)" % txt, Q, Q, Q, Q)


def header(meth):
    lab = " " * 21 if meth == 4 else "Mean KC Alfalfa Based"
    out = ff("(/A1,A40,A1)", Q, S1, Q)
    out += ff("(/A1,A20,A1,A21,A1,A1,'Year = ',I4,A1)", Q, CROP[:20], Q, lab, Q, Q, 1995, Q)
    out += [UND]
    out += ff(COLS, *([Q] * 36))
    out += [UND]
    return out


def dayline(doy, mon, dom, refet, kc, et, ep, qi, na):
    if na:
        return ff("(1x,I3,1x,A1,A3,I3,A1,F7.3,3F7.2,F9.3,2('    N/A  '))",
                  doy, Q, AMN[mon - 1], dom, Q, refet, 1.0, kc, kc, et)
    return ff("(1x,I3,1x,A1,A3,I3,A1,F7.3,3F7.2,4F9.3)", doy, Q, AMN[mon - 1], dom, Q, refet, 1.0, kc, kc,
              et, ep, qi)


def montot(rt, et, er, qr):
    return [UND] + ff("(A1,'Monthly Total',F6.3,A1,A1,A1,A1,A1,16x,5F9.3)", Q, rt, Q, Q, Q, Q, Q, et, er, qr)


def seatot(et, er, qr):
    return [UND] + ff("(A1,'Season Total',A1,A1,A1,A1,A1,A1,A1,A1,A1,A1,A1,17x,5F9.3)", *([Q] * 12), et, er, qr)


days = [(119, 4, 29), (120, 4, 30), (121, 5, 1), (122, 5, 2)]
refet = [f32(x) for x in (0.25, 0.375, 0.5, 0.625)]
kc = [f32(x) for x in (0.5, 0.75, 1.0, 1.0)]
et = [f32(r * k) for r, k in zip(refet, kc)]

# Case A
ep = [f32(x) for x in (0.125, 0.0, 0.25, 0.0)]
qi = [f32(e - p) for e, p in zip(et, ep)]
out = banner(3)
tot = {4: [f32(0)] * 3, 5: [f32(0)] * 3}
rt = {4: f32(0), 5: f32(0)}
for n, (doy, mon, dom) in enumerate(days):
    if dom == 1 or n == 0:
        out += header(3)
    out += dayline(doy, mon, dom, refet[n], kc[n], et[n], ep[n], qi[n], False)
    rt[mon] = f32(rt[mon] + refet[n])
    tot[mon] = [f32(tot[mon][0] + et[n]), f32(tot[mon][1] + ep[n]), f32(0)]
    if dom == 30 or n == 3:
        er = min(tot[mon][1], tot[mon][0])
        out += montot(rt[mon], tot[mon][0], er, f32(tot[mon][0] - er))
        tot[mon][1] = er
        tot[mon][2] = f32(tot[mon][0] - er)
out += seatot(f32(tot[4][0] + tot[5][0]), f32(tot[4][1] + tot[5][1]), f32(tot[4][2] + tot[5][2]))
open("opm_pm.txt", "w").write("\n".join(out) + "\n")

# Case B
e = f32(f32(0.3) * f32(1.1))
out = banner(4) + header(4)
out += dayline(200, 7, 19, f32(0.3), f32(1.1), e, f32(0.1), f32(e - f32(0.1)), False)
er = min(f32(0.1), e)
out += montot(f32(0.3), e, er, f32(e - er))
out += seatot(e, er, f32(e - er))
open("omh_one.txt", "w").write("\n".join(out) + "\n")

# Case C
re = {4: f32(0.1), 5: f32(2.0)}
out = banner(5)
etm = {4: f32(0), 5: f32(0)}
rt = {4: f32(0), 5: f32(0)}
s = [f32(0)] * 3
for n, (doy, mon, dom) in enumerate(days):
    if dom == 1 or n == 0:
        out += header(5)
    out += dayline(doy, mon, dom, refet[n], kc[n], et[n], 0.0, et[n], True)
    rt[mon] = f32(rt[mon] + refet[n])
    etm[mon] = f32(etm[mon] + et[n])
    if dom == 30 or n == 3:
        er = min(re[mon], etm[mon])
        out += montot(rt[mon], etm[mon], er, f32(etm[mon] - er))
        s = [f32(s[0] + etm[mon]), f32(s[1] + er), f32(s[2] + f32(etm[mon] - er))]
out += seatot(*s)
open("opm_monthend.txt", "w").write("\n".join(out) + "\n")
