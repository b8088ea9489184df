/*
 * Turns a document's elements into pages of positioned items. The add methods only collect
 * elements in order; laidOutPages does the work. It measures the header and footer first, because
 * their heights bound the content area, then lets an Engine flow the content down the pages with a
 * shared cursor, and finally puts the header images, footer images and page numbers in front of
 * each page's items. Text and tables can be split between pages, while images and sections are
 * kept whole.
 */
#include "PDF/PDFDocument.hpp"

#include "Foundation/NumberFormatter.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIImage.hpp"

#include <algorithm>
#include <cassert>
#include <ostream>

namespace PDF {

namespace {

// Text and image elements carry their slot because its side decides their horizontal alignment;
// spaces and lines need none, as a line spans the full content width.
struct TextElement {
    Slot slot;
    std::shared_ptr<const NSAttributedString> text;
};
struct SpaceElement {
    CGFloat height;
};
struct LineElement {
    LineStyle style;
};
struct ImageElement {
    Slot slot;
    std::shared_ptr<const UIImage> image;
    CGSize size;
    bool fitWidth;
    bool fitHeight;
};

bool isHeader(Slot slot) {
    return slot == Slot::headerLeft || slot == Slot::headerCenter || slot == Slot::headerRight;
}
bool isFooter(Slot slot) {
    return slot == Slot::footerLeft || slot == Slot::footerCenter || slot == Slot::footerRight;
}

// -1 left, 0 centre, 1 right.
int side(Slot slot) {
    switch (slot) {
    case Slot::headerLeft:
    case Slot::contentLeft:
    case Slot::footerLeft:
        return -1;
    case Slot::headerCenter:
    case Slot::contentCenter:
    case Slot::footerCenter:
        return 0;
    default:
        return 1;
    }
}

NSTextAlignment alignment(int side) {
    return side < 0 ? NSTextAlignment::left
                    : (side == 0 ? NSTextAlignment::center : NSTextAlignment::right);
}
// Any cell alignment other than topLeft and top ends up on the right.
NSTextAlignment alignment(CellAlignment cell) {
    return alignment(cell == CellAlignment::topLeft ? -1 : (cell == CellAlignment::top ? 0 : 1));
}

// Keeps the image's proportions. A 200 x 100 image in a 100 x 100 box becomes 100 x 50 when fitted
// to the width or to both, as the smaller of 0.5 and 1 wins, but stays 200 x 100 when fitted to
// the height alone. With neither flag the box is ignored.
CGSize fittedSize(const UIImage& image, CGSize box, bool fitWidth, bool fitHeight) {
    const CGSize own = image.size();
    // An image without a size would lead to a division by zero, so it takes the whole box.
    if (own.width <= 0 || own.height <= 0) return box;
    CGFloat scale = 1;
    if (fitWidth && fitHeight) {
        scale = std::min(box.width / own.width, box.height / own.height);
    } else if (fitWidth) {
        scale = box.width / own.width;
    } else if (fitHeight) {
        scale = box.height / own.height;
    }
    return {own.width * scale, own.height * scale};
}

// A laid-out text with the options it was laid out with, so that parts of it can be laid out
// again alike.
struct Block {
    // The order of these three members matters: they are initialised as declared, and building the
    // layout reads the text and the options.
    std::shared_ptr<const NSAttributedString> text;
    NSTextLayoutOptions options;
    std::shared_ptr<const NSTextLayout> layout;

    Block(std::shared_ptr<const NSAttributedString> string, NSTextLayoutOptions layoutOptions)
        : text(std::move(string)), options(std::move(layoutOptions)),
          layout(Foundation::makeShared<NSTextLayout>(*text, options)) {}

