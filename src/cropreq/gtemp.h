// File "gtemp": monthly requirements and acreages of the subirrigated crop
// categories, per structure and year, for the water budget.
#pragma once

namespace brenloc {

void gtemp_open();
void gtemp_close();
// Starts a structure-year: no category matched yet.
void gtemp_begin_year();
// Adds a parcel of category j with monthly requirement depths cuirr(1..12)
// (inches, below -1 missing) and area a (acres).
void gtemp_add(int j, const float* cuirr, float a);
// Writes the structure-year: 12 lines per category.
void gtemp_end_year();

}  // namespace brenloc
