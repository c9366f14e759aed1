// The quantities of the water budget, under their own names.
//
// A report column, a ".BD1" field or a district sum is keyed by one of these
// quantities; the Work table of a structure (work.h) reads the cell of any
// quantity it holds, so a writer is a table of (quantity, layout) rows and
// never a hand-written chain of members.
//
// Kinds:
//   work    a working array of the structure (year rows x 14 columns) filled
//           by the monthly budget and the year results;
//   result  one of the structure's shared results (reqt, divsup, ...), of
//           which the Work table holds the structure's rows while the budget
//           computes it (year rows x 14 columns);
//   param   a per-year value of the structure (irrigation parameters,
//           acreage): one value per year row, the same in every month;
//   derived a value formed by the report step from other quantities
//           (shortage, consumptive use with ground water, net non-consumed
//           water by priority); the Work table does not hold it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace brenloc::budget {

enum class QKind : std::uint8_t { work, result, param, derived };

// X(name, kind): one line per quantity.  The order is the order of the enum.
#define BRENLOC_BUDGET_QUANTITIES(X)                                              \
  /* requirement after the winter carry-over and its land-category split */   \
  X(reqreq, work) X(reqreqts, work)                                           \
  X(sfreq, work) X(ssreq, work) X(gfreq, work) X(gsreq, work)                 \
  X(swreq, work) X(gwreq, work) X(gfreqdef, work) X(gsreqdef, work)           \
  /* diversion, conveyance, farm delivery by priority */                      \
  X(ddhmonot, work) X(fdiv, work) X(closs, work)                              \
  X(holdps, work) X(holdpj, work) X(holdpo, work)                             \
  X(seniorf, work) X(juniorf, work) X(otherf, work) X(allf, work)             \
  X(arech, work)                                                              \
  /* crop use from the diversion, storage in the soil, draw from the soil */  \
  X(crop_cus, work) X(crop_cuj, work) X(crop_cuo, work) X(crop_cut, work)     \
  X(soil_cus, work) X(soil_cuj, work) X(soil_cuo, work) X(soil_cu, work)      \
  X(cropcusoil, work)                                                         \
  X(estcrps, work) X(estcrpj, work) X(estcrpo, work)                          \
  X(soiltotts, work) X(soiltottj, work) X(soiltotto, work) X(soiltott, work)  \
  /* ground water */                                                          \
  X(gsdiv, work) X(gfdiv, work) X(gwdivsm, work) X(gdiv, work)                \
  X(gwcu, work) X(gwcusm, work) X(gwro, work)                                 \
  /* non-consumed water, use of the diversion, efficiencies */                \
  X(ulags, work) X(ulagj, work) X(ulago, work) X(ulagt, work)                 \
  X(divcu, work) X(tdp, work)                                                 \
  X(effcu, work) X(seffcu, work) X(effgw, work)                               \
  /* the structure's shared results */                                        \
  X(reqt, result) X(ettot, result) X(effppt, result) X(divsup, result)        \
  X(tail, result) X(wbu, result) X(wbused, result) X(estcrpt, result)         \
  X(custot, result) X(gwp, result)                                            \
  /* per-year parameters of the structure */                                  \
  X(t_area, param) X(ceff, param) X(fleff, param) X(speff, param)             \
  X(sfeff, param) X(gfeff, param)                                             \
  /* formed by the report step */                                             \
  X(m_area, derived) X(shortage, derived) X(cutot, derived)                   \
  X(ulags_net, derived) X(ulagj_net, derived) X(ulago_net, derived)           \
  X(gwcu_net, derived)

enum class Quantity : std::uint8_t {
#define BRENLOC_Q_ENUM(name, kind) name,
  BRENLOC_BUDGET_QUANTITIES(BRENLOC_Q_ENUM)
#undef BRENLOC_Q_ENUM
};

struct QuantityInfo {
  Quantity q;
  std::string_view name;  // the quantity's own name, e.g. "crop_cut"
  QKind kind;
};

inline constexpr std::array kQuantities = {
#define BRENLOC_Q_INFO(name, kind) QuantityInfo{Quantity::name, #name, QKind::kind},
    BRENLOC_BUDGET_QUANTITIES(BRENLOC_Q_INFO)
#undef BRENLOC_Q_INFO
};

inline constexpr int kQuantityCount = int(kQuantities.size());

constexpr const QuantityInfo& info(Quantity q) { return kQuantities[std::size_t(q)]; }
constexpr std::string_view name(Quantity q) { return info(q).name; }
constexpr QKind kind(Quantity q) { return info(q).kind; }

// The table is in enum order (checked once, at compile time).
constexpr bool quantities_in_order() {
  for (int k = 0; k < kQuantityCount; ++k)
    if (int(kQuantities[std::size_t(k)].q) != k) return false;
  return true;
}
static_assert(quantities_in_order());

}  // namespace brenloc::budget
