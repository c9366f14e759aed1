// Shared records of the daily methods (Penman-Monteith with an alfalfa
// reference, ASCE standardized Penman-Monteith with a tall reference,
// Modified Hargreaves): the daily station series, the station-day working
// state of the reference ET equations, the reference ET and precipitation of
// every station and day of the current year, the basal crop coefficient
// curves and the daily working arrays of the parcel being computed.
//
// Station rows hold at most 70 stations (the daily station list); day
// columns are days of year 1..366.
#pragma once

#include <cstdint>

#include "base/arr.h"

namespace brenloc {

// Station-day working state of the reference ET equations, in the units of
// the formulas: temperatures in degrees C, vapour pressures in kPa, solar
// radiation in MJ per square metre per day, wind run in km per day.
struct ET1 {
  float tmax, tmin;  // daily maximum and minimum temperature
  float eav;         // saturation vapour pressure at the day's mean temperature
  float edpt;        // actual vapour pressure
  float rs;          // solar radiation
  float wd;          // wind run
};
inline ET1 et1;

// Saturation vapour pressure at the day's maximum and minimum temperature, kPa.
struct ET2 {
  float emx, emn;
};
inline ET2 et2;

// Clear-sky radiation coefficients of the station being computed.
struct ET3 {
  float aprm, bprm;
};
inline ET3 et3;

// Daily station series as read from the six daily weather files, by
// station, year index, month and day of month; -999 where nothing was read.
struct ET4 {
  a4<float, 1, 70, 1, 130, 1, 12, 1, 31> tmx;    // maximum temperature, degrees F
  a4<float, 1, 70, 1, 130, 1, 12, 1, 31> tmn;    // minimum temperature, degrees F
  a4<float, 1, 70, 1, 130, 1, 12, 1, 31> rf;     // precipitation, inches
  a4<float, 1, 70, 1, 130, 1, 12, 1, 31> rs2;    // solar radiation, langleys per day
  a4<float, 1, 70, 1, 130, 1, 12, 1, 31> edpt2;  // vapour pressure, millibars
  a4<float, 1, 70, 1, 130, 1, 12, 1, 31> wd2;    // wind run, miles per day
  std::int32_t iy_pm;                            // year index the reference ET uses
};
inline ET4 et4;

// Growing season of the current parcel: first and last day of year.
struct BLCK1 {
  std::int32_t jstr, jstp;
};
inline BLCK1 blck1;

// Coefficient multipliers of the daily report (xka = 1, xks = 0).
struct BLCK4 {
  float xka, xks;
};
inline BLCK4 blck4;

// Current parcel, by day of year: reference ET used (never negative) and
// irrigation water requirement, inches.
struct BLCK6 {
  a1<float, 1, 366> refet;
  a1<float, 1, 366> qirr;
};
inline BLCK6 blck6;

// Daily effective precipitation: the method's parameters from the control
// file (code 3 the largest effective depth per day, code 4 the effective
// fraction, code 5 the curve numbers of antecedent moisture classes I, II,
// III), each station's precipitation of the current year (0 on incomplete
// days), and the current parcel's weighted and effective precipitation.
struct BLCK8 {
  a1<float, 1, 3> cn;
  a2<float, 1, 70, 1, 366> pcp;
  a1<float, 1, 366> rnfall;
  a1<float, 1, 366> epcp;
};
inline BLCK8 blck8;

// Basal crop coefficient of the current parcel by day of year, 0 outside
// the season.
struct BLCK9 {
  a1<float, 1, 366> xkcb;
};
inline BLCK9 blck9;

// Instrument heights of the climate stations in metres (temperature and
// humidity zh, wind zm), and the current parcel's crop ET by day, inches.
struct BLCK11 {
  a1<float, 1, 70> zh;
  a1<float, 1, 70> zm;
  a1<float, 1, 366> et;
};
inline BLCK11 blck11;

// First and last year in the headers of the daily weather files.
struct BLCK15 {
  std::int32_t tmxyr1, tmxyr2;  // maximum temperature
  std::int32_t tmnyr1, tmnyr2;  // minimum temperature
};
inline BLCK15 blck15;
struct BLCK16 {
  std::int32_t pdyyr1, pdyyr2;  // precipitation
  std::int32_t solyr1, solyr2;  // solar radiation
};
inline BLCK16 blck16;
struct BLCK17 {
  std::int32_t vapyr1, vapyr2;  // vapour pressure
  std::int32_t wndyr1, wndyr2;  // wind
};
inline BLCK17 blck17;

// Daily mean temperature (degrees C) of each station's current day and of
// its three preceding complete days, for the soil heat flux.
struct BLOCK1 {
  a1<float, 1, 70> tavg;
  a1<float, 1, 70> tavg_1;
  a1<float, 1, 70> tavg_2;
  a1<float, 1, 70> tavg_3;
};
inline BLOCK1 block1;

// Reference ET of every station and day of the current year (inches per
// day, -999 where the day has none), each station's monthly mean of the
// daily mean temperature (degrees F, -999 for a year with a missing
// temperature), and the current parcel's weighted reference ET by day.
struct ADD8 {
  a2<float, 1, 70, 1, 366> etr;
  a2<float, 1, 70, 1, 12> tave;
  a1<float, 1, 366> refetr;
};
inline ADD8 add8;

// Basal crop coefficient curves by crop index (row of the crop types) and
// point 1..33.  Penman-Monteith methods: breakpoints kcday in percent of a
// period or in days, coefficients kcb at the breakpoints.  Modified
// Hargreaves: kcday 1..6 the day breakpoints d1..d6 (4 for crops other than
// alfalfa), kcb 1..3 the coefficients c1..c3.
struct ADD9 {
  a2<std::int32_t, 1, 130, 1, 33> kcday;
};
inline ADD9 add9;
struct ADD11 {
  a2<float, 1, 130, 1, 33> kcb;
};
inline ADD11 add11;

// Monthly totals of the current parcel in the daily report, inches: crop ET,
// effective precipitation, irrigation water requirement, reference ET.
struct ADD12 {
  a1<float, 1, 12> pnm_et;
  a1<float, 1, 12> pnm_er;
  a1<float, 1, 12> pnm_qr;
  a1<float, 1, 12> pnm_rt;
};
inline ADD12 add12;

}  // namespace brenloc
