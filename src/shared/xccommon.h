// Shared records of the monthly Blaney-Criddle computation: the year in
// process, the daylight percentages of the structure, the crop factors of
// the parcel being computed, the season reference days and the crop
// coefficient curves of the crop coefficient file.
//
// Every record is a struct with one global instance in static storage, so
// every member starts at zero.
#pragma once

#include "base/arr.h"
#include "shared/limits.h"

namespace brenloc {

namespace xc {
inline constexpr int C = lim::crops;   // crop types
inline constexpr int NDAY = 25;        // points of a day-of-year curve
inline constexpr int NPCT = 21;        // points of a percent-of-season curve
}  // namespace xc

struct Xxx01 {
  int nyr;  // year index in process
};
inline Xxx01 xxx01;

struct Xxx02 {
  a1<float, 1, 12> pclite;  // percent of annual daytime hours of the structure
};
inline Xxx02 xxx02;

struct Xxx04 {
  int numyrs;  // number of study years
};
inline Xxx04 xxx04;

// Monthly factors of the parcel-year: f = T x p / 100, climatic coefficient
// kt, crop coefficient kc; months outside the season hold 0.
struct Z2 {
  a1<float, 1, 12> xf, xkt, xkc;
  a1<int, 1, xc::C> ncrop;   // coefficient index of each crop type
  a1<int, 1, xc::C> ngrows;  // maximum season length, days
};
inline Z2 z2;

struct Z2a {
  a1<int, 1, 12> naccum;  // days from season start to the month's reference day
};
inline Z2a z2a;

struct Z3 {
  a1<int, 1, 12> nperct;  // percent of season elapsed at the reference day
};
inline Z3 z3;

// Temperature (F) and daylight percent of the first (s) and last (f)
// season month, interpolated to the months' reference days.
struct Ch2 {
  float temps, days, tempf, dayf;
};
inline Ch2 ch2;

// Reference days (day of month) of the first and last season month.
struct Ch3 {
  int midpts, midptf;
};
inline Ch3 ch3;

// Crop coefficient curves.  Every crop keeps its own points: day of year
// for a perennial curve, percent of season for an annual one.
struct Ids01 {
  a2<float, 1, xc::C, 1, xc::NDAY> ckca;  // coefficients by day of year
  a2<float, 1, xc::C, 1, xc::NPCT> ckcp;  // coefficients by percent of season
  a2<int, 1, xc::C, 1, xc::NDAY> nckca;   // day-of-year points
  a2<int, 1, xc::C, 1, xc::NPCT> nckcp;   // percent points
};
inline Ids01 ids01;

}  // namespace brenloc
