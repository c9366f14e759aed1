// ".BD1" results of the water budget (see bd1budget.h): the field sets of
// the water supply options, the structure records and, after the passes, the
// district and scenario records.
//
// Reads isuply, iflood (g1a), nyrs, nyr1 (g5), amn, subname, sboutput,
// sbcount, sbsb, m_area (g6) and, through the frame, the station labels;
// reads each structure's Work table.  Leaves the header counts in bdb and
// the file; the district and scenario sums are its own.  Called by the
// budget's final call: open at its start, a record per structure-month from
// the structure report, close after the second pass.
#include "bd1/bd1budget.h"

#include <algorithm>
#include <memory>

#include "budget/derived.h"
#include "budget/totals.h"
#include "shared/bindat.h"
#include "shared/gcommon.h"

namespace brenloc {

using budget::Quantity;

namespace {

constexpr std::string_view kAcre = "ACRE", kAcft = "ACFT", kPercent = "PERCENT";

constexpr Bd1BudgetField key(std::string_view name, Bd1Src src, char type = 'I', int width = 4, int flag = 0) {
  return {{type, width, name, flag, ""}, src, Quantity::reqt, 0};
}
constexpr Bd1BudgetField real(std::string_view name, int flag, std::string_view units, Quantity q) {
  return {{'R', 4, name, flag, units}, Bd1Src::value, q, 0};
}

constexpr Bd1BudgetField common[] = {
    key("Structure Index", Bd1Src::index),
    key("Year", Bd1Src::year),
    key("Month Index", Bd1Src::month),
    key("Month Name", Bd1Src::month_name, 'C', 3, 1),
    real("Total Irrigated Acreage", 1, kAcre, Quantity::t_area),
    real("Modeled Irrig Acreage", 0, kAcre, Quantity::m_area),
    key("Analysis Method", Bd1Src::method, 'C', 10, 1),
    real("Potential Crop ET", 1, kAcft, Quantity::ettot),
    real("Effective Precip", 1, kAcft, Quantity::effppt),
    real("Irrigation Water Reqt", 1, kAcft, Quantity::reqt),
    real("Wint Prec Soil Content", 1, kAcft, Quantity::wbu),
    real("IWR After Winter Precip", 1, kAcft, Quantity::reqreqts),
};

// Diversions only.
constexpr Bd1BudgetField option1[] = {
    real("River Diversion", 1, kAcft, Quantity::ddhmonot),
    real("Conveyance Efficiency", 0, kPercent, Quantity::ceff),
    real("Conveyance Loss", 0, kAcft, Quantity::closs),
    real("Farm Headgate Delivery", 0, kAcft, Quantity::fdiv),
    real("Supply_Tail Water_Drains", 1, kAcft, Quantity::tail),
    real("SW to CU", 1, kAcft, Quantity::crop_cut),
    real("SW to Soil", 1, kAcft, Quantity::soil_cu),
    real("SW to CU & Soil", 1, kAcft, Quantity::divcu),
    real("SW_Non_Consumed", 1, kAcft, Quantity::ulagt),
    real("Max Application Effic", 0, kPercent, Quantity::sfeff),
    real("Calc SW Applic Effic", 0, kPercent, Quantity::effcu),
    real("Calc SW System Effic", 1, kPercent, Quantity::seffcu),
    real("SW Soil Content", 1, kAcft, Quantity::soiltott),
    real("Crop CU from SW", 1, kAcft, Quantity::crop_cut),
    real("Crop CU from Soil", 1, kAcft, Quantity::cropcusoil),
    real("Total Crop CU", 1, kAcft, Quantity::estcrpt),
    real("CU Shortage", 0, kAcft, Quantity::shortage),
};

// Water-right priority: farm deliveries, crop use, soil storage and contents
// and non-consumed water by senior, junior and other water.
constexpr Bd1BudgetField option2[] = {
    real("Farm Headgate Deliv Sr", 1, kAcft, Quantity::seniorf),
    real("Farm Headgate Deliv Jr", 1, kAcft, Quantity::juniorf),
    real("Farm Headgate Deliv Oth", 1, kAcft, Quantity::otherf),
    real("Farm Headgate Deliv Tot", 1, kAcft, Quantity::allf),
    real("Conveyance Efficiency", 0, kPercent, Quantity::ceff),
    real("Conveyance Loss", 0, kAcft, Quantity::closs),
    real("Farm Headgate Delivery", 0, kAcft, Quantity::fdiv),
    real("SW to CU_Senior", 1, kAcft, Quantity::crop_cus),
    real("SW to CU_Junior", 1, kAcft, Quantity::crop_cuj),
    real("SW to CU_Other", 1, kAcft, Quantity::crop_cuo),
    real("SW to CU_Total", 1, kAcft, Quantity::crop_cut),
    real("SW to Soil_Senior", 1, kAcft, Quantity::soil_cus),
    real("SW to Soil_Junior", 1, kAcft, Quantity::soil_cuj),
    real("SW to Soil_Other", 1, kAcft, Quantity::soil_cuo),
    real("SW to Soil_Total", 1, kAcft, Quantity::soil_cu),
    real("SW to CU & Soil_Total", 1, kAcft, Quantity::divcu),
    real("SW_Non_Consumed_Senior", 1, kAcft, Quantity::ulags_net),
    real("SW_Non_Consumed_Junior", 1, kAcft, Quantity::ulagj_net),
    real("SW_Non_Consumed_Other", 1, kAcft, Quantity::ulago_net),
    real("SW_Non_Consumed_Total", 1, kAcft, Quantity::ulagt),
    real("Supply_Tail Water_Drains", 1, kAcft, Quantity::tail),
    real("Max Application Effic", 0, kPercent, Quantity::sfeff),
    real("Calc SW Applic Effic", 0, kPercent, Quantity::effcu),
    real("Calc SW System Effic", 1, kPercent, Quantity::seffcu),
    real("SW Soil Content_Senior", 1, kAcft, Quantity::soiltotts),
    real("SW Soil Content_Junior", 1, kAcft, Quantity::soiltottj),
    real("SW Soil Content_Other", 1, kAcft, Quantity::soiltotto),
    real("SW Soil Content_Total", 1, kAcft, Quantity::soiltott),
    real("Crop CU from SW", 1, kAcft, Quantity::crop_cut),
    real("Crop CU from Soil", 1, kAcft, Quantity::cropcusoil),
    real("Total Crop CU_Senior", 1, kAcft, Quantity::estcrps),
    real("Total Crop CU_Junior", 1, kAcft, Quantity::estcrpj),
    real("Total Crop CU_Other", 1, kAcft, Quantity::estcrpo),
    real("Total Crop CU", 1, kAcft, Quantity::estcrpt),
    // The junior crop use, which junior diversions consumed and which has
    // to be replaced.
    real("Replacement Requirement", 1, kAcft, Quantity::estcrpj),
    real("CU Shortage", 0, kAcft, Quantity::shortage),
};

// Surface and ground water.
constexpr Bd1BudgetField option4[] = {
    real("River Diversion", 1, kAcft, Quantity::ddhmonot),
    real("Conveyance Efficiency", 0, kPercent, Quantity::ceff),
    real("Conveyance Loss", 0, kAcft, Quantity::closs),
    real("Farm Headgate Delivery", 0, kAcft, Quantity::fdiv),
    real("Supply_Tail Water_Drains", 1, kAcft, Quantity::tail),
    real("SW to Recharge", 0, kAcft, Quantity::arech),
    real("Max Application Effic", 0, kPercent, Quantity::sfeff),
    real("SW to CU", 1, kAcft, Quantity::crop_cut),
    real("SW to Soil", 1, kAcft, Quantity::soil_cu),
    real("SW_Non_Consumed", 1, kAcft, Quantity::ulagt),
    real("Calc SW Applic Effic", 0, kPercent, Quantity::effcu),
    real("Calc SW System Effic", 1, kPercent, Quantity::seffcu),
    real("GW Diversion", 0, kAcft, Quantity::gdiv),
    real("Calc GW Application Eff", 0, kPercent, Quantity::effgw),
    real("GW CU", 0, kAcft, Quantity::gwcu_net),
    real("GW_Non-Consumed", 0, kAcft, Quantity::gwro),
    real("SW Soil Content", 1, kAcft, Quantity::soiltott),
    real("Crop CU from SW and GW", 1, kAcft, Quantity::cutot),
    real("Crop CU from Soil", 1, kAcft, Quantity::cropcusoil),
    real("Total Crop CU", 1, kAcft, Quantity::custot),
    real("SW & GW Non_Consumed", 1, kAcft, Quantity::tdp),
    real("CU Shortage", 0, kAcft, Quantity::shortage),
};
constexpr Bd1BudgetField option4_soil_zone[] = {
    real("GW Soil Zone Delivery", 1, kAcft, Quantity::gwdivsm),
    real("GW Soil Zone Storage", 1, kAcft, Quantity::gwcusm),
};
constexpr Bd1BudgetField option4_crops[] = {
    real("GW Applied by Sprinklers", 1, kAcft, Quantity::gsdiv),
    real("GW Applied by Flood Irr", 1, kAcft, Quantity::gfdiv),
    real("GW Soil Zone Delivery", 1, kAcft, Quantity::gwdivsm),
    real("GW Soil Zone Storage", 1, kAcft, Quantity::gwcusm),
};
// Each subirrigated crop adds its requirement and its acreage.
constexpr int kCropFieldBytes = 2 * 4;

// The district records show the sum of the structures' river diversions of
// the month where a structure record shows the diversion that entered its
// budget.
constexpr Quantity district_quantity(Quantity q) {
  return q == Quantity::ddhmonot ? Quantity::divsup : q;
}

// Every field is well formed: integers and reals of 4 bytes, texts as wide as
// their values, names within 24 characters, and a district can show every
// quantity of a field set.
constexpr bool well_formed(std::span<const Bd1BudgetField> fs) {
  for (const Bd1BudgetField& f : fs) {
    if (f.d.name.size() > 24 || f.d.units.size() > 10) return false;
    switch (f.src) {
      case Bd1Src::month_name: if (f.d.type != 'C' || f.d.width != 3) return false; break;
      case Bd1Src::method: if (f.d.type != 'C' || f.d.width != 10) return false; break;
      case Bd1Src::value:
        if (f.d.type != 'R' || f.d.width != 4) return false;
        if (!budget::is_district_value(district_quantity(f.q))) return false;
        break;
      case Bd1Src::grass: if (f.d.type != 'R' || f.d.width != 4) return false; break;
      default: if (f.d.type != 'I' || f.d.width != 4) return false;
    }
  }
  return true;
}
static_assert(well_formed(common) && well_formed(option1) && well_formed(option2) && well_formed(option4) &&
              well_formed(option4_soil_zone) && well_formed(option4_crops));

// Record lengths of the field sets.
constexpr int kCommonBytes = bd1_record_bytes(common);
static_assert(kCommonBytes + bd1_record_bytes(option1) == 121);
static_assert(kCommonBytes + bd1_record_bytes(option2) == 197);
static_assert(kCommonBytes + bd1_record_bytes(option4) + bd1_record_bytes(option4_soil_zone) == 149);
static_assert(kCommonBytes + bd1_record_bytes(option4) + bd1_record_bytes(option4_crops) == 157);
static_assert(std::size(common) + std::size(option1) == 29 && std::size(common) + std::size(option2) == 48 &&
              std::size(common) + std::size(option4) + std::size(option4_soil_zone) == 36 &&
              std::size(common) + std::size(option4) + std::size(option4_crops) == 38);

// The open file of the final call, its field set and the district sums.
struct Output {
  tio::OutFile* file = nullptr;
  std::unique_ptr<Bd1BudgetFields> set;
  budget::Totals totals;
  Bd1Record rec;
};
Output& out() {
  static Output o;
  return o;
}

constexpr std::string_view kDistrictMethod = "N.A.      ";

// One record: the fields of the set in order, the values of the month from
// value(field).
template <class Value>
void put_record(Bd1Record& rec, std::span<const Bd1BudgetField> fs, int index, int m, int l,
                std::string_view method, Value value) {
  for (const Bd1BudgetField& f : fs) switch (f.src) {
      case Bd1Src::index: rec.i4(index); break;
      case Bd1Src::year: rec.i4(g5.nyr1 + m - 1); break;
      case Bd1Src::month: rec.i4(l); break;
      case Bd1Src::month_name: rec.text(tab3d.amn(l).view(), 3); break;
      case Bd1Src::method: rec.text(method, 10); break;
      case Bd1Src::value:
      case Bd1Src::grass: rec.r4(value(f)); break;
    }
}

}  // namespace

const std::span<const Bd1BudgetField> bd1_common_fields = common;
const std::span<const Bd1BudgetField> bd1_option1_fields = option1;
const std::span<const Bd1BudgetField> bd1_option2_fields = option2;
const std::span<const Bd1BudgetField> bd1_option4_fields = option4;
const std::span<const Bd1BudgetField> bd1_option4_soil_zone = option4_soil_zone;
const std::span<const Bd1BudgetField> bd1_option4_crops = option4_crops;

Bd1BudgetFields::Bd1BudgetFields(int isuply, int iflood, std::span<const fstr<5>> subname) {
  auto add = [&](std::span<const Bd1BudgetField> part) { fields_.insert(fields_.end(), part.begin(), part.end()); };
  add(common);
  if (isuply == 1) {
    add(option1);
  } else if (isuply == 2) {
    add(option2);
  } else {
    add(option4);
    if (iflood <= 0) {
      add(option4_soil_zone);
    } else {
      add(option4_crops);
      const int n = std::min(iflood, int(subname.size()));
      for (int j = 1; j <= n; ++j)
        for (int part = 0; part < 2; ++part) {
          // The 5-character name, trailing blanks kept, then the suffix.
          std::array<char, 24>& name = crop_names_[std::size_t(2 * (j - 1) + part)];
          name.fill(' ');
          const std::string_view suffix = part == 0 ? " IWR" : " Acreage";
          std::copy_n(subname[std::size_t(j - 1)].c, 5, name.begin());
          std::copy(suffix.begin(), suffix.end(), name.begin() + 5);
          fields_.push_back({{'R', 4, std::string_view(name.data(), 24), 0, kAcft},
                             Bd1Src::grass, Quantity::reqt, 2 * (j - 1) + part + 1});
        }
    }
  }
  for (const Bd1BudgetField& f : fields_) descriptors_.push_back(f.d);
}

void bd1_budget_open() {
  Output& o = out();
  o.set = std::make_unique<Bd1BudgetFields>(
      g1a.isuply, g1a.iflood, std::span<const fstr<5>>(&subirr.subname(1), lim::subirr_names));
  o.file = &bd1_open(o.set->descriptors());
  o.totals.clear(subbasin.sbcount, g5.nyrs);
}

void bd1_budget_acreage(int i, int m, bool modeled) {
  const float a = g6.t_area(i, m);
  for (int l = 1; l <= 12; ++l) g6.m_area(i, m, l) = modeled ? a : 0.0f;
  Output& o = out();
  if (o.file != nullptr) o.totals.add_acreage(subbasin.sbsb(i), m, a, modeled);
}

void bd1_budget_record(const budget::Work& w, int i, int m, int l, std::string_view method) {
  Output& o = out();
  if (o.file == nullptr) return;
  const int isuply = g1a.isuply;
  put_record(o.rec, o.set->fields(), i, m, l, method, [&](const Bd1BudgetField& f) {
    if (f.src == Bd1Src::grass) return w.grass(f.k, m, l);
    if (f.q == Quantity::m_area) return g6.m_area(i, m, l);
    return budget::value_cell(w, f.q, m, l, isuply);
  });
  o.rec.write(*o.file);
  o.totals.add_month(subbasin.sbsb(i), w, m, l, isuply, g1a.iflood);
}

void bd1_budget_close() {
  Output& o = out();
  if (o.file == nullptr) return;
  if (subbasin2.sboutput) {
    const int nb = tab10.nbasin, nsb = subbasin.sbcount;
    auto records = [&](int row, int index) {
      for (int m = 1; m <= g5.nyrs; ++m)
        for (int l = 1; l <= 12; ++l) {
          put_record(o.rec, o.set->fields(), index, m, l, kDistrictMethod, [&](const Bd1BudgetField& f) {
            if (f.src == Bd1Src::grass) return o.totals.grass(row, m, l, f.k);
            return o.totals.value(row, m, l, district_quantity(f.q));
          });
          o.rec.write(*o.file);
        }
    };
    for (int k = 0; k <= nsb; ++k) records(k, bd1_district_index(nb, k));
    records(o.totals.scenario_row(), bd1_total_index(nb, nsb));
  }
  delete o.file;  // flushes and closes
  o.file = nullptr;
  o.set.reset();
}

}  // namespace brenloc
