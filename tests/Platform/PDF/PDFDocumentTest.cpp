// The PDF layout library: pages of a fixed geometry with their header items, content flowing
// and breaking across pages (texts between lines, sections whole, tables between rows or inside
// a row taller than a page), page numbers from the page count, and the written file as poppler
// reads it back.

#include "PDF/PDFDocument.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIImage.hpp"

#include "Support/PDFReader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

using Key = NSAttributedString::Key;

constexpr CGFloat pageWidth = 580, pageHeight = 820;
// Derived from the page that document() sets up: the top is 30 margin + 20 logo + 20 space = 70,
// the bottom 820 - 42 = 778 and the right edge 580 - 30 = 550. The content area is thus 520 wide
// and 708 high, and changing the layout there means changing these too.
constexpr CGFloat contentTop = 70, contentBottom = 778, contentLeft = 30, contentRight = 550;

// Gives each test its own sandbox with a font table and a folder for output. The static helpers
// build the texts, pictures and cell styles, and need SetUp to have run, since fonts are looked up
// by the names it writes.
class PDFDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        folder_ = Foundation::Process::current().sandboxRoot() / "Files";
        const auto bundle = Foundation::Process::current().sandboxRoot() / "Bundle";
        std::filesystem::create_directories(folder_);
        std::filesystem::create_directories(bundle);
        // The unnamed stream closes at the end of the statement, so the table is complete on disk
        // before the bundle is pointed at its folder.
        std::ofstream(bundle / "Fonts.json") << R"({
            "Test-Regular": { "family": "Inter Display" },
            "Test-Bold": { "family": "Inter Display", "weight": "bold" }
        })";
        Foundation::Bundle::main()->setResourcePath(bundle);
    }
    void TearDown() override { Foundation::Process::terminate(); }

    // The result of make is dereferenced unchecked, so both names have to match entries of
    // Fonts.json.
    static UIFont font(CGFloat size, bool bold = false) {
        return *UIFont::make(bold ? "Test-Bold" : "Test-Regular", size);
    }
    static std::shared_ptr<const NSAttributedString> text(const std::string& string, CGFloat size,
                                                          UIColor color = UIColor::blackColor(),
                                                          bool bold = false) {
        return NSAttributedString::make(
            string, {{Key::font, font(size, bold)}, {Key::foregroundColor, color}});
    }
    // A 4 : 1 picture in one colour.
    static std::shared_ptr<const UIImage> logo() {
        // 320 x 80 pixels fill the 80 x 20 box of the header at four pixels per point without
        // distortion. The fill colour is looked up again in the rendered page by the poppler test.
        const auto context = CGContext::makeBitmap(320, 80);
        context->setFillColor(CGColor{0.1, 0.3, 0.9, 1});
        context->fill(CGRect{0, 0, 320, 80});
        return Foundation::makeShared<UIImage>(context->makeImage());
    }
    // The report's page: 580 x 820, margins 30 / 30 / 42 / 30, 20 under the header, the logo at
    // the top left and "n / N" at the top right.
    static PDF::Document document() {
        PDF::Document document(PDF::PageLayout{{pageWidth, pageHeight}, {30, 30, 42, 30}, 20, 0});
        // The logo's height of 20 sets the height of the header and so the place where content
        // starts; a taller one would shift the positions expected in the tests.
        document.addImage(PDF::Slot::headerLeft, logo(), {80, 20}, true, true, 1.0);
        PDF::Pagination pagination;
        pagination.slot = PDF::Slot::headerRight;
        pagination.font = font(10);
        pagination.color = *UIColor::make("#999999");
        document.setPagination(pagination);
        return document;
    }
    // With no argument the cell gets a default LineStyle at the bottom, and the other sides stay
    // as CellStyle sets them up.
    static PDF::CellStyle cellStyle(PDF::LineStyle bottom = {}) {
        PDF::CellStyle style;
        style.font = font(7);
        style.bottom = bottom;
        return style;
    }
    std::filesystem::path folder_;
};

// Returns pointers into page.items in drawing order, which the tests index by position. They stay
// valid while the page lives and its items are not changed.
std::vector<const PDF::DrawnItem*> itemsOfKind(const PDF::LaidOutPage& page,
                                               PDF::DrawnItem::Kind kind) {
    std::vector<const PDF::DrawnItem*> found;
    for (const auto& item : page.items)
        if (item.kind == kind) found.push_back(&item);
    return found;
}