    // Lets the height methods return 0 for a text without lines instead of indexing an empty list.
    [[nodiscard]] bool empty() const { return text->length() == 0 || layout->lines().empty(); }
    [[nodiscard]] std::size_t lineCount() const { return empty() ? 0 : layout->lines().size(); }
    // Height of the first `count` lines.
    [[nodiscard]] CGFloat height(std::size_t count) const {
        if (count == 0 || empty()) return 0;
        const auto& lines = layout->lines();
        count = std::min(count, lines.size());
        // Measured from the top of the first line to the bottom of the last one counted, so gaps
        // between lines are included. A count above the number of lines gives the full height.
        return lines[count - 1].frame.maxY() - lines.front().frame.minY();
    }
    [[nodiscard]] CGFloat height() const { return height(lineCount()); }
    // Height of lines [from, to).
    [[nodiscard]] CGFloat height(std::size_t from, std::size_t to) const {
        if (to <= from || empty()) return 0;
        const auto& lines = layout->lines();
        // Only the upper bound is clamped; the caller must pass a from below the line count
        // whenever the range is not empty.
        return lines[std::min(to, lines.size()) - 1].frame.maxY() - lines[from].frame.minY();
    }
    // Lines [from, to) as a block of their own; a line break that ends the part is left out.
    [[nodiscard]] Block part(std::size_t from, std::size_t to) const {
        const auto& lines = layout->lines();
        // A from at or past the last line gives an empty block that keeps the options; the table
        // uses this for cells that have no text left.
        const std::size_t start = from < lines.size() ? lines[from].range.location : text->length();
        std::size_t end = to < lines.size() ? lines[to].range.location : text->length();
        // The range counts in text positions while the string is indexed in bytes, hence
        // byteOffset. For "ab\ncd" with the second line starting at 3, part(0, 1) moves the end
        // from 3 to 2 and yields "ab".
        if (end > start && text->string()[text->byteOffset(end) - 1] == '\n') --end;
        return Block(text->attributedSubstring({start, end - start}), options);
    }
};

DrawnItem textItem(const Block& block, CGPoint origin, CGFloat width, int page) {
    DrawnItem item;
    item.kind = DrawnItem::Kind::text;
    item.page = page;
    // The frame takes the width it was given, not the width of the text, so the alignment inside
    // it remains visible.
    item.frame = {origin, {width, block.height()}};
    item.text = block.text->string();
    // The item's single font and colour are those at the start of the text, then those of the
    // layout options, then a default; differing styles further on survive only in attributedText
    // and layout.
    const auto font = block.text->attribute<UIFont>(NSAttributedString::Key::font, 0)
                          .value_or(block.options.font.value_or(UIFont::systemFont(12)));
    item.fontName = font.fontName();
    item.fontSize = font.pointSize();
    item.color = block.text->attribute<UIColor>(NSAttributedString::Key::foregroundColor, 0)
                     .value_or(block.options.textColor.value_or(UIColor::blackColor()));
    item.attributedText = block.text;
    item.layout = block.layout;
    return item;
}

DrawnItem lineItem(const LineStyle& style, CGPoint from, CGPoint to, int page) {
    DrawnItem item;
    item.kind = DrawnItem::Kind::line;
    item.page = page;
    item.line = style;
    item.color = style.color;
    item.from = from;
    item.to = to;
    // A line's points lie on its centre, so the frame is widened across it by half the thickness
    // on either side. A horizontal line from (10, 50) to (110, 50) with width 2 gets the frame
    // (10, 49, 100, 2).
    const CGFloat half = style.width / 2;
    item.frame = CGRect{std::min(from.x, to.x) - (from.x == to.x ? half : 0),
                        std::min(from.y, to.y) - (from.y == to.y ? half : 0),
                        std::abs(to.x - from.x) + (from.x == to.x ? style.width : 0),
                        std::abs(to.y - from.y) + (from.y == to.y ? style.width : 0)};
    return item;
}

std::string filled(const std::string& format, const std::vector<std::string>& values) {
    std::string result;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Placeholders are filled in order: "%@ / %@" with 2 and 5 gives "2 / 5". Once the values
        // run out, further placeholders stay in the text, and surplus values are dropped.
        if (format.compare(i, 2, "%@") == 0 && next < values.size()) {
            result += values[next++];
            // Together with the loop's own step this skips both characters of the placeholder.
            ++i;
            continue;
        }
        result += format[i];
    }
    return result;
}

// Lays out the content elements page by page.
class Engine {
public:
    // Vertical positions grow downwards from the top of the page. With height 800, margins of 50,
    // a header of 30 and a header space of 10, content starts at 90; a footer of 20 and a footer
    // space of 10 end it at 720.
    Engine(const PageLayout& layout, CGFloat headerHeight, CGFloat footerHeight)
        : left_(layout.margin.left), right_(layout.size.width - layout.margin.right),
          top_(layout.margin.top + headerHeight + layout.headerSpace),
          bottom_(layout.size.height - layout.margin.bottom - footerHeight - layout.footerSpace) {
        // The first page is made at once, because page() and items() read the last page without
        // checking for one. A document without content therefore still has one page.
        newPage();
    }

