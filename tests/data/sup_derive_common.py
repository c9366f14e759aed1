"""Pieces shared by the hand derivations of the water-supply end-to-end
cases (sup_*/derive.py): the small monthly Blaney-Criddle scenario every
case starts from (one station STA1 at latitude 40 and 5000 ft with the same
temperatures and precipitation every year, every structure 100 acres of
alfalfa with a day-of-year curve, weighted 1.0 / 1.0 on STA1, USBR
effective precipitation, no soil moisture, no winter precipitation, output
type 1, no river-model file), the run's log lines, the ".sum" input summary
and the "senper" listing.  Each case script keeps what is its own: the
water-supply files, the control options and the expected numbers."""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "unit", "summary"))
from ff import ff, Q, BLANK, SLLINE, DLLINE  # noqa: E402,F401

M = -999.0
T = [25.0, 30.0, 38.0, 47.0, 56.0, 65.0, 72.0, 70.0, 61.0, 50.0, 37.0, 28.0]
P = [0.5, 0.4, 0.9, 1.6, 2.4, 1.5, 1.3, 1.4, 1.2, 1.0, 0.6, 0.5]
H40 = [6.75, 6.72, 8.32, 8.93, 10.01, 10.09, 10.22, 9.55, 8.39, 7.75, 6.73, 6.54]
HERE = os.path.dirname(os.path.abspath(__file__))
KBC = os.path.join(HERE, "sum_bc_yearly", "input", "demo.kbc")


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def fsum(vals):
    s = 0.0
    for v in vals:
        s = f32(s + f32(v))
    return s


def header_line(y1, y2, ytype="CYR"):
    return "    1/%4d  -     12/%4d  ACFT %s" % (y1, y2, ytype)


def monthly_line(year, sid, vals):
    """A ".ddh"-style line: year, id, twelve F8 values."""
    return "%4d %-12s%s" % (year, sid, "".join("%8.1f" % v for v in vals))


