"""Reference formatting for the hand-derived expected files of the summary
unit tests: each layout and its items go through the GNU Fortran runtime
(shared/tools/fortran-format); the values are worked out by hand in the
derive_*.py scripts beside this file."""
import subprocess

TOOL = "/work/shared/tools/fortran-format"


def ff(fmt, *items):
    args = [TOOL, fmt]
    for it in items:
        if isinstance(it, str):
            args.append("s:" + it)
        elif isinstance(it, int):
            args.append("i:%d" % it)
        else:
            args.append("r:%r" % float(it))
    out = subprocess.run(args, capture_output=True, text=True, check=True).stdout
    lines = []
    for ln in out.split("\n"):
        if ln.startswith("|") and ln.endswith("|"):
            lines.append(ln[1:-1])
    return lines


Q = " "
BLANK = " " * 121
SLLINE = "-" * 128 + "  "
DLLINE = "=" * 128 + "  "
