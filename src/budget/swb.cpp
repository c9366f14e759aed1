// The scenario water budget report ".swb" (see swb.h): the scenario
// efficiencies, the column tables of water supply options 1, 2 and 4 and the
// line sequence of the report.
//
// Reads the Work table (column 14 and row nyrs+2), the ScenarioTotals, the
// project row of the shared results (g12, g7, gg2h, g13), the SwbFacts and
// the month abbreviations (tab3d); swb_facts_from_records reads g1a, g5,
// tab10, g6 and g6a.  Writes <base>.swb.
#include "budget/swb.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

#include "budget/rows.h"
#include "budget/structure.h"
#include "budget/wsupsum.h"
#include "shared/gcommon.h"
#include "textio/textio.h"
#include "util/missing.h"

namespace brenloc::budget {

using Q = Quantity;

// ================================================================ efficiencies

Efficiency efficiency(float d, float s, float r, float c) {
  if (d > 0.0f && s - r > 0.0f) return {100.0f * d / (s - r), 100.0f * d / (s + c - r)};
  return {0.0f, 0.0f};
}

namespace {

// The efficiencies of cell (y,c) from the quantities of `cell`.
template <class Cell>
void efficiencies_at(ScenarioEfficiencies& e, int y, int c, Cell&& cell) {
  const float sfd = cell(Q::seniorf) + cell(Q::juniorf) + cell(Q::otherf);
  const Efficiency x = efficiency(cell(Q::divcu), sfd, cell(Q::arech), cell(Q::closs));
  e.effcu(y, c) = x.application;
  e.seffcu(y, c) = x.system;
  const float gdiv = cell(Q::gdiv);
  e.effgw(y, c) = gdiv > 0.0f ? cell(Q::gwcu) / gdiv : 0.0f;
}

}  // namespace

void scenario_efficiencies(const Work& w, const ScenarioTotals& s, int nbasin, ScenarioEfficiencies& e) {
  const int ny = w.nyrs, avg = w.scenario();
  for (int l = 1; l <= kAnnual; ++l)
    efficiencies_at(e, avg, l, [&](Q q) { return w.cell(q, avg, l); });
  e.tsfeff(ny + 1) = 0.0f;
  for (int m = 1; m <= ny; ++m) {
    efficiencies_at(e, m, kScenario, [&](Q q) { return w.cell(q, m, kScenario); });
    for (int l = 1; l <= 12; ++l) efficiencies_at(e, m, l, [&](Q q) { return s.t.cell(q, m, l); });
    // Mean over every structure of the run, in percent.
    e.tsfeff(m) = nbasin > 0 ? 100.0f * s.tsfeff(m) / float(nbasin) : 0.0f;
    e.tsfeff(ny + 1) += e.tsfeff(m);
  }
  if (ny > 0) e.tsfeff(ny + 1) = e.tsfeff(ny + 1) / float(ny);
}

// ================================================================ report

namespace {

// ---------------------------------------------------------------- heads

// Column heads of option 1 (187 columns), option 2 (the first line 366
// columns, the others 367) and option 4 (275 columns; with subirrigated
// crops the ground-water delivery group follows, 302 columns).
constexpr std::string_view kHeads1[] = {
    "|   %   | Analysis |Year/| Potential | Effect| Irrigation|   EOM   |    IWR    |                   River Diversion Accounting                    |   Soil  |       Estimated Crop CU      |",
    "|Project|          |     |   Crop    |       |   Water   |  Winter |   After   |-----------------------------------------------------------------| Moisture|------------------------------|",
    "| Calcd |  Method  |Month|    ET     | Precip|Requirement|  Precip |   Winter  |  Historic |       River Diversion To        | Efficiency Calc.  | Contents|    From   |  From   |  Total |",
    "|       |          |     |           |       |   (IWR)   |Carryover|   Precip  | Diversion |---------------------------------|-------------------|         | Diversion |   Soil  |        |",
    "|       |          |     |           |       |           |         |           |           |     CU    |Soil Zone|   Non-    |  Div to | System  |         |           | Moisture|        |",
    "|       |          |     |           |       |           |         |           |           |           |         | Consumed  |CU and SM|Effic (%)|         |           |         |        |",
};
constexpr std::string_view kHeads2[] = {
    "|   %   |          |Year/| Potential | Effect| Irrigation|   EOM   |    IWR    |                                                                           River Diversion Accounting                                                                           |Deliverd EOM Soil Moisture Content|                       Estimated Crop CU                     |Replacement|",
    "|Project|          |month|   Crop    |       |   Water   |  Winter |   After   |--------------------------------------------------------------------------------------------------------------------------------------------------------------------------------|-----------------------------------|-------------------------------------------------------------|Requirement|",
    "| Calcd |  Method  |     |    ET     | Precip|Requirement|  Precip |   Winter  |             Farm Headgate Delivery            |          Diversion to CU          |        Add To Soil Moisture       |   Non-Consumed River Diversion    |  Efficiency Calc.  | Senior | Junior | Other  | Total  |   From  |   From  |         By water rights        |  Total |           |",
    "|       |          |     |           |       |   (IWR)   |Carryover|   Precip  |-----------------------------------------------|-----------------------------------|-----------------------------------|-----------------------------------|--------------------|        |        |        |        |  Diver  |   Soil  |--------------------------------|        |           |",
    "|       |          |     |           |       |           |         |           |  Senior   |  Junior   |   Other   |   Total   | Senior | Junior | Other  | Total  | Senior | Junior | Other  | Total  | Senior | Junior | Other  | Total  |  Div to |Calculated|        |        |        |        |         |         |  Senior  |  Junior  |   Other  |        |           |",
    "|       |          |     |           |       |           |         |           |           |           |           |           |        |        |        |        |        |        |        |        |        |        |        |        |CU and SM| Effic (%)|        |        |        |        |         |         |          |          |          |        |           |",
};
constexpr std::string_view kHeads4[] = {
    "|   %   | Analysis |Year/| Potential | Effect| Irrigation|   EOM   |    IWR    |                        River Diversion (Surface Water) Accounting                         |        Ground Water Diversion Accounting        |Delivered|       Estimated Crop CU       |          |",
    "|Project|          |     |   Crop    |       |   Water   |  Winter |   After   |-------------------------------------------------------------------------------------------|-------------------------------------------------|  Soil   |-------------------------------|          |",
    "| Calcd |  Method  |Month|    ET     | Precip|Requirement|  Precip |   Winter  |  Historic |     |       |   Farm   |Sprnklr|Maxim |     Farm Diversion to      |Calculated|Groundwater|      |      Farm Diversion to       | Moisture|    From    |  From   |        |  Total   |",
    "|       |          |     |           |       |   (IWR)   |Carryover|   Precip  |   River   |Conv | Conv  | Headgate |FHG-Not|Applic|----------------------------| Surface  |           |Calcd |------------------------------|   EOM   |  Surface/  |  Soil   |        |  Month   |",
    "|       |          |     |           |       |           |         |           | Diversion |Effic| Loss  | Diversion|Applied|Effic |   CU   | Soil Zone|  Non-  |Water Appl| Diversion |Applic|    CU    | Soil Zone|  Non-  | Contents| Groundwater| Moisture|  Total |   Non-   |",
    "|       |          |     |           |       |           |         |           |           |     |       |          |       |      |        |          |Consumed|Effic (%) |           |Effic |          |          |Consumed|         |  Diversion |         |        | Consumed |",
};
constexpr std::string_view kHeads4Ground[] = {
    "       Ground Water       |",
    "--------------------------|",
    "        Delivery To       |",
    "-----------------|--------|",
    "  Spr   | Flood  |  Soil  |",
    " Acreage| Acreage|  Zone  |",
};

// Width of the hyphen lines around the heads.
int head_width(int isuply, int iflood) {
  if (isuply == 1) return 187;
  if (isuply == 2) return 367;
  return iflood > 0 ? 302 : 275;
}

// The six head lines of an option.
std::vector<std::string> head_lines(int isuply, int iflood) {
  std::vector<std::string> h;
  const std::span<const std::string_view> lines = isuply == 1   ? std::span<const std::string_view>(kHeads1)
                                                  : isuply == 2 ? std::span<const std::string_view>(kHeads2)
                                                                : std::span<const std::string_view>(kHeads4);
  for (std::size_t j = 0; j < lines.size(); ++j) {
    h.emplace_back(lines[j]);
    if (isuply == 4 && iflood > 0) h.back() += kHeads4Ground[j];
  }
  return h;
}

// ---------------------------------------------------------------- lines

const tio::Layout L_capacity("(4X,'Soil Moisture Capacity:',11X,F11.2,' af')");
const tio::Layout L_start("(4X,'Starting Soil Moisture:',12X,F10.2,' af')");
const tio::Layout L_start_by_priority(
    "(4X,'Starting Soil Moisture:  Senior = ',F8.2,'   Junior = ',F8.2,'   Other = ',F8.2)");
const tio::Layout L_yearly_title("('Yearly Totals for Scenario   ',I4,' - ',I4)");
const tio::Layout L_yearly_title2("('Yearly Totals for Scenario  ',I4,' - ',I4)");
const tio::Layout L_monthly_title("('Project Monthly Averages ',I4,' - ',I4)");
const tio::Layout L_year_line("(F6.1,'%',1X,I4)");
const tio::Layout L_crops("('Crops',1X,15(1X,A10))");
const tio::Layout L_acres("('Acres',1X,15(1X,A10))");

constexpr std::string_view kCalculated = "Calculated";

// ---------------------------------------------------------------- columns

// What a ".swb" field shows.  The cell of a row is (m,14) in a year row,
// (A,13) in the average and total rows, (A,l) in a monthly-average row and
// the scenario monthly total (m,l) in a month row of year m; the rules say
// where a field departs from that.
struct SwbCell {
  enum Rule : std::uint8_t {
    plain,        // the quantity at the row's cell
    soil,         // end-of-month contents: the average and total rows show
                  // the end of the last year, (nyrs,14)
    nonconsumed,  // closs + ulagt, -999 when either is missing
    effic,        // a scenario efficiency (effcu, seffcu, effgw) of the report
    max_effic,    // mean maximum application efficiency: year m in the year
                  // and month rows, its mean over the years in the others
    conveyance,   // conveyance efficiency fdiv / (divsup + tail)
    gw_to_cu,     // ground water to crop use, gwcu - gwcusm
    cu_diversion, // crop use from surface and ground water, crop_cut + gwcu - gwcusm
    cu_total,     // cu_diversion + cropcusoil
  };
  Rule rule;
  Q q = Q::reqt;
};

using Col = Column<SwbCell>;

constexpr SwbCell at(Q q) { return {SwbCell::plain, q}; }
constexpr SwbCell rule(SwbCell::Rule r, Q q = Q::reqt) { return {r, q}; }

// Label fields: the share of acreage, "Calculated" and the year, "Ave.",
// "Tot." or the month.  Options 1 and 4 put the year in columns 22-25,
// option 2 in 21-24; option 4's values begin in column 28.
constexpr RowLabels kLabels1 = {
    "F6.1,'%',2X,A10,2X,I4", "9X,A10,2X,A4", "9X,A10,2X,A4", "9X,A10,2X,A3,1X", "9X,A10,2X,A3,1X", 25,
};
constexpr RowLabels kLabels2 = {
    "F6.1,'%',2X,A10,1X,I4", "9X,A10,1X,A4", "9X,A10,1X,A4", "9X,A10,2X,A3", "9X,A10,2X,A3", 24,
};
constexpr RowLabels kLabels4 = {
    "F6.1,'%',2X,A10,2X,I4,2X", "9X,A10,2X,A4,2X", "9X,A10,2X,A4,2X", "9X,A10,2X,A3,3X", "9X,A10,2X,A3,3X", 27,
};

// Option 1: 187 columns.
constexpr Col kColumns1[] = {
    {27, "F11.0", at(Q::ettot)},
    {39, "F7.0", at(Q::effppt)},
    {47, "F11.0", at(Q::reqt)},
    {59, "F9.0", at(Q::wbu)},
    {69, "F11.0", at(Q::reqreqts)},
    {81, "F11.0", at(Q::divsup)},
    {93, "F11.0", at(Q::crop_cut)},
    {105, "F9.0", at(Q::soil_cu)},
    {115, "F11.0", rule(SwbCell::nonconsumed)},
    {127, "F9.0", at(Q::divcu)},
    {137, "F9.0", rule(SwbCell::effic, Q::seffcu)},
    {147, "F9.0", rule(SwbCell::soil, Q::soiltott)},
    {157, "F11.0", at(Q::crop_cut)},
    {169, "F9.0", at(Q::cropcusoil)},
    {179, "F9.0", at(Q::estcrpt)},
};

// Option 2: 367 columns.  The requirement and the carry-over are F10.0 at
// 47 and 58 in the year, average and total rows, F11.0 at 47 and F9.0 at 59
// in the monthly rows (kColumns2Monthly); the total estimated use abuts the
// use of other water before it, and the replacement requirement repeats the
// junior use.
constexpr Col kColumns2Period[] = {
    {47, "F10.0", at(Q::reqt)},
    {58, "F10.0", at(Q::wbu)},
};
constexpr Col kColumns2Monthly[] = {
    {47, "F11.0", at(Q::reqt)},
    {59, "F9.0", at(Q::wbu)},
};
constexpr Col kColumns2Lead[] = {
    {27, "F11.0", at(Q::ettot)},
    {39, "F7.0", at(Q::effppt)},
};
constexpr Col kColumns2[] = {
    {69, "F11.0", at(Q::reqreqts)},
    {81, "F11.0", at(Q::seniorf)},
    {93, "F11.0", at(Q::juniorf)},
    {105, "F11.0", at(Q::otherf)},
    {117, "F11.0", at(Q::allf)},
    {129, "F8.0", at(Q::crop_cus)},
    {138, "F8.0", at(Q::crop_cuj)},
    {147, "F8.0", at(Q::crop_cuo)},
    {156, "F8.0", at(Q::crop_cut)},
    {165, "F8.0", at(Q::soil_cus)},
    {174, "F8.0", at(Q::soil_cuj)},
    {183, "F8.0", at(Q::soil_cuo)},
    {192, "F8.0", at(Q::soil_cu)},
    {201, "F8.0", at(Q::ulags)},
    {210, "F8.0", at(Q::ulagj)},
    {219, "F8.0", at(Q::ulago)},
    {228, "F8.0", rule(SwbCell::nonconsumed)},
    {237, "F9.0", at(Q::divcu)},
    {247, "F10.0", rule(SwbCell::effic, Q::seffcu)},
    {258, "F8.0", rule(SwbCell::soil, Q::soiltotts)},
    {267, "F8.0", rule(SwbCell::soil, Q::soiltottj)},
    {276, "F8.0", rule(SwbCell::soil, Q::soiltotto)},
    {285, "F8.0", rule(SwbCell::soil, Q::soiltott)},
    {294, "F9.0", at(Q::crop_cut)},
    {304, "F9.0", at(Q::cropcusoil)},
    {314, "F10.0", at(Q::estcrps)},
    {325, "F10.0", at(Q::estcrpj)},
    {336, "F10.0", at(Q::estcrpo)},
    {346, "F9.0", at(Q::estcrpt)},
    {357, "F11.0", at(Q::estcrpj)},
};

// Option 4: values from column 28 to 274 and one blank (275 columns); with
// subirrigated crops the ground-water deliveries follow to column 301.
constexpr Col kColumns4[] = {
    {28, "F11.0", at(Q::ettot)},
    {40, "F7.0", at(Q::effppt)},
    {48, "F11.0", at(Q::reqt)},
    {60, "F9.0", at(Q::wbu)},
    {70, "F11.0", at(Q::reqreqts)},
    {82, "F11.0", at(Q::divsup)},
    {93, "F6.2", rule(SwbCell::conveyance)},
    {99, "F8.0", at(Q::closs)},
    {107, "F11.0", at(Q::fdiv)},
    {118, "F8.0", at(Q::arech)},
    {126, "F7.0", rule(SwbCell::max_effic)},
    {133, "F9.0", at(Q::crop_cut)},
    {142, "F11.0", at(Q::soil_cu)},
    {153, "F9.0", at(Q::ulagt)},
    {162, "F11.0", rule(SwbCell::effic, Q::effcu)},
    {173, "F12.0", at(Q::gdiv)},
    {185, "F7.2", rule(SwbCell::effic, Q::effgw)},
    {192, "F11.0", rule(SwbCell::gw_to_cu)},
    {203, "F11.0", at(Q::gwcusm)},
    {214, "F9.0", at(Q::gwro)},
    {223, "F10.0", rule(SwbCell::soil, Q::soiltott)},
    {233, "F13.0", rule(SwbCell::cu_diversion)},
    {246, "F10.0", at(Q::cropcusoil)},
    {256, "F9.0", rule(SwbCell::cu_total)},
    {265, "F10.0", at(Q::tdp)},
};
constexpr Col kColumns4Subirrigated[] = {
    {275, "F9.0", at(Q::gsdiv)},
    {284, "F9.0", at(Q::gfdiv)},
    {293, "F9.0", at(Q::gwdivsm)},
};
constexpr int kRow4Width = 275;  // option 4 without subirrigated crops: one blank after the last field

// The columns of an option; under option 2 those of the year, average and
// total rows (monthly = false) or of the monthly rows.
std::vector<Col> option_columns(int isuply, int iflood, bool monthly) {
  std::vector<Col> cols;
  auto add = [&](std::span<const Col> c) { cols.insert(cols.end(), c.begin(), c.end()); };
  if (isuply == 1) {
    add(kColumns1);
  } else if (isuply == 2) {
    add(kColumns2Lead);
    add(monthly ? std::span<const Col>(kColumns2Monthly) : std::span<const Col>(kColumns2Period));
    add(kColumns2);
  } else {
    add(kColumns4);
    if (iflood > 0) add(kColumns4Subirrigated);
  }
  return cols;
}

const RowLabels& option_labels(int isuply) {
  return isuply == 1 ? kLabels1 : isuply == 2 ? kLabels2 : kLabels4;
}

// The row table of an option for a row kind (option 2 has one for the
// monthly rows and one for the others).
const RowTable<SwbCell>& row_table(int isuply, int iflood, RowKind kind) {
  static std::unique_ptr<RowTable<SwbCell>> cache[3][2][2];
  const int opt = isuply == 1 ? 0 : isuply == 2 ? 1 : 2;
  const int sub = opt == 2 && iflood > 0 ? 1 : 0;
  const bool monthly = isuply == 2 && (kind == RowKind::month_average || kind == RowKind::month);
  std::unique_ptr<RowTable<SwbCell>>& t = cache[opt][sub][monthly ? 1 : 0];
  if (!t) {
    const std::vector<Col> cols = option_columns(isuply, iflood, monthly);
    t = std::make_unique<RowTable<SwbCell>>(option_labels(isuply), std::span<const Col>(cols));
  }
  return *t;
}

// ---------------------------------------------------------------- cells

// The row being written: its kind and cell, (m,14), (A,13), (A,l) or the
// monthly total (m,l); m is the year of a year or month row.
struct RowAt {
  RowKind kind;
  int y, c;
  int m;
};

bool period(RowKind k) { return k == RowKind::average || k == RowKind::total; }

// The shared results whose scenario totals are in the project row.
bool in_project_row(Q q) {
  return q == Q::ettot || q == Q::effppt || q == Q::reqt || q == Q::wbu || q == Q::divsup || q == Q::tail;
}

class Cells {
 public:
  Cells(const Work& w, const ScenarioTotals& s, const ScenarioEfficiencies& e, int nbasin)
      : w_(w), s_(s), e_(e), project_(nbasin + 1) {}