class Scenario:
    """name: base name; structs: [(id, name)]; years y1..y2; opts: the
    control file's isuply, sout, idaily, adminent (text of the F11.0
    field); files: {rcu keyword: (file name, text)} of the water supply."""

    def __init__(self, name, structs, y1, y2, isuply=2, sout=0, idaily=0, adminent="         0.",
                 titles=("Water supply case", "Small monthly scenario", "")):
        self.name, self.structs, self.y1, self.y2 = name, structs, y1, y2
        self.years = list(range(y1, y2 + 1))
        self.isuply, self.sout, self.idaily, self.adminent = isuply, sout, idaily, adminent
        self.titles = titles

    def bas_id(self, k):
        sid, nm = self.structs[k]
        return sid.ljust(12) + nm.ljust(24) + "    "

    # -------------------------------------------------------- inputs
    def write_inputs(self, files):
        os.makedirs("input", exist_ok=True)
        n = self.name

        def put(fn, text):
            open(os.path.join("input", fn), "w").write(text)

        yrs = self.years
        put(n + ".cli", "# climate station\nSTA1          40.0   5000.0\n")
        put(n + ".str", "# structures\n" + "".join(
            "%-12s  40.0   5000.0  County A            14010001  %-24s   1    0.15\nSTA1           1.0      1.0\n"
            % (sid, nm) for sid, nm in self.structs))
        put(n + ".cch", "# crop characteristics\n"
                        "ALFALFA 1 4 1 10 31 30 365 28.0 28.0 50.0 3.0 5.0 0.15 2.0 2 2 45 45\n")
        put(n + ".kbc", "".join(open(KBC).read().split("2 GRASS_PASTURE")[0]).replace("\n2\n1 ALFALFA", "\n1\n1 ALFALFA"))
        for ext, vals, title in ((".tmp", T, "# mean monthly temperature (F)"),
                                 (".prc", P, "# monthly precipitation (in)")):
            put(n + ext, "\n".join([title, header_line(yrs[0], yrs[-1])] +
                                   [monthly_line(y, "STA1", vals) for y in yrs]) + "\n")
        put(n + ".fd", "\n".join(["# frost dates", header_line(yrs[0], yrs[-1])] +
                                 ["%4d %-12s   04/20   05/01   09/30   10/10" % (y, "STA1") for y in yrs]) + "\n")
        cds = ["# crop distribution", header_line(yrs[0], yrs[-1])]
        for y in yrs:
            for sid, _ in self.structs:
                cds += ["%d %s 100.0 1" % (y, sid), "ALFALFA 1.0 100.0"]
        put(n + ".cds", "\n".join(cds) + "\n")
        put(n + ".ccu", "\n".join(
            ["# control file"] + list(self.titles) +
            ["# study period", "%d %d" % (yrs[0], yrs[-1]), "1", "2 USBR", "1", str(self.isuply),
             str(self.sout), "0", "0.0 0.0 0.0", "0", "0.0", "1", "     0", "0",
             "%5d" % self.idaily, self.adminent]) + "\n")
        rcu = ["# response file", "CUControl = %s.ccu" % n, "ClimateStation = %s.cli" % n,
               "Structure = %s.str" % n, "MeanTemperature_Monthly = %s.tmp" % n,
               "Precipitation_Monthly = %s.prc" % n, "FrostDate_Yearly = %s.fd" % n,
               "CropCharacteristic = %s.cch" % n, "CropDistribution_Yearly = %s.cds" % n,
               "Blaney-Criddle_CropCoefficient = %s.kbc" % n]
        # Every structure-year's irrigation practice: conveyance 0.80, flood
        # 0.60 and sprinkler 0.80 efficiency, the 100 acres flood-irrigated
        # from surface water (the water budget needs the file).
        files = dict(files)
        files.setdefault("IrrigationParameter_Yearly", (n + ".ipy", "\n".join(
            ["# irrigation practice", header_line(yrs[0], yrs[-1])] +
            ["%4d %-12s  0.80  0.60  0.80   100.0     0.0     0.0     0.0         0.0   2" % (y, sid)
             for y in yrs for sid, _ in self.structs]) + "\n"))
        for key, (fn, text) in files.items():
            rcu.append("%s = %s" % (key, fn))
            put(fn, text)
        put(n + ".rcu", "\n".join(rcu) + "\n")
        open("args", "w").write(n + "\n")

    # -------------------------------------------------------- log
    def log_start(self):
        n = self.name
        out = ff("*", "Base dataset name:  ", n.ljust(200))
        out += ff("(' Brenloc Version ', a12,2x,a16)", "14.0.1".ljust(16), "10/04/21".ljust(12))
        out += ff("(' Scenario name: ', a200)", n.ljust(200))
        out += [" Model simulation began at: 01-02-2026  03:04:05", "",
                " Following are brief model execution status messages:", " " + "=" * 52]
        for label, ext in (("Reading Response File: ", ".rcu"), ("Reading Control File:  ", ".ccu"),
                           ("Reading Climate Station File:  ", ".cli"),
                           ("Reading Monthly Temperature File: ", ".tmp"),
                           ("Reading Monthly Precipitation File:  ", ".prc"),
                           ("Reading Structure File:  ", ".str"),
                           ("Reading Crop Characteristics File:  ", ".cch")):
            out += [" " + label + (n + ext).ljust(200)]
        return out

    def stdout_start(self):
        """The screen lines up to the water supply: the base name and the
        announcement of every file read before it."""
        return [self.log_start()[0]] + self.log_start()[7:]

    def log_supply(self, ddh):
        return [" Reading Water Supply File:  " + ddh.ljust(200)]

    def log_rest(self, warn66=()):
        """From the crop distribution to the completion line; warn66: the
        structure index (0-based) of every warning 66, in order."""
        n = self.name
        out = [" Reading Crop Acreage File:  " + (n + ".cds").ljust(200),
               " Reading Frost Date File:  " + (n + ".fd").ljust(200),
               " Summarizing input to file *.sum and processing.",
               " Starting Blaney Criddle Process",
               " Reading Crop Coefficient File",
               " Preparing Water Budget:",
               " Writing water budget output: ",
               " Writing consumptive use summary",
               " ", " ", " Brenloc Control File Simulation Information Options:", " " + "-" * 52]
        out += [t.ljust(120) for t in self.titles]
        out += [" " + "-" * 52]
        out += [" " + "Simulation Begin Year".ljust(52) + "%4d" % self.y1,
                " " + "Simulation End Year".ljust(52) + "%4d" % self.y2]

        def opt(label, text):
            return " " + label.ljust(52) + text.ljust(90)
        out += [opt("Consumptive Use Option", "Monthly Blaney-Criddle"),
                opt("Effective Precipitation Method", "USBR Monthly Method"),
                opt("Model Analysis Type", "Structure Scenario"),
                opt("Water Supply Option", {1: "Surface Supply by Structure",
                                            2: "Surface Supply and Rights by Structure"}[self.isuply]),
                opt("Soil Moisture Option", "Do Not Consider Soil Moisture"),
                opt("Winter Precipitation", "Do Not Consider Winter Carry-over Precipitation")]
        if self.isuply == 2:
            out += [opt("Water Rights Analysis Options", {
                0: "", 1: "Use Daily Diversions with Daily Administration Numbers",
                2: "Use Daily diversions with Monthly Administration Numbers",
                3: "Use Daily Diversions with Single Administration  Number",
                4: "Use Monthly Diversions with Monthly Administration Numbers",
                5: "Use Monthly Diversions with Single Administration Number"}[self.idaily])]
        out += [opt("Supplemental Tailwater/Drain Supply", "Do not Consider On-farm Supplies"),
                opt("Missing Data Filling Options", "No Filling of Missing Climate Data or Diversions")]
        out += [" ", " ", "Brenloc log file warning messages:", "=" * 34, ""]

        def kind(lines, subjects):
            blk = ["", " " * 5 + "======= LOG FILE INFORMATION/WARNING  ======="]
            blk += [t.ljust(150) for t in lines]
            blk += ["This warning event occurred %6d times (total) during the model run as shown below." % len(subjects)]
            blk += ["Count     ID/Name/Token String  ", "-----   ------------------------"]
            seen = []
            for s in subjects:
                if s not in seen:
                    seen.append(s)
            blk += ["%6d  %s" % (subjects.count(s), s.ljust(50)) for s in seen]
            return blk
        out += kind(["Crop Distribution File (*.CDS): The following crop types are assigned",
                     "irrigated acreage in the analysis.", ""],
                    ["ALFALFA"] * (len(self.years) * len(self.structs)))
        if warn66:
            out += kind(["Surface Water Supply File(*.DDH): The following structures are not included in the",
                         "surface water supply file. May be okay if only source is ground water and acreage has been assigned",
                         "to SW/GW flood or SW/GW sprinkler in the *.ipy file."],
                        [self.bas_id(k) for k in warn66])
        out += ["", " Successful Completion with warnings."]
        return out

    # -------------------------------------------------------- input summary
    def sum_lines(self, divsup):
        """divsup[k][year] = twelve monthly diversions as the run holds them."""
        bas = [self.bas_id(k) for k in range(len(self.structs))]
        area = 100.0 * len(self.structs)
        out = sum_header(self.name, self.titles, self.y1, self.y2)
        out += project_crops(["ALFALFA"], {y: [area, area] for y in self.years})
        if self.sout == 0:
            out += crop_types([("ALFALFA", 5.0, 0.15)])
            out += station_means(len(self.years))
        else:
            out += self._crop_info()
            out += self._station_years()
        out += weights(bas)
        if self.sout == 0:
            return out + supply_means(bas, divsup, self.years)
        return out + self._supply_tables(divsup)

    def _crop_info(self):
        out = ff("(A1,'Crop Information',A1,103(\" \")/'----------------',105(\" \")/121(\" \"))", Q, Q)
        for k in range(len(self.structs)):
            out += ff("(A1,A40,A1,79(\" \"))", Q, self.bas_id(k), Q)
            out += [DLLINE]
            for h in (" Year      Crop                      Soil Type         Area  Planting  Harvest  Earliest    Latest   Root    MAD    AWC   Applic  ",
                      "                                                                                Moisture   Moisture  Depth                Depth   ",
                      "                                                      (acre)                      (F)        (F)     (ft)    (%)  (ft/ft)  (in)   "):
                out += ff("(A131)", h)
            out += [SLLINE]
            for y in self.years:
                out += ff("(1x,I4,1x,A1,A30,A15,A1,F7.0,1x,A1,'--/--',A1,3x,A1,'--/--',A1,3x,F4.1,7x,F4.1,1x,"
                          "2F8.1,2F7.1,4(\" \"))", y, Q, "ALFALFA".ljust(30), "NO SOIL".ljust(15), Q, 100.0,
                          Q, Q, Q, Q, 28.0, 28.0, 3.0, 50.0, 0.15, 2.0)
                out += [BLANK]
                out += ff("(A1,A1,4x,A1,'TOTAL',A1,40x,F7.0,71(\" \"))", Q, Q, Q, Q, 100.0)
                out += [BLANK]
            out += [SLLINE, BLANK, BLANK]
        return out

    def _station_years(self):
        ny = len(self.years)
        out = station_heading()
        mt = [f32(fsum([t] * ny) / ny) for t in T]
        mr = [f32(fsum([p] * ny) / ny) for p in P]
        yr = "(3x,I4,9x,13F8.2,1(\" \"))"
        mn = "(A1,2x,'Mean',A1,8x,13F8.2,1(\" \"))"
        out += ff("(A1,'Mean Temperature (F)',A1,99(\" \"))", Q, Q)
        for y in self.years:
            out += ff(yr, y, *T, f32(fsum(T) / 12))
        out += ff(mn, Q, Q, *mt, f32(fsum(mt) / 12))
        out += [SLLINE]
        out += ff("(A1,'Monthly Total Rainfall (in)',A1,92(\" \"))", Q, Q)
        for y in self.years:
            out += ff(yr, y, *P, fsum(P))
        out += ff(mn, Q, Q, *mr, fsum(mr))
        out += [SLLINE]
        out += ff("(A1,'Percent Daylight Hours',A1,97(\" \"))", Q, Q)
        out += ff(mn, Q, Q, *H40, f32(fsum(H40) / 12))
        return out + [SLLINE, BLANK]

    def _supply_tables(self, divsup):
        out = []
        hd = ("(1x,A1,'Year',A1,4x,A1,'Jan',A1,3x,A1,'Feb',A1,3x,A1,'Mar',A1,3x,A1,'Apr',A1,3x,A1,"
              "'May',A1,3x,A1,'Jun',A1,3x,A1,'Jul',A1,3x,A1,'Aug',A1,3x,A1,'Sep',A1,3x,A1,'Oct',A1,"
              "3x,A1,'Nov',A1,3x,A1,'Dec',A1,6x,A1,'Total',A1,4(\" \"))")
        for k in range(len(self.structs)):
            out += ff("(A1,'Water Supply Information for SubArea (acre-ft) = ',A40,A1,30(\" \"))", Q, self.bas_id(k), Q)
            out += ff("(A120,1(\" \"))", DLLINE)
            out += ff(hd, *([Q] * 28))
            out += ff("(A120,1(\" \"))", SLLINE)
            tots = []
            for y in self.years:
                row = divsup[k][y]
                tot = M if any(v < -998 for v in row) else fsum(row)
                if tot != M:
                    tots.append(tot)
                out += ff("(2x,I4,2x,12F8.2,F12.2,5(\" \"))", y, *row, tot)
            out += ff("(A120,1(\" \"))", SLLINE)
            out += ff("(1x,A1,'Mean',A1,1x,12F8.2,F12.2,5(\" \")/121(\" \")/121(\" \"))", Q, Q,
                      *monthly_means(divsup[k], self.years), f32(fsum(tots) / len(tots)) if tots else M)
        return out


