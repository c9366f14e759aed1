// One structure-month of the water budget, as a pure function.
//
// month() takes what the month needs from the shared records (MonthIn: the
// pass driver fills it; each field names the record it comes from) and the
// soil-moisture state carried from month to month (MonthState), and returns
// every value of the month (MonthOut): the winter carry-over and the net
// requirement, the estimate of a missing diversion, farm delivery and
// conveyance loss, the senior/junior/other split, the tail, the spread over
// the four land categories, the crop use by priority, the storage in the soil
// by priority with displacement, the draw on the soil, ground water (option
// 4), the non-consumed water and the efficiencies; or, for a month of a year
// that stays missing, the repeated contents of the missing-year path.
//
// No records, no files, no messages: the driver stores the result into the
// Work table (store_month, structure.cpp), records warning 57 and the district
// supply fraction, and stops the run on the two stops a month can ask for.
//
// Land categories: sf surface water only, flood; ss surface water only,
// sprinkler; gf surface and ground water, flood; gs surface and ground water,
// sprinkler.  Volumes in acre-feet, efficiencies fractions (effcu and seffcu
// of the month percent), acreages in acres, decrees in cfs.
#pragma once

namespace brenloc::budget {

// 1 cfs flowing for one day, in acre-feet.
inline constexpr float kCfsDay = 1.9835f;

struct MonthIn {
  // Run options.
  int isuply;    // g1a.isuply: water supply option 1, 2 or 4
  int idaily;    // g1b.idaily: water-rights option
  int iprtysm;   // gg2k.iprtysm: 1 lets senior water displace junior and other water in the soil
  int imiss2;    // gg2k.imiss2: 1 estimates the flagged years of the second pass
  // Pass and flags.
  int itime;     // pass counter of wsupsum: 1 or 2
  int missflg1;  // gg2m.missflg1(i): 1 for a structure of the second pass (selects its rules)
  int missflag;  // gg2m.missflag(i,m): 1 when the year lacks a requirement or a diversion
  int gmode;     // g13.gmode(i,m): ground-water mode 1 maximum supply, 2 proportional, 3 recharge
  // Days of the month: gg1a.month(l), February as the requirement phase
  // used it for this year (28 in a monthly-method run, the year's own length
  // in a daily-method run).  Also the second pass's day count.
  int days;
  // Requirement and carry-over.
  float reqt;      // g12.reqt(i,m,l); below -998 missing
  float wintprec;  // g7.wintprec(i,m,l): off-season precipitation credited to soil
  float scapatot;  // g14.scapatot(i,m): soil-moisture capacity of the structure-year
  // Acreage and efficiencies of the structure-year.
  float t_area;                                // g6.t_area(i,m)
  float swflac, swspac, swgwflac, swgwspac;    // g13: acreage of the four land categories
  float fleff, speff;                          // g13: flood and sprinkler application efficiency
  float ceff;                                  // subbasin.ceff(i,m): conveyance efficiency
  float def_irr_frac;                          // g16.def_irr_frac(i,m): share of the GW-land requirement to pump
  // Supply of the month.
  float tail;      // g13.tail(i,m,l): drain and tailwater supply (may be negative)
  float divsup;    // gg2h.divsup(i,m,l): river diversion (replaced by the estimate)
  float persen;    // g1.persen(i,m,l): senior share; -998..0 a decree in cfs; below -998 undetermined
  float peroth;    // g1.peroth(i,m,l): beyond-decree share; below -998 undetermined
  float senasp, junasp;  // g14.senasp(i), g14.junasp(i): senior and junior decrees, cfs
  float trights;         // gg2c.trights(i): total decrees, cfs
  float swmet;           // subbasin.swmet(id,m,l): district supply fraction (estimate only)
  // Daily decrees in priority of a flagged year of the second pass under
  // water-rights option 1: the 31 values of the structure-month's record of
  // the daily diversion store (negative: the decree total), or nullptr.
  const float* decree_days;
  // Ground water (option 4).
  float mprate;         // g13.mprate(i,m,l): pumping capacity, or the pumped volume when listed
  int pumped_in_full;   // g13.iflag2(i,m,l): 1 when the well file gave this month: mprate is pumped in full
};

// Soil-moisture state of the structure, carried from month to month.
struct MonthState {
  float soiltots, soiltotj, soiltoto, soiltot;  // content held by senior, junior, other water; sum
  float spcapz;                                  // capacity in force this year
  float wbu;                                     // winter carry-over left after the previous month
  // End-of-month contents of the previous month as reported (before ground
  // water to soil): a missing month repeats them.
  float rep_s, rep_j, rep_o, rep_t;
};

// What a month asks the driver to stop for (both unreachable with accepted
// input; kept as the system's guards).
enum class MonthStop { none, soil_negative, swmet_imbalance };

struct MonthOut {
  bool missing;    // the month took the missing-year path: nothing below is computed
  bool estimated;  // the diversion was estimated from the district supply fraction
  bool req_missing;  // the requirement is missing (an estimated year): reqreq etc. are -999

