// Data-field sets of the requirement-phase ".BD1" writers (type, width in
// bytes, name, flag word, units, and the key or quantity the field
// carries).  Pure data; reads and leaves no records.
#include "bd1/bd1req.h"

#include "shared/totals.h"

namespace brenloc {

namespace {

constexpr int q(SumQ s) { return int(s); }

// Each field once; the sets below pick theirs.
constexpr Bd1Field f_index{'I', 4, "Structure Index", 0, "", bd1_key_index};
constexpr Bd1Field f_year{'I', 4, "Year", 0, "", bd1_key_year};
constexpr Bd1Field f_month{'I', 4, "Month Index", 0, "", bd1_key_month};
constexpr Bd1Field f_tarea{'R', 4, "Total Acreage", 0, "ACRE", q(SumQ::tarea)};
constexpr Bd1Field f_marea{'R', 4, "Modeled Acreage", 0, "ACRE", q(SumQ::marea)};
constexpr Bd1Field f_ettot{'R', 4, "Potential Crop ET", 1, "ACFT", q(SumQ::ettot)};
constexpr Bd1Field f_effppt{'R', 4, "Effective Precip", 1, "ACFT", q(SumQ::effppt)};
constexpr Bd1Field f_reqt{'R', 4, "Irrigation Water Reqt", 1, "ACFT", q(SumQ::reqt)};

}  // namespace

constexpr Bd1Field bd1_bc_fields[8] = {f_index, f_year, f_month, f_tarea, f_marea, f_ettot, f_effppt, f_reqt};
constexpr Bd1Field bd1_daily_fields[6] = {f_index, f_year, f_month, f_ettot, f_effppt, f_reqt};

// The record lengths the readers of the file expect.
static_assert(bd1_record_bytes(bd1_bc_fields) == 32);
static_assert(bd1_record_bytes(bd1_daily_fields) == 24);

}  // namespace brenloc
