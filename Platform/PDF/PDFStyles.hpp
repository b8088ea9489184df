#pragma once
// The value types a PDF document is described with: the page layout, the slots items go into,
// line styles, cell and table styles and cell alignments. Plain values, any thread.

#include "CoreGraphics/CGGeometry.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"

#include <iosfwd>
#include <optional>

namespace PDF {

// Page geometry in points. The header area starts at the top margin and is as tall as its
// tallest item; the content starts `headerSpace` below it. The footer area ends at the bottom
// margin; the content ends `footerSpace` above it.
struct PageLayout {
    struct Margins {
        CGFloat top = 0;
        CGFloat left = 0;
        CGFloat bottom = 0;
        CGFloat right = 0;

        bool operator==(const Margins&) const = default;
    };

    CGSize size;
    Margins margin;
    CGFloat headerSpace = 0;
    CGFloat footerSpace = 0;

    bool operator==(const PageLayout&) const = default;
};

// Where an item goes. Header and footer items repeat on every page; content items flow down the
// pages, the slot choosing the alignment of text that has none of its own.
enum class Slot {
    headerLeft,
    headerCenter,
    headerRight,
    contentLeft,
    contentCenter,
    contentRight,
    footerLeft,
    footerCenter,
    footerRight
};

struct LineStyle {
    // `full` is solid, `dotted` a dash pattern of one width on and one off, `dashed` three on and
    // three off; `none` draws nothing.
    enum class Type { none, full, dashed, dotted };

    Type type = Type::none;
    UIColor color = UIColor::blackColor();
    CGFloat width = 0.25; // points
    std::optional<CGFloat> radius;

    bool operator==(const LineStyle&) const = default;
};

// How a table cell is drawn: its fill under the text, the colour and font of text without
// attributes of its own, and a line on each edge.
struct CellStyle {
    UIColor fill = UIColor::clearColor();
    UIColor textColor = UIColor::blackColor();
    LineStyle left, top, right, bottom;
    UIFont font = UIFont::systemFont(10);

    bool operator==(const CellStyle&) const = default;
};

// The styles a table's cells take when their row has no style of its own: the first
// `columnHeaderCount` rows take `columnHeader`, the last `footerCount` rows `footer`, the first
// `rowHeaderCount` columns of the other rows `rowHeader`, the rest `content` (every second content
// row `alternatingContent` when there is one). The outline is drawn around the table's part on
// each page, after its cells.
struct TableStyle {
    int rowHeaderCount = 0;
    int columnHeaderCount = 0;
    int footerCount = 0;
    LineStyle outline{LineStyle::Type::full, UIColor::blackColor(), 0.25, std::nullopt};
    CellStyle rowHeader, columnHeader, footer, content;
    std::optional<CellStyle> alternatingContent;

    bool operator==(const TableStyle&) const = default;
};

// Where a cell's text sits inside its padding: at the top, on the left or centred or on the right.
enum class CellAlignment { topLeft, top, topRight };

std::ostream& operator<<(std::ostream& out, const LineStyle& style);
std::ostream& operator<<(std::ostream& out, Slot slot);

} // namespace PDF