TEST_F(PDFDocumentTest, EveryPageHasTheHeaderItemsAndItsNumberOutOfTheCount) {
    auto doc = document();
    // 120 paragraphs at 10 points need well over the 708 points of one page, so there is a page
    // break to check.
    for (int i = 0; i < 120; ++i)
        doc.add(PDF::Slot::contentLeft, text("Paragraph " + std::to_string(i), 10));
    const auto pages = doc.laidOutPages();
    ASSERT_GE(pages.size(), 2u);
    // The count is known once layout has finished, yet page 1 must already show it, so the numbers
    // cannot be settled while pages are still being filled.
    const std::string count = std::to_string(pages.size());
    for (const auto& page : pages) {
        SCOPED_TRACE(page.number);
        const auto images = itemsOfKind(page, PDF::DrawnItem::Kind::image);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0]->frame, (CGRect{30, 30, 80, 20}));
        const auto texts = itemsOfKind(page, PDF::DrawnItem::Kind::text);
        ASSERT_FALSE(texts.empty());
        // The page number is the first text drawn on a page. Other tests rely on this when they
        // take content texts from index 1 on.
        const auto& number = *texts.front();
        EXPECT_EQ(number.text, std::to_string(page.number) + " / " + count);
        EXPECT_NEAR(number.frame.maxX(), contentRight, 0.01);
        EXPECT_EQ(number.frame.minY(), 30);
        EXPECT_EQ(number.fontSize, 10);
        // The content starts under the header and its space and never passes the bottom margin.
        EXPECT_NEAR(texts[1]->frame.minY(), contentTop, 0.01);
        for (const auto* item : texts)
            EXPECT_LE(item->frame.maxY(), contentBottom + 0.01);
    }
}

TEST_F(PDFDocumentTest, SpacesLinesAndSectionsAdvanceTheCursor) {
    auto doc = document();
    PDF::LineStyle line{PDF::LineStyle::Type::full, *UIColor::make("#999999"), 1, std::nullopt};
    doc.addSpace(PDF::Slot::contentLeft, 20);
    doc.addLine(PDF::Slot::contentLeft, line);
    doc.addSpace(PDF::Slot::contentLeft, 20);
    PDF::Section section({0.76, 0.24});
    section.add(0, PDF::CellAlignment::topLeft, text("left", 10));
    section.addSpace(0, 10);
    section.add(0, PDF::CellAlignment::topLeft, text("left again", 10));
    section.add(1, PDF::CellAlignment::topLeft, text("right", 10));
    doc.add(PDF::Slot::contentLeft, section);
    doc.add(PDF::Slot::contentLeft, text("after", 10));
    const auto pages = doc.laidOutPages();
    ASSERT_EQ(pages.size(), 1u);
    const auto lines = itemsOfKind(pages[0], PDF::DrawnItem::Kind::line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->from, (CGPoint{30, 90.5}));
    EXPECT_EQ(lines[0]->to, (CGPoint{550, 90.5}));
    const auto texts = itemsOfKind(pages[0], PDF::DrawnItem::Kind::text);
    ASSERT_EQ(texts.size(), 5u); // the page number and four texts
    EXPECT_EQ(texts[1]->text, "left");
    EXPECT_NEAR(texts[1]->frame.minY(), 111, 0.01);
    EXPECT_EQ(texts[1]->frame.minX(), 30);
    // Texts are drawn column by column: indices 1 and 2 are the left column and 3 is the right
    // one. Its left edge is 30 + 520 * 0.76 = 425.2, and it starts level with the first column.
    EXPECT_EQ(texts[3]->text, "right");
    EXPECT_NEAR(texts[3]->frame.minX(), 30 + 520 * 0.76, 0.01);
    EXPECT_NEAR(texts[3]->frame.minY(), 111, 0.01);
    // Below the taller column: two lines and the space between them.
    EXPECT_EQ(texts[4]->text, "after");
    EXPECT_NEAR(texts[4]->frame.minY(), texts[2]->frame.maxY(), 0.01);
}

