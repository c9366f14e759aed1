// The structure water budget report ".dwb": block header, the column tables
// of water supply options 1, 2 and 4, the block body and the merge of the
// pass files (see dwb.h).
//
// Reads the Work table of the structure, its BlockFacts, the month
// abbreviations (tab3d) and, in facts_from_records, the shared records named
// there.  Leaves g14.eff(i) and the pass files; merge_dwb writes <base>.dwb.
#include "budget/dwb.h"

#include <cstdlib>
#include <memory>

#include "budget/params.h"
#include "budget/rows.h"
#include "log/log.h"
#include "shared/gcommon.h"
#include "util/missing.h"

namespace brenloc::budget {

namespace {

using Q = Quantity;

// ---------------------------------------------------------------- heads

// Column heads of option 1 (179 columns) and option 2 (359 columns), between
// two lines of dashes of the report width.
constexpr std::string_view kHeads1[] = {
    "|Year/| Analysis | Potential | Effect| Irrigation|   EOM   |    IWR    |                   River Diversion Accounting                    |   Soil  |       Estimated Crop CU      |",
    "|     |          |   Crop    |       |   Water   |  Winter |   After   |-----------------------------------------------------------------| Moisture|------------------------------|",
    "|Month|  Method  |    ET     | Precip|Requirement|  Precip |   Winter  |  Historic |       River Diversion To        | Efficiency Calc.  | Contents|    From   |  From   |  Total |",
    "|     |          |           |       |   (IWR)   |Carryover|   Precip  | Diversion |---------------------------------|-------------------|         | Diversion |   Soil  |        |",
    "|     |          |           |       |           |         |           |           |     CU    |Soil Zone|   Non-    |  Div to | System  |         |           | Moisture|        |",
    "|     |          |           |       |           |         |           |           |           |         | Consumed  |CU and SM|Effic (%)|         |           |         |        |",
};
constexpr std::string_view kHeads2[] = {
    "|Year/|          | Potential | Effect| Irrigation|   EOM   |    IWR    |                                                                           River Diversion Accounting                                                                           |Delivered EOM Soil Moisture Content|                       Estimated Crop CU                     |Replacement|",
    "|     |          |   Crop    |       |   Water   |  Winter |   After   |--------------------------------------------------------------------------------------------------------------------------------------------------------------------------------|-----------------------------------|-------------------------------------------------------------|Requirement|",
    "|Month|  Method  |    ET     | Precip|Requirement|  Precip |   Winter  |             Diversion By Priority             |          Diversion to CU          |        Add To Soil Moisture       |   Non-Consumed River Diversion    |  Efficiency Calc.  | Senior | Junior | Other  | Total  |   From  |  From   |         By water rights        |  Total |           |",
    "|     |          |           |       |   (IWR)   |Carryover|   Precip  |-----------------------------------------------|-----------------------------------|-----------------------------------|-----------------------------------|--------------------|        |        |        |        |  Divert |   Soil  |--------------------------------|        |           |",
    "|     |          |           |       |           |         |           |  Senior   |  Junior   |   Other   |   Total   | Senior | Junior | Other  | Total  | Senior | Junior | Other  | Total  | Senior | Junior | Other  | Total  |  Div to |Calculated|        |        |        |        |         |         |  Senior  |  Junior  |   Other  |        |           |",
    "|     |          |           |       |           |         |           |           |           |           |           |        |        |        |        |        |        |        |        |        |        |        |        |CU and SM| Effic (%)|        |        |        |        |         |         |          |          |          |        |           |",
};
// Option 4: 267 columns, then with k subirrigated crops a 36-column group,
// k crop groups of 18 columns and a 9-column group on each of the eight
// lines (the first and last lines are dashes throughout).
constexpr std::string_view kHeads4[] = {
    "|Year/| Analysis | Potential | Effect| Irrigation|   EOM   |    IWR    |                        River Diversion (Surface Water) Accounting                         |       Ground Water Diversion Accounting         |Delivered|       Estimated Crop CU       |          |",
    "|     |          |   Crop    |       |   Water   |  Winter |   After   |-------------------------------------------------------------------------------------------|-------------------------------------------------|  Soil   |-------------------------------|          |",
    "|Month|  Method  |    ET     | Precip|Requirement|  Precip |   Winter  |  Historic |     |       |   Farm   |Sprnklr|Maxim |     Farm Diversion to      |Calculated|Groundwater|      |      Farm Diversion to       | Moisture|    From    |  From   |        |  Total   |",
    "|     |          |           |       |   (IWR)   |Carryover|   Precip  |   River   |Conv | Conv  | Headgate |FHG(Not|Applic|----------------------------| Surface  |           |Calcd |------------------------------|   EOM   |  Surface/  |  Soil   |        |  Month   |",
    "|     |          |           |       |           |         |           | Diversion |Effic| Loss  | Diversion|Applied|Effic |   CU   | Soil Zone|  Non-  |Water Appl| Diversion |Applic|    CU    | Soil Zone|  Non-  | Contents| Groundwater| Moisture|  Total |   Non-   |",
    "|     |          |           |       |           |         |           |           |     |       |          |       |      |        |          |Consumed|Effic (%) |           |Effic |          |          |Consumed|         |  Diversion |         |        | Consumed |",
};
constexpr int kHeads4Width = 267;
// The six head lines of the groups after column 267 (their dash lines are
// generated); line 2 of a crop group names the crop by its number.
constexpr std::string_view kHeads4Ground[] = {
    "       Ground Water       |        |",
    "--------------------------|        |",
    "        Delivery To       |        |",
    "--------------------------| Total  |",
    "  Spr   | Flood  |  Soil  |Shortage|",
    " Acreage| Acreage|  Zone  |        |",
};
constexpr std::string_view kHeads4Crop[] = {
    "   SubIrrigated  |",
    "",  // "      Crop j     |"
    "                 |",
    "-----------------|",
    "   IWR  | Acreage|",
    "        |        |",
};
constexpr int kCropNameLine = 1;
constexpr std::string_view kHeads4Tail[] = {
    " Tail-  |",
    " Water  |",
    "        |",
    "--------|",
    " Diver- |",
    "  sion  |",
};
constexpr int kGroundWidth = 36, kCropWidth = 18, kTailWidth = 9;

// Slot of an option in the caches of heads and row tables: option 1, 2 or
// 4, and under option 4 the number of subirrigated crops.
struct OptionSlot {
  int opt, crops;
};
OptionSlot option_slot(int isuply, int iflood) {
  const int opt = isuply == 1 ? 0 : isuply == 2 ? 1 : 2;
  return {opt, opt == 2 ? iflood : 0};
}

const tio::Layout L_crop_head("('      Crop ',I1,'     |')");

// The eight lines of the column-head block of an option.
const std::vector<std::string>& head_block(int isuply, int iflood) {
  static std::unique_ptr<std::vector<std::string>> cache[3][lim::subirr_names + 1];
  const auto [opt, k] = option_slot(isuply, iflood);
  std::unique_ptr<std::vector<std::string>>& slot = cache[opt][k];
  if (slot) return *slot;
  slot = std::make_unique<std::vector<std::string>>();
  std::vector<std::string>& h = *slot;
  if (opt < 2) {
    const auto& lines = opt == 0 ? kHeads1 : kHeads2;
    const std::size_t w = lines[0].size();
    h.emplace_back(w, '-');
    for (std::string_view s : lines) h.emplace_back(s);
    h.emplace_back(w, '-');
    return h;
  }
  const int w = kHeads4Width + (k > 0 ? kGroundWidth + kCropWidth * k + kTailWidth : 0);
  h.emplace_back(std::size_t(w), '-');
  for (int j = 0; j < 6; ++j) {
    std::string s(kHeads4[j]);
    if (k > 0) {
      s += kHeads4Ground[j];
      for (int c = 1; c <= k; ++c)
        s += j == kCropNameLine ? tio::format(L_crop_head, {c}) : std::string(kHeads4Crop[j]);
      s += kHeads4Tail[j];
    }
    h.push_back(std::move(s));
  }
  h.emplace_back(std::size_t(w), '-');
  return h;
}

// ---------------------------------------------------------------- header lines

const tio::Layout L_id_line("(4X,'ID:    ',A24)");
const tio::Layout L_capacity("(4X,'Soil Moisture Capacity:',11X,F11.2,' af')");
const tio::Layout L_start("(4X,'Starting Soil Moisture:',12X,F10.2,' af')");
const tio::Layout L_start_by_priority(
    "(4X,'Starting Soil Moisture:  Senior = ',F8.2,'   Junior = ',F8.2,'   Other = ',F8.2)");
const tio::Layout L_efficiency("(4X,'Maximum Irrigation Efficiency:',9X,F6.2)");
const tio::Layout L_drain_note("(4X,'Note, Drain/Tailwater Supply Available to this Ditch')");
const tio::Layout L_cutoff("(4X,'Administration Cutoff:  ',26X,F14.5)");
const tio::Layout L_total_rights("(4X,'Total Rights :',37X,F10.2,' cfs')");
const tio::Layout L_senior_rights("(4X,'Water rights senior or equal to Cutoff Admin Date: ',F10.2,' cfs')");
const tio::Layout L_junior_rights("(4X,'Water rights junior to Cutoff Admin Date:          ',F10.2,' cfs')");
const tio::Layout L_variable_dates("(' Variable               administration dates')");
const tio::Layout L_title("('Yearly Totals   ',I4,' - ',I4)");
const tio::Layout L_text("(A)");

// ---------------------------------------------------------------- body lines

const tio::Layout L_monthly_title("('Monthly Averages ',I4,' - ',I4)");
const tio::Layout L_year_note("(I4,4X,A84)");
const tio::Layout L_crops("('Crops',1X,15(1X,A10))");
const tio::Layout L_acres("('Acres',1X,15(1X,A10))");
const tio::Layout L_gw_acreage("('% of Acreage with Ground Water:   ',F6.2,2X,F12.0,' acres')");
const tio::Layout L_gw_sprinkler("('% of GW Acreage w/Sprinklers:     ',F6.2,2X,F12.0,' acres')");
const tio::Layout L_efficiencies(
    "('Conveyance Efficiency = ',F6.2,2X,'Flood Efficiency = ',F6.2,2X,'Sprinkler Efficiency = ',F6.2)");
const tio::Layout L_analysis_uses("('Analysis Uses ',A)");
constexpr std::string_view kGroundWaterFirst = "Ground Water First on Sprinklered Lands";
constexpr std::string_view kSurfaceWaterFirst = "Surface Water as Primary Use           ";

constexpr std::string_view kCalculated = "Calculated";
constexpr std::string_view kProrated = "Prorated  ";

// ---------------------------------------------------------------- columns

// What a ".dwb" field shows.  The cell of a row is (m,13) in a year row,
// (Y,13) in the average and total rows, (Y,l) in a monthly-average row and
// (m,l) in a monthly row of year m (Y the all-years row); the rules below
// say where a field departs from that.
struct DwbCell {
  enum Rule : std::uint8_t {
    plain,        // the quantity at the row's cell
    diversion,    // plain, but the monthly rows of a year show ddhmonot
    carryover,    // end-of-month winter carry-over: year rows December (m,12);
                  // average and total rows the all-years mean (Y,13) / 12
    soil,         // end-of-month soil contents: year rows December (m,12);
                  // average and total rows (Y,13) / nyrs / 12
    param,        // a per-year parameter: year m in year and monthly rows,
                  // its mean over the years in the others
    nonconsumed,  // ulagt + closs, -999 when either is missing
    gw_to_cu,     // gwcu - gwcusm, without a test for missing values
    gw_effic,     // effgw; -999 in a year row whose consumptive use is missing
    cutot,        // consumptive use from surface and ground water diversion
    cu_total,     // total consumptive use
    cu_short,     // shortage
    grass,        // subirrigated crop series k
  };
  Rule rule;
  Q q = Q::reqt;
  int k = 0;
};

using Col = Column<DwbCell>;

constexpr DwbCell at(Q q) { return {DwbCell::plain, q}; }
constexpr DwbCell rule(DwbCell::Rule r, Q q = Q::reqt) { return {r, q}; }

constexpr RowLabels kLabels = {
    "1X,I4,2X,A10", "2X,A3,2X,A10", "2X,A3,2X,A10", "2X,A3,2X,A10", "2X,A3,2X,A10", 17,
};

// The fields every option begins with: crop ET, effective precipitation,
// requirement, winter carry-over, requirement after the carry-over.
constexpr Col kLeading[] = {
    {19, "F11.0", at(Q::ettot)},
    {31, "F7.0", at(Q::effppt)},
    {39, "F11.0", at(Q::reqt)},
    {51, "F9.0", rule(DwbCell::carryover, Q::wbu)},
    {61, "F11.0", at(Q::reqreqts)},
};

// Option 1: 179 columns after the leading fields.
constexpr Col kColumns1[] = {
    {73, "F11.0", rule(DwbCell::diversion, Q::divsup)},
    {85, "F11.0", at(Q::crop_cut)},
    {97, "F9.0", at(Q::soil_cu)},
    {107, "F11.0", rule(DwbCell::nonconsumed)},
    {119, "F9.0", at(Q::divcu)},
    {129, "F9.0", at(Q::seffcu)},
    {139, "F9.0", rule(DwbCell::soil, Q::soiltott)},
    {149, "F11.0", at(Q::crop_cut)},
    {161, "F9.0", at(Q::cropcusoil)},
    {171, "F9.0", at(Q::estcrpt)},
};

// Option 2: 359 columns after the leading fields; the total estimated use abuts the junior-other
// use before it, and the replacement requirement repeats the junior use.
constexpr Col kColumns2[] = {
    {73, "F11.0", at(Q::seniorf)},
    {85, "F11.0", at(Q::juniorf)},
    {97, "F11.0", at(Q::otherf)},
    {109, "F11.0", at(Q::allf)},
    {121, "F8.0", at(Q::crop_cus)},
    {130, "F8.0", at(Q::crop_cuj)},
    {139, "F8.0", at(Q::crop_cuo)},
    {148, "F8.0", at(Q::crop_cut)},
    {157, "F8.0", at(Q::soil_cus)},
    {166, "F8.0", at(Q::soil_cuj)},
    {175, "F8.0", at(Q::soil_cuo)},
    {184, "F8.0", at(Q::soil_cu)},
    {193, "F8.0", at(Q::ulags)},
    {202, "F8.0", at(Q::ulagj)},
    {211, "F8.0", at(Q::ulago)},
    {220, "F8.0", rule(DwbCell::nonconsumed)},
    {229, "F9.0", at(Q::divcu)},
    {239, "F10.0", at(Q::seffcu)},
    {250, "F8.0", rule(DwbCell::soil, Q::soiltotts)},
    {259, "F8.0", rule(DwbCell::soil, Q::soiltottj)},
    {268, "F8.0", rule(DwbCell::soil, Q::soiltotto)},
    {277, "F8.0", rule(DwbCell::soil, Q::soiltott)},
    {286, "F9.0", at(Q::crop_cut)},
    {296, "F9.0", at(Q::cropcusoil)},
    {306, "F10.0", at(Q::estcrps)},
    {317, "F10.0", at(Q::estcrpj)},
    {328, "F10.0", at(Q::estcrpo)},
    {338, "F9.0", at(Q::estcrpt)},
    {349, "F11.0", at(Q::estcrpj)},
};

// Option 4: 266 columns after the leading fields; with subirrigated crops the ground-water delivery,
// shortage, crop and tailwater fields follow (kColumns4More, then an IWR
// and an acreage field per crop, then the tailwater).
constexpr Col kColumns4[] = {
    {73, "F11.0", rule(DwbCell::diversion, Q::divsup)},
    {84, "F6.2", rule(DwbCell::param, Q::ceff)},
    {90, "F8.0", at(Q::closs)},
    {98, "F11.0", at(Q::fdiv)},
    {109, "F8.0", at(Q::arech)},
    {117, "F7.2", rule(DwbCell::param, Q::sfeff)},
    {124, "F9.0", at(Q::crop_cut)},
    {133, "F11.0", at(Q::soil_cu)},
    {144, "F9.0", at(Q::ulagt)},
    {153, "F11.0", at(Q::effcu)},
    {164, "F12.0", at(Q::gdiv)},
    {176, "F7.2", rule(DwbCell::gw_effic, Q::effgw)},
    {183, "F11.0", rule(DwbCell::gw_to_cu)},
    {194, "F11.0", at(Q::gwcusm)},
    {205, "F9.0", at(Q::gwro)},
    {214, "F10.0", rule(DwbCell::soil, Q::soiltott)},
    {224, "F13.0", rule(DwbCell::cutot)},
    {237, "F10.0", at(Q::cropcusoil)},
    {247, "F9.0", rule(DwbCell::cu_total)},
    {256, "F11.0", at(Q::tdp)},
};
constexpr Col kColumns4More[] = {
    {267, "F9.0", at(Q::gsdiv)},
    {276, "F9.0", at(Q::gfdiv)},
    {285, "F9.0", at(Q::gwdivsm)},
    {294, "F9.0", rule(DwbCell::cu_short)},
};
constexpr int kCrop1Start = 303;  // IWR of crop 1; its acreage 9 columns on, the next crop 18

// The columns of an option: the leading fields, the option's own and,
// under option 4 with subirrigated crops, the generated crop fields.
std::vector<Col> option_columns(int isuply, int iflood) {
  std::vector<Col> cols(std::begin(kLeading), std::end(kLeading));
  const std::span<const Col> own = isuply == 1   ? std::span<const Col>(kColumns1)
                                   : isuply == 2 ? std::span<const Col>(kColumns2)
                                                 : std::span<const Col>(kColumns4);
  cols.insert(cols.end(), own.begin(), own.end());
  if (isuply == 4 && iflood > 0) {
    cols.insert(cols.end(), std::begin(kColumns4More), std::end(kColumns4More));
    for (int j = 1; j <= iflood; ++j) {
      const int start = kCrop1Start + 18 * (j - 1);
      cols.push_back({start, "F9.0", {DwbCell::grass, Q::reqt, 2 * j - 1}});
      cols.push_back({start + 9, "F9.0", {DwbCell::grass, Q::reqt, 2 * j}});
    }
    cols.push_back({kCrop1Start + 18 * iflood, "F9.0", at(Q::tail)});
  }
  return cols;
}

const RowTable<DwbCell>& row_table(int isuply, int iflood) {
  static std::unique_ptr<RowTable<DwbCell>> cache[3][lim::subirr_names + 1];
  const auto [opt, k] = option_slot(isuply, iflood);
  std::unique_ptr<RowTable<DwbCell>>& t = cache[opt][k];
  if (!t) {
    const std::vector<Col> cols = option_columns(isuply, k);
    t = std::make_unique<RowTable<DwbCell>>(kLabels, std::span<const Col>(cols));
  }
  return *t;
}

// ---------------------------------------------------------------- cells

// The row being written: its kind, year row m (or Y), month l (or 13).
struct RowAt {
  RowKind kind;
  int y, c;  // the row's cell
  int m;     // year index of a year or monthly row
};

RowAt year_row(int m) { return {RowKind::year, m, kAnnual, m}; }
RowAt period_row(const Work& w, RowKind k) { return {k, w.all(), kAnnual, 0}; }
RowAt month_average_row(const Work& w, int l) { return {RowKind::month_average, w.all(), l, 0}; }
RowAt month_row(int m, int l) { return {RowKind::month, m, l, m}; }

bool by_year(RowKind k) { return k == RowKind::year || k == RowKind::month; }
bool period(RowKind k) { return k == RowKind::average || k == RowKind::total; }

float cell_value(const Work& w, const DwbCell& c, const RowAt& r, const CuValues& cu) {
  switch (c.rule) {
    case DwbCell::plain:
      return w.cell(c.q, r.y, r.c);
    case DwbCell::diversion:
      return w.cell(r.kind == RowKind::month ? Q::ddhmonot : c.q, r.y, r.c);
    case DwbCell::carryover:
      if (r.kind == RowKind::year) return w.cell(c.q, r.m, 12);
      // The all-years cell is already a mean over the years: one division.
      if (period(r.kind)) return w.cell(c.q, r.y, kAnnual) / 12.0f;
      return w.cell(c.q, r.y, r.c);
    case DwbCell::soil:
      if (r.kind == RowKind::year) return w.cell(c.q, r.m, 12);
      if (period(r.kind)) return w.cell(c.q, r.y, kAnnual) / float(w.nyrs) / 12.0f;
      return w.cell(c.q, r.y, r.c);
    case DwbCell::param:
      return by_year(r.kind) ? w.cell(c.q, r.m, 1) : all_years_mean(w, c.q);
    case DwbCell::nonconsumed: {
      const float u = w.ulagt(r.y, r.c), cl = w.closs(r.y, r.c);
      return is_missing(u) || is_missing(cl) ? kMissing : u + cl;
    }
    case DwbCell::gw_to_cu:
      return w.gwcu(r.y, r.c) - w.gwcusm(r.y, r.c);
    case DwbCell::gw_effic:
      if (r.kind == RowKind::year && is_missing(w.crop_cut(r.y, r.c))) return kMissing;
      return w.effgw(r.y, r.c);
    case DwbCell::cutot:
      return cu.cutot;
    case DwbCell::cu_total:
      return cu.total;
    case DwbCell::cu_short:
      return cu.shortage;
    case DwbCell::grass:
      return w.grass(c.k, r.y, r.c);
  }
  return 0.0f;
}

// ---------------------------------------------------------------- the block

class BlockWriter {
 public:
  BlockWriter(PassFiles& out, const Work& w, const BlockFacts& f)
      : out_(out), w_(w), f_(f), rows_(row_table(f.isuply, f.iflood)) {}

