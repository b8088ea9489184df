#pragma once
// Columns side by side, each a stack of texts and spaces, placed at the cursor of a document's
// content and advancing it by the tallest column. A section that does not fit the rest of a page
// moves whole to the next one. A value filled in before it is added to a document; any thread.

#include "CoreGraphics/CGGeometry.hpp"
#include "PDF/PDFStyles.hpp"

#include <cstddef>
#include <memory>
#include <variant>
#include <vector>

class NSAttributedString;

namespace PDF {

class Section {
public:
    struct Text {
        CellAlignment alignment = CellAlignment::topLeft;
        std::shared_ptr<const NSAttributedString> text;
    };
    struct Space {
        CGFloat height = 0; // points
    };
    using Item = std::variant<Text, Space>;

    // One column per width, each the given share of the content width (shares need not add up
    // to 1; an empty list is one column of the whole width).
    explicit Section(std::vector<CGFloat> relativeWidths);

    // Appends to a column (asserted to exist).
    void add(std::size_t column, CellAlignment alignment,
             std::shared_ptr<const NSAttributedString> text);
    void addSpace(std::size_t column, CGFloat height);

    [[nodiscard]] const std::vector<CGFloat>& relativeWidths() const { return widths_; }
    [[nodiscard]] const std::vector<std::vector<Item>>& columns() const { return columns_; }

private:
    std::vector<CGFloat> widths_;
    std::vector<std::vector<Item>> columns_;
};

} // namespace PDF