TEST_F(PDFDocumentTest, ASectionThatDoesNotFitMovesWholeAndASpaceIsNotCarriedOver) {
    auto doc = document();
    // Leaves 708 - 700 = 8 points on the first page, too little for even one row of the section.
    doc.addSpace(PDF::Slot::contentLeft, 700);
    PDF::Section section({0.5, 0.5});
    for (int i = 0; i < 3; ++i)
        section.add(0, PDF::CellAlignment::topLeft, text("row", 10));
    doc.add(PDF::Slot::contentLeft, section);
    // Longer than a whole page. If the remainder were carried over, it would fill the third page
    // as well and push the text to a fourth.
    doc.addSpace(PDF::Slot::contentLeft, 2000);
    doc.add(PDF::Slot::contentLeft, text("next", 10));
    const auto pages = doc.laidOutPages();
    ASSERT_EQ(pages.size(), 3u);
    const auto second = itemsOfKind(pages[1], PDF::DrawnItem::Kind::text);
    // The page number and the three rows, so no part of the section stayed behind on the first
    // page.
    ASSERT_EQ(second.size(), 4u);
    EXPECT_NEAR(second[1]->frame.minY(), contentTop, 0.01);
    // The 2000-pt space ended the second page; the text opens the third.
    const auto third = itemsOfKind(pages[2], PDF::DrawnItem::Kind::text);
    ASSERT_EQ(third.size(), 2u);
    EXPECT_EQ(third[1]->text, "next");
    EXPECT_NEAR(third[1]->frame.minY(), contentTop, 0.01);
}

TEST_F(PDFDocumentTest, ALongParagraphBreaksBetweenItsLines) {
    auto doc = document();
    std::string paragraph;
    for (int i = 0; i < 150; ++i)
        paragraph += "line" + std::to_string(i) + "\n";
    // Drops the last line break, which would otherwise add an empty line that the joined text has
    // to match.
    paragraph.pop_back();
    doc.add(PDF::Slot::contentLeft, text(paragraph, 10));
    const auto pages = doc.laidOutPages();
    ASSERT_EQ(pages.size(), 3u);
    std::string joined;
    for (const auto& page : pages)
        for (const auto* item : itemsOfKind(page, PDF::DrawnItem::Kind::text)) {
            // Skips the page number. The second call builds a new vector, but its pointers lead to
            // the same items of the page, so comparing addresses works.
            if (item == itemsOfKind(page, PDF::DrawnItem::Kind::text).front()) continue;
            EXPECT_LE(item->frame.maxY(), contentBottom + 0.01);
            // The line break at which a page ends is in neither part, so it is put back here
            // before the comparison with the whole paragraph.
            joined += (joined.empty() ? "" : "\n") + item->text;
        }
    EXPECT_EQ(joined, paragraph);
}