  void header();
  void body(const MonthRowHook& after_month);

 private:
  void put(const tio::Layout& l, tio::Items items = {}) {
    line_.clear();
    tio::format_to(line_, l, items);
    out_.line(line_);
  }
  void blanks(int n) {
    for (int k = 0; k < n; ++k) out_.blank();
  }
  // One value row; returns the consumptive-use values of its cell.
  CuValues row(const RowAt& r, tio::Items label) {
    const CuValues cu = cu_values(w_, r.y, r.c);
    rows_.format(line_, r.kind, label, [&](const DwbCell& c) { return cell_value(w_, c, r, cu); });
    out_.line(line_);
    return cu;
  }
  void year_extra_lines(int m);

  PassFiles& out_;
  const Work& w_;
  const BlockFacts& f_;
  const RowTable<DwbCell>& rows_;
  std::string line_;
};

void BlockWriter::header() {
  const int opt = f_.isuply;
  put(L_id_line, {f_.bas_id.sub(1, 24)});
  out_.blank();
  put(L_capacity, {f_.scapatot});
  if (opt == 2)
    put(L_start_by_priority, {f_.senmo, f_.junmo, f_.othmo});
  else
    put(L_start, {f_.totmo});
  put(L_efficiency, {f_.eff});
  if (opt == 4) out_.blank();
  if (f_.itail == 1)
    put(L_drain_note);
  else
    out_.blank();
  if (opt == 2) {
    if (f_.idaily == 3 || f_.idaily == 5) {
      put(L_cutoff, {f_.adminent});
      put(L_total_rights, {f_.senasp + f_.junasp});
      put(L_senior_rights, {f_.senasp});
      put(L_junior_rights, {f_.junasp});
    } else {
      put(L_variable_dates);
      blanks(3);
    }
    out_.blank();
  }
  put(L_title, {f_.nyr1, f_.nyr2});
  for (const std::string& h : head_block(opt, f_.iflood)) put(L_text, {h});
}

void BlockWriter::year_extra_lines(int m) {
  const YearFacts& y = f_.years[std::size_t(m - 1)];
  const float t_area = w_.t_area(m);
  const float gw_acres = y.swgwspac + y.swgwflac;
  const float gw_pct = t_area > 0.0f ? 100.0f * gw_acres / t_area : 0.0f;
  const float spr_pct = gw_acres > 0.0f ? 100.0f * y.swgwspac / gw_acres : 0.0f;
  put(L_gw_acreage, {gw_pct, gw_acres});
  put(L_gw_sprinkler, {spr_pct, y.swgwspac});
  put(L_efficiencies, {w_.ceff(m), w_.fleff(m), w_.speff(m)});
  put(L_analysis_uses, {y.gmode == 1 ? kGroundWaterFirst : kSurfaceWaterFirst});
}

void BlockWriter::body(const MonthRowHook& after_month) {
  const int ny = w_.nyrs;
  bool any_prorated = false;

  // Yearly table.
  for (int m = 1; m <= ny; ++m) {
    const std::string_view method = year_method(f_, m);
    any_prorated = any_prorated || method == kProrated;
    row(year_row(m), {f_.nyr1 + m - 1, method});
  }
  const std::string_view period_method = any_prorated ? kProrated : kCalculated;

  out_.blank();
  row(period_row(w_, RowKind::average), {"Ave", period_method});
  blanks(3);

  // Monthly averages over the study.
  put(L_monthly_title, {f_.nyr1, f_.nyr2});
  for (int l = 1; l <= 12; ++l) row(month_average_row(w_, l), {tab3d.amn(l), period_method});

  // The total row repeats the average row; with subirrigated crops the
  // ground-water option labels it "Ave" as well.
  out_.blank();
  const std::string_view total = f_.isuply == 4 && f_.iflood > 0 ? "Ave" : "Tot";
  row(period_row(w_, RowKind::total), {total, period_method});
  blanks(2);

  // Every year: note, crops and the monthly rows.
  for (int m = 1; m <= ny; ++m) {
    const YearFacts& y = f_.years[std::size_t(m - 1)];
    const std::string_view method = year_method(f_, m);
    out_.blank();
    put(L_year_note, {f_.nyr1 + m - 1, y.comment});
    if (f_.isuply == 4) year_extra_lines(m);
    put(L_crops, {y.crops[0], y.crops[1], y.crops[2], y.crops[3], y.crops[4], y.crops[5], y.crops[6],
                 y.crops[7], y.crops[8], y.crops[9], y.crops[10], y.crops[11], y.crops[12], y.crops[13],
                 y.crops[14]});
    put(L_acres, {y.acres[0], y.acres[1], y.acres[2], y.acres[3], y.acres[4], y.acres[5], y.acres[6],
                 y.acres[7], y.acres[8], y.acres[9], y.acres[10], y.acres[11], y.acres[12], y.acres[13],
                 y.acres[14]});
    for (int l = 1; l <= 12; ++l) {
      const CuValues cu = row(month_row(m, l), {tab3d.amn(l), method});
      if (!after_month) continue;
      MonthRow r{method, kMissing, w_.estcrpt(m, l), kMissing};
      if (f_.isuply == 4) {
        r.cutot = cu.cutot;
        r.custot = cu.total;
        r.shortage = cu.shortage;
      } else if (is_given(w_.reqreqts(m, l)) && is_given(w_.estcrpt(m, l))) {
        r.shortage = w_.reqreqts(m, l) - w_.estcrpt(m, l);
      }
      after_month(m, l, r);
    }
  }
  blanks(3);
}

}  // namespace

// ---------------------------------------------------------------- public

int dwb_width(int isuply, int iflood) {
  if (isuply == 1) return 179;
  if (isuply == 2) return 359;
  const int heads = kHeads4Width + kGroundWidth + kCropWidth * iflood + kTailWidth;  // 312 + 18k
  return heads > 372 ? heads : 372;
}

CuValues cu_values(const Work& w, int y, int c) {
  const float crop = w.crop_cut(y, c);
  if (is_missing(crop)) return {kMissing, kMissing, kMissing};
  const float d = w.gwcu(y, c) - w.gwcusm(y, c);
  const float total = d + w.estcrpt(y, c);
  return {d + crop, total, w.reqreqts(y, c) - total};
}

std::string_view year_method(const BlockFacts& f, int m) {
  return f.years[std::size_t(m - 1)].missdiv == 1 && f.imiss2 == 1 ? kProrated : kCalculated;
}

void write_structure_block(PassFiles& out, const Work& w, int i, const BlockFacts& f,
                           const MonthRowHook& after_month) {
  if (int(f.years.size()) < w.nyrs) {
    std::fprintf(stderr, "Program fault: structure %d has %d year facts for %d years\n", i,
                 int(f.years.size()), w.nyrs);
    std::abort();
  }
  BlockWriter b(out, w, f);
  out.begin_block(i);
  b.header();
  b.body(after_month);
  out.end_block();
}

float header_efficiency(int i) {
  const float s = g13.sper(i, 1);
  return ((1.0f - s) * g13.fleff(i, 1) + s * g13.speff(i, 1)) * subbasin.ceff(i, 1);
}

void facts_from_records(BlockFacts& f, int i, int nyrs) {
  f.isuply = g1a.isuply;
  f.iflood = g1a.iflood;
  f.imiss2 = gg2k.imiss2;
  f.idaily = g1b.idaily;
  f.adminent = g14.adminent;
  f.nyr1 = g5.nyr1;
  f.nyr2 = g5.nyr2;
  f.bas_id = tab3a.bas_id(i);
  f.scapatot = g14.scapatot(i, 1);
  g14.eff(i) = header_efficiency(i);
  f.eff = g14.eff(i);
  f.senasp = g14.senasp(i);
  f.junasp = g14.junasp(i);
  f.years.assign(std::size_t(nyrs), YearFacts{});
  for (int m = 1; m <= nyrs; ++m) {
    YearFacts& y = f.years[std::size_t(m - 1)];
    y.missdiv = gg2m.missdiv(i, m);
    y.comment.blank();
    fill_crop_cells(y, tab10a.nparce(i, m), [&](int k) { return subbasin.crpname(k, m); },
                    [&](int k) { return gg2n.atxt(i, k, m); });
    y.swgwspac = g13.swgwspac(i, m);
    y.swgwflac = g13.swgwflac(i, m);
    y.gmode = g13.gmode(i, m);
  }
}

void merge_dwb(PassFiles& files, const std::string& name, int structures) {
  tio::OutFile& dwb = tio::create_or_stop(name);
  tell({" Writing water budget output: "});
  for (int i = 1; i <= structures; ++i) {
    if (i % 25 == 0) tio::writef(tio::errs(), {"  processed through structure #", i});
    if (!files.has_block(i)) {
      // Every structure is computed in exactly one pass; a structure without
      // a block is a failure of the run, never a success.  The message names
      // the structure by its id, padded with blanks to 24 characters.
      fstr<24> id;
      id = tab3a.bas_id(i).sub(1, 12);
      tell({" Error - structure not found in temp dwb files", id});
      tio::exit_program(1);
    }
    files.copy_block(i, dwb);
  }
  dwb.close();
}

}  // namespace brenloc::budget