    // Moves the pages out, so this has to be the last call on the engine.
    std::vector<LaidOutPage> finish() { return std::move(pages_); }

    void text(const TextElement& element) {
        NSTextLayoutOptions options;
        options.size.width = width();
        options.alignment = alignment(side(element.slot));
        Block block(element.text, options);
        std::size_t from = 0;
        const std::size_t count = block.lineCount();
        while (from < count) {
            // Counts how many of the remaining lines fit above bottom_. With 70 left and ten lines
            // of 20, three are placed here and the other seven continue on the next page.
            std::size_t fits = 0;
            while (from + fits < count &&
                   y_ + block.height(from, from + fits + 1) <= bottom_ + epsilon)
                ++fits;
            if (fits == 0) {
                // Nothing fits: start a page and measure again. On a fresh page one line is placed
                // regardless, since another new page would offer no more room and the loop would
                // never end.
                if (!atTop()) {
                    newPage();
                    continue;
                }
                fits = 1;
            }
            // A text that fits whole reuses its existing layout; only a split one is laid out
            // again. The from index keeps counting lines of the original block.
            const Block part = from == 0 && fits == count ? block : block.part(from, from + fits);
            items().push_back(textItem(part, {left_, y_}, width(), page()));
            y_ += part.height();
            from += fits;
            if (from < count) newPage();
        }
    }

    // Space stops at the bottom edge and is not carried over, so a gap that meets a page end does
    // not push down the content of the next page.
    void space(CGFloat height) { y_ = std::min(y_ + height, bottom_); }

    void line(const LineStyle& style) {
        if (y_ + style.width > bottom_ + epsilon && !atTop()) newPage();
        if (style.type != LineStyle::Type::none) {
            // Drawn through the middle of its band, so the stroke covers exactly y_ to y_ + width.
            // A line of type none draws nothing but still takes up that height.
            const CGFloat middle = y_ + style.width / 2;
            items().push_back(lineItem(style, {left_, middle}, {right_, middle}, page()));
        }
        y_ += style.width;
    }

    void image(const ImageElement& element) {
        const CGSize size =
            fittedSize(*element.image, element.size, element.fitWidth, element.fitHeight);
        // An image that does not fit moves to a new page, unless it is already at the top, where
        // it is placed whatever its height.
        if (y_ + size.height > bottom_ + epsilon && !atTop()) newPage();
        const int where = side(element.slot);
        const CGFloat x =
            where < 0 ? left_
                      : (where == 0 ? left_ + (width() - size.width) / 2 : right_ - size.width);
        DrawnItem item;
        item.kind = DrawnItem::Kind::image;
        item.page = page();
        item.frame = {{x, y_}, size};
        item.image = element.image;
        items().push_back(std::move(item));
        y_ += size.height;
    }

