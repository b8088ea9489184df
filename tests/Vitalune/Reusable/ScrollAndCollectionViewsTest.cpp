// The one-finger scroll and collection views, the paging layout's snap and the registration and
// dequeue of cells by their plain type name.

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Extensions/UIKit/UICollectionView+Registration.hpp"
#include "Vitalune/Reusable/OneTouchCollectionView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Reusable/PagingCollectionViewLayout.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace ScrollAndCollectionViewsTestFile {

namespace CommunityScreen {
// Nested in a namespace and a struct, so its qualified name has to be cut down to PostCell before
// it can serve as an identifier.
struct View {
    class PostCell : public UICollectionViewCell {};
};
} // namespace CommunityScreen

// The A and B types are empty and differ only in type, so a lookup that tells them apart must go
// by class.
class ACell : public UICollectionViewCell {};
class BCell : public UICollectionViewCell {};
class AHeader : public UICollectionReusableView {};
class BHeader : public UICollectionReusableView {};

class OneItemSource : public UICollectionViewDataSource {
public:
    int count = 5;
    int numberOfItemsInSection(UICollectionView&, int) override { return count; }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                        const IndexPath& path) override {
        return dequeue<CommunityScreen::View::PostCell>(view, path);
    }
};

class ScrollAndCollectionViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window.reset();
        Foundation::Process::terminate();
    }
    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }

    std::shared_ptr<PagingCollectionViewLayout> carouselLayout() {
        auto layout = Foundation::makeShared<PagingCollectionViewLayout>();
        layout->setScrollDirection(UICollectionViewScrollDirection::horizontal);
        // 300 points of item and 16 of spacing make a page of 316 points. The height equals that
        // of the carousel's frame, so the items form a single row.
        layout->setItemSize({300, 200});
        layout->setMinimumLineSpacing(16);
        return layout;
    }
    std::shared_ptr<OneTouchCollectionView> carousel(std::shared_ptr<PagingCollectionViewLayout> layout) {
        auto view =
            Foundation::makeShared<OneTouchCollectionView>(CGRect{0, 100, 390, 200}, layout);
        // The data source dequeues PostCell, so the class has to be registered before
        // layoutIfNeeded makes the view ask for cells. After that call the visible cells exist and
        // can be looked up.
        registerCells<CommunityScreen::View::PostCell>(*view);
        view->setDataSource(source);
        window->addSubview(view);
        window->layoutIfNeeded();
        return view;
    }

    std::shared_ptr<UIWindow> window;
    // Held by the fixture, so it lives through the whole test without relying on the view to
    // retain it.
    std::shared_ptr<OneItemSource> source = Foundation::makeShared<OneItemSource>();
};

TEST_F(ScrollAndCollectionViewsTest, PagingLayoutWithoutAPageLengthKeepsTheProposedOffset) {
    struct Case {
        const char* name;
        CGSize itemSize;
        CGFloat lineSpacing;
        CGFloat itemsPerPage;
    };
    // Both cases give a page length of zero, (0 + 0) * 1 and (300 + 16) * 0, by which no offset
    // can be divided into pages.
    const Case cases[] = {
        {"no item size, no spacing", {0, 0}, 0, 1},
        {"no items per page", {300, 200}, 16, 0},
    };
    const auto layout = carouselLayout();
    const auto view = carousel(layout);
    // Differs from the proposed 700, so a result of 700 can only be the proposal handed back.
    view->setContentOffset({950, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        layout->setItemSize(c.itemSize);
        layout->setMinimumLineSpacing(c.lineSpacing);
        layout->setNumberOfItemsPerPage(c.itemsPerPage);
        for (const CGFloat velocity : {0.0, 0.5, -4.5}) {
            const auto target = layout->targetContentOffset({700, 0}, {velocity, 0});
            EXPECT_EQ(target, (CGPoint{700, 0})) << "velocity " << velocity;
        }
    }
}

TEST_F(ScrollAndCollectionViewsTest, PagingLayoutSnapsToWholePages) {
    struct Case {
        const char* name;
        CGFloat offset;
        CGFloat velocity;
        CGFloat itemsPerPage;
        CGFloat expected;
    };
    // 950 lies at 3.006 pages of 316 points: rest rounds to 3, a forward flick goes up to 4, a
    // backward one down to 3. A speed of 4.5 adds two pages, one for each whole threshold of 2: 4
    // + 2 = 6 gives 1896 and 3 - 2 = 1 gives 316. Two items make a page of 632, and 884.8 / 632 =
    // 1.4 rounds to 1. Five items are 1564 points wide, so 1896 also shows that the target is not
    // clamped to the content.
    const Case cases[] = {
        {"at rest, nearest page", 950, 0, 1, 948},
        {"forward flick", 950, 0.5, 1, 1264},
        {"backward flick", 950, -0.5, 1, 948},
        {"fast flick adds pages", 950, 4.5, 1, 1896},
        {"fast backward flick", 950, -4.5, 1, 316},
        {"two items per page", 884.8, 0, 2, 632},
        {"half a page rounds away from zero", 158, 0, 1, 316},
    };
    const auto layout = carouselLayout();
    const auto view = carousel(layout);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        layout->setNumberOfItemsPerPage(c.itemsPerPage);
        view->setContentOffset({c.offset, 0});
        // The proposed offset is not used; the current one is.
        EXPECT_EQ(layout->targetContentOffset({12345, 99}, {c.velocity, 0}),
                  (CGPoint{c.expected, 0}));
    }

    // Never attached to a view, so there is no current offset to snap from. Left untouched, it
    // also shows the default threshold of 2 that the table above counts with.
    auto vertical = Foundation::makeShared<PagingCollectionViewLayout>();
    EXPECT_EQ(vertical->targetContentOffset({7, 8}, {0, 1}), (CGPoint{7, 8}))
        << "without a collection view the proposal stands";
    EXPECT_DOUBLE_EQ(vertical->velocityThresholdPerPage(), 2);
    EXPECT_DOUBLE_EQ(vertical->numberOfItemsPerPage(), 1);
}

