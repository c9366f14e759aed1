"""The inputs of ../wb_opt1_two_years with a folder named wb.swb in the
working folder: the scenario report cannot be created, so the budget's
set-up stops the run with "Cannot create file: wb.swb" on the screen (and
in the log), exit status 1, after the input and requirement messages.

Run from this folder: python3 derive.py (writes input/, args, status and
expected/stdout)."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from wb_derive_common import write_expected  # noqa: E402

spec = importlib.util.spec_from_file_location("opt1", os.path.join(HERE, "..", "wb_opt1_two_years", "derive.py"))
opt1 = importlib.util.module_from_spec(spec)
spec.loader.exec_module(opt1)

if __name__ == "__main__":
    sc = opt1.scenario()
    sc.write_all()
    os.makedirs(os.path.join("input", "wb.swb"), exist_ok=True)
    open(os.path.join("input", "wb.swb", ".keep"), "w").write("")
    open("status", "w").write("1\n")
    files = [("Reading Response File: ", "wb.rcu"), ("Reading Control File:  ", "wb.ccu"),
             ("Reading Climate Station File:  ", "wb.cli"), ("Reading Monthly Temperature File: ", "wb.tmp"),
             ("Reading Monthly Precipitation File:  ", "wb.prc"), ("Reading Structure File:  ", "wb.str"),
             ("Reading Crop Characteristics File:  ", "wb.cch"), ("Reading Water Supply File:  ", "wb.ddh")]
    out = [" Base dataset name:  " + "wb".ljust(200)]
    out += [" " + label + name.ljust(200) for label, name in files]
    out += [" Reading in historic diversion file",
            " Reading Crop Acreage File:  " + "wb.cds".ljust(200),
            " Reading Frost Date File:  " + "wb.fd".ljust(200),
            " Summarizing input to file *.sum and processing.",
            " Starting Blaney Criddle Process",
            " Reading Crop Coefficient File",
            " Cannot create file: wb.swb"]
    write_expected("stdout", out)