    void section(const Section& section) {
        struct Placed {
            std::optional<Block> block;
            CGFloat height = 0;
        };
        // The first pass lays out every column without placing anything, because the tallest
        // column decides whether the whole section has to move to a new page.
        std::vector<std::vector<Placed>> columns;
        std::vector<CGFloat> xs, widths;
        CGFloat x = left_, tallest = 0;
        for (std::size_t c = 0; c < section.columns().size(); ++c) {
            // The relative widths are fractions of the content width, one for each column: 0.25 of
            // 500 gives a column of 125.
            const CGFloat columnWidth = width() * section.relativeWidths()[c];
            xs.push_back(x);
            widths.push_back(columnWidth);
            x += columnWidth;
            CGFloat height = 0;
            auto& placed = columns.emplace_back();
            for (const auto& entry : section.columns()[c]) {
                if (const auto* space = std::get_if<Section::Space>(&entry)) {
                    placed.push_back({std::nullopt, space->height});
                } else {
                    const auto& text = std::get<Section::Text>(entry);
                    NSTextLayoutOptions options;
                    options.size.width = columnWidth;
                    options.alignment = alignment(text.alignment);
                    Block block(text.text, options);
                    // Read before the block is moved: the braces below evaluate left to right, so
                    // a height() call placed there would act on a moved-from block.
                    const CGFloat blockHeight = block.height();
                    placed.push_back({std::move(block), blockHeight});
                }
                height += placed.back().height;
            }
            tallest = std::max(tallest, height);
        }
        if (y_ + tallest > bottom_ + epsilon && !atTop()) newPage();
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // Every column starts again at the section's top; y_ itself moves only after all of
            // them are placed, by the tallest height.
            CGFloat cursor = y_;
            for (const auto& entry : columns[c]) {
                if (entry.block && !entry.block->empty())
                    items().push_back(textItem(*entry.block, {xs[c], cursor}, widths[c], page()));
                cursor += entry.height;
            }
        }
        y_ += tallest;
    }

    void table(const Table& table) {
        if (table.columns() == 0) return;
        const CGFloat columnWidth = width() / table.columns();
        // Padding can use up a narrow column, so the text width is kept at 1 or more.
        const CGFloat inner = std::max<CGFloat>(columnWidth - 2 * table.padding, 1);
        // Where the table's part on the current page begins. Each part gets an outline of its own,
        // which has to be added before newPage(), since outline() draws on the last page and down
        // to y_.
        CGFloat partTop = y_;
        const auto finishPart = [&] {
            // Skips a part without any height, for example when the table's first row moves
            // straight to the next page.
            if (y_ > partTop + epsilon) outline(table.style.outline, partTop);
        };
        for (int row = 0; row < table.rows(); ++row) {
            std::vector<Block> cells;
            std::vector<CellStyle> styles;
            for (int column = 0; column < table.columns(); ++column) {
                styles.push_back(table.cellStyle(row, column));
                NSTextLayoutOptions options;
                options.size.width = inner;
                options.font = styles.back().font;
                options.textColor = styles.back().textColor;
                options.alignment = alignment(table.alignment(column));
                const auto& content = table.content(row, column);
                auto text = std::holds_alternative<std::string>(content)
                                ? NSAttributedString::make(std::get<std::string>(content))
                                : std::get<std::shared_ptr<const NSAttributedString>>(content);
                // A cell may hold a null attributed text; it becomes an empty one, because Block
                // dereferences its text.
                if (!text) text = NSAttributedString::make("");
                cells.emplace_back(std::move(text), options);
            }
            // Repeats until the row, or what is left of it, has been placed. A row that fits a
            // whole page is moved there uncut; only one taller than a page is split.
            while (true) {
                const CGFloat height = rowHeight(cells, table.padding);
                if (y_ + height <= bottom_ + epsilon) {
                    placeRow(cells, styles, columnWidth, table.padding, height);
                    break;
                }
                const bool fitsAPage = height <= bottom_ - top_ + epsilon;
                // On a page with 100 of content, a cell of twelve lines of 10 with padding 5 needs
                // 130. From the top nine lines fit, as 9 * 10 + 10 = 100, and the other three make
                // a row of 40 on the next page.
                std::size_t fits = fitsAPage ? 0 : linesFitting(cells, table.padding);
                if (fitsAPage || (fits == 0 && !atTop())) {
                    finishPart();
                    newPage();
                    partTop = y_;
                    continue;
                }
                // Taller than the rest of the page and than a whole page: the lines that fit
                // here, the rest on the next page.
                fits = std::max<std::size_t>(fits, 1);
                std::vector<Block> first, rest;
                // A cell with no more lines than fit goes whole into the first part and leaves an
                // empty block behind, so both parts keep one block for each column, matching the
                // styles by index.
                for (const auto& cell : cells) {
                    const std::size_t count = cell.lineCount();
                    first.push_back(count <= fits ? cell : cell.part(0, fits));
                    rest.push_back(count <= fits ? cell.part(count, count)
                                                 : cell.part(fits, count));
                }
                // The same styles serve every part, so a split row has its fill and borders on
                // each page it touches.
                placeRow(first, styles, columnWidth, table.padding,
                         rowHeight(first, table.padding));
                finishPart();
                newPage();
                partTop = y_;
                cells = std::move(rest);
            }
        }
        finishPart();
    }

private:
    // Absorbs rounding in summed heights, so that content which fills the page exactly is not
    // pushed to the next one.
    static constexpr CGFloat epsilon = 1e-6;

