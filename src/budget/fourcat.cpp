// The four-land-category report ".4wb" (see fourcat.h): the column headings
// generated from the group table, the 107 values of a month and its row.
//
// Reads the month's input and results it is handed, bas_id, nyr1, the crop
// ET and effective precipitation of the shared results (g12), and
// (rpt_header) dfile, curdate, curtime and the title lines.  Writes
// <base>.4wb.
#include "budget/fourcat.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>

#include "report/rpthead.h"
#include "shared/gcommon.h"
#include "textio/textio.h"
#include "util/missing.h"

namespace brenloc::budget {

namespace {

// ---------------------------------------------------------------- headings

// The two label lines of a value column, 7 characters each.
struct Label {
  std::string_view first, second;
};

constexpr Label kSwFlood{"SW Only", "  Flood"}, kSwSprinkler{"SW Only", "Sprnklr"};
constexpr Label kGwFlood{"SW & GW", "  Flood"}, kGwSprinkler{"SW & GW", "Sprnklr"};
constexpr Label kTotal{" Total ", "       "};
constexpr Label kSenior{" senior", "       "}, kJunior{" junior", "       "}, kOther{" other ", "       "};
constexpr Label kSoil{"  Soil ", "Moistur"};
constexpr Label kRecharge{"  re-  ", " charge"};
constexpr Label kSeniorDiv{" senior", " sw div"}, kJuniorDiv{" junior", " sw div"}, kOtherDiv{" other ", " sw div"};
constexpr Label kOtherTail{" other ", "  tail "};
constexpr Label kJuniorBySr{" junior", " by sr "}, kOtherBySr{" other ", " by sr "}, kOtherByJr{" other ", " by jr "};
constexpr Label kMaxRate{"  Max  ", "  Rate "};

// Label sets: the land categories, the priorities, the ground-water uses.
constexpr Label kCategory[] = {kSwFlood, kSwSprinkler, kGwFlood, kGwSprinkler, kTotal};
constexpr Label kPriority[] = {kSenior, kJunior, kOther, kTotal};
constexpr Label kGround[] = {kGwFlood, kGwSprinkler, kSoil, kTotal};
constexpr Label kTailTotal[] = {kTotal};
constexpr Label kDeliveryCategory[] = {kSwFlood, kSwSprinkler, kGwFlood, kGwSprinkler, kRecharge, kTotal};
constexpr Label kDeliveryPriority[] = {kSeniorDiv, kJuniorDiv, kOtherDiv, kOtherTail, kTotal};
constexpr Label kPushedOut[] = {kJuniorBySr, kOtherBySr, kOtherByJr, kTotal};
constexpr Label kPumping[] = {kGwFlood, kGwSprinkler, kSoil, kTotal, kMaxRate};

// A group of value columns: its title and note (each after its leading
// blanks) over the whole group, and one or two label sets, each a segment of
// the rule lines.
struct Group {
  std::string_view title;
  int title_lead;
  std::string_view note;
  int note_lead;
  std::span<const Label> seg1, seg2;
};

constexpr Group kGroups[] = {
    {"Irrigated Acreage", 11, {}, 0, kCategory, {}},
    {"Potential Crop ET", 10, {}, 0, kCategory, {}},
    {"Effective Precip", 11, {}, 0, kCategory, {}},
    {"Irrigation Water Requirement", 5, {}, 0, kCategory, {}},
    {"Winter Precip Carryover Used", 4, {}, 0, kCategory, {}},
    {"IWR after WCO", 11, {}, 0, kCategory, {}},
    {"SW River Diversion", 6, "(before canal losses)", 4, kPriority, {}},
    {"SW River Delivery", 7, "(after canal losses)", 5, kPriority, {}},
    {"Tail", 2, "Water", 1, kTailTotal, {}},
    {"SW Farm Headgate Delivery", 38, "(after canal losses)", 40, kDeliveryCategory, kDeliveryPriority},
    {"SW to Crop CU", 32, "(after max effic reduction)", 25, kCategory, kPriority},
    {"SW to Soil Moisture CU", 4, "(after max effic reduction)", 1, kPriority, {}},
    {"Pushed Out Soil Moist Releases", 0, "(goes into non-consumed sw)", 2, kPushedOut, {}},
    {"Non-consumed SW deliv", 5, "(total sw - total cu + sm rel)", 0, kPriority, {}},
    {"Soil Moisture To CU", 28, {}, 0, kCategory, kPriority},
    {"Groundwater Pumping", 10, "either fixed(PVH) or to meet unmet IWR", 0, kPumping, {}},
    {"GW Pumping To Crop and SM CU", 2, "(after max effic reduction)", 2, kGround, {}},
    {"Non-Consumed GW Pumping", 4, "(total pumping minus total CU)", 1, kGround, {}},
    {"Total to Crop CU", 10, "(after max effic reduction)", 7, kCategory, {}},
    {"Total Crop CU Shortage", 8, {}, 0, kCategory, {}},
    {"Total to Soil Moisture CU", 2, "(after max effic reduction)", 1, kPriority, {}},
};

constexpr int group_columns(const Group& g) { return int(g.seg1.size() + g.seg2.size()); }
constexpr int all_columns() {
  int n = 0;
  for (const Group& g : kGroups) n += group_columns(g);
  return n;
}
static_assert(all_columns() == kFourcatValues, "the groups cover the 107 value columns");

constexpr int kAcreColumns = 5;        // columns 1-5 are acres, the others acre-feet
constexpr int cell_width(int n) { return 8 * n - 1; }  // n columns under one cell

// A cell of `width` characters: `lead` blanks, the text, blanks; then "|".
void cell(std::string& s, int width, int lead, std::string_view text) {
  std::string c(std::size_t(lead), ' ');
  c += text;
  c.resize(std::size_t(width), ' ');
  s += c;
  s += '|';
}

std::vector<std::string> make_headings() {
  constexpr std::string_view kLead = "#   |   |", kRuleLead = "#---|---|", kUnitLead = "#Yr |Mon|";
  const std::string id_rule(12, '-'), id_blank(12, ' ');

  std::string rule(kRuleLead), titles(kLead), notes(kLead), first(kLead), second(kLead), units(kUnitLead);
  int column = 0;
  for (const Group& g : kGroups) {
    const int width = cell_width(group_columns(g));
    cell(titles, width, g.title_lead, g.title);
    cell(notes, width, g.note_lead, g.note);
    for (std::span<const Label> seg : {g.seg1, g.seg2}) {
      if (seg.empty()) continue;
      cell(rule, cell_width(int(seg.size())), 0, std::string(std::size_t(cell_width(int(seg.size()))), '-'));
      for (const Label& l : seg) {
        cell(first, 7, 0, l.first);
        cell(second, 7, 0, l.second);
        cell(units, 7, 0, ++column <= kAcreColumns ? "(Acres)" : "   (AF)");
      }
    }
  }
  cell(rule, 12, 0, id_rule);
  cell(titles, 12, 0, "Structure ID");
  for (std::string* s : {&notes, &first, &second, &units}) cell(*s, 12, 0, id_blank);
  return {rule, titles, notes, rule, first, second, units, rule};
}

// ---------------------------------------------------------------- rows

const tio::Layout L_selection("('# Four Land Category Report for Structure ',A20)");
const tio::Layout L_row("(I4,1X,I3,107F8.1,1X,A12)");

constexpr std::string_view kEverything = "everything  ";

tio::OutFile* report = nullptr;
fstr<12> selection;

bool is_blank(const fstr<12>& s) {
  for (char ch : s.c)
    if (ch != ' ' && ch != '\0') return false;
  return true;
}

// X over the four land categories by acreage: X x acres / t_area of each.
// No acreage: every share is 0 (also for a negative X).
std::array<float, 4> category_shares(float x, const MonthIn& in) {
  const float a = in.t_area;
  if (a == 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
  return {x * in.swflac / a, x * in.swspac / a, x * in.swgwflac / a, x * in.swgwspac / a};
}

// Appends the values of a row in column order.
class Values {
 public:
  explicit Values(const MonthIn& in) : in_(in) {}
  void put(float x) {
    if (k_ >= kFourcatValues) {
      std::fprintf(stderr, "Program fault: more than %d four-category values\n", kFourcatValues);
      std::abort();
    }
    v_[std::size_t(k_++)] = x;
  }
  // X over the four land categories, then X.
  void split(float x) {
    for (float share : category_shares(x, in_)) put(share);
    put(x);
  }
  const FourcatValues& done() const {
    if (k_ != kFourcatValues) {
      std::fprintf(stderr, "Program fault: %d four-category values of %d\n", k_, kFourcatValues);
      std::abort();
    }
    return v_;
  }

 private:
  const MonthIn& in_;
  FourcatValues v_{};
  int k_ = 0;
};

}  // namespace

const std::vector<std::string>& fourcat_headings() {
  static const std::vector<std::string> h = make_headings();
  return h;
}

FourcatValues fourcat_values(float ettot, float effppt, const MonthIn& in, const MonthOut& o) {
  Values v(in);
  const float c = in.ceff;
  // 1-5 acreage.
  v.put(in.swflac);
  v.put(in.swspac);
  v.put(in.swgwflac);
  v.put(in.swgwspac);
  v.put(in.t_area);
  // 6-30 crop ET, effective precipitation, requirement, carry-over used,
  // requirement after the carry-over.
  v.split(ettot);
  v.split(effppt);
  v.split(in.reqt);
  v.split(o.wbused);
  v.split(o.reqreq);
  // 31-38 river diversion by priority, before and after the canal.
  for (float x : {o.holdps, o.holdpj, o.holdpo, o.divsup}) v.put(x);
  v.put(c * o.holdps);
  v.put(c * o.holdpj);
  v.put(c * o.holdpo);
  v.put(o.divsup * c);
  // 39 tail; 40-50 farm headgate delivery by category and by priority.
  v.put(o.tail);
  for (float x : {o.sfshare, o.ssshare, o.gfshare, o.gsshare, o.arech, o.fdiv, o.holdfs, o.holdfj}) v.put(x);
  v.put(o.holdfo - o.tail);
  v.put(o.tail);
  v.put(o.fdiv);
  // 51-59 surface water to crops; 60-63 to soil; 64-67 pushed out of the soil.
  for (float x : {o.sfcu, o.sscu, o.gfcu, o.gscu, o.holdt, o.holds, o.holdj, o.holdo, o.holdt}) v.put(x);
  for (float x : {o.holds1, o.holdj1, o.holdo1, o.holdt1}) v.put(x);
  for (float x : {o.pojsm, o.poosm, o.poosmbj}) v.put(x);
  v.put(o.pojsm + o.poosm + o.poosmbj);
  // 68-71 non-consumed surface water at the farm (the canal loss taken out).
  v.put(o.ulags - (1.0f - c) * o.holdps);
  v.put(o.ulagj - (1.0f - c) * o.holdpj);
  v.put(o.ulago - (1.0f - c) * o.holdpo);
  v.put(o.ulagt);
  // 72-80 soil moisture to crops.
  for (float x : {o.sfhold, o.sshold, o.gfhold, o.gshold, o.holdcrop, o.holdcrops, o.holdcropj, o.holdcropo,
                  o.holdcrop})
    v.put(x);
  // 81-93 ground water: pumping and capacity, its use, its non-consumed part.
  for (float x : {o.gfdiv, o.gsdiv, o.gwdivsm, o.gdiv, in.mprate}) v.put(x);
  for (float x : {o.gwcuf, o.gwcus, o.gwcusm, o.gwcu}) v.put(x);
  for (float x : {o.gwrof, o.gwros, o.gwrosm, o.gwro}) v.put(x);
  // 94-98 total to crops by category.
  v.put(o.sfcu + o.sfhold);
  v.put(o.sscu + o.sshold);
  v.put(o.gwcuf + o.gfcu + o.gfhold);
  v.put(o.gwcus + o.gscu + o.gshold);
  v.put(o.gwcus + o.gwcuf + o.holdt + o.holdcrop);
  // 99-103 shortage: the requirement after the carry-over by category less
  // the uses.
  const std::array<float, 4> req = category_shares(o.reqreq, in);
  v.put(req[0] - o.sfcu - o.sfhold);
  v.put(req[1] - o.sscu - o.sshold);
  v.put(req[2] - o.gfcu - o.gfhold - o.gwcuf);
  v.put(req[3] - o.gscu - o.gshold - o.gwcus);
  v.put(o.reqreq - o.holdt - o.holdcrop - o.gwcuf - o.gwcus);
  // 104-107 total to soil by priority (ground water to soil counts as senior).
  v.put(o.gwcusm + o.holds1);
  v.put(o.holdj1);
  v.put(o.holdo1);
  v.put(o.gwcusm + o.holdt1);
  return v.done();
}

std::string fourcat_row(int year, int month, const FourcatValues& v, std::string_view id) {
  return tio::format(L_row, {year, month, tio::Out::reals(v.data(), kFourcatValues), id});
}

void fourcat_open(const std::string& name, const fstr<12>& s4catid, int ipresim) {
  if (is_blank(s4catid) || ipresim == 1) return;
  selection = s4catid;
  report = &tio::create_or_stop(name);
  rpt_header(*report, "# ");
  tio::write(*report, L_selection, {selection});
  for (const std::string& h : fourcat_headings()) report->line(h);
}

bool fourcat_selects(std::string_view id) {
  if (!report) return false;
  return selection.view() == kEverything || selection.view() == id.substr(0, 12);
}

void fourcat_month(int i, int m, int l, const MonthIn& in, const MonthOut& o) {
  const std::string_view id = tab3a.bas_id(i).sub(1, 12);
  if (o.missing || !fourcat_selects(id)) return;
  // A month of an estimated year without a requirement has no crop ET and
  // effective precipitation either.
  const float et = o.req_missing ? kMissing : g12.ettot(i, m, l);
  const float pe = o.req_missing ? kMissing : g12.effppt(i, m, l);
  report->line(fourcat_row(g5.nyr1 + m - 1, l, fourcat_values(et, pe, in, o), id));
}

void fourcat_close() {
  if (report) report->close();
  report = nullptr;
}

}  // namespace brenloc::budget
