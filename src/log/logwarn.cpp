// Registry of log warnings: conditions that do not stop the run, counted by
// kind and by distinct subject, and written into the log at the end of the
// run together with the run's control options in words.  Fills and reads
// logwarn, sets misc.warnings; lw_ccu reads the control options (g1a, g1b,
// g5, g7, g14, gg2k, gg2n, tab4).
#include <string_view>

#include "log/log.h"
#include "shared/gcommon.h"

namespace brenloc {

namespace {

// One warning kind with its text. The number is the index into the logwarn tables that lw_init
// fills and also the number callers pass to lw_update. To show up in the log, a new kind needs an
// entry here and its number in kOrder, because lw_write walks kOrder and skips kinds whose first
// line is blank.
struct Kind {
  int kind;
  // Views of string literals, so the table owns no text. l1 must not be blank, since lw_write
  // takes a blank first line as a kind without text; l3 may be empty, as for kind 64.
  std::string_view l1, l2, l3;
};

// The three explanation lines of every kind the system raises.
constexpr Kind kKinds[] = {
    {1,
     "Response File (*.RCU): Unknown file type description.",
     "An unknown file type description was read in the RCU file. See the Brenloc documentation for allowable file types.",
     "Record ignored."},
    {2,
     "Response File (*.RCU): Missing file type description.",
     "A record with a missing file type description was read in the RCU file. See Brenloc documentation for RCU file format.",
     "Record ignored."},
    {3,
     "Control File (*.CCU): Invalid effective precipitation method selected.",
     "A daily effective precipitation method (RN_XCO>2) can not be used in a monthly Blaney Criddle analysis.",
     "Effective precipitation is turned off. (RN_XCO=0)"},
    {4,
     "Climate Station File (*.CLI): Missing instrument height values.",
     "The instrument height for climate station readings is missing.",
     "Default of 1.5m for temperature height and 2m for wind height is used"},
    {5,
     "Structure File (*.STR): Using orographic temperature data adjustments.",
     "The following structures use climate station temperature data that has been adjusted",
     "using orographic adjustments set in the structure file."},
    {6,
     "Structure File (*.STR): Using orographic precipitation data adjustments.",
     "The following structures use climate station precipitation data that has been adjusted",
     "using orographic adjustments set in the structure file."},
    {7,
     "Structure File (*.STR): Climate station temperature weights do not sum to 1.0",
     "The climate station temperature data weighting values under most circumstances should sum to 1.0 for a structure.",
     "No change was made. Values used as they were found in STR file."},
    {8,
     "Structure File (*.STR): Climate station precipitation weights do not sum to 1.0",
     "The climate station precipitation data weighting values under most circumstances should sum to 1.0 for a structure.",
     "No change was made. Values used as they were found in STR file."},
    {9,
     "Control File (*.CCU): Invalid subirrigation flag (IFLOOD>0)",
     "Subirrigated crops currently not allowed when using daily ET methods.",
     "IFLOOD reset to 0"},
    {13,
     "Control File (*.CCU): Missing tailwater/drain file record (*.DRA) in RCU file",
     "IDRAIN is set to 1 or 2, but a drain file is not included in the response (RCU) file.",
     "IDRAIN reset to 0"},
    {14,
     "Control File (*.CCU): Invalid IDRAIN flag.",
     "The only valid values of the IDRAIN flag are 0,1 or 2",
     "IDRAIN reset to 0"},
    {15,
     "Precipitation Data file (*.prc): The following climate stations have one or more months of negative precipitation.",
     "This could be the result of filling using regression with another climate station.",
     "Precipitation for those months is set to 0."},
    {41,
     "Structure Irrigation Parameter File (*.IPY): SW flood acreage < 0 for the following structures for one or more years.",
     "Negative acreages are not allowed. (Sometimes older IPY files imply negative acreages)",
     "SW flood acreage reset to 0"},
    {42,
     "Structure Irrigation Parameter File (*.IPY): SW sprinkler acreage < 0 for the following structures for one or more years.",
     "Negative acreages are not allowed. (Sometimes older IPY files imply negative acreages)",
     "SW sprinkler acreage reset to 0"},
    {43,
     "Structure Irrigation Parameter File (*.IPY): GW flood acreage < 0 for the following structures for one or more years.",
     "Negative acreages are not allowed. (Sometimes older IPY files imply negative acreages)",
     "GW flood acreage reset to 0"},
    {44,
     "Structure Irrigation Parameter File (*.IPY): GW sprinkler acreage < 0 for the following structures for one or more years.",
     "Negative acreages are not allowed. (Sometimes older IPY files imply negative acreages)",
     "GW sprinkler acreage reset to 0"},
    {48,
     "Structure Irrigation Parameter File (*.IPY): The following structures use the Maximum Supply Approach",
     "to distribute surface water and estimate pumping",
     "for one or more years. GMODE = 1"},
    {49,
     "Structure Irrigation Parameter File (*.IPY): The following structures use the Mutual Ditch Approach with",
     "Ground Water Pumped to Meet Sprinkler Acreage IWR to  distribute surface water and estimate pumping",
     "for one or more years. GMODE = 3"},
    {51,
     "Structure Irrigation Parameter File (*.IPY): Stuctures not listed as GMODE = 1 or GMODE = 3 use the Mutual Ditch Approach to",
     "distribute surface water and estimate pumping",
     "GMODE = 2"},
    {52,
     "Structure Irrigation Parameter File (*.IPY): The following structure have conveyance efficiency set to 1.0 for one or more years.",
     "May be okay if application efficiency represents \"system\" efficiency or if conveyance efficiency",
     "is negligible."},
    {53,
     "Structure Irrigation Parameter File (*.IPY): The following structures have ground water acreage but.",
     "estimated pumping capacity is \"0\" for one or more years",
     "No pumping will be estimated for those years"},
    {54,
     "Structure Irrigation Parameter File (*.IPY): The following structures are assigned an invalid GMODE value",
     "GMODE must be 1, 2, or 3. GMODE value has been re-assigned  to 2, Mutual Ditch Approach",
     "for one or more years"},
    {55,
     "Structure Irrigation Parameter File (*.IPY): Total Acreage by source and irrigation method does not equal",
     "Total Crop Acreage defined in the crop distribution file (*.CDS) for the following structures for one or more years.",
     "Scaling IPY acreage to match CDS acreage."},
    {56,
     "Tailwater/Drain File (*.DRA): The following structures are included in the Tailwater",
     "/Drain File but are not included in the analysis. The supply",
     "associated with these structures will be ignored."},
    {57,
     "Structure Irrigation Parameter File (*.IPY): The following structures estimated pumping was",
     "limited by pumping capacity defined in the Irrigation",
     "Parameter File for one or more years."},
    {58,
     "Structure File (*.STR): Temperature Orographic Adjustments were requested for the following structures, however they have no elevations",
     "assigned in the structure file.",
     "No temperature orographic adjustment will be made."},
    {59,
     "Monthly Crop Coefficient File (*.KBC): Monthly ET method defined in the *.kbc file for the following crops do not match the crop extension.",
     "For instance, crops with TR21 extension (eg ALFALFA.TR21) should be assigned ET method of SCS TR21 (ktswt = 0 or 2)",
     "ET method flag reset."},
    {60,
     "Crop Distribution File (*.CDS): Sum of crop acreage does not match total acreage for the following structures for one or more years.",
     "Crop acreage will be prorated to match the",
     "CDS file total acreage."},
    {61,
     "Crop Distribution File (*.CDS): The following structures listed in the *.STR structure are not included in the crop distribution file.",
     "Crop acreage will be set to 0.",
     "No ET will be calculated"},
    {62,
     "Structure File (*.STR): The following structures do not have latitude assigned in the",
     "structure file. Latitudes from associated climate stations",
     "will be used."},
    {63,
     "Structure File (*.STR): The following structures do not have Available Water",
     "Content (AWC) values assigned in the structure file.",
     "No soil moisture will be considered for these structures."},
    {64,
     "Crop Distribution File (*.CDS): The following crop types are assigned",
     "irrigated acreage in the analysis.",
     ""},
    {65,
     "Structure File (*.STR): The following structures do not have elevation assigned in the",
     "structure file. If crops under this acreage are assigned an ET method that includes an elevation adjustment, the elevation",
     "from associated climate stations will be used"},
    {66,
     "Surface Water Supply File(*.DDH): The following structures are not included in the",
     "surface water supply file. May be okay if only source is ground water and acreage has been assigned",
     "to SW/GW flood or SW/GW sprinkler in the *.ipy file."},
};

// Order in which the kinds are written into the log.
constexpr int kOrder[] = {1,  2,  3,  9,  13, 14, 62, 65, 63, 7,  8,  4,  58, 5,  6,  59, 15,
                          52, 64, 60, 61, 41, 42, 43, 44, 55, 54, 48, 49, 51, 53, 57, 66, 56};

// Highest kind number, and also the slot in which lw_update gathers numbers out of range. It has
// no entry in kKinds or kOrder, so events counted there get no section in the log.
constexpr int kMaxKind = 100;
// Distinct subjects kept for one kind. Subjects use slots 1..800 and lw_init also clears slot 0,
// so the logwarn subject tables must accept indexes 0..800, just as the kind index must accept
// 0..100.
constexpr int kMaxSubjects = 800;

}  // namespace

// Brings the registry to its empty state and installs the texts. It has to run before the first
// lw_update, since a later call would wipe the counts gathered so far. It leaves misc.warnings and
// the silent switch as they are.
void lw_init() {
  for (int k = 0; k <= kMaxKind; ++k) {
    logwarn.lgwrcnt(k) = 0;
    // Number of distinct subjects of the kind, which is also the index of its last used slot. Zero
    // makes the search in lw_update and the listing in lw_write run over nothing.
    logwarn.lgwrscnt(k) = 0;
    // Kinds without an entry in kKinds keep this blank text, and that is what lw_write tests to
    // leave them out.
    logwarn.lgwrmsg1(k).blank();
    logwarn.lgwrmsg2(k).blank();
    logwarn.lgwrmsg3(k).blank();
    for (int s = 0; s <= kMaxSubjects; ++s) {
      logwarn.lgwrswcnt(k, s) = 0;
      logwarn.lgwrsid(k, s).blank();
    }
  }
  // Must follow the clearing loop, which would otherwise blank the texts again. Each kind number
  // is used directly as an index, so it has to lie within 0..kMaxKind.
  for (const Kind& k : kKinds) {
    logwarn.lgwrmsg1(k.kind) = k.l1;
    logwarn.lgwrmsg2(k.kind) = k.l2;
    logwarn.lgwrmsg3(k.kind) = k.l3;
  }
}

namespace {
// Shared by lw_silence and lw_update. It starts false, so warnings are recorded until a caller
// asks for silence.
bool silent_registry = false;
}  // namespace

// A plain switch, not a nesting count: after two calls with true, a single call with false turns
// recording on again. Whoever silences the registry must switch it back, or later warnings are
// lost.
void lw_silence(bool silent) { silent_registry = silent; }

// Counts one event twice over: in the total of its kind and in the count of its subject. For
// example, kind 7 raised twice for structure A and once for B gives a total of 3, two subjects,
// and subject counts of 2 and 1.
void lw_update(int lw_ndx, std::string_view subject) {
  // Leaves before anything is touched, so a silenced event does not set misc.warnings either.
  if (silent_registry) return;
  // Keeps the index inside the tables: 0, -3 and 101 all become 100, while 1..100 pass unchanged.
  const int k = (lw_ndx < 1 || lw_ndx > kMaxKind) ? kMaxKind : lw_ndx;
  logwarn.lgwrcnt(k) += 1;
  fstr<50> sid;
  // Stored names have the same fixed width, so the comparison below is between like values. Two
  // subjects that differ only after character 50 are counted as one. The structure subjects, a
  // 12-character id and a 24-character name, fit whole.
  sid = subject;  // first 50 characters, blank-padded
  bool found = false;
  const int n = logwarn.lgwrscnt(k);
  // A linear search over the used slots, up to 800 comparisons for one event. A name is added only
  // when this search fails, so at most one slot can match and running on after a match does no
  // double counting.
  for (int s = 1; s <= n; ++s) {
    if (logwarn.lgwrsid(k, s) == sid) {
      logwarn.lgwrswcnt(k, s) += 1;
      found = true;
    }
  }
  // Past the table's subjects the total still counts; the subject is dropped.
  if (!found && n < kMaxSubjects) {
    // Slots fill without gaps in the order of first appearance. With n = 799 the new subject takes
    // slot 800, the last one; with n = 800 this block is skipped.
    logwarn.lgwrscnt(k) = n + 1;
    logwarn.lgwrsid(k, n + 1) = sid;
    logwarn.lgwrswcnt(k, n + 1) = 1;
  }
  // Set for every event that gets past the silence test, including one whose subject was dropped
  // or whose kind has no text.
  misc.warnings = true;
}

// Writes one section for each kind that occurred, in the order of kOrder rather than by number. It
// changes nothing in the registry, so it can be called again with the same result.
void lw_write(tio::OutFile& iyounit) {
  static const tio::Layout L_a34("(A34)");
  static const tio::Layout L_banner("(A50,i4,A8)");
  static const tio::Layout L_a150("(A150)");
  static const tio::Layout L_total("(A28,i6,A51)");
  static const tio::Layout L_a32("(A32)");
  static const tio::Layout L_subj("(I6,2X,A50)");

  tio::writef(iyounit, {" "});
  tio::writef(iyounit, {" "});
  tio::write(iyounit, L_a34, {"Brenloc log file warning messages:"});
  tio::write(iyounit, L_a34, {"=================================="});
  iyounit.line("");
  for (int k : kOrder) {
    // Both tests are needed: a kind can have a text without having occurred, and only kinds with a
    // text can be explained to the reader.
    if (logwarn.lgwrmsg1(k).trim().empty() || logwarn.lgwrcnt(k) <= 0) continue;
    iyounit.line("");
    tio::write(iyounit, L_banner, {"======= LOG FILE INFORMATION/WARNING  ======="});
    tio::write(iyounit, L_a150, {logwarn.lgwrmsg1(k)});
    tio::write(iyounit, L_a150, {logwarn.lgwrmsg2(k)});
    tio::write(iyounit, L_a150, {logwarn.lgwrmsg3(k)});
    // The total can exceed the sum of the subject counts listed below it, because events of
    // subjects beyond the 800th are counted here alone.
    tio::write(iyounit, L_total,
               {"This warning event occurred ", logwarn.lgwrcnt(k),
                " times (total) during the model run as shown below."});
    tio::write(iyounit, L_a32, {"Count     ID/Name/Token String  ", "-----   ------------------------"});
    // Subjects appear in the order in which they were first raised, not sorted by name or count.
    for (int s = 1; s <= logwarn.lgwrscnt(k); ++s)
      tio::write(iyounit, L_subj, {logwarn.lgwrswcnt(k, s), logwarn.lgwrsid(k, s)});
  }
}

namespace {

// A label or option text at its fixed width.
template <int N>
fstr<N> pad(std::string_view s) {
  // The assignment cuts a longer text and fills a shorter one with blanks, so the column after it
  // starts at the same place on each line.
  fstr<N> t;
  t = s;
  return t;
}

// Label (52 characters) followed by the option text (90 characters).
void optline(tio::OutFile& f, std::string_view label, std::string_view text) {
  // An empty option text still writes the line, with the label followed by blanks.
  tio::writef(f, {pad<52>(label), pad<90>(text)});
}

// Turns an option number into its wording. The returned view refers to the caller's string
// literal, not to the temporary list, so it stays valid after the call; texts built at run time
// could not be passed this way.
std::string_view pick(int v, std::initializer_list<std::pair<int, std::string_view>> texts) {
  for (const auto& t : texts)
    if (t.first == v) return t.second;
  // A number not in the list gives an empty text instead of an error, so the report shows the
  // label with no wording beside it.
  return "";
}

}  // namespace

// Puts the control options into words, from the general to the specific. It returns early where
// the remaining options have no bearing on the chosen kind of run, so the length of the report
// depends on iclim and isuply.
void lw_ccu(tio::OutFile& iyounit) {
  static const tio::Layout L_a120("(A120)");
  static const tio::Layout L_year("(A53,I4)");
  static const tio::Layout L_soil("(A53,A46,F5.2)");
  static const tio::Layout L_winter("(A53,A52,I3)");
  const std::string_view dashes = "----------------------------------------------------";

  tio::writef(iyounit, {" "});
  tio::writef(iyounit, {" "});
  tio::writef(iyounit, {"Brenloc Control File Simulation Information Options:"});
  tio::writef(iyounit, {dashes});
  for (int i = 1; i <= 3; ++i) tio::write(iyounit, L_a120, {tab4.title(i)});
  tio::writef(iyounit, {dashes});

  tio::write(iyounit, L_year, {pad<52>("Simulation Begin Year"), g5.nyr1});
  tio::write(iyounit, L_year, {pad<52>("Simulation End Year"), g5.nyr2});

  optline(iyounit, "Consumptive Use Option",
          pick(g1a.flag1, {{1, "Monthly Blaney-Criddle"},
                           {3, "Daily Penman Monteith"},
                           {4, "Daily Modified Hargreaves"},
                           {5, "Daily ASCE Penman Monteith"}}));
  optline(iyounit, "Effective Precipitation Method",
          pick(g5.rn_xco, {{0, "No Effective Precipitation"},
                           {1, "SCS Monthly Method"},
                           {2, "USBR Monthly Method"},
                           {3, "Daily Maximum Total"},
                           {4, "Fraction Daily Total"},
                           {5, "Daily SCS NEH Method"}}));
  optline(iyounit, "Model Analysis Type",
          pick(g1b.iclim, {{0, "Climate Station Scenario"}, {1, "Structure Scenario"}}));
  // A climate station scenario ends the list here; the supply, soil moisture and filling options
  // are written for other scenarios.
  if (g1b.iclim == 0) return;

  optline(iyounit, "Water Supply Option",
          pick(g1a.isuply, {{0, "No Water Supply, IWR Only"},
                            {1, "Surface Supply by Structure"},
                            {2, "Surface Supply and Rights by Structure"},
                            {4, "Surface and Ground Water Supply"}}));
  // Comes after the supply line, so a run without supply still states that choice. Zero and
  // negative values both end the list here.
  if (g1a.isuply <= 0) return;

  // Written as branches because the wording for 1 needs a number in the line. Unlike the options
  // that go through pick, a value other than 0, 1 or 2 writes no line at all.
  if (g7.ism == 0) {
    optline(iyounit, "Soil Moisture Option", "Do Not Consider Soil Moisture");
  } else if (g7.ism == 1) {
    // psenmo is a fraction of capacity: 0.5 is printed as 50.00.
    const float pct = g14.psenmo * 100.0f;
    tio::write(iyounit, L_soil,
               {pad<52>("Soil Moisture Option"), "Consider Soil Moisture, Percent of Capacity = ", pct});
  } else if (g7.ism == 2) {
    optline(iyounit, "Soil Moisture Option", "Consider Soil Moisture, Run Presimulation to Initialize");
  }

  // Exactly zero means the option is off. Any other value, however small, takes the branch that
  // prints a percentage.
  if (g7.smef == 0.0f) {
    optline(iyounit, "Winter Precipitation", "Do Not Consider Winter Carry-over Precipitation");
  } else {
    // A fraction of 0.625 gives 62, and one below 0.01 prints as 0 although the option is on.
    const int pct = int(g7.smef * 100.0f);  // whole percent, fraction dropped
    tio::write(iyounit, L_winter,
               {pad<52>("Winter Precipitation"), "Percent of Winter Precipitation Available to Soil = ", pct});
  }

  // The administration number choices belong to water rights, so the line appears for isuply 2 and
  // is left out for the other supply options.
  if (g1a.isuply == 2)
    optline(iyounit, "Water Rights Analysis Options",
            pick(g1b.idaily, {{1, "Use Daily Diversions with Daily Administration Numbers"},
                              {2, "Use Daily diversions with Monthly Administration Numbers"},
                              {3, "Use Daily Diversions with Single Administration  Number"},
                              {4, "Use Monthly Diversions with Monthly Administration Numbers"},
                              {5, "Use Monthly Diversions with Single Administration Number"}}));

  // Reached with any positive isuply, with or without the water rights line above.
  optline(iyounit, "Supplemental Tailwater/Drain Supply",
          pick(gg2n.idrain, {{0, "Do not Consider On-farm Supplies"},
                             {1, "Consider On-farm Supplies"},
                             {2, "Use Tailwater/Drain to Offset Diversion to Storage or Recharge"}}));
  optline(iyounit, "Missing Data Filling Options",
          pick(gg2k.imiss2, {{0, "No Filling of Missing Climate Data or Diversions"},
                             {1, "Fill Missing Supply Based on Water District Shortages"}}));
}

}  // namespace brenloc