    [[nodiscard]] CGFloat width() const { return right_ - left_; }
    // The guard against endless page breaks: callers start a new page for lack of room only when
    // this is false.
    [[nodiscard]] bool atTop() const { return y_ <= top_ + epsilon; }
    [[nodiscard]] int page() const { return pages_.back().number; }
    std::vector<DrawnItem>& items() { return pages_.back().items; }

    void newPage() {
        // Pages are numbered from 1, and laidOutPages subtracts 1 again to compare with the
        // pagination's range.
        pages_.push_back({static_cast<int>(pages_.size()) + 1, {}});
        y_ = top_;
    }

    static CGFloat rowHeight(const std::vector<Block>& cells, CGFloat padding) {
        CGFloat tallest = 0;
        for (const auto& cell : cells)
            tallest = std::max(tallest, cell.height());
        // The padding counts twice, above and below the text, which matches the offset placeRow
        // gives the text.
        return tallest + 2 * padding;
    }

    // How many lines of every cell fit in the rest of the page (0 when not even one does).
    [[nodiscard]] std::size_t linesFitting(const std::vector<Block>& cells, CGFloat padding) const {
        std::size_t most = 0;
        for (const auto& cell : cells)
            most = std::max(most, cell.lineCount());
        std::size_t fits = 0;
        while (fits < most) {
            CGFloat tallest = 0;
            // Cells shorter than the tried count add only their full height, because height()
            // clamps it; the tallest cell at that count decides.
            for (const auto& cell : cells)
                tallest = std::max(tallest, cell.height(fits + 1));
            if (y_ + tallest + 2 * padding > bottom_ + epsilon) break;
            ++fits;
        }
        return fits;
    }

    void placeRow(const std::vector<Block>& cells, const std::vector<CellStyle>& styles,
                  CGFloat columnWidth, CGFloat padding, CGFloat height) {
        // Three passes keep the order in the item list: the fills of the row, then its texts, then
        // its borders. In a single pass the fill of one cell would come after the text and right
        // border of the cell before it.
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const CGFloat x = left_ + columnWidth * static_cast<CGFloat>(c);
            if (styles[c].fill.alpha() > 0) {
                DrawnItem fill;
                fill.kind = DrawnItem::Kind::fill;
                fill.page = page();
                fill.frame = {x, y_, columnWidth, height};
                fill.color = styles[c].fill;
                items().push_back(std::move(fill));
            }
        }
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // An empty cell adds no text item but still has its fill and borders.
            if (cells[c].empty()) continue;
            const CGFloat x = left_ + columnWidth * static_cast<CGFloat>(c);
            items().push_back(
                textItem(cells[c], {x + padding, y_ + padding}, columnWidth - 2 * padding, page()));
        }
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const CGFloat x = left_ + columnWidth * static_cast<CGFloat>(c);
            const CGFloat r = x + columnWidth, b = y_ + height;
            const auto edge = [&](const LineStyle& style, CGPoint from, CGPoint to) {
                if (style.type != LineStyle::Type::none)
                    items().push_back(lineItem(style, from, to, page()));
            };
            // Neighbouring cells each add their own border at the shared position, so the right
            // edge of one column and the left edge of the next both appear in the list.
            edge(styles[c].left, {x, y_}, {x, b});
            edge(styles[c].top, {x, y_}, {r, y_});
            edge(styles[c].right, {r, y_}, {r, b});
            edge(styles[c].bottom, {x, b}, {r, b});
        }
        // Moved last, since all three passes place their items relative to the row's top.
        y_ += height;
    }

    void outline(const LineStyle& style, CGFloat top) {
        if (style.type == LineStyle::Type::none) return;
        items().push_back(lineItem(style, {left_, top}, {right_, top}, page()));
        items().push_back(lineItem(style, {right_, top}, {right_, y_}, page()));
        items().push_back(lineItem(style, {right_, y_}, {left_, y_}, page()));
        items().push_back(lineItem(style, {left_, y_}, {left_, top}, page()));
    }

    // The edges of the content area are the same for every page; y_ is the next free position,
    // which newPage() sets back to top_.
    CGFloat left_, right_, top_, bottom_;
    CGFloat y_ = 0;
    std::vector<LaidOutPage> pages_;
};

} // namespace