TEST_F(ScrollAndCollectionViewsTest, ADragOnACarouselComesToRestOnAPage) {
    const auto view = carousel(carouselLayout());
    // Nothing here calls targetContentOffset; the view has to consult its layout itself when the
    // finger lifts.
    UIInput::scroll(view, CGPoint{400, 0}, {.decelerate = false});
    EXPECT_DOUBLE_EQ(view->contentOffset().x, 316) << "400 / 316 rounds to page 1";
}

TEST_F(ScrollAndCollectionViewsTest, OneTouchViewsFollowOneFinger) {
    const auto scroll = Foundation::makeShared<OneTouchScrollView>(CGRect{0, 100, 390, 400});
    scroll->setContentSize({390, 2000});
    window->addSubview(scroll);
    EXPECT_FALSE(scroll->isMultipleTouchEnabled());
    EXPECT_TRUE(scroll->isExclusiveTouch());
    EXPECT_EQ(scroll->panGestureRecognizer()->maximumNumberOfTouches(), 1);
    // Covers the scroll view from y 100 to 300; the touches below start at y 300 or lower to land
    // on the scroll view.
    const auto collection = carousel(carouselLayout());
    EXPECT_TRUE(collection->isExclusiveTouch());
    EXPECT_EQ(collection->panGestureRecognizer()->maximumNumberOfTouches(), 1);

    // Two fingers that drag together do not scroll.
    {
        UIInput::Finger first(window, {100, 300});
        UIInput::Finger second(window, {200, 300});
        // Only the first finger moves while the second stays down: with a limit of one touch the
        // pan must not start.
        first.drag({0, -200}, 0.3, 10);
        EXPECT_DOUBLE_EQ(scroll->contentOffset().y, 0);
        first.lift();
        second.lift();
    }
    advance(1);

    // One finger scrolls; a tap with a second finger on a button beside the list does nothing.
    const auto button = Foundation::makeShared<UIButton>(CGRect{0, 600, 200, 60});
    window->addSubview(button);
    int taps = 0;
    button->addTarget(UIControl::Event::touchUpInside, [&] { ++taps; });
    // Stays down on the list during the tap that follows, so the list's exclusive touch keeps that
    // tap from the button.
    UIInput::Finger finger(window, {100, 400});
    finger.drag({0, -100}, 0.2, 10);
    EXPECT_GT(scroll->contentOffset().y, 50);
    UIInput::tap(window, {100, 630});
    EXPECT_EQ(taps, 0);
    finger.lift();
    advance(1);
    UIInput::tap(window, {100, 630});
    EXPECT_EQ(taps, 1) << "with the list let go the button answers again";
}

TEST_F(ScrollAndCollectionViewsTest, CellsRegisterAndDequeueUnderTheirPlainTypeName) {
    EXPECT_EQ(reuseIdentifier<CommunityScreen::View::PostCell>(), "PostCell");
    const auto view = carousel(carouselLayout());
    const auto cell = cellForItem<CommunityScreen::View::PostCell>(*view, {0, 0});
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->reuseIdentifier(), "PostCell");
    EXPECT_FALSE(cellForItem<ACell>(*view, {0, 0})) << "another class gives nothing";
    // Item 4 is one of the source's five but starts at 4 * 316 = 1264, outside the 390-point view,
    // so the empty result is not due to a bad index.
    EXPECT_FALSE(cellForItem<CommunityScreen::View::PostCell>(*view, {0, 4})) << "not visible";

    registerHeader<AHeader>(*view);
    // Puts an AHeader under the name that dequeueHeader<BHeader> looks up, so the lookup meets a
    // view of the wrong class.
    view->registerClass<AHeader>(UICollectionElementKind::sectionHeader, "BHeader");
    EXPECT_TRUE(dequeueHeader<AHeader>(*view, {0, 0}));
    EXPECT_FALSE(dequeueHeader<BHeader>(*view, {0, 0})) << "a header of another class is nothing";
}

using ScrollAndCollectionViewsDeathTest = ScrollAndCollectionViewsTest;

TEST_F(ScrollAndCollectionViewsDeathTest, DequeuingBUnderANameRegisteredForAStops) {
    const auto view = carousel(carouselLayout());
    // The same mismatch as for the headers ends differently for cells: dequeue stops the process
    // instead of returning nothing.
    view->registerClass<ACell>("BCell");
    // The statement runs in a child process, so this test's own process survives the stop and
    // still reaches TearDown.
    EXPECT_DEATH(static_cast<void>(dequeue<BCell>(*view, {0, 0})),
                 "Could not dequeue cell with identifier: BCell");
}

} // namespace ScrollAndCollectionViewsTestFile