# ------------------------------------------------------------ pieces of the input summary

def sum_header(name, titles, y1, y2):
    """From the banner to the water supply line of a Blaney-Criddle run with
    USBR effective precipitation and a water supply."""
    out = ff("('Brenloc Version ', a12,2x,a16)", "14.0.1".ljust(16), "10/04/21".ljust(12))
    out += ff("('Scenario name: ', a200)", name.ljust(200))
    out += ff("('Model execution time: ',A2,'-',A2,'-',A4,'  ',A2,':',A2,':',A2)",
              "01", "02", "2026", "03", "04", "05")
    out += [""]
    out += ff("(A1,'# output file generated by Brenloc version ',a12,A1,73(\" \")/121(\" \"))",
              Q, "14.0.1".ljust(16), Q)
    for t in titles:
        out += ff("(A1,A119,A1)", Q, t.ljust(120), Q)
    out += [BLANK]
    out += ff("(A1,'Begin Year             :    ',A1,I4,87(\" \")/"
              "A1,'End Year               :    ',A1,I4,87(\" \")/121(\" \"))", Q, Q, y1, Q, Q, y2)
    out += ff("(A1,'Blaney-Criddle Method  :    ',A8,A1,83(\" \"))", Q, "Enabled ", Q) + [BLANK]
    out += ff("(A1,'Monthly Precip Method  :    USBR',A1,87(\" \"))", Q, Q) + [BLANK]
    out += ff("(A1,'Water Supply Data      :    Available',A1,82(\" \"))", Q, Q) + [BLANK]
    return out