  // Quantity q at the row's cell.
  float at(Q q, const RowAt& r) const {
    if (r.kind == RowKind::month || q == Q::estcrpt) return s_.t.cell(q, r.y, r.c);
    if (in_project_row(q)) return shared_result(q, project_, r.y, r.c);
    return w_.cell(q, r.y, r.c);
  }

  float value(const SwbCell& c, const RowAt& r) const {
    switch (c.rule) {
      case SwbCell::plain:
        return at(c.q, r);
      case SwbCell::soil:
        return period(r.kind) ? w_.cell(c.q, w_.nyrs, kScenario) : at(c.q, r);
      case SwbCell::nonconsumed: {
        const float cl = at(Q::closs, r), u = at(Q::ulagt, r);
        return is_missing(cl) || is_missing(u) ? kMissing : cl + u;
      }
      case SwbCell::effic:
        return effic(c.q)(r.y, r.c);
      case SwbCell::max_effic:
        return r.kind == RowKind::year || r.kind == RowKind::month ? e_.tsfeff(r.m) : e_.tsfeff(w_.nyrs + 1);
      case SwbCell::conveyance: {
        // A year (average, monthly average) with no river diversion shows 0;
        // so does a cell whose diversion and drain supply sum to nothing.
        const float div = at(Q::divsup, r), sum = div + at(Q::tail, r);
        const bool given = r.kind == RowKind::month ? sum > 0.0f : div > 0.0f && sum > 0.0f;
        return given ? at(Q::fdiv, r) / sum : 0.0f;
      }
      case SwbCell::gw_to_cu:
        return at(Q::gwcu, r) - at(Q::gwcusm, r);
      case SwbCell::cu_diversion:
        return cu_diversion(r);
      case SwbCell::cu_total:
        return cu_diversion(r) + at(Q::cropcusoil, r);
    }
    return 0.0f;
  }

