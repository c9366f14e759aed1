// ".BD1" results of the water budget (see bd1budget.h): the field sets of
// the water supply options, the structure records and, after the passes, the
// district and scenario records.
//
// Reads isuply, iflood (g1a), nyrs, nyr1 (g5), amn, subname, sboutput,
// sbcount, sbsb, m_area (g6) and, through the frame, the station labels;
// reads each structure's Work table.  Leaves the header counts in bdb, the
// modeled acreage m_area, the district and scenario totals (shared/totals.h)
// and the file.  Called by the
// budget's final call: open at its start, a record per structure-month from
// the structure report, close after the second pass.
#include "bd1/bd1budget.h"

#include <algorithm>
#include <memory>

#include "budget/totals.h"
#include "shared/bindat.h"
#include "shared/gcommon.h"

namespace brenloc {

using budget::Quantity;

namespace {

constexpr std::string_view kAcre = "ACRE", kAcft = "ACFT", kPercent = "PERCENT";

constexpr Bd1Field key(std::string_view name, int slot, char type = 'I', int width = 4, int flag = 0) {
  return {type, width, name, flag, "", slot};
}
constexpr Bd1Field real(std::string_view name, int flag, std::string_view units, Quantity q) {
  return {'R', 4, name, flag, units, budget::row_slot(q)};
}

constexpr Bd1Field common[] = {
    key("Structure Index", bd1_key_index),
    key("Year", bd1_key_year),
    key("Month Index", bd1_key_month),
    key("Month Name", bd1_key_month_name, 'C', 3, 1),
    real("Total Irrigated Acreage", 1, kAcre, Quantity::t_area),
    real("Modeled Irrig Acreage", 0, kAcre, Quantity::m_area),
    key("Analysis Method", bd1_key_method, 'C', 10, 1),
    real("Potential Crop ET", 1, kAcft, Quantity::ettot),
    real("Effective Precip", 1, kAcft, Quantity::effppt),
    real("Irrigation Water Reqt", 1, kAcft, Quantity::reqt),
    real("Wint Prec Soil Content", 1, kAcft, Quantity::wbu),
    real("IWR After Winter Precip", 1, kAcft, Quantity::reqreqts),
};

// Diversions only.
constexpr Bd1Field option1[] = {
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
constexpr Bd1Field option2[] = {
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
constexpr Bd1Field option4[] = {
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
constexpr Bd1Field option4_soil_zone[] = {
    real("GW Soil Zone Delivery", 1, kAcft, Quantity::gwdivsm),
    real("GW Soil Zone Storage", 1, kAcft, Quantity::gwcusm),
};
constexpr Bd1Field option4_crops[] = {
    real("GW Applied by Sprinklers", 1, kAcft, Quantity::gsdiv),
    real("GW Applied by Flood Irr", 1, kAcft, Quantity::gfdiv),
    real("GW Soil Zone Delivery", 1, kAcft, Quantity::gwdivsm),
    real("GW Soil Zone Storage", 1, kAcft, Quantity::gwcusm),
};
// The district records show the sum of the structures' river diversions of
// the month where a structure record shows the diversion that entered its
// budget.
constexpr Quantity district_quantity(Quantity q) {
  return q == Quantity::ddhmonot ? Quantity::divsup : q;
}

// The slot of a quantity in the value row, and back.
constexpr Quantity quantity_of(int slot) { return Quantity(slot); }
constexpr bool is_crop_slot(int slot) { return slot >= budget::grass_slot(1); }

// Every field is well formed: integers and reals of 4 bytes, texts as wide as
// their values, names within 24 characters, and a district can show every
// quantity of a field set.
constexpr bool well_formed(std::span<const Bd1Field> fs) {
  for (const Bd1Field& f : fs) {
    if (f.name.size() > 24 || f.units.size() > 10) return false;
    switch (f.slot) {
      case bd1_key_month_name: if (f.type != 'C' || f.width != 3) return false; break;
      case bd1_key_method: if (f.type != 'C' || f.width != 10) return false; break;
      case bd1_key_index:
      case bd1_key_year:
      case bd1_key_month: if (f.type != 'I' || f.width != 4) return false; break;
      default:
        if (f.type != 'R' || f.width != 4 || f.slot >= budget::kRowSlots) return false;
        if (!is_crop_slot(f.slot) && !budget::is_total_value(district_quantity(quantity_of(f.slot))))
          return false;
    }
  }
  return true;
}
static_assert(well_formed(common) && well_formed(option1) && well_formed(option2) && well_formed(option4) &&
              well_formed(option4_soil_zone) && well_formed(option4_crops));

// Record lengths of the field sets (each subirrigated crop adds 8 bytes).
constexpr int kCommonBytes = bd1_record_bytes(common);
static_assert(kCommonBytes + bd1_record_bytes(option1) == 121);
static_assert(kCommonBytes + bd1_record_bytes(option2) == 197);
static_assert(kCommonBytes + bd1_record_bytes(option4) + bd1_record_bytes(option4_soil_zone) == 149);
static_assert(kCommonBytes + bd1_record_bytes(option4) + bd1_record_bytes(option4_crops) == 157);
static_assert(std::size(common) + std::size(option1) == 29 && std::size(common) + std::size(option2) == 48 &&
              std::size(common) + std::size(option4) + std::size(option4_soil_zone) == 36 &&
              std::size(common) + std::size(option4) + std::size(option4_crops) == 38);

// The open file of the final call, its field set, and the quantities of a
// structure-month's value row that its records and the sums read.
struct Output {
  tio::OutFile* file = nullptr;
  std::unique_ptr<Bd1BudgetFields> set;
  std::vector<Quantity> needed;
  Bd1Record rec;
};
Output& out() {
  static Output o;
  return o;
}

constexpr std::string_view kDistrictMethod = "N.A.      ";

}  // namespace

const std::span<const Bd1Field> bd1_common_fields = common;
const std::span<const Bd1Field> bd1_option1_fields = option1;
const std::span<const Bd1Field> bd1_option2_fields = option2;
const std::span<const Bd1Field> bd1_option4_fields = option4;
const std::span<const Bd1Field> bd1_option4_soil_zone = option4_soil_zone;
const std::span<const Bd1Field> bd1_option4_crops = option4_crops;

Bd1BudgetFields::Bd1BudgetFields(int isuply, int iflood, std::span<const fstr<5>> subname) {
  auto add = [&](std::span<const Bd1Field> part) { fields_.insert(fields_.end(), part.begin(), part.end()); };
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
          fields_.push_back({'R', 4, std::string_view(name.data(), 24), 0, kAcft,
                             budget::grass_slot(2 * (j - 1) + part + 1)});
        }
    }
  }
}

void bd1_budget_open() {
  Output& o = out();
  o.set = std::make_unique<Bd1BudgetFields>(
      g1a.isuply, g1a.iflood, std::span<const fstr<5>>(&subirr.subname(1), lim::subirr_names));
  // The value row holds every quantity of the field set and of the sums.
  bool in[budget::kQuantityCount] = {};
  in[budget::row_slot(Quantity::t_area)] = true;
  for (const Bd1Field& f : o.set->fields())
    if (f.slot >= 0 && !is_crop_slot(f.slot)) in[f.slot] = true;
  for (const budget::SummedQuantity& s : budget::kSummed) in[budget::row_slot(s.q)] = true;
  // Set from the shared results and the report's month row.
  for (Quantity q : {Quantity::m_area, Quantity::cutot, Quantity::shortage}) in[budget::row_slot(q)] = false;
  o.needed.clear();
  for (const budget::QuantityInfo& qi : budget::kQuantities)
    if (in[budget::row_slot(qi.q)]) o.needed.push_back(qi.q);

  o.file = &bd1_open(o.set->fields());
  clear_totals();
}

void bd1_budget_acreage(int i, int m, bool modeled) {
  const float a = g6.t_area(i, m);
  for (int l = 1; l <= 12; ++l) g6.m_area(i, m, l) = modeled ? a : 0.0f;
  if (out().file != nullptr) budget::add_acreage(subbasin.sbsb(i), m, a, modeled);
}

void bd1_budget_record(const budget::Work& w, int i, int m, int l, std::string_view method, float cutot,
                       float shortage) {
  Output& o = out();
  if (o.file == nullptr) return;
  float v[budget::kRowSlots];
  budget::month_values(w, m, l, g1a.iflood, o.needed, v);
  v[budget::row_slot(Quantity::m_area)] = g6.m_area(i, m, l);
  v[budget::row_slot(Quantity::cutot)] = cutot;
  v[budget::row_slot(Quantity::shortage)] = shortage;
  bd1_write_record(*o.file, o.rec, o.set->fields(), i, g5.nyr1 + m - 1, l, [&](int s) { return v[s]; },
                   {tab3d.amn(l).view(), method});
  budget::add_month(subbasin.sbsb(i), v, m, l, g1a.iflood);
}

void bd1_budget_close() {
  Output& o = out();
  if (o.file == nullptr) return;
  if (subbasin2.sboutput) {
    const int nb = tab10.nbasin, nsb = subbasin.sbcount;
    auto records = [&](int k, int index) {
      for (int m = 1; m <= g5.nyrs; ++m)
        for (int l = 1; l <= 12; ++l)
          bd1_write_record(
              *o.file, o.rec, o.set->fields(), index, g5.nyr1 + m - 1, l,
              [&](int s) {
                if (is_crop_slot(s)) return budget::total_grass(k, m, l, s - budget::grass_slot(1) + 1);
                return budget::total_value(k, m, l, district_quantity(quantity_of(s)));
              },
              {tab3d.amn(l).view(), kDistrictMethod});
    };
    for (int k = 0; k <= nsb; ++k) records(k, bd1_district_index(nb, k));
    records(budget::kScenarioTotal, bd1_total_index(nb, nsb));
  }
  o.file->close();
  o.file = nullptr;
  o.set.reset();
}

}  // namespace brenloc