def project_crops(labels, areas):
    """labels: crop names (the first 10 characters show); areas[year] = the
    acreage of each crop, then the total."""
    out = ff("(A1,'Total Project Area by Crop (acres)',A1,85(\" \")/'-----------------------------------',86(\" \"))", Q, Q)
    heads = [n[:10].ljust(10) for n in labels] + ["     Total"]
    out += ff("(A1,'Year',A1,10(A10,1X),5(\" \"))", Q, Q, *heads, *([" " * 10] * (10 - len(heads))))
    for y, vals in areas.items():
        cells = [ff("(f10.0)", v)[0] for v in vals]
        out += ff("(1x,I4,1x,10(1x,A10),5(\" \"))", y, *cells, *([" " * 10] * (10 - len(cells))))
    return out + [BLANK]


def crop_types(crops):
    """crops: (name, maximum root depth, capacity); day-of-year curves, so
    every date shows --/--; thresholds 28 F, MAD 50 %, application 2 in."""
    hd = ("(A1,'Crop',A1,26x,A1,'Earliest',A1,1x,A1,'Latest',A1,2x,"
          "A1,'Earliest',A1,1x,A1,'Latest',A1,2x,A1,'Earliest',A1,1x,A1,"
          "'Latest',A1,3x,A1,'Root',A1,3x,A1,'MAD',A1,3x,A1,'AWC',A1,"
          "4x,A1,'Applic',A1,1(\" \")/"
          "32x,A1,'Planting',A1,A1,'Planting',A1,1x,A1,'Harvest',A1,2x,"
          "A1,'Harvest',A1,1x,A1,'Moisture',A1,1x,A1,'Moisture',A1,27x,A1,"
          "'Depth',A1,2(\" \")/"
          "76x,A1,'(F)',A1,6x,A1,'(F)',A1,4x,A1,'(ft)',A1,3x,A1,'(%)',A1,"
          "2x,A1,'(ft/ft)',A1,2x,A1,'(in)',A1,2(\" \"))")
    ln = ("(A1,A30,A1,A1,'--','/','--',A1,4x,A1,'--','/','--',A1,4x,A1,'--','/','--',A1,4x,A1,"
          "'--','/','--',A1,F9.1,3F10.1,F8.2,F9.1,3(\" \"))")
    out = [DLLINE] + ff(hd, *([Q] * 48)) + [SLLINE]
    for name, frz, awc in crops:
        out += ff(ln, Q, name.ljust(30), Q, Q, Q, Q, Q, Q, Q, Q, Q, 28.0, 28.0, frz, 50.0, awc, 2.0)
    return out + [SLLINE, BLANK]


