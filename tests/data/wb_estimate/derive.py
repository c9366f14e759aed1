"""A structure with a missing diversion, estimated in the second pass
(missing-data option 1, this case) or left missing (option 0, the twin case
../wb_missing), worked out by hand.

Water district 01: 0100501 has every diversion, 0100502 lacks its July 2001
diversion.  Both 100 acres of surface-water flood land, conveyance 0.80,
flood efficiency 0.60, no soil moisture, diversions only (water supply
option 1: all senior water).  The first pass computes 0100501 alone; the
share of its requirement met in each month of 2001 is its district's
share.  0100502 follows in the second pass: its 2000 is computed as usual;
all twelve diversions of 2001 become missing, then
  option 1: each month is estimated: the share times the requirement is the
            use, brought back to the headgate (/ 0.60 / 0.80) as the
            diversion, which the budget then distributes like any other, so
            the use is the share of the requirement, the ".sum" shows the
            estimated diversions and the ".ddc" the requirement;
  option 0: the year is missing: -999 in the use, the requirement and the
            diversions.
The requirements come from a whole replacement table (no winter carry-over),
so a complete year's ".ddc" and ".cir" months are the table's.

A third case, ../wb_presim_estimates, is this one with soil moisture (75 acre-feet
of capacity) initialised by a presimulation (soil-moisture option 2): the
presimulation runs both passes from empty soils, estimates included, and
leaves only each structure's final content; the final call starts from it.
Its estimated diversions are not kept: 0100502's 2001 is flagged again and
estimated from the final call's own district shares.  0100501 diverts a
little more than its crops need in 2000 and a great deal in October 2001, so
it ends the presimulation with a full soil and starts the final call with
it; its 2001 shares of the requirement met, drawn from that soil, are then
larger than the presimulation's, and so are 0100502's estimates."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from wb_derive_common import M, Budget, Struct, WbScenario, write_case  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
# 100 acres of surface-water flood land.
IPY = (0.80, 0.60, 0.80, 100.0, 0.0, 0.0, 0.0, 0.0, 2)
REQT = {"0100501": {2000: [0, 0, 0, 10, 30, 50, 60, 50, 30, 10, 0, 0],
                    2001: [0, 0, 0, 12, 32, 54, 66, 52, 28, 8, 0, 0]},
        "0100502": {2000: [0, 0, 0, 8, 24, 40, 50, 40, 24, 6, 0, 0],
                    2001: [0, 0, 0, 9, 27, 45, 55, 44, 26, 7, 0, 0]}}
DIV = {"0100501": {2000: [0, 0, 0, 20, 50, 60, 80, 80, 40, 30, 0, 0],
                   2001: [0, 0, 0, 30, 40, 90, 70, 60, 70, 10, 0, 0]},
       "0100502": {2000: [0, 0, 0, 30, 30, 70, 60, 60, 30, 20, 0, 0],
                   2001: [0, 0, 0, 25, 35, 55, M, 50, 30, 15, 0, 0]}}
# The presimulation case: 0100501 diverts more, so that its soil is full at
# the end of the presimulation.
DIV_PRESIM = {"0100501": {2000: [0, 0, 0, 25, 65, 105, 130, 105, 65, 25, 0, 0],
                          2001: [0, 0, 0, 30, 40, 90, 70, 60, 70, 150, 0, 0]},
              "0100502": DIV["0100502"]}
NAMES = {"0100501": "North Ditch", "0100502": "Middle Ditch"}


def case(folder, name, ism, imiss2, div, titles, kinds):
    os.chdir(os.path.join(HERE, "..", folder))
    structs = [Struct(sid, NAMES[sid], {2000: IPY, 2001: IPY}, REQT[sid], div[sid]) for sid in NAMES]
    sc = WbScenario(name, structs, 2000, 2001, isuply=1, ism=ism, psenmo=0.0, imiss2=imiss2, smef=0.0,
                    titles=titles)
    sc.write_all()
    write_case(sc, Budget(sc).run(), kinds=kinds)


if __name__ == "__main__":
    TITLES = ("Missing diversion of a structure", "Two structures of one district", "")
    case("wb_estimate", "est", 0, 1, DIV, TITLES, ("wsl", "cir", "ddc", "sum"))
    case("wb_missing", "est", 0, 0, DIV, TITLES, ("wsl", "cir", "ddc", "sum"))
    case("wb_presim_estimates", "pre", 2, 1, DIV_PRESIM,
         ("Presimulation of the soil moisture", "Two structures of one district", ""), ("wsl", "sum"))
