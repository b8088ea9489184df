#pragma once
// A PDF document: a page layout, items in header, content and footer slots, and page numbering.
// Content items flow down the content area from page to page; header and footer items repeat on
// every page. The document is laid out whole before anything is drawn (page numbers need the
// count), and `laidOutPages()` gives that layout for tests. Made, filled and generated on one
// thread at a time (the main thread in the app).
//
// Page breaks: a text breaks between lines; a space that reaches the end of a page is not carried
// over; a line, an image or a section that does not fit moves to the next page; a table breaks
// between rows (see PDFTable.hpp).

#include "CoreGraphics/CGGeometry.hpp"
#include "PDF/PDFSection.hpp"
#include "PDF/PDFStyles.hpp"
#include "PDF/PDFTable.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"

#include <climits>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

class NSAttributedString;
class NSTextLayout;
class UIImage;

namespace PDF {

// Page numbers on every page whose index (from 0) lies in [first, last] and is not hidden: the
// template with its first "%@" filled by the page number (from 1) and its second by the page
// count, each written by a default NumberFormatter.
struct Pagination {
    Slot slot = Slot::footerCenter;
    std::string format = "%@ / %@";
    int first = 0;
    int last = INT_MAX;
    std::vector<int> hidden;
    UIFont font = UIFont::systemFont(10);
    UIColor color = UIColor::blackColor();
};

// One thing drawn on a page, as laid out. Rectangles are in points from the page's top-left.
struct DrawnItem {
    enum class Kind { text, line, image, fill };

    Kind kind = Kind::text;
    int page = 1; // from 1
    CGRect frame;
    // Text: the characters shown, and the font and colour of the first of them.
    std::string text;
    std::string fontName;
    CGFloat fontSize = 0;
    UIColor color = UIColor::clearColor();
    // Line: its style, from `from` to `to`. Fill: `color` over the frame.
    LineStyle line;
    CGPoint from, to;
    // Text: the attributed text shown. What drawing uses.
    std::shared_ptr<const NSAttributedString> attributedText;
    std::shared_ptr<const NSTextLayout> layout;
    std::shared_ptr<const UIImage> image;
};

struct LaidOutPage {
    int number = 1; // from 1
    std::vector<DrawnItem> items;
};

class Document {
public:
    explicit Document(PageLayout layout);
    ~Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;

    [[nodiscard]] const PageLayout& layout() const { return layout_; }

    // An image scaled into a box of `size` points: to fit both sides keeping its aspect when both
    // flags are set, else to the width or the height alone, else at its own size. Quality 1 keeps
    // every pixel (the image is embedded without loss). In the content it flows like the rest.
    void addImage(Slot slot, std::shared_ptr<const UIImage> image, CGSize size, bool fitWidth,
                  bool fitHeight, double quality = 1.0);
    void setPagination(Pagination pagination);
    // A paragraph wrapped to the content width.
    void add(Slot slot, std::shared_ptr<const NSAttributedString> text);
    void addSpace(Slot slot, CGFloat height);
    // A horizontal line across the content width; advances the cursor by its width.
    void addLine(Slot slot, LineStyle style);
    void add(Slot slot, Section section);
    void add(Slot slot, Table table);

    // Every page with what is drawn on it, in drawing order.
    [[nodiscard]] std::vector<LaidOutPage> laidOutPages() const;

    struct Element;

private:
    PageLayout layout_;
    std::vector<std::unique_ptr<Element>> elements_;
    std::optional<Pagination> pagination_;
};

// Generation failed: the file could not be created or written (the cairo status, or the rename
// over the target, names why). Nothing is left under the target's name.
class GenerationError : public std::runtime_error {
public:
    GenerationError(std::string path, const std::string& reason);
    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Draws the document into `file`: written to a temporary name beside it and renamed over it once
// complete, so a reader never sees half a file and a failure leaves an earlier file as it was.
// Returns the file's path. Throws GenerationError.
std::string generate(const Document& document, const std::string& file);

std::ostream& operator<<(std::ostream& out, const DrawnItem& item);

} // namespace PDF