def station_heading():
    colhd = ("(1x,A1,'Parameter',A1,7x,A1,'Jan',A1,3x,A1,'Feb',A1,3x,A1,'Mar',A1,3x,A1,'Apr',A1,3x,"
             "A1,'May',A1,3x,A1,'Jun',A1,3x,A1,'Jul',A1,3x,A1,'Aug',A1,3x,A1,'Sep',A1,3x,A1,'Oct',"
             "A1,3x,A1,'Nov',A1,3x,A1,'Dec',A1,1x,A1,'Annual',A1)")
    out = [BLANK]
    out += ff("(A1,'Blaney-Criddle Weather Parameters = (St',I1,')',A70,A1,8(\" \"))", Q, 1, "STA1".ljust(70), Q)
    return out + [DLLINE] + ff(colhd, *([Q] * 28)) + [SLLINE]


def station_means(ny):
    """Mean lines of STA1 over ny identical years (detailed-tables switch 0)."""
    out = station_heading()
    mt = [f32(fsum([t] * ny) / ny) for t in T]
    mr = [f32(fsum([p] * ny) / ny) for p in P]
    out += ff("(A1,'Mean Temp (F) ',A1,13F8.2,1(\" \"))", Q, Q, *mt, f32(fsum(T * ny) / (12 * ny)))
    out += ff("(A1,'Rainfall (in) ',A1,13F8.2,1(\" \"))", Q, Q, *mr, fsum(mr))
    out += ff("(A1,'Daylight (%)  ',A1,13F8.2,1(\" \"))", Q, Q, *H40, f32(fsum(H40) / 12))
    return out + [SLLINE, BLANK]


