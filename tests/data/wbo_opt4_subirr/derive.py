"""Budget outputs of three structures under water supply option 4 with two
subirrigated crop names, 1999-2000, with district output: expected ".dwb",
".BD1", ".def" and ".wef" worked out by hand.

The subirrigated names are ALFAL and PAST: every structure's alfalfa
belongs to the first (the first five letters of its name), so "gtemp"
carries its computed requirement (before the replacement requirements) and
its 100 acres, written with two decimals; no crop belongs to PAST, whose
lines are zeros.  The Upland Ditch's id begins with letters, so it falls
into district 0; the North and West Ditches are district 01 (sbcount 1).

What to look at:
- ".BD1": header (6, 24, 3, 42, 12); 20 + 279 + 42 x 43 + 6 x 28 = 2273
  bytes of header, descriptors and stations, then 72 structure records of
  173 bytes, so the first district record (index 4, district 0, January
  1999, "N.A.      ") starts at byte 2273 + 72 x 173 = 14729; 24 records
  of district 0, of district 01 and of the total follow: 27185 bytes.
  Descriptors 39 to 42 are "ALFAL IWR", "ALFAL Acreage", "PAST  IWR",
  "PAST  Acreage" (the four-letter name keeps its fifth, blank character),
  units "ACFT"; each record ends with the four series.
- ".dwb": value rows of 311 + 18 x 2 = 347 characters, heads of 267 + 36 +
  2 x 18 + 9 = 348 (crop groups "Crop 1", "Crop 2"), every line padded to
  372; the total row is labelled "Ave".

Run from this folder: python3 derive.py (writes input/, args, absent and
expected/)."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from wb_derive_common import Budget, Struct, WbScenario  # noqa: E402
from wbo_common import Report  # noqa: E402

spec = importlib.util.spec_from_file_location("opt4", os.path.join(HERE, "..", "wb_opt4_gw", "derive.py"))
opt4 = importlib.util.module_from_spec(spec)
spec.loader.exec_module(opt4)

# West Ditch: 50 flood acres with surface water only, 40 flood and 10
# sprinkler acres with ground water too; 20 acre-feet per 30.4 days.
IPYW = (0.75, 0.55, 0.75, 50.0, 0.0, 40.0, 10.0, 20.0, 2)
WEST = Struct("0100502", "West Ditch", {1999: IPYW, 2000: IPYW},
              {1999: [0, 0, 0, 0, 35, 60, 85, 70, 30, 0, 0, 0],
               2000: [0, 0, 0, 5, 40, 75, 90, 65, 25, 0, 0, 0]},
              {1999: [0, 0, 0, 0, 80, 90, 100, 90, 40, 0, 0, 0],
               2000: [0, 0, 0, 0, 70, 120, 80, 60, 30, 10, 0, 0]})
# Upland Ditch: every acre has ground water, 60 flood and 40 sprinkler.
IPYU = (0.80, 0.60, 0.80, 0.0, 0.0, 60.0, 40.0, 25.0, 2)
UPLAND = Struct("AB00503", "Upland Ditch", {1999: IPYU, 2000: IPYU},
                {1999: [0, 0, 0, 0, 30, 50, 70, 60, 20, 0, 0, 0],
                 2000: [0, 0, 0, 0, 30, 55, 75, 60, 25, 0, 0, 0]},
                {1999: [0, 0, 0, 0, 40, 50, 50, 40, 10, 0, 0, 0],
                 2000: [0, 0, 0, 0, 30, 60, 40, 40, 10, 0, 0, 0]})

if __name__ == "__main__":
    sc = WbScenario("wb", [opt4.NORTH, WEST, UPLAND], 1999, 2000, isuply=4, ism=1, psenmo=0.5, imiss2=0,
                    titles=("Budget outputs: three ditches with ground water", "Two subirrigated crop names",
                            "District output, river-model files"),
                    otype=11, subnames=("ALFAL", "PAST"))
    sc.districts = [("DIST00", "Other Structures", ["AB00503"]),
                    ("DIST01", "District 01", ["0100501", "0100502"])]
    sc.write_all()
    b = Budget(sc)
    b.run()
    Report(sc, b).write()
    open("absent", "w").write("\n".join(["temp1", "temp2", "SCRATCH", "gtemp"]) + "\n")