 private:
  // Ground water stored in the soil is counted once, when the crop draws it
  // from the soil, as in the structure report.
  float cu_diversion(const RowAt& r) const {
    return (at(Q::gwcu, r) - at(Q::gwcusm, r)) + at(Q::crop_cut, r);
  }
  const Table& effic(Q q) const { return q == Q::effcu ? e_.effcu : q == Q::seffcu ? e_.seffcu : e_.effgw; }

  const Work& w_;
  const ScenarioTotals& s_;
  const ScenarioEfficiencies& e_;
  int project_;
};

// ---------------------------------------------------------------- the report

class SwbWriter {
 public:
  SwbWriter(tio::OutFile& out, const Work& w, const SwbFacts& f, const Cells& cells)
      : out_(out), w_(w), f_(f), cells_(cells), width_(swb_width(f.isuply)) {}

  void write(const ScenarioTotals& s);

 private:
  // A line of the layout, padded with blanks to `width` (the report width
  // when 0).
  void put(const tio::Layout& l, tio::Items items, int width = 0) {
    line_.clear();
    tio::format_to(line_, l, items);
    pad(width);
  }
  void pad(int width) {
    const std::size_t w = std::size_t(width > 0 ? width : width_);
    if (line_.size() < w) line_.resize(w, ' ');
    out_.line(line_);
  }
  void blanks(int n) {
    line_.assign(std::size_t(width_), ' ');
    for (int k = 0; k < n; ++k) out_.line(line_);
  }
  void row(const RowAt& r, tio::Items label) {
    const RowTable<SwbCell>& t = row_table(f_.isuply, f_.iflood, r.kind);
    t.format(line_, r.kind, label, [&](const SwbCell& c) { return cells_.value(c, r); });
    pad(f_.isuply == 4 && f_.iflood == 0 ? kRow4Width : t.width());
  }
  void crop_line(const tio::Layout& l, const CropCells& c) {
    put(l, {c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11], c[12], c[13], c[14]});
  }