// The slot is kept beside the variant because several of the alternatives have none of their own,
// and laidOutPages uses it to tell content from headers and footers.
struct Document::Element {
    Slot slot;
    std::variant<TextElement, SpaceElement, LineElement, ImageElement, Section, Table> value;
};

Document::Document(PageLayout layout) : layout_(std::move(layout)) {}
// Defaulted here rather than in the header because destroying the owned elements needs the
// complete Element type.
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

void Document::addImage(Slot slot, std::shared_ptr<const UIImage> image, CGSize size, bool fitWidth,
                        bool fitHeight, double) {
    // Null images are dropped on entry, as null texts are in add(), so the layout can dereference
    // both without checking.
    if (!image) return;
    elements_.push_back(std::make_unique<Element>(
        Element{slot, ImageElement{slot, std::move(image), size, fitWidth, fitHeight}}));
}

void Document::setPagination(Pagination pagination) {
    pagination_ = std::move(pagination);
}

void Document::add(Slot slot, std::shared_ptr<const NSAttributedString> text) {
    if (!text) return;
    elements_.push_back(
        std::make_unique<Element>(Element{slot, TextElement{slot, std::move(text)}}));
}

void Document::addSpace(Slot slot, CGFloat height) {
    elements_.push_back(std::make_unique<Element>(Element{slot, SpaceElement{height}}));
}

void Document::addLine(Slot slot, LineStyle style) {
    elements_.push_back(std::make_unique<Element>(Element{slot, LineElement{style}}));
}

void Document::add(Slot slot, Section section) {
    elements_.push_back(std::make_unique<Element>(Element{slot, std::move(section)}));
}

void Document::add(Slot slot, Table table) {
    elements_.push_back(std::make_unique<Element>(Element{slot, std::move(table)}));
}

