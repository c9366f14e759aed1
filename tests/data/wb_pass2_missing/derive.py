"""The inputs of ../wb_pass2_estimated with missing-data option 0: the
Middle Ditch's year 2000, flagged for its missing July diversion, is not
estimated but takes the missing-year path of the second pass: its
requirement and supply-limited use read -999 in every month (".cir",
".wsl" and ".ddc"), so the project tables' 2000 months and year are -999;
its twelve diversions stay -999, so the input summary's water supply means
come from 1999 alone.  Its 1999 and the North Ditch are computed as in
../wb_pass2_estimated.

Run from this folder: python3 derive.py (writes input/, args, absent and
expected/); python3 derive.py trace prints every month's values."""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("est", os.path.join(HERE, "..", "wb_pass2_estimated", "derive.py"))
est = importlib.util.module_from_spec(spec)
spec.loader.exec_module(est)

if __name__ == "__main__":
    est.main(0)