  // Carry-over and requirement.
  float wbu, wbused, reqreq;
  float sfreq, ssreq, gfreq, gsreq, swreq, gwreq;  // split of reqreq by acreage (before any use)
  float gfreqdef, gsreqdef;                        // part of gfreq, gsreq that pumping is to meet
  float gfreq_left, gsreq_left;                    // GW-land requirement left after diversion and soil
  float gfreqdef_left, gsreqdef_left;

  // Supply.
  float divsup;   // river diversion of the month (the estimate in an estimated year)
  float tail;     // tail after the clamp of a negative farm delivery
  float fdiv, closs;
  float holdps, holdpj, holdpo;  // senior, junior, other diversion
  float holdfs, holdfj, holdfo;  // their farm deliveries (tail included)
  float sen_adj, jun_adj, oth_adj;  // negative tail taken from each priority
  float arech;                      // surface water recharged (mode 3)

  // Land categories: delivery by priority and total, use, use by priority.
  float sfshares, sfsharej, sfshareo, sfshare, sfcu, sfcus, sfcuj, sfcuo;
  float ssshares, sssharej, ssshareo, ssshare, sscu, sscus, sscuj, sscuo;
  float gfshares, gfsharej, gfshareo, gfshare, gfcu, gfcus, gfcuj, gfcuo;
  float gsshares, gssharej, gsshareo, gsshare, gscu, gscus, gscuj, gscuo;
  float swcu, gcu;
  float holds, holdj, holdo, holdt;  // crop use from the diversion by priority, total

  // Soil.
  float inefs, inefj, inefo;           // excess delivery the soil could take
  float holds1, holdj1, holdo1, holdt1;  // stored in the soil by priority, total
  float pojsm, poosm, poosmbj;         // junior and other water pushed out by senior / junior storage
  float free_cap;                      // free soil capacity F offered to ground water
  float sfhold, sshold, swhold, gfhold, gshold;  // draw on the soil by category
  float holdcrop, holdcrops, holdcropj, holdcropo;
  float soiltots, soiltotj, soiltoto, soiltot;  // end-of-month contents (before ground water to soil)
  float estcrps, estcrpj, estcrpo, estcrpt;     // supply-limited crop use by priority, total

  // Ground water (option 4).
  float gw_eff;  // I: efficiency of ground water put into the soil
  float gsdiv, gfdiv, gwdivsm, gdiv;
  float gwcuf, gwcus, gwcusm, gwcu;
  float gwrof, gwros, gwrosm, gwro;
  bool short_s, short_f;  // sprinkler / flood target beyond the capacity (warning 57)

  // District supply fraction (first pass).
  bool met_counted;
  float met;

  // Non-consumed water, use of the diversion, efficiencies.
  float ulags, ulagj, ulago, ulagt;  // priority parts include the conveyance loss, ulagt does not
  float divcu, tdp;
  float effcu, seffcu, effgw;

  // Diagnostics (the run goes on) and stops.
  bool soil_below_zero, soil_above_cap;
  MonthStop stop;
};

MonthOut month(const MonthIn& in, MonthState& st);

// Start-of-study contents (first year of the structure).
struct SoilStart {
  float senmo, junmo, othmo, totmo;
};
// ipresim 1 (presimulation): empty; 2 (final call after a presimulation):
// the presimulation's end contents, scaled down to spcapz when larger;
// otherwise spcapz times the control file's fractions, junior and other 0
// under water supply options 1 and 4.  Sets the state's contents, reported
// contents and carry-over.
SoilStart start_study(MonthState& st, float spcapz, int ipresim, int isuply, float psenmo,
                      float pjunmo, float pothmo, float endsoils, float endsoilj, float endsoilo);

// Start of a later year.  When the soil capacity scapatot falls the contents
// are scaled by its ratio and the percentage (the integer part of 100 x the
// ratio, for the year's note) is returned; -1 when it did not fall.
int start_year(MonthState& st, float spcapz, float scapatot_prev, float scapatot);

}  // namespace brenloc::budget
