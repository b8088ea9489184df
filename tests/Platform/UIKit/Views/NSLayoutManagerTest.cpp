// The text system's layer over the text layout: the used rectangle of centred and padded text,
// the character at or nearest to a point (between glyphs, beside a line, below the last line
// shown, of an empty storage), and the same lines a label of the container's size draws.

#include "UIKit/NSLayoutManager.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UILabel.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace ns_layout_manager_test {

// Lays one attributed string out through a storage, a manager and a container, then checks the
// manager's used rectangles and character indices, in the last test against a label's own layout.
// The fixture holds the three objects, and its helper fills the storage and links them, so a test
// calls it before asking the manager for anything. Tests then change the container's fields
// directly and query again, which makes them depend on answers that follow the container's current
// values.
class NSLayoutManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }

    // "Tap here to open the page" in 16-pt text, centred, in a storage with one manager and a
    // container of `size` without padding.
    void lay(CGSize size, std::string text = "Tap here to open the page") {
        // Runs in the test body, after SetUp has launched the process, while the manager and
        // container already exist from the fixture's construction. Call it once per test, since
        // each call adds the same container to the manager again.
        const auto style = NSMutableParagraphStyle::make();
        style->setAlignment(NSTextAlignment::center);
        storage = std::make_unique<NSTextStorage>(NSAttributedString::make(
            std::move(text), {{NSAttributedString::Key::font, UIFont::systemFont(16)},
                              {NSAttributedString::Key::paragraphStyle,
                               std::shared_ptr<NSParagraphStyle>(style)}}));
        container->size = size;
        container->lineFragmentPadding = 0;
        manager->addTextContainer(container);
        storage->addLayoutManager(manager);
    }

    std::unique_ptr<NSTextStorage> storage;
    std::shared_ptr<NSLayoutManager> manager = Foundation::makeShared<NSLayoutManager>();
    std::shared_ptr<NSTextContainer> container = Foundation::makeShared<NSTextContainer>();
};

TEST_F(NSLayoutManagerTest, CentredTextUsesTheMiddleOfItsContainerAndPaddingNarrowsTheLines) {
    lay({400, 100});
    EXPECT_EQ(manager->textStorage(), storage.get());
    const auto used = manager->usedRect(*container);
    // Stops the test on an empty rectangle, because the width sizes the container further down.
    ASSERT_GT(used.width(), 0);
    EXPECT_LT(used.width(), 400);
    // Half of the 400-pt container is 200; the tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(used.midX(), 200, 1);
    EXPECT_EQ(used.minY(), 0);

    container->lineFragmentPadding = 5;
    // Without padding the line has 4 pt to spare. With 5 pt at both ends it has 6 pt less than the
    // text needs, so the text must wrap and grow taller.
    container->size = {used.width() + 4, 100};
    EXPECT_GT(manager->usedRect(*container).height(), used.height())
        << "the padding takes 10 pt of a line just wide enough without it";
    container->lineFragmentPadding = 0;
    EXPECT_EQ(manager->usedRect(*container).height(), used.height());
}

TEST_F(NSLayoutManagerTest, APointTakesTheCharacterUnderItOrTheNearestOne) {
    lay({400, 100});
    const auto used = manager->usedRect(*container);
    const CGFloat y = used.midY();
    EXPECT_EQ(manager->characterIndex({used.minX() + 1, y}, *container), 0u);
    EXPECT_EQ(manager->characterIndex({used.minX() - 50, y}, *container), 0u) << "left of the line";
    // The default text has 25 characters, so its last index is 24.
    EXPECT_EQ(manager->characterIndex({used.maxX() + 50, y}, *container), 24u)
        << "right of the line: its last character";
    EXPECT_EQ(manager->characterIndex({used.maxX() - 1, used.maxY() + 40}, *container), 24u)
        << "below the text";
    EXPECT_EQ(manager->characterIndex({used.minX() + 1, -30}, *container), 0u) << "above it";
}

TEST_F(NSLayoutManagerTest, TheLineLimitLeavesLaterLinesOutAndAnEmptyStorageAnswersZero) {
    lay({90, 200});
    // Measured before the limit is set, to keep the full height for comparison and for a point low
    // in the former last line.
    const auto wrapped = manager->usedRect(*container);
    container->maximumNumberOfLines = 1;
    container->lineBreakMode = NSLineBreakMode::byTruncatingTail;
    const auto one = manager->usedRect(*container);
    EXPECT_LT(one.height(), wrapped.height());
    // "Tap here to " fills indices 0 to 11, so an answer below 12 lies in the opening words.
    EXPECT_LT(manager->characterIndex({one.midX(), wrapped.maxY() - 2}, *container), 12u)
        << "a point where the later lines were is taken to the one line shown";

    NSTextStorage empty(NSAttributedString::make(""));
    const auto other = Foundation::makeShared<NSLayoutManager>();
    // The manager shares ownership of this container, so the test reaches it again through
    // textContainers().
    other->addTextContainer(Foundation::makeShared<NSTextContainer>(CGSize{100, 100}));
    empty.addLayoutManager(other);
    EXPECT_EQ(other->usedRect(*other->textContainers().front()), CGRect{});
    EXPECT_EQ(other->characterIndex({10, 10}, *other->textContainers().front()), 0u);
}

TEST_F(NSLayoutManagerTest, ALabelOfTheContainersSizeDrawsTheSameLines) {
    lay({120, 80});
    container->maximumNumberOfLines = 2;
    container->lineBreakMode = NSLineBreakMode::byWordWrapping;
    UILabel label(CGRect{0, 0, 120, 80});
    label.setNumberOfLines(2);
    label.setLineBreakMode(NSLineBreakMode::byWordWrapping);
    // The copy carries the font and centred style along, so both layouts start from the same
    // attributes.
    label.setAttributedText(storage->string().copy());
    const auto drawn = label.currentLayout();
    const auto used = manager->usedRect(*container);
    EXPECT_EQ(used.size.height, drawn.usedSize().height);
    EXPECT_EQ(used.size.width, drawn.usedSize().width);
    // Must hold before lines()[1] is read.
    ASSERT_EQ(drawn.numberOfLines(), 2u);
    const auto& second = drawn.lines()[1];
    // One point inside the second line's left edge falls on its first character, whose index is
    // the start of that line's range. The label's frame can be used as it is because the container
    // has no padding.
    EXPECT_EQ(manager->characterIndex({second.frame.minX() + 1, second.frame.midY()}, *container),
              second.range.location);
}

} // namespace ns_layout_manager_test