  tio::OutFile& out_;
  const Work& w_;
  const SwbFacts& f_;
  const Cells& cells_;
  int width_;
  std::string line_;
};

void SwbWriter::write(const ScenarioTotals& s) {
  const int ny = w_.nyrs, avg = w_.scenario(), opt = f_.isuply;

  // Share of the scenario acreage that each year's totals include.
  std::vector<float> percenta(std::size_t(ny + 1), 0.0f);
  for (int m = 1; m <= ny; ++m)
    percenta[std::size_t(m)] = s.acret(m) > 0.0f ? 100.0f * s.numat(m) / s.acret(m) : 0.0f;

  put(L_capacity, {s.tspcapz});
  if (opt == 2)
    put(L_start_by_priority, {s.tsenmo, s.tjunmo, s.tothmo}, width_ + 1);  // one column wider than the report
  else
    put(L_start, {s.ttotmo});
  blanks(1);
  put(opt == 2 ? L_yearly_title2 : L_yearly_title, {f_.nyr1, f_.nyr2});
  const std::string rule(std::size_t(head_width(opt, f_.iflood)), '-');
  const std::vector<std::string> heads = head_lines(opt, f_.iflood);
  out_.line(rule);
  for (const std::string& h : heads) out_.line(h);
  out_.line(rule);

  // Yearly totals.
  for (int m = 1; m <= ny; ++m)
    row({RowKind::year, m, kScenario, m}, {percenta[std::size_t(m)], kCalculated, f_.nyr1 + m - 1});
  blanks(1);
  row({RowKind::average, avg, kAnnual, 0}, {kCalculated, "Ave."});
  blanks(3);

  // Monthly averages of the study; the total row repeats the average row.
  put(L_monthly_title, {f_.nyr1, f_.nyr2});
  for (int l = 1; l <= 12; ++l) row({RowKind::month_average, avg, l, 0}, {kCalculated, tab3d.amn(l)});
  if (opt != 2) blanks(1);
  row({RowKind::total, avg, kAnnual, 0}, {kCalculated, "Tot."});
  blanks(2);

  // Every year: its share of acreage, crops and acreage, the twelve months.
  for (int m = 1; m <= ny; ++m) {
    blanks(1);
    put(L_year_line, {percenta[std::size_t(m)], f_.nyr1 + m - 1});
    crop_line(L_crops, f_.crops);
    crop_line(L_acres, f_.acres[std::size_t(m - 1)]);
    for (int l = 1; l <= 12; ++l) row({RowKind::month, m, l, m}, {kCalculated, tab3d.amn(l)});
  }
}

tio::OutFile* swb_file = nullptr;

}  // namespace