def weights(bas_ids):
    out = ff("(A1,'Matrix of Weights for Non-Precip Parameters (1st column) and precip (2nd column)',A1,33(\" \"))", Q, Q)
    for b in bas_ids:
        out += ff("(A40,81(\" \"))", b) + ff("(4x,a8,2f6.2,97(\" \"))", "STA1    ", 1.0, 1.0)
    return out + [BLANK]


def monthly_means(div, years):
    """Mean of the known values of each month (-999 when none)."""
    means = []
    for m in range(12):
        vals = [div[y][m] for y in years if div[y][m] > -998]
        means.append(f32(fsum(vals) / len(vals)) if vals else M)
    return means


def supply_means(bas_ids, divsup, years):
    """The water supply table of monthly means (detailed-tables switch 0);
    its total is the sum of the means that exist."""
    out = [BLANK]
    out += ff("(A1,'Water Supply Information',A1,95(\" \"))", Q, Q)
    out += ff("(A120,1(\" \"))", DLLINE)
    out += ff("(1x,'WDID',12x,'Jan',5X,'Feb',5x,'Mar',5x,'Apr',5x,'May',5x,'Jun',5x,'Jul',5x,'Aug',"
              "5x,'Sep',5x,'Oct',5x,'Nov',5x,'Dec',5x,'Total')")
    out += ff("(A120,1(\" \"))", SLLINE)
    for k, b in enumerate(bas_ids):
        means = monthly_means(divsup[k], years)
        out += ff("(1x,A12,12F8.2,F11.2)", b[:12], *means, fsum([v for v in means if v != M]))
    return out + ff("(A120,1(\" \"))", SLLINE)


# ------------------------------------------------------------ water-supply files and shares

def ddh_text(year, div):
    """A one-year calendar ".ddh" file; div = {id: twelve values}."""
    return "\n".join(["# diversions", header_line(year, year)] +
                     [monthly_line(year, sid, v) for sid, v in div.items()]) + "\n"


def ddr_text(rights):
    """rights: (structure id, administration number, decree cfs)."""
    return "# rights\n" + "".join("%-12s%-24s%-12s%16.5f%8.2f\n" % ("R%02d" % i, "Right", s, a, d)
                                  for i, (s, a, d) in enumerate(rights, 1))


def ddd_text(year, ids, daily):
    """A one-year ".ddd" file: per month every id, daily(id, month) the 31 values."""
    out = ["# daily diversions", header_line(year, year)]
    for m in range(1, 13):
        for sid in ids:
            out.append("%4d%4d %-12s%s" % (year, m, sid, "".join("%8.1f" % v for v in daily(sid, m))))
    return "\n".join(out) + "\n"


C = f32(1.9835)


def daily_share(q, t):
    """R / D of 31 daily diversions q with the decree t in priority every
    day; -999 when a day is missing, 1 when nothing was diverted."""
    if any(v < -998 for v in q):
        return M
    d = 0.0
    for v in q:
        d = f32(d + f32(C * v))
    r = 0.0
    for v in q:
        r = f32(r + min(f32(C * t), f32(C * v)))
    return 1.0 if d == 0 else f32(r / d)


def senper_lines(sc, persen):
    """persen[k][year] = twelve shares."""
    lines = []
    for y in sc.years:
        for k in range(len(sc.structs)):
            lines += ff("(i4,2x,a12,12f8.3)", y, sc.bas_id(k)[:12], *persen[k][y])
    return lines


def write_expected(name, lines):
    os.makedirs("expected", exist_ok=True)
    open(os.path.join("expected", name), "w").write("\n".join(lines) + "\n")
