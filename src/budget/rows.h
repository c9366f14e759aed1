// The one row writer of the water budget reports.
//
// Every table of the structure and scenario water budget reports (".dwb",
// ".swb", options 1, 2 and 4) has rows of five kinds: a row per year, the
// average row, the total row, a monthly-average row per month and, for every
// year, a row per month.  A row is its label fields (the year, or a three- or
// four-letter label, and the analysis method) followed by value fields at
// fixed columns.  The tables differ only in their columns, so a table is
// data: its label layout per row kind and a list of columns (start column,
// edit descriptor, and what the field shows, the "source", which the table's
// own cell reader turns into a value for a row kind and cell).  The row
// layout of each kind is generated once from that list (blanks between the
// fields as the start columns ask) and every row is formatted through it.
//
// Reads nothing but its arguments; writes into the caller's line buffer.
// Used by the ".dwb" writer (dwb.cpp) and the ".swb" writer.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "textio/textio.h"

namespace brenloc::budget {

enum class RowKind : std::uint8_t { year, average, total, month_average, month };
inline constexpr int kRowKinds = 5;

// One value field of a table's rows.
template <class Source>
struct Column {
  int start;              // first column of the field, 1-based
  std::string_view edit;  // its edit descriptor, e.g. "F11.0" or "F6.2"
  Source source;          // what the field shows, for the table's cell reader
};

// The label fields of each row kind: layout items (e.g. "1X,I4,2X,A10") that
// fill exactly `width` columns, the value fields following from there.
struct RowLabels {
  std::string_view year, average, total, month_average, month;
  int width;
};

// Geometry of a value field (start column and edit descriptor).
struct FieldAt {
  int start;
  std::string_view edit;
};

// The layout text of a row: the label items, then every field at its start
// column (nX before it for the blanks in between).  A field that begins
// before the end of the one before it, or an edit descriptor without a width,
// is a fault of the table: the program aborts naming the field.
std::string row_layout_text(std::string_view label, int label_width, std::span<const FieldAt> fields);

// Width of an edit descriptor ("F11.0" -> 11, "I4" -> 4, "A10" -> 10).
int edit_width(std::string_view edit);

// The compiled rows of one table.
template <class Source>
class RowTable {
 public:
  RowTable(const RowLabels& labels, std::span<const Column<Source>> columns)
      : columns_(columns.begin(), columns.end()) {
    std::vector<FieldAt> at;
    at.reserve(columns_.size());
    for (const Column<Source>& c : columns_) at.push_back({c.start, c.edit});
    const std::string_view label[kRowKinds] = {labels.year, labels.average, labels.total,
                                               labels.month_average, labels.month};
    for (int k = 0; k < kRowKinds; ++k)
      layout_[k] = std::make_unique<tio::Layout>(row_layout_text(label[k], labels.width, at));
    width_ = columns_.empty() ? labels.width
                              : columns_.back().start + edit_width(columns_.back().edit) - 1;
    items_.reserve(columns_.size() + 4);
  }

  std::span<const Column<Source>> columns() const { return columns_; }
  const tio::Layout& layout(RowKind k) const { return *layout_[int(k)]; }
  int width() const { return width_; }  // last column of a row

  // One row into `line` (replaced): the label items, then for every column
  // the value cell(source) as a 32-bit real.
  template <class Cell>
  void format(std::string& line, RowKind kind, tio::Items label, Cell&& cell) const {
    items_.assign(label.begin(), label.end());
    for (const Column<Source>& c : columns_) items_.emplace_back(float(cell(c.source)));
    line.clear();
    tio::format_items_to(line, layout(kind), items_);
  }

 private:
  std::vector<Column<Source>> columns_;
  std::unique_ptr<tio::Layout> layout_[kRowKinds];
  int width_ = 0;
  mutable std::vector<tio::Out> items_;  // one program thread: the table's row buffer
};

}  // namespace brenloc::budget
