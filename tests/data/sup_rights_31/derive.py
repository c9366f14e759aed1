"""A 31st right of one structure stops the run (exit status 1) with the
system's message on the screen only (the log ends with the water supply
line before it); no "senper" is written."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from sup_derive_common import Scenario, ddh_text, ddr_text, write_expected  # noqa: E402

N = 31
sc = Scenario("rights", [("0100501", "North Ditch")], 2000, 2000, isuply=2, idaily=5, adminent="     20000.")
ddr = ddr_text([("0100501", 10000.0 + i, 0.1) for i in range(1, N + 1)])
div = [0.0] * 12
sc.write_inputs({"Diversion_Historic_Monthly": ("rights.ddh", ddh_text(2000, {"0100501": div})),
                 "Diversion_Right": ("rights.ddr", ddr)})
stop = " No more than 30 rights allowed for each        structure...stopping"
write_expected("stdout", sc.stdout_start() + sc.log_supply("rights.ddh") +
               [" Reading in historic diversion file", stop])
write_expected("rights.log", sc.log_start() + sc.log_supply("rights.ddh"))
open("status", "w").write("1\n")
open("absent", "w").write("senper\n")
