"""Soil moisture option 2 (presimulation) on the inputs of
../wb_opt1_two_years: expected ".cir", ".wsl", ".ddc" and ".sum" worked
out by hand.

The presimulation runs the whole budget once from an empty soil and keeps
only the soil contents at the end of December 2000 (0 here: the July and
August 2000 draws empty the soil and nothing is stored after them); the
final call starts January 1999 from those contents (scaled down only if
they exceeded the first year's 75 acre-foot capacity) instead of the
control file's initial fraction 0.5 of the capacity, and nothing else of
the presimulation carries over.  So this case differs from
../wb_opt1_two_years only through the starting soil: the carry-over has
more free capacity, and the 1999 draws find less water.

Run from this folder: python3 derive.py (writes input/, args, absent and
expected/); python3 derive.py trace prints every month of both calls."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from wb_derive_common import Budget, write_case  # noqa: E402

spec = importlib.util.spec_from_file_location("opt1", os.path.join(HERE, "..", "wb_opt1_two_years", "derive.py"))
opt1 = importlib.util.module_from_spec(spec)
spec.loader.exec_module(opt1)

if __name__ == "__main__":
    sc = opt1.scenario(ism=2)
    sc.write_all()
    b = Budget(sc)
    write_case(sc, b.run())
    if sys.argv[1:] == ["trace"]:
        print("\n".join(b.trace))
