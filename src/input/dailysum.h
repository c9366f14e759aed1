// Further sections of the input summary ".sum": the daily climate of every
// station with the structure weights (daily methods) and the historic
// diversions of every structure (water supply runs).
#pragma once

namespace brenloc {

// Daily climate of every station by month and year, then the weight matrix.
void dsum();
// Water supply section of structure ib (called for ib = 1..nbasin in order).
void wsupply(int ib);
// Year-by-month diversion table of structure ib with its means.
void stable(int ib);

}  // namespace brenloc
