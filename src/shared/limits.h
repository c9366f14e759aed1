// Fixed capacities of the shared records.  Every array dimension of the
// records is one of these; input that would exceed one stops the run with
// the system's numbered error in the reader that reads it.
#pragma once

namespace brenloc::lim {

inline constexpr int structures = 1200;   // rows; the row after the last structure is the project row
inline constexpr int max_structures = 1199;
// Year rows: rows 1..nyrs hold the study years, row nyrs+1 the all-years
// values and row nyrs+2 the scenario average, so a study of max_years needs
// 131 rows; one more is spare.
inline constexpr int years = 132;
inline constexpr int max_years = 129;
inline constexpr int max_years_daily = 50;
inline constexpr int stations = 300;
inline constexpr int stations_daily = 70;
inline constexpr int crops = 70;          // crop types
inline constexpr int crop_names = 1200;   // entries of the crop-name table (1..70 used)
inline constexpr int parcels = 50;        // crops per structure and year
inline constexpr int crop_lines = 20;     // crop lines of one crop-distribution record
inline constexpr int districts = 100;     // district rows 0..100
inline constexpr int rights = 31;         // water-right slots per structure
inline constexpr int max_rights = 30;
inline constexpr int days = 366;
inline constexpr int lag_months = 60;
inline constexpr int subirr_names = 5;
inline constexpr int grass_cats = 10;
inline constexpr int warn_kinds = 100;    // kinds 0..100
inline constexpr int warn_subjects = 800; // subjects 0..800 per kind
inline constexpr int crop_cols = 71;      // crop-label columns
inline constexpr int first_year_lines = 900;
inline constexpr int titles = 6;          // title lines held (3 used)

// Text widths.
inline constexpr int w_file = 200;
inline constexpr int w_basid = 40;
inline constexpr int w_id = 12;
inline constexpr int w_crop = 30;
inline constexpr int w_soil = 15;
inline constexpr int w_subname = 5;
inline constexpr int w_title = 120;
inline constexpr int w_stname = 80;
inline constexpr int w_distname = 24;
inline constexpr int w_warntext = 150;
inline constexpr int w_warnsubj = 50;

}  // namespace brenloc::lim
