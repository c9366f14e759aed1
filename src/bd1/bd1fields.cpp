// Data-field sets of the requirement-phase ".BD1" writers (type, width in
// bytes, name, flag word, units, and the key or quantity the field
// carries).  Pure data; reads and leaves no records.
#include "bd1/bd1req.h"

#include "shared/totals.h"

namespace brenloc {

namespace {
constexpr int q(SumQ s) { return int(s); }
}  // namespace

constexpr Bd1Field bd1_bc_fields[8] = {
    {'I', 4, "Structure Index", 0, "", bd1_key_index},
    {'I', 4, "Year", 0, "", bd1_key_year},
    {'I', 4, "Month Index", 0, "", bd1_key_month},
    {'R', 4, "Total Acreage", 0, "ACRE", q(SumQ::tarea)},
    {'R', 4, "Modeled Acreage", 0, "ACRE", q(SumQ::marea)},
    {'R', 4, "Potential Crop ET", 1, "ACFT", q(SumQ::ettot)},
    {'R', 4, "Effective Precip", 1, "ACFT", q(SumQ::effppt)},
    {'R', 4, "Irrigation Water Reqt", 1, "ACFT", q(SumQ::reqt)},
};

constexpr Bd1Field bd1_daily_fields[6] = {
    {'I', 4, "Structure Index", 0, "", bd1_key_index},
    {'I', 4, "Year", 0, "", bd1_key_year},
    {'I', 4, "Month Index", 0, "", bd1_key_month},
    {'R', 4, "Potential Crop ET", 1, "ACFT", q(SumQ::ettot)},
    {'R', 4, "Effective Precip", 1, "ACFT", q(SumQ::effppt)},
    {'R', 4, "Irrigation Water Reqt", 1, "ACFT", q(SumQ::reqt)},
};

// The record lengths the readers of the file expect.
static_assert(bd1_record_bytes(bd1_bc_fields) == 32);
static_assert(bd1_record_bytes(bd1_daily_fields) == 24);

}  // namespace brenloc
