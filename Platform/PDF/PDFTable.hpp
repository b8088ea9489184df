#pragma once
// A grid of cells of equal column width, each a plain or attributed text drawn in its cell style
// with padding on every side. A row is as tall as its tallest cell. Tables break between rows; a
// row taller than a page's content is split at the same line index in every cell and continues
// on the next page, so nothing is lost or clipped. A value filled in before it is added to a
// document; any thread.

#include "CoreGraphics/CGGeometry.hpp"
#include "PDF/PDFStyles.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class NSAttributedString;

namespace PDF {

class Table {
public:
    // Plain text takes the cell style's font and colour throughout; attributed text keeps its own
    // attributes and takes the style's where it has none. "\n" breaks lines in both.
    using Content = std::variant<std::string, std::shared_ptr<const NSAttributedString>>;

    // Empty cells, content style everywhere, top-left alignment, no padding.
    Table(int rows, int columns);

    [[nodiscard]] int rows() const { return rows_; }
    [[nodiscard]] int columns() const { return columns_; }

    TableStyle style;
    CGFloat padding = 0; // points, inside every cell on every side

    void setColumnAlignment(int column, CellAlignment alignment);
    // A row's own style wins over the table style's.
    void setRowStyle(int row, CellStyle style);
    // One content per column; fewer leave the rest empty, more are ignored.
    void setRowContent(int row, std::vector<Content> contents);

    [[nodiscard]] CellAlignment alignment(int column) const;
    // The style a cell is drawn in: its row's, else the table style's by the counts.
    [[nodiscard]] CellStyle cellStyle(int row, int column) const;
    [[nodiscard]] const Content& content(int row, int column) const;

private:
    int rows_ = 0;
    int columns_ = 0;
    std::vector<CellAlignment> alignments_;
    std::map<int, CellStyle> rowStyles_;
    std::vector<std::vector<Content>> contents_;
};

} // namespace PDF