int swb_width(int isuply) { return isuply == 1 ? 187 : isuply == 2 ? 367 : 263; }

void swb_facts_from_records(SwbFacts& f) {
  f.isuply = g1a.isuply;
  f.iflood = g1a.iflood;
  f.nyr1 = g5.nyr1;
  f.nyr2 = g5.nyr2;
  f.nbasin = tab10.nbasin;
  // At most nine crop types, then the total label and blank cells.
  const int n = g6a.nu_dim, shown = n < 9 ? n : 9;
  auto fill = [&](CropCells& c, auto&& cell, auto&& total) {
    for (fstr<10>& x : c) x.blank();
    for (int k = 1; k <= shown; ++k) c[std::size_t(k - 1)] = cell(k);
    c[std::size_t(shown)] = total();
  };
  fill(f.crops, [](int k) { return g6.nu_nme(k); }, [&] { return g6.nu_nme(n + 1); });
  f.acres.assign(std::size_t(g5.nyrs), CropCells{});
  for (int m = 1; m <= g5.nyrs; ++m)
    fill(f.acres[std::size_t(m - 1)], [&](int k) { return g6.nu_sum(m, k); }, [&] { return g6.sum_y(m); });
}

void swb_open(const std::string& name) { swb_file = &tio::create_or_stop(name); }

void swb_write(const Work& w, const ScenarioTotals& s, const SwbFacts& f) {
  if (!swb_file) return;
  if (int(f.acres.size()) < w.nyrs) {
    std::fprintf(stderr, "Program fault: the scenario report has %d acreage lines for %d years\n",
                 int(f.acres.size()), w.nyrs);
    std::abort();
  }
  static ScenarioEfficiencies e;  // the report's working values
  e = ScenarioEfficiencies{};
  scenario_efficiencies(w, s, f.nbasin, e);
  const Cells cells(w, s, e, f.nbasin);
  SwbWriter(*swb_file, w, f, cells).write(s);
  swb_close();
}

void swb_write(const Work& w, const ScenarioTotals& s) {
  static SwbFacts f;
  swb_facts_from_records(f);
  swb_write(w, s, f);
}

void swb_close() {
  if (swb_file) swb_file->close();
  swb_file = nullptr;
}

}  // namespace brenloc::budget