TEST_F(PDFDocumentTest, TablesBreakBetweenRowsWithTheOutlineAroundEachPart) {
    auto doc = document();
    const int rows = 120;
    // Row 0 is the title, so the content rows run from 1 to 120.
    PDF::Table table(rows + 1, 3);
    table.padding = 3;
    const PDF::LineStyle full{PDF::LineStyle::Type::full, *UIColor::make("#BBBBBB"), 1,
                              std::nullopt};
    const PDF::LineStyle dotted{PDF::LineStyle::Type::dotted, *UIColor::make("#BBBBBB"), 1,
                                std::nullopt};
    auto title = cellStyle(full);
    title.top = full;
    table.setRowStyle(0, title);
    table.setRowContent(0, {"Date", "Time", "Value"});
    for (int row = 1; row <= rows; ++row) {
        table.setRowStyle(row, cellStyle(dotted));
        // Two lines in the second and third cells make each content row taller than its day text
        // alone.
        table.setRowContent(row, {"day " + std::to_string(row), "10:00\n11:00", "1\n2"});
    }
    // Set on the whole column, so it also centres the "Time" title whose position is checked at
    // the end.
    table.setColumnAlignment(1, PDF::CellAlignment::top);
    doc.add(PDF::Slot::contentLeft, table);
    const auto pages = doc.laidOutPages();
    ASSERT_GE(pages.size(), 2u);
    std::set<std::string> days;
    for (const auto& page : pages) {
        SCOPED_TRACE(page.number);
        for (const auto* item : itemsOfKind(page, PDF::DrawnItem::Kind::text)) {
            EXPECT_LE(item->frame.maxY(), contentBottom + 0.01);
            if (item->text.rfind("day ", 0) == 0) {
                // insert reports false for a text already in the set, so a row drawn twice, on one
                // page or on two, fails here. Together with the size check after the loop, each
                // day must appear exactly once.
                EXPECT_TRUE(days.insert(item->text).second);
            }
        }
        // The outline is the last four lines, 0.25 black, around this page's rows.
        const auto lines = itemsOfKind(page, PDF::DrawnItem::Kind::line);
        ASSERT_GE(lines.size(), 4u);
        // The outline is drawn after the cell borders, so counting from the end finds it however
        // many rows the page holds. Its top line comes first of the four.
        const auto& top = *lines[lines.size() - 4];
        EXPECT_EQ(top.line.width, 0.25);
        EXPECT_EQ(top.line.color, UIColor::blackColor());
        EXPECT_NEAR(top.from.y, contentTop, 0.01);
        EXPECT_EQ(top.from.x, contentLeft);
        EXPECT_EQ(top.to.x, contentRight);
    }
    EXPECT_EQ(days.size(), static_cast<std::size_t>(rows));
    // A row's cell borders: the title row's full top and bottom, the content rows' dotted bottom.
    const auto firstLines = itemsOfKind(pages[0], PDF::DrawnItem::Kind::line);
    EXPECT_EQ(firstLines[0]->line.type, PDF::LineStyle::Type::full);
    EXPECT_EQ(firstLines[0]->from.y, contentTop);
    // The title row draws a top and a bottom line for each of its three cells, indices 0 to 5.
    // Index 6 is the first border of the first content row.
    EXPECT_EQ(firstLines[6]->line.type, PDF::LineStyle::Type::dotted);
    // The centred column's text sits in the middle of its cell.
    const auto texts = itemsOfKind(pages[0], PDF::DrawnItem::Kind::text);
    const auto time = std::find_if(texts.begin(), texts.end(),
                                   [](const auto* item) { return item->text == "Time"; });
    ASSERT_NE(time, texts.end());
    // Columns share the width equally at 520 / 3 = 173.33. The middle of the second one lies 1.5
    // columns in, at 30 + 260 = 290.
    EXPECT_NEAR((*time)->frame.midX(), contentLeft + 520.0 / 3 * 1.5, 0.01);
}

TEST_F(PDFDocumentTest, ARowTallerThanAPageSplitsAtOneLineIndexInEveryCell) {
    auto doc = document();
    // Puts the table a little below the top, so the tall row starts on a page that is already
    // partly used.
    doc.add(PDF::Slot::contentLeft, text("Before", 10));
    PDF::Table table(2, 3);
    table.padding = 3;
    table.setRowStyle(1, cellStyle());
    std::string times, values;
    // 240 lines at 7 points come to at least 1680 points, more than the 1416 of two pages, so the
    // row must spread over three or more.
    const int entries = 240;
    for (int i = 0; i < entries; ++i) {
        times += (i ? "\n" : "") + std::string("t") + std::to_string(i);
        values += (i ? "\n" : "") + std::string("v") + std::to_string(i);
    }
    table.setRowContent(1, {"one day", times, values});
    doc.add(PDF::Slot::contentLeft, table);
    doc.add(PDF::Slot::contentLeft, text("After", 10));
    const auto pages = doc.laidOutPages();
    ASSERT_GE(pages.size(), 3u);
    std::string seenTimes, seenValues;
    for (const auto& page : pages) {
        SCOPED_TRACE(page.number);
        const PDF::DrawnItem* timeCell = nullptr;
        const PDF::DrawnItem* valueCell = nullptr;
        for (const auto* item : itemsOfKind(page, PDF::DrawnItem::Kind::text)) {
            EXPECT_GE(item->frame.minY(), 30);
            EXPECT_LE(item->frame.maxY(), contentBottom + 0.01);
            // Tells the two long cells apart by their first letter. "Before", "After", "one day"
            // and the page number start with other characters, so they do not match. Taking
            // front() relies on a drawn text not being empty.
            if (item->text.front() == 't') timeCell = item;
            if (item->text.front() == 'v') valueCell = item;
        }
        // A page without any of the times, such as one holding just the text after the table, has
        // nothing to compare.
        if (!timeCell) continue;
        ASSERT_NE(valueCell, nullptr);
        // The same entries on each page in both cells.
        std::string expected = timeCell->text;
        // The letters occur only as prefixes, so "t5\nt6" becomes "v5\nv6", exactly what the other
        // cell must hold if both were cut at the same line.
        std::replace(expected.begin(), expected.end(), 't', 'v');
        EXPECT_EQ(valueCell->text, expected);
        seenTimes += (seenTimes.empty() ? "" : "\n") + timeCell->text;
        seenValues += (seenValues.empty() ? "" : "\n") + valueCell->text;
    }
    // Compares the joined parts with the full text, which shows that no entry was lost or repeated
    // at a page break.
    EXPECT_EQ(seenTimes, times);
    EXPECT_EQ(seenValues, values);
    EXPECT_EQ(itemsOfKind(pages.back(), PDF::DrawnItem::Kind::text).back()->text, "After");
}

