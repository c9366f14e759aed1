// Data-field sets of the requirement-phase ".BD1" writers (type, width in
// bytes, name, flag word, units).  Pure data; reads and leaves no records.
#include "bd1/bd1req.h"

namespace brenloc {

const Bd1Field bd1_bc_fields[8] = {
    {'I', 4, "Structure Index", 0, ""},
    {'I', 4, "Year", 0, ""},
    {'I', 4, "Month Index", 0, ""},
    {'R', 4, "Total Acreage", 0, "ACRE"},
    {'R', 4, "Modeled Acreage", 0, "ACRE"},
    {'R', 4, "Potential Crop ET", 1, "ACFT"},
    {'R', 4, "Effective Precip", 1, "ACFT"},
    {'R', 4, "Irrigation Water Reqt", 1, "ACFT"},
};

const Bd1Field bd1_daily_fields[6] = {
    {'I', 4, "Structure Index", 0, ""},
    {'I', 4, "Year", 0, ""},
    {'I', 4, "Month Index", 0, ""},
    {'R', 4, "Potential Crop ET", 1, "ACFT"},
    {'R', 4, "Effective Precip", 1, "ACFT"},
    {'R', 4, "Irrigation Water Reqt", 1, "ACFT"},
};

}  // namespace brenloc
