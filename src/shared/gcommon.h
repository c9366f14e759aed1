// General shared records: run options, file names, texts and calendar,
// stations, structures, crops, parcels, climate series, requirement and
// budget results, water supply, the district registry and the warning
// registry.
//
// Every record is a struct with one global instance in static storage, so
// every member starts at zero (texts at zero bytes).  Index ranges follow
// the record conventions: structure row, then year index, then month (or
// parcel, year); districts 0..100; warning kinds 0..100 and subjects 0..800.
// Month columns 13 and 14, where an array has them, hold annual totals.
#pragma once

#include <cstdint>

#include "base/arr.h"
#include "shared/limits.h"

namespace brenloc {

namespace gc {
inline constexpr int S = lim::structures;   // 1200
inline constexpr int Y = lim::years;        // 132
inline constexpr int ST = lim::stations;    // 300
inline constexpr int C = lim::crops;        // 70
inline constexpr int P = lim::parcels;      // 50
inline constexpr int D = lim::districts;    // 0..100
}  // namespace gc

using fname_t = fstr<200>;

// ------------------------------------------------------------ run options

struct G1a {
  int flag1;   // ET method: 1 Blaney-Criddle, 3 Penman-Monteith, 4 Modified Hargreaves, 5 ASCE
  int isuply;  // water supply option 0, 1, 2, 4
  int ddcsw;   // river-model output switch
  int iflood;  // number of subirrigated crop names (0..5)
};
inline G1a g1a;

struct G1b {
  int idaily;   // water-rights option
  int iclim;    // analysis type: 0 climate-station scenario, 1 structure scenario
  int iwheat;   // crop key of "WHEAT_FALL"
  int eyetime;  // 2 while the water supply is re-read from the budget
};
inline G1b g1b;

struct G5 {
  int nyrs, nyr1, nyr2;  // study period
  int rn_xco;            // effective-precipitation method 0..5
};
inline G5 g5;

struct G5a {
  int gnyr1, gnyr2;  // first and last year of the header of the file being read
  int gnyrs;         // years of the monthly temperature file
};
inline G5a g5a;

struct G7 {
  int ism;      // soil-moisture option
  float smef;   // winter-precipitation efficiency
  a3<float, 1, gc::S, 1, gc::Y, 1, 14> wbu;       // winter carry-over in the soil
  a3<float, 1, gc::S, 1, gc::Y, 1, 14> wintprec;  // off-season precipitation credited to soil
  a3<float, 1, gc::S, 1, gc::Y, 1, 14> wbused;    // carry-over used by the crop
};
inline G7 g7;

struct Gg2k {
  int ipresim;  // 1 presimulation, 2 final call after a presimulation, else 0
  int iprtysm;  // soil-moisture priority option
  int ipdy;     // 1 when a daily precipitation file is named
  int imiss2;   // missing-data option kept for the water budget
};
inline Gg2k gg2k;

struct FillInt {
  int climonfly;  // 1 fills missing frost dates and monthly climate
  int divonfly;   // 1 fills missing diversions with the mean, 2 with zero
};
inline FillInt fill_int;

struct G16 {
  float def_irr;                                  // deficit-irrigation fraction (1 = full)
  a2<float, 1, gc::S, 1, gc::Y> def_irr_frac;     // per structure-year
};
inline G16 g16;

struct Tab15 {
  float sout;  // detailed tables switch
};
inline Tab15 tab15;

struct Subbasin2 {
  bool sboutput;                    // district and scenario-total records wanted
  bool sb_flag, b_flag, sb0_flag;   // aggregate levels found after the structure file
};
inline Subbasin2 subbasin2;

struct Subirr {
  a1<fstr<5>, 1, lim::subirr_names> subname;  // subirrigated crop names
};
inline Subirr subirr;

struct Tab5a {
  a1<int, 1, gc::S> typout;                 // output type of each structure
  fstr<12> s4catid;                         // structure id of the four-category report, or "everything"
  a2<float, 1, gc::Y, 1, 13> rntot;         // monthly precipitation of the current structure
};
inline Tab5a tab5a;

// ------------------------------------------------------------ file names

struct G0 {
  int fn_len;  // length of the base name plus one: the column of an extension
};
inline G0 g0;

struct Tab4a {
  fname_t dfile;  // base name
};
inline Tab4a tab4a;

struct Gg2d { fname_t admfile, dddfile, addfile, gisfile; };
inline Gg2d gg2d;
struct Gg2e { fname_t rcufile, ccufile, kbcfile, tmpfile, pptfile; };
inline Gg2e gg2e;
struct Gg2f { fname_t ddhfile, logfile, cdsfile, fdfile, cchfile; };
inline Gg2f gg2f;
struct Gg2g { fname_t kpmfile, strfile, kmhfile; };
inline Gg2g gg2g;

struct Gg2h {
  fname_t ddrfile, vapfile;
  a1<fstr<12>, 1, gc::ST> wsid;                   // climate station ids
  a3<float, 1, gc::S, 1, gc::Y, 1, 14> divsup;   // monthly historic diversion, acre-feet; col 13 annual
};
inline Gg2h gg2h;

struct Gg2i { fname_t tmxfile, tmnfile, pdyfile, solfile, wndfile; };
inline Gg2i gg2i;
struct Gg2j { fname_t ipyfile, pvhfile, clifile; };
inline Gg2j gg2j;
struct Gg2o { fname_t rcrfile, pcrfile, eprfile; };
inline Gg2o gg2o;

struct Gg2n {
  int idrain;        // drain option
  fname_t drafile;   // drain and tailwater file
  a3<fstr<10>, 1, gc::S, 1, gc::P + 1, 1, gc::Y> atxt;  // crop acreage texts, then the total
};
inline Gg2n gg2n;

// ------------------------------------------------------------ texts and calendar

struct Tab4 {
  a1<fstr<120>, 1, lim::titles> title;   // title lines (3 used)
  a1<fstr<80>, 1, gc::ST> stname;        // station names
  fstr<8> curdate;                       // CCYYMMDD
  fstr<10> curtime;                      // hhmmss.sss
};
inline Tab4 tab4;

struct Tab3d { a1<fstr<3>, 1, 12> amn; };  // month abbreviations
inline Tab3d tab3d;
struct Tab3b { fstr<87> sline; };          // 87 dashes
inline Tab3b tab3b;
struct Tab3c { fstr<87> dline; };          // 87 equals signs
inline Tab3c tab3c;
struct Tab9aa { fstr<130> slline; };       // 128 dashes and 2 blanks
inline Tab9aa tab9aa;
struct Tab9bb { fstr<130> dlline; };       // 128 equals signs and 2 blanks
inline Tab9bb tab9bb;

struct Gg1a {
  a1<int, 1, 12> month;                           // days per month
  a2<int, 1, gc::S, 1, gc::Y> iflags;            // 1 when a diversion line was found (by line row)
  a2<float, 1, gc::S, 1, lim::rights> rights;     // administration number of each right
  a2<float, 1, gc::S, 1, lim::rights> rightss;    // decree of each right, cfs
};
inline Gg1a gg1a;

struct Gg1b {
  a1<int, 1, 12> middle;                          // mid-month day of year
  a3<float, 1, gc::S, 1, gc::Y, 1, 13> tmpsup;   // diversion year lines as read (by line row)
};
inline Gg1b gg1b;

struct Tab3 {
  fstr<1> quote;
  a1<fstr<30>, 1, lim::crop_names> cpname;  // crop names (1..70 used)
  a1<fstr<15>, 1, gc::C> soil;              // soil names
};
inline Tab3 tab3;

// ------------------------------------------------------------ climate stations

struct G3 {
  int n_sta;                 // number of climate stations
  int n_crps;                // number of crop types
  a1<int, 1, gc::C> n_crp;   // crop number of each crop key
};
inline G3 g3;

struct G2 {
  a1<float, 1, gc::ST> wlat, welev;  // station latitude and elevation
};
inline G2 g2;

// ------------------------------------------------------------ structures

struct Tab10 {
  int nbasin;                                    // number of structures
  a1<int, 1, gc::C> ckey;                        // crop key written in the crop file
  a3<int, 1, gc::S, 1, gc::P, 1, gc::Y> bkey;    // crop key of each parcel
};
inline Tab10 tab10;

struct Tab3a { a1<fstr<40>, 1, gc::S> bas_id; };  // id (12) + name (24) + 4 blanks
inline Tab3a tab3a;

struct Tab6 { a1<float, 1, gc::S> blat, belev; };
inline Tab6 tab6;

struct G4 {
  a2<float, 1, gc::S, 1, gc::ST> wws, wrs;  // temperature and precipitation weights
  a2<float, 1, gc::S, 1, gc::ST> ota, opa;  // orographic lapse rate and precipitation factor
  a2<float, 1, gc::Y, 1, lim::days> train;  // daily precipitation of the current structure
};
inline G4 g4;

struct G14 {
  a1<float, 1, gc::S> awcr;                  // available water capacity, in/in
  double adminent;                           // administration-number cutoff
  float psenmo, pjunmo, pothmo;              // initial soil-moisture fractions
  a2<float, 1, gc::S, 1, gc::Y> scapatot;    // soil-moisture capacity of the structure-year
  a1<float, 1, gc::S> senasp, junasp;        // senior and junior decree totals, cfs
  a1<float, 1, gc::S> eff;                   // maximum irrigation efficiency
};
inline G14 g14;

// Season days of the parcels of the structure being processed.
struct Tab6a {
  a2<int, 1, gc::P, 1, gc::Y> jbeg, jend;
};
inline Tab6a tab6a;

// ------------------------------------------------------------ crop types

struct G10 { a1<float, 1, gc::C> tmois1, tmois2, awc; };
inline G10 g10;
struct G10a { a1<float, 1, gc::C> rz, irz, apd; };
inline G10a g10a;
struct G11 { a1<int, 1, gc::C> gdate1, gdate2, gdate3; };
inline G11 g11;
struct G11a {
  a1<int, 1, gc::C> gdate4, gdate5;
  a1<float, 1, gc::C> frz;
  a1<int, 1, gc::C> gdates;
};
inline G11a g11a;
struct G9 { a1<int, 1, gc::C> n_soil, crptyp; };
inline G9 g9;
struct Tab9a { a1<int, 1, gc::C> cut2, cut3; };
inline Tab9a tab9a;

struct Gg2m {
  a1<int, 1, gc::C> ktsw;                      // Blaney-Criddle variant of each crop
  a2<int, 1, gc::S, 1, gc::Y> missflag;        // budget pass flags
  a1<int, 1, gc::S> missflg1;
  a2<int, 1, gc::S, 1, gc::Y> missdiv;         // 1 when the year has a missing diversion
  a2<int, 1, gc::S, 1, gc::Y> missiwr;         // 1 when the year has a missing requirement
};
inline Gg2m gg2m;

// ------------------------------------------------------------ parcels and areas

struct Tab10a { a2<int, 1, gc::S, 1, gc::Y> nparce; };  // crops per structure-year
inline Tab10a tab10a;
struct Tab11 { a3<float, 1, gc::S, 1, gc::P, 1, gc::Y> area; };  // parcel acreage
inline Tab11 tab11;
struct Tab11a { a1<float, 1, gc::Y> pjarea; };  // project acreage of each year
inline Tab11a tab11a;

struct G6 {
  a2<float, 1, gc::S, 1, gc::Y> t_area;              // irrigated acreage
  a3<float, 1, gc::S, 1, gc::Y, 1, 12> m_area;       // modeled acreage
  a1<fstr<10>, 1, lim::crop_cols> nu_nme;            // crop labels, then "     Total"
  a2<fstr<10>, 1, gc::Y, 1, lim::crop_cols> nu_sum;  // acreage texts per year and crop
  a1<fstr<10>, 1, gc::Y> sum_y;                      // total acreage text per year
  a1<float, 1, gc::C> mad;                           // management allowable depletion
};
inline G6 g6;

struct G6a {
  a2<float, 1, gc::Y, 1, gc::C> c_area;  // acreage of each crop key and year
  int nu_dim;                            // crops with acreage
  a1<int, 1, gc::C> tflg1, tflg2;        // spring and fall date methods
};
inline G6a g6a;

// ------------------------------------------------------------ climate series

struct G15 {
  a3<float, 1, gc::ST, 1, gc::Y, 1, 13> tmpt, tmpr;  // monthly temperature (F), precipitation (in)
};
inline G15 g15;

struct Tab7b {
  a3<float, 1, gc::S, 1, gc::Y, 1, 2> t28, t32;  // frost days of year: 1 spring, 2 fall
};
inline Tab7b tab7b;

struct Gg1d {
  a2<int, 1, gc::S, 1, gc::Y> i11, i22, i33, i44;  // missing frost-date flags
};
inline Gg1d gg1d;

struct Tab7a { a2<float, 1, gc::Y, 1, 13> tmean; };  // monthly mean temperature of the current structure
inline Tab7a tab7a;

// ------------------------------------------------------------ requirement and budget results

struct G12 {
  a3<float, 1, gc::S, 1, gc::Y, 1, 14> reqt;     // irrigation water requirement
  a3<float, 1, gc::S, 1, gc::Y, 1, 14> ettot;    // potential crop ET
  a3<float, 1, gc::S, 1, gc::Y, 1, 14> effppt;   // effective precipitation
  a3<float, 1, gc::S, 1, gc::Y, 1, 14> estcrpt;  // supply-limited crop consumptive use
  a3<float, 1, gc::S, 1, gc::Y, 1, 14> gwp;      // ground-water pumping
  a3<float, 1, gc::S, 1, gc::Y, 1, 14> deplet;   // copy of the requirement
  a3<float, 1, gc::S, 1, gc::Y, 1, 12> tmprcr;  // last requirement file read, as read (year of the line)
};
inline G12 g12;

struct Gg1c {
  a3<float, 1, gc::P, 1, gc::Y, 1, 12> rqt, effp2;  // per parcel of the current structure
};
inline Gg1c gg1c;

// ------------------------------------------------------------ water supply

struct G1 {
  a3<float, 1, gc::S, 1, gc::Y, 1, 12> persen, peroth;  // senior and beyond-decree shares
};
inline G1 g1;

struct Gg2a { int dbyear, deyear, ifir; };
inline Gg2a gg2a;

struct Gg2b { int ddstrctt, ddindex, iddrec; };
inline Gg2b gg2b;

struct Gg2c {
  a1<float, 1, gc::S> trights;         // decree total of the rights
  a1<fstr<12>, 1, gc::S> ddstruct;     // structure ids of the daily diversion file
};
inline Gg2c gg2c;

// ------------------------------------------------------------ water-budget inputs and replacement requirements

// Excess effective precipitation of every structure, year and month, as the
// excess effective precipitation file gives it (-999 where it gives none).
struct G17 { a3<float, 1, gc::S, 1, gc::Y, 1, 14> exprec; };
inline G17 g17;

// Irrigation practice of every structure and year (the irrigation practice
// file), its monthly ground-water pumping (and the well file's volumes), the
// drain and tailwater supply, and the subirrigated crops of "gtemp".  The
// conveyance efficiency of a structure-year is subbasin.ceff.
struct G13 {
  a2<float, 1, gc::S, 1, gc::Y> fleff, speff;          // flood and sprinkler application efficiency
  a2<float, 1, gc::S, 1, gc::Y> swflac, swspac;        // surface water only: flood, sprinkler acres
  a2<float, 1, gc::S, 1, gc::Y> swgwflac, swgwspac;    // surface and ground water: flood, sprinkler acres
  a2<float, 1, gc::S, 1, gc::Y> gper, sper;            // fraction with ground water, under sprinkler
  a2<float, 1, gc::S, 1, gc::Y> sfeff, gfeff;          // efficiency of the surface-water and ground-water lands
  a2<int, 1, gc::S, 1, gc::Y> gmode;                   // ground-water mode 1, 2 or 3
  a2<int, 1, gc::S, 1, gc::Y> iflag;                   // 1 once the structure-year has its irrigation practice
  a3<float, 1, gc::S, 1, gc::Y, 1, 14> mprate;         // pumping capacity of the month, or the well file's volume (AF)
  a3<int, 1, gc::S, 1, gc::Y, 1, 14> iflag2;           // 1 when the well file gave the month: its volume is pumped in full
  a1<int, 1, gc::S> itail;                              // 1 when the drain and tailwater file lists the structure
  a3<float, 1, gc::S, 1, gc::Y, 1, 14> tail;           // drain and tailwater supply of the month (AF)
  // Subirrigated crop j: k = 2j-1 its requirement volume, k = 2j its acreage.
  a4<float, 1, gc::S, 1, gc::Y, 1, 12, 1, lim::grass_cats> grass;
};
inline G13 g13;

// ------------------------------------------------------------ district registry

// Water districts of the structures (their totals are in shared/totals.h).
struct Subbasin {
  int sbcount;                        // numbered districts created so far
  a1<int, 0, gc::D> sbstrcnt;         // structures of each district
  a1<int, 1, gc::S> sbsb;             // district of each structure
  a2<float, 1, gc::S, 1, gc::Y> ceff; // conveyance efficiency
  a2<fstr<10>, 1, gc::P + 1, 1, gc::Y> crpname;  // crop labels of the year, then "Total"
};
inline Subbasin subbasin;

struct Subbasin1 {
  a1<fstr<12>, 0, gc::D> sbid;    // "DIST00", "DISTxx"
  a1<fstr<24>, 0, gc::D> sbname;  // "Other Structures", "District xx"
};
inline Subbasin1 subbasin1;

struct Basin1 {
  fstr<12> bid;    // "TOTAL"
  fstr<24> bname;  // "Scenario total"
};
inline Basin1 basin1;

// ------------------------------------------------------------ warnings

struct Logwarn {
  a1<int, 0, lim::warn_kinds> lgwrcnt;    // occurrences of each kind
  a1<int, 0, lim::warn_kinds> lgwrscnt;   // distinct subjects of each kind
  a2<int, 0, lim::warn_kinds, 0, lim::warn_subjects> lgwrswcnt;  // occurrences of each subject
  a1<fstr<150>, 0, lim::warn_kinds> lgwrmsg1, lgwrmsg2, lgwrmsg3;  // explanation lines
  a2<fstr<50>, 0, lim::warn_kinds, 0, lim::warn_subjects> lgwrsid;  // subjects in order of first use
};
inline Logwarn logwarn;

struct Misc {
  bool warnings;  // true once any warning was recorded
};
inline Misc misc;

// Resets the base name and the input file names to blanks.
void fnm_init();
// Fills the calendar and text tables.
void gdata_init();

}  // namespace brenloc