// Shows which style wins where several could apply. A style set on the row beats the others, then
// the header and footer counts decide, and the remaining cells take turns between the content
// style and the alternating one.
TEST_F(PDFDocumentTest, CellStylesComeFromTheRowElseFromTheCounts) {
    PDF::Table table(6, 3);
    table.style.columnHeaderCount = 1;
    table.style.rowHeaderCount = 1;
    table.style.footerCount = 1;
    table.style.columnHeader.fill = UIColor::redColor();
    table.style.rowHeader.fill = UIColor::greenColor();
    table.style.footer.fill = UIColor::blueColor();
    table.style.content.fill = UIColor::whiteColor();
    // The alternating style is optional and needs a value before its fill can be set through the
    // arrow.
    table.style.alternatingContent = PDF::CellStyle{};
    table.style.alternatingContent->fill = UIColor::grayColor();
    PDF::CellStyle own;
    own.fill = UIColor::yellowColor();
    table.setRowStyle(3, own);
    struct Case {
        int row, column;
        UIColor fill;
    };
    // Cell 0,0 lies in both headers and takes the column header's red. Cell 3,0 lies in the row
    // header but has its row's own yellow. Of the content rows, 1 is plain and 2 and 4 are
    // alternating; row 5, the last of six, is the footer.
    const Case cases[] = {{0, 0, UIColor::redColor()},   {0, 2, UIColor::redColor()},
                          {1, 0, UIColor::greenColor()}, {1, 1, UIColor::whiteColor()},
                          {2, 1, UIColor::grayColor()},  {3, 0, UIColor::yellowColor()},
                          {4, 2, UIColor::grayColor()},  {5, 1, UIColor::blueColor()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
        EXPECT_EQ(table.cellStyle(c.row, c.column).fill, c.fill);
    }
}

TEST_F(PDFDocumentTest, TheWrittenFileReadsBackThroughPoppler) {
    auto doc = document();
    doc.add(PDF::Slot::contentLeft, text("Heart report", 20, UIColor::blackColor(), true));
    doc.add(PDF::Slot::contentLeft, text("Warning in red", 15, UIColor::redColor()));
    for (int i = 0; i < 90; ++i)
        doc.add(PDF::Slot::contentLeft, text("Entry" + std::to_string(i), 7));
    const auto file = folder_ / "report.pdf";
    EXPECT_EQ(PDF::generate(doc, file.string()), file.string());

    EXPECT_EQ(PDFReader::infoField(file, "Pages"), "2");
    EXPECT_EQ(PDFReader::infoField(file, "Page size"), "580 x 820 pts");
    EXPECT_NE(PDFReader::rawText(file, 2).find("2 / 2"), std::string::npos);
    const auto all = PDFReader::rawText(file);
    // The line break in the search text keeps "Entry1" from also matching "Entry10" to "Entry19".
    for (int i = 0; i < 90; ++i)
        EXPECT_EQ(PDFReader::occurrences(all, "Entry" + std::to_string(i) + "\n"), 1);

    const auto pages = PDFReader::pages(file);
    ASSERT_EQ(pages.size(), 2u);
    std::set<double> sizes;
    for (const auto& page : pages) {
        EXPECT_EQ(page.width, pageWidth);
        EXPECT_EQ(page.height, pageHeight);
        for (const auto& word : page.words) {
            SCOPED_TRACE(word.text);
            // Half a point of tolerance is allowed, since word boxes read back from the file need
            // not match the layout frames exactly.
            EXPECT_GE(word.x, contentLeft - 0.5);
            EXPECT_LE(word.x + word.width, contentRight + 0.5);
            EXPECT_GE(word.y, 30 - 0.5);
            EXPECT_LE(word.y + word.height, contentBottom + 0.5);
            // Rounded so that small differences in the sizes read back do not add entries to the
            // set. The four expected sizes are the entries, the page number and the two headings,
            // and a fifth would fail the test.
            sizes.insert(std::round(word.fontSize));
        }
        // The page number's words end at the right margin, at the top.
        double numberRight = 0;
        // The number may come back as separate words, so the furthest right edge counts. The
        // limits pick out the top right corner, away from the content that starts at 70.
        for (const auto& word : page.words)
            if (word.y < 45 && word.x > 400)
                numberRight = std::max(numberRight, word.x + word.width);
        EXPECT_NEAR(numberRight, contentRight, 0.6);
    }
    EXPECT_EQ(sizes, (std::set<double>{7, 10, 15, 20}));

    // The logo's colour at the top left, the red text in red.
    const auto picture = PDFReader::picture(file, 1, folder_);
    // The picture has one pixel per point, which is why word positions from the file can be used
    // directly as pixel coordinates below.
    ASSERT_EQ(picture.width, 580);
    ASSERT_EQ(picture.height, 820);
    // Lies inside the logo's box, which spans 30 to 110 across and 30 to 50 down. The fill should
    // show there as about 25.5 red and 229.5 blue.
    const auto logo = picture.pixel(70, 40);
    EXPECT_NEAR(logo[0], 0.1 * 255, 3);
    EXPECT_NEAR(logo[2], 0.9 * 255, 3);
    // "Warning" is expected on the first page, as the second text added; the dereference depends
    // on finding it.
    const auto red = *std::find_if(pages[0].words.begin(), pages[0].words.end(),
                                   [](const auto& word) { return word.text == "Warning"; });
    bool foundRed = false;
    // Letters cover just part of their box, so the scan looks for one clearly red pixel and stops
    // at the column where it finds it.
    for (int x = static_cast<int>(red.x); x < red.x + red.width && !foundRed; ++x)
        for (int y = static_cast<int>(red.y); y < red.y + red.height; ++y) {
            const auto p = picture.pixel(x, y);
            // The limits leave out pale edge pixels, where red blended with white has higher green
            // and blue.
            if (p[0] > 200 && p[1] < 60 && p[2] < 60) foundRed = true;
        }
    EXPECT_TRUE(foundRed);
}

TEST_F(PDFDocumentTest, AFailedWriteThrowsAndLeavesNothing) {
    const auto doc = document();
    std::ofstream(folder_ / "plain-file") << "x";
    // The first target's folder does not exist; the second uses a plain file as if it were a
    // folder. Neither path can be created by opening it for writing.
    const std::filesystem::path targets[] = {folder_ / "missing" / "report.pdf",
                                             folder_ / "plain-file" / "report.pdf"};
    for (const auto& target : targets) {
        SCOPED_TRACE(target.string());
        EXPECT_THROW((void)PDF::generate(doc, target.string()), PDF::GenerationError);
        EXPECT_FALSE(std::filesystem::exists(target));
    }
    // A file already there is replaced whole by the next one, and no temporary file stays.
    const auto file = folder_ / "report.pdf";
    std::ofstream(file) << "old";
    (void)PDF::generate(doc, file.string());
    // No content was added to this document, and it still gives one page. Reading the page count
    // also shows that the old bytes were replaced by a valid PDF.
    EXPECT_EQ(PDFReader::infoField(file, "Pages"), "1");
    // Counts what is left in the folder after two failed writes and one that succeeded, so a
    // leftover temporary file there would raise the count.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_))
        ++entries;
    EXPECT_EQ(entries, 2); // the plain file and the report
}

} // namespace
