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
from wb_month_common import (M, Scenario, Site, control_text, header_line, ipy_text,  # noqa: E402
                              monthly_line, project_table, rcr_text, river_file, structure, write_expected, f)

HERE = os.path.dirname(os.path.abspath(__file__))
site = Site(0.80, 0.60, 0.80, 100.0, 100.0, 0.0)
REQT = {"0100501": [[0, 0, 0, 10, 30, 50, 60, 50, 30, 10, 0, 0],
                    [0, 0, 0, 12, 32, 54, 66, 52, 28, 8, 0, 0]],
        "0100502": [[0, 0, 0, 8, 24, 40, 50, 40, 24, 6, 0, 0],
                    [0, 0, 0, 9, 27, 45, 55, 44, 26, 7, 0, 0]]}
DIV = {"0100501": [[0, 0, 0, 20, 50, 60, 80, 80, 40, 30, 0, 0],
                   [0, 0, 0, 30, 40, 90, 70, 60, 70, 10, 0, 0]],
       "0100502": [[0, 0, 0, 30, 30, 70, 60, 60, 30, 20, 0, 0],
                   [0, 0, 0, 25, 35, 55, M, 50, 30, 15, 0, 0]]}
IDS = ["0100501", "0100502"]


def case(folder, imiss2):
    os.chdir(os.path.join(HERE, "..", folder))
    sc = Scenario("est", [("0100501", "North Ditch"), ("0100502", "Middle Ditch")], 2000, 2001, isuply=1,
                  titles=("Missing diversion of a structure", "Two structures of one district", ""))
    ddh = "\n".join(["# diversions", header_line(2000, 2001)] +
                    [monthly_line(2000 + y, sid, DIV[sid][y]) for y in range(2) for sid in IDS]) + "\n"
    sc.write_inputs({"Diversion_Historic_Monthly": ("est.ddh", ddh),
                     "IrrigationParameter_Yearly": ("est.ipy", ipy_text(sc, [site, site])),
                     "Replacement_Crop_Requirement": ("est.rcr", rcr_text(sc, [REQT[s] for s in IDS]))})
    open("input/est.ccu", "w").write(control_text(sc, 1, 0, 0.0, imiss2))

    first = structure([site, site], REQT["0100501"], DIV["0100501"], 0.0, 0.0, 1)
    # District share of each month of 2001: 0100501's alone; 1 where it had
    # no requirement.
    share = [o['met'] if o['met'] is not None else 1.0 for o in first[1]]
    second = structure([site, site], REQT["0100502"], DIV["0100502"], 0.0, 0.0, 1, flagged=(1,),
                       imiss2=imiss2, share=lambda y, l: share[l])

    def rows(years, key, missing=M):
        return [[(o[key] if o is not None else missing) for o in yr] for yr in years]
    use = [rows(first, 'custot'), rows(second, 'custot')]
    reqt = [rows(first, 'reqreq'), rows(second, 'reqreq')]
    divsup = [rows(first, 'divsup'), rows(second, 'divsup')]
    area = [[100.0, 100.0], [100.0, 100.0]]
    write_expected("est.wsl", project_table(sc, use, area, 1))
    write_expected("est.cir", project_table(sc, reqt, area, 0))
    write_expected("est.ddc", river_file(sc, reqt, 'ddc'))
    write_expected("est.sum", sc.sum_lines([{2000 + y: divsup[k][y] for y in range(2)} for k in range(2)]))


case("wb_estimate", 1)
case("wb_missing", 0)


def presim_case():
    os.chdir(os.path.join(HERE, "..", "wb_presim_estimates"))
    sc = Scenario("pre", [("0100501", "North Ditch"), ("0100502", "Middle Ditch")], 2000, 2001, isuply=1,
                  titles=("Presimulation of the soil moisture", "Two structures of one district", ""))
    divp = {"0100501": [[0, 0, 0, 25, 65, 105, 130, 105, 65, 25, 0, 0],
                        [0, 0, 0, 30, 40, 90, 70, 60, 70, 150, 0, 0]],
            "0100502": DIV["0100502"]}
    ddh = "\n".join(["# diversions", header_line(2000, 2001)] +
                    [monthly_line(2000 + y, sid, divp[sid][y]) for y in range(2) for sid in IDS]) + "\n"
    sc.write_inputs({"Diversion_Historic_Monthly": ("pre.ddh", ddh),
                     "IrrigationParameter_Yearly": ("pre.ipy", ipy_text(sc, [site, site])),
                     "Replacement_Crop_Requirement": ("pre.rcr", rcr_text(sc, [REQT[s] for s in IDS]))})
    open("input/pre.ccu", "w").write(control_text(sc, 1, 2, 0.0, 1))
    cap = f(75.0)

    def run(start):
        e1, e2 = {}, {}
        first = structure([site, site], REQT["0100501"], divp["0100501"], cap, 0.0, 1, soil0=start[0], end=e1)
        share = [o['met'] if o['met'] is not None else 1.0 for o in first[1]]
        second = structure([site, site], REQT["0100502"], divp["0100502"], cap, 0.0, 1, flagged=(1,), imiss2=1,
                           share=lambda y, l: share[l], soil0=start[1], end=e2)
        return first, second, (e1['soil'], e2['soil']), share

    _, _, ends, share0 = run((0.0, 0.0))      # presimulation: empty soils
    first, second, _, share1 = run(ends)      # final call: their end contents (below the capacity)
    assert share1 != share0

    def rows(years, key):
        return [[o[key] for o in yr] for yr in years]
    area = [[100.0, 100.0], [100.0, 100.0]]
    write_expected("pre.wsl", project_table(sc, [rows(first, 'custot'), rows(second, 'custot')], area, 1))
    divsup = [rows(first, 'divsup'), rows(second, 'divsup')]
    write_expected("pre.sum", sc.sum_lines([{2000 + y: divsup[k][y] for y in range(2)} for k in range(2)]))
    return ends


presim_case()
