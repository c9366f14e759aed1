"""The ditch of ../wb_opt1_two_years under water supply option 2 (the
water-rights option), without priorities (water-rights option 0) and with
a water-right file that gives the ditch no right: the whole diversion is
senior water, so the budget is the option-1 budget month by month; the
scenario report shows it in the option-2 columns (the farm delivery, crop
use, soil storage, non-consumed water and soil contents by priority, the
junior use as the replacement requirement), 67 lines for two years.
The output type names no structure, so no four-land-category report is
written: the wb.4wb already in the folder is left as it was.

Run from this folder: python3 derive.py (writes input/, args, absent and
expected/); python3 derive.py trace prints every month's values."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from wb_derive_common import Budget, WbScenario, write_expected, write_reports, table  # noqa: E402

spec = importlib.util.spec_from_file_location("opt1", os.path.join(HERE, "..", "wb_opt1_two_years", "derive.py"))
opt1 = importlib.util.module_from_spec(spec)
spec.loader.exec_module(opt1)


if __name__ == "__main__":
    sc = WbScenario("wb", [opt1.NORTH], 1999, 2000, isuply=2, ism=1, psenmo=0.5, imiss2=0,
                    titles=("Water budget case: one ditch, two years", "Water supply option 2 without rights",
                            "Replacement requirements, winter carry-over"))
    sc.write_all()
    earlier = ["# an earlier four-land-category report, left alone"]
    open(os.path.join("input", "wb.4wb"), "w").write("\n".join(earlier) + "\n")
    write_expected("wb.4wb", earlier)
    b = Budget(sc)
    res = b.run()
    write_expected("wb.wsl", table(sc, {sid: r["estcrpt"] for sid, r in res.items()}, 1))
    write_reports(sc, b)
    open("absent", "w").write("temp1\ntemp2\nSCRATCH\ngtemp\nwb.gwp\n")
    if sys.argv[1:] == ["trace"]:
        print("\n".join(b.trace))
