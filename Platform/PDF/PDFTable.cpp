/*
 * Stores a table's cell contents, column alignments and row styles, and works out which style
 * applies to a cell. The grid's size is fixed at construction, and the setters assert their index
 * against it.
 */
#include "PDF/PDFTable.hpp"

#include <algorithm>
#include <cassert>

namespace PDF {

// Negative counts become 0. The vectors are sized from rows_ and columns_, which must therefore
// stay declared before them.
Table::Table(int rows, int columns)
    : rows_(std::max(rows, 0)), columns_(std::max(columns, 0)),
      alignments_(static_cast<std::size_t>(columns_), CellAlignment::topLeft),
      contents_(static_cast<std::size_t>(rows_),
                std::vector<Content>(static_cast<std::size_t>(columns_), std::string())) {}

void Table::setColumnAlignment(int column, CellAlignment alignment) {
    assert(column >= 0 && column < columns_ && "the table has no such column");
    alignments_[static_cast<std::size_t>(column)] = alignment;
}

void Table::setRowStyle(int row, CellStyle style) {
    assert(row >= 0 && row < rows_ && "the table has no such row");
    rowStyles_[row] = std::move(style);
}

void Table::setRowContent(int row, std::vector<Content> contents) {
    assert(row >= 0 && row < rows_ && "the table has no such row");
    auto& cells = contents_[static_cast<std::size_t>(row)];
    for (std::size_t column = 0; column < cells.size(); ++column)
        cells[column] = column < contents.size() ? std::move(contents[column]) : std::string();
}

CellAlignment Table::alignment(int column) const {
    return alignments_.at(static_cast<std::size_t>(column));
}

// The first match wins, so a row that counts as both column header and footer is drawn as a
// header.
CellStyle Table::cellStyle(int row, int column) const {
    if (const auto found = rowStyles_.find(row); found != rowStyles_.end()) return found->second;
    if (row < style.columnHeaderCount) return style.columnHeader;
    if (row >= rows_ - style.footerCount) return style.footer;
    if (column < style.rowHeaderCount) return style.rowHeader;
    // Counted from the first row below the headers: with one header row, row 1 is content row 0
    // and row 2 is content row 1, which alternates.
    const int contentRow = row - style.columnHeaderCount;
    if (style.alternatingContent && contentRow % 2 == 1) return *style.alternatingContent;
    return style.content;
}

const Table::Content& Table::content(int row, int column) const {
    return contents_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

} // namespace PDF