std::vector<LaidOutPage> Document::laidOutPages() const {
    // The header and footer areas are as tall as their tallest item.
    const Foundation::NumberFormatter formatter;
    // Stands in for the real page numbers, whose total is not known yet, and contributes only its
    // height: the format "%@ / %@" is measured as "1 / 1" in the formatter's notation.
    std::shared_ptr<NSAttributedString> sampleNumber;
    if (pagination_)
        sampleNumber = NSAttributedString::make(
            filled(pagination_->format, {formatter.string(1), formatter.string(1)}),
            {{NSAttributedString::Key::font, pagination_->font},
             {NSAttributedString::Key::foregroundColor, pagination_->color}});
    CGFloat headerHeight = 0, footerHeight = 0;
    // Slots in the content area match neither test, so the loop below can pass every image without
    // sorting them first.
    const auto grow = [&](Slot slot, CGFloat height) {
        if (isHeader(slot)) headerHeight = std::max(headerHeight, height);
        if (isFooter(slot)) footerHeight = std::max(footerHeight, height);
    };
    for (const auto& element : elements_)
        if (const auto* image = std::get_if<ImageElement>(&element->value))
            grow(image->slot,
                 fittedSize(*image->image, image->size, image->fitWidth, image->fitHeight).height);
    if (sampleNumber) grow(pagination_->slot, NSTextLayout(*sampleNumber, {}).usedSize().height);

    Engine engine(layout_, headerHeight, footerHeight);
    for (const auto& element : elements_) {
        // Header and footer elements take no part in the page flow; the images among them are
        // placed on each page further down.
        if (isHeader(element->slot) || isFooter(element->slot)) continue;
        // Dispatches on the element's type at compile time. A new alternative in the variant
        // without a branch here would still compile and simply be left out of the pages.
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, TextElement>) engine.text(value);
                if constexpr (std::is_same_v<T, SpaceElement>) engine.space(value.height);
                if constexpr (std::is_same_v<T, LineElement>) engine.line(value.style);
                if constexpr (std::is_same_v<T, ImageElement>) engine.image(value);
                if constexpr (std::is_same_v<T, Section>) engine.section(value);
                if constexpr (std::is_same_v<T, Table>) engine.table(value);
            },
            element->value);
    }
    auto pages = engine.finish();

    // Header and footer items go first on every page, the page numbers once the count is known.
    const CGFloat left = layout_.margin.left, right = layout_.size.width - layout_.margin.right;
    // The footer area starts here and its items hang from this top edge; the footer space lies
    // above it and is already taken off the engine's bottom_.
    const CGFloat footerTop = layout_.size.height - layout_.margin.bottom - footerHeight;
    const auto place = [&](Slot slot, CGSize size) {
        const int where = side(slot);
        // With content from 50 to 550, an item 100 wide starts at 50 on the left, at 50 + (500 -
        // 100) / 2 = 250 in the centre and at 450 on the right.
        const CGFloat x =
            where < 0 ? left
                      : (where == 0 ? left + (right - left - size.width) / 2 : right - size.width);
        return CGRect{{x, isHeader(slot) ? layout_.margin.top : footerTop}, size};
    };
    const int count = static_cast<int>(pages.size());
    for (auto& page : pages) {
        std::vector<DrawnItem> repeated;
        for (const auto& element : elements_) {
            const auto* image = std::get_if<ImageElement>(&element->value);
            if (!image || !(isHeader(image->slot) || isFooter(image->slot))) continue;
            DrawnItem item;
            item.kind = DrawnItem::Kind::image;
            item.page = page.number;
            item.frame = place(image->slot, fittedSize(*image->image, image->size, image->fitWidth,
                                                       image->fitHeight));
            item.image = image->image;
            repeated.push_back(std::move(item));
        }
        // The pagination's first, last and hidden entries count pages from 0 and both ends are
        // included, so first = 1 leaves the first page without a number.
        const int index = page.number - 1;
        if (pagination_ && index >= pagination_->first && index <= pagination_->last &&
            std::find(pagination_->hidden.begin(), pagination_->hidden.end(), index) ==
                pagination_->hidden.end()) {
            NSTextLayoutOptions options;
            options.font = pagination_->font;
            options.textColor = pagination_->color;
            const Block number(
                NSAttributedString::make(filled(
                    pagination_->format, {formatter.string(page.number), formatter.string(count)})),
                options);
            // The size the number really uses becomes its frame, so place() can align it to its
            // side or centre it.
            const CGSize size = number.layout->usedSize();
            auto item =
                textItem(number, place(pagination_->slot, size).origin, size.width, page.number);
            repeated.push_back(std::move(item));
        }
        // Inserted in front of the content, which puts the repeated items before all others in the
        // page's list; moving them avoids copying texts and layouts.
        page.items.insert(page.items.begin(), std::make_move_iterator(repeated.begin()),
                          std::make_move_iterator(repeated.end()));
    }
    return pages;
}

// The base class is initialised before path_, so the message is built while path still holds its
// text, and only then is it moved.
GenerationError::GenerationError(std::string path, const std::string& reason)
    : std::runtime_error("cannot write the PDF file " + path + ": " + reason),
      path_(std::move(path)) {}

std::ostream& operator<<(std::ostream& out, const DrawnItem& item) {
    // Indexed by the numeric value of the kind, so the names must follow the order of
    // DrawnItem::Kind. A line on page 1 starts like "line p1 (10, 49, 100, 2)", followed by its
    // style.
    static const char* const kinds[] = {"text", "line", "image", "fill"};
    out << kinds[static_cast<int>(item.kind)] << " p" << item.page << " (" << item.frame.minX()
        << ", " << item.frame.minY() << ", " << item.frame.width() << ", " << item.frame.height()
        << ")";
    if (item.kind == DrawnItem::Kind::text)
        out << " \"" << item.text << "\" " << item.fontName << ' ' << item.fontSize;
    if (item.kind == DrawnItem::Kind::line) out << ' ' << item.line;
    return out;
}

} // namespace PDF
