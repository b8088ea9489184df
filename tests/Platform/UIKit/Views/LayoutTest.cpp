// Frames from the constraint layout: a table of miniature screens, then the maker's remake and
// update, conflicts, guides and the incremental passes.

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIWindow.hpp"
#include "UIKit/detail/LayoutEngine.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Lays out small view trees through the constraint solver and compares the resulting frames with
// values worked out by hand. A test builds a root, adds views, states their constraints and calls
// layoutIfNeeded, since frames are settled only by that pass. Later tests change constants, bounds
// or the tree itself and use the engine's rebuild and solver-call counters to show how much work a
// pass took. Conflicts are read back from the console's recorded lines, and echo is off so that
// the deliberate ones do not fill the test output.
class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Foundation::Process::terminate(); }
};

using ViewPtr = std::shared_ptr<UIView>;

// Holds the view strongly, so it can still be read after the builder that made it has returned.
// The frame is in the space of the view's own superview, not the root's.
struct Expectation {
    ViewPtr view;
    CGRect frame;
};

// A view with a fixed intrinsic size, standing in for content.
class SizedView : public UIView {
public:
    explicit SizedView(CGSize size) : size_(size) {}
    [[nodiscard]] CGSize intrinsicContentSize() const override { return size_; }

private:
    CGSize size_;
};

// One row of the table below. The builder only sets up the tree; the layout pass is run by the
// loop after it returns.
struct Screen {
    const char* name;
    // Builds the views under a 375 × 812 root and says where they must end up.
    std::function<std::vector<Expectation>(const ViewPtr& root)> build;
};

// Compares with a small tolerance, because solved values are floating point and some expected ones
// are rounded thirds. A failure prints the whole rectangle, not just the part that differs.
void expectFrame(const CGRect& actual, const CGRect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-6) << actual;
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-6) << actual;
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-6) << actual;
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-6) << actual;
}

// Runs the builders one by one, so a new layout case needs only another entry with its name, its
// views and their expected frames.
TEST_F(LayoutTest, MiniatureScreensGiveTheExpectedFrames) {
    const Screen screens[] = {
        {"edges with insets",
         [](const ViewPtr& root) -> std::vector<Expectation> {
             auto child = Foundation::makeShared<UIView>();
             root->addSubview(child);
             child->makeConstraints([&](ConstraintMaker& make) {
                 // The insets are top, left, bottom, right: x is 20, y is 10, the width is 375 -
                 // 20 - 40 = 315 and the height 812 - 10 - 30 = 772.
                 make.edges().equalToSuperview().inset(UIEdgeInsets{10, 20, 30, 40});
             });
             return {{child, CGRect(20, 10, 315, 772)}};
         }},
        {"centring with offsets",
         [](const ViewPtr& root) -> std::vector<Expectation> {
             auto child = Foundation::makeShared<UIView>();
             root->addSubview(child);
             child->makeConstraints([&](ConstraintMaker& make) {
                 make.size().equalTo(CGSize{100, 50});
                 make.centerX().equalToSuperview().offset(20);
                 // The centre lands at (187.5 + 20, 406 - 10) = (207.5, 396); taking off half the
                 // size, 50 and 25, gives the origin (157.5, 371).
                 make.centerY().equalToSuperview().offset(-10);
             });
             return {{child, CGRect(157.5, 371, 100, 50)}};
         }},
        {"multiplied widths and a sibling below",
         [](const ViewPtr& root) -> std::vector<Expectation> {
             auto a = Foundation::makeShared<UIView>();
             auto b = Foundation::makeShared<UIView>();
             root->addSubview(a);
             root->addSubview(b);
             a->makeConstraints([&](ConstraintMaker& make) {
                 make.left().top().equalTo(0);
                 make.width().equalToSuperview().multipliedBy(0.25);
                 // The height hangs on the view's own width, which itself hangs on the root's: 375
                 // × 0.25 = 93.75, and half of that is 46.875.
                 make.height().equalTo(a->widthAnchor()).dividedBy(2);
             });
             b->makeConstraints([&](ConstraintMaker& make) {
                 // The offset is added to the sibling's bottom edge: 46.875 + 15 = 61.875.
                 make.top().equalTo(a->bottomAnchor()).offset(15);
                 make.left().equalTo(a);
                 make.width().equalTo(a).multipliedBy(2);
                 make.height().equalTo(10);
             });
             return {{a, CGRect(0, 0, 93.75, 46.875)}, {b, CGRect(0, 61.875, 187.5, 10)}};
         }},
        {"priority 750 wins over 500",
         [](const ViewPtr& root) -> std::vector<Expectation> {
             auto child = Foundation::makeShared<UIView>();
             root->addSubview(child);
             child->makeConstraints([&](ConstraintMaker& make) {
                 make.left().top().equalTo(0);
                 make.height().equalTo(20);
                 make.width().equalTo(110).priority(500);
                 // The two widths cannot both hold: half the root is at least 187.5 and the other
                 // asks for 110. The stronger one is kept, and the weaker one pulls the width down
                 // to the smallest value allowed, 187.5.
                 make.width().greaterThanOrEqualToSuperview().multipliedBy(0.5).priority(750);
             });
             return {{child, CGRect(0, 0, 187.5, 20)}};
         }},
        {"inequalities bound a view that wants more",
         [](const ViewPtr& root) -> std::vector<Expectation> {
             auto child = Foundation::makeShared<UIView>();
             root->addSubview(child);
             child->makeConstraints([&](ConstraintMaker& make) {
                 make.left().greaterThanOrEqualToSuperview().offset(20);
                 make.right().lessThanOrEqualToSuperview().offset(-20);
                 make.centerX().equalToSuperview();
                 // A weak wish for 1000 makes the view grow until the required side limits stop
                 // it: from 20 to 355, which is 335 wide.
                 make.width().equalTo(1000).priority(250);
                 make.top().equalTo(5);
                 // Nothing else asks for a height, so the view rests on this lower bound of 1.
                 make.height().greaterThanOrEqualTo(1);
             });
             return {{child, CGRect(20, 5, 335, 1)}};
         }},
        {"content hugging and compression",
         [](const ViewPtr& root) -> std::vector<Expectation> {
             auto hugging = Foundation::makeShared<SizedView>(CGSize{60, 20});
             auto stretching = Foundation::makeShared<SizedView>(CGSize{80, 20});
             // Someone must take up the slack across the 375 points. The lower hugging priority
             // makes it this view, which goes from 80 to 315, while the other keeps its 60.
             stretching->setContentHuggingPriority(200, UILayoutConstraintAxis::horizontal);
             root->addSubview(hugging);
             root->addSubview(stretching);
             hugging->makeConstraints(
                 [&](ConstraintMaker& make) { make.left().top().equalToSuperview(); });
             stretching->makeConstraints([&](ConstraintMaker& make) {
                 make.left().equalTo(hugging->rightAnchor());
                 make.right().top().equalToSuperview();
             });
             return {{hugging, CGRect(0, 0, 60, 20)}, {stretching, CGRect(60, 0, 315, 20)}};
         }},
        {"stack view with spacing and a hidden arranged view",
         [](const ViewPtr& root) -> std::vector<Expectation> {
             auto a = Foundation::makeShared<SizedView>(CGSize{50, 30});
             auto hidden = Foundation::makeShared<SizedView>(CGSize{70, 30});
             auto c = Foundation::makeShared<SizedView>(CGSize{40, 10});
             // Hidden before it is arranged, the view takes neither width nor a gap: the stack is
             // 50 + 8 + 40 = 98 wide, not 70 + 8 wider.
             hidden->setHidden(true);
             auto stack = Foundation::makeShared<UIStackView>();
             stack->setSpacing(8);
             stack->setAlignment(UIStackView::Alignment::center);
             // The casts give the braced list a single element type; without them the loop could
             // not deduce one from the SizedView pointers.
             for (const auto& v : {ViewPtr(a), ViewPtr(hidden), ViewPtr(c)})
                 stack->addArrangedSubview(v);
             root->addSubview(stack);
             stack->makeConstraints([&](ConstraintMaker& make) {
                 make.left().equalTo(10);
                 make.top().equalTo(20);
             });
             // The last view is 10 high in a stack of 30, so centring puts it at (30 - 10) / 2 =
             // 10. Its x is 50 + 8 = 58, counted from the stack and not the root.
             return {{stack, CGRect(10, 20, 98, 30)},
                     {a, CGRect(0, 0, 50, 30)},
                     {c, CGRect(58, 10, 40, 10)}};
         }},
        {"vertical stack with custom spacing and margins",
         [](const ViewPtr& root) -> std::vector<Expectation> {
             auto a = Foundation::makeShared<SizedView>(CGSize{50, 30});
             auto b = Foundation::makeShared<SizedView>(CGSize{70, 20});
             auto stack = Foundation::makeShared<UIStackView>(std::vector<ViewPtr>{a, b});
             stack->setAxis(UILayoutConstraintAxis::vertical);
             stack->setSpacing(4);
             // Replaces the general spacing of 4 for the gap after this one view only.
             stack->setCustomSpacing(12, a);
             stack->setLayoutMargins(UIEdgeInsets{1, 2, 3, 4});
             // Without this switch the margins would not move the arranged views. With them the
             // height is 1 + 30 + 12 + 20 + 3 = 66, the views are 100 - 2 - 4 = 94 wide, and the
             // second starts at 1 + 30 + 12 = 43.
             stack->setLayoutMarginsRelativeArrangement(true);
             root->addSubview(stack);
             stack->makeConstraints([&](ConstraintMaker& make) {
                 make.left().top().equalToSuperview();
                 make.width().equalTo(100);
             });
             return {{stack, CGRect(0, 0, 100, 66)},
                     {a, CGRect(2, 1, 94, 30)},
                     {b, CGRect(2, 43, 94, 20)}};
         }},
        {"fill-equally row",
         [](const ViewPtr& root) -> std::vector<Expectation> {
             auto a = Foundation::makeShared<UIView>();
             auto b = Foundation::makeShared<UIView>();
             auto c = Foundation::makeShared<UIView>();
             auto stack = Foundation::makeShared<UIStackView>(std::vector<ViewPtr>{a, b, c});
             // The views have no size of their own, so the row's width is shared out after the
             // gaps: (375 - 2 × 10) / 3 = 118.333333, and the next view starts 10 further on.
             stack->setDistribution(UIStackView::Distribution::fillEqually);
             stack->setSpacing(10);
             root->addSubview(stack);
             stack->makeConstraints([&](ConstraintMaker& make) {
                 make.left().right().top().equalToSuperview();
                 make.height().equalTo(40);
             });
             return {{a, CGRect(0, 0, 118.333333, 40)},
                     {b, CGRect(128.333333, 0, 118.333333, 40)},
                     {c, CGRect(256.666667, 0, 118.333333, 40)}};
         }},
        {"safe-area guide of the window",
         [](const ViewPtr& root) -> std::vector<Expectation> {
             auto child = Foundation::makeShared<UIView>();
             root->addSubview(child);
             // This root has no window, so the guide is inset by these values alone: the child
             // starts at 44 and is 812 - 44 - 34 = 734 high.
             root->setAdditionalSafeAreaInsets({44, 0, 34, 0});
             child->makeConstraints([&](ConstraintMaker& make) {
                 make.top().equalTo(root->safeAreaLayoutGuide()->topAnchor());
                 // Given the guide itself rather than one of its anchors, the maker pairs bottom
                 // with the guide's bottom.
                 make.bottom().equalTo(root->safeAreaLayoutGuide());
                 make.left().right().equalToSuperview();
             });
             return {{child, CGRect(0, 44, 375, 734)}};
         }},
        {"views without constraints keep their frames",
         [](const ViewPtr& root) -> std::vector<Expectation> {
             // No constraint names this view as the one to place, so its frame is a fixed input to
             // the solver, from which the two other views are worked out.
             auto placed = Foundation::makeShared<UIView>(CGRect(30, 40, 50, 60));
             auto inner = Foundation::makeShared<UIView>();
             root->addSubview(placed);
             placed->addSubview(inner);
             inner->makeConstraints(
                 [&](ConstraintMaker& make) { make.edges().equalToSuperview().inset(5); });
             auto follower = Foundation::makeShared<UIView>();
             root->addSubview(follower);
             follower->makeConstraints([&](ConstraintMaker& make) {
                 // Edges are compared across different parents: the inner view ends at 30 + 5 + 40
                 // = 75 and 40 + 5 + 50 = 95 in the root's space, although its own frame reads (5,
                 // 5, 40, 50).
                 make.top().equalTo(inner->bottomAnchor());
                 make.left().equalTo(inner->rightAnchor());
                 make.size().equalTo(10);
             });
             return {{placed, CGRect(30, 40, 50, 60)},
                     {inner, CGRect(5, 5, 40, 50)},
                     {follower, CGRect(75, 95, 10, 10)}};
         }},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        // A new root for each case keeps the constraints of one from reaching the next.
        auto root = Foundation::makeShared<UIView>(CGRect(0, 0, 375, 812));
        const auto expectations = screen.build(root);
        root->layoutIfNeeded();
        for (const auto& e : expectations)
            expectFrame(e.view->frame(), e.frame);
    }
}

// Covers both ways a label gets its height: from its one-line text when nothing limits it, and
// from the width the solver gives it when it may wrap.
TEST_F(LayoutTest, LabelTakesItsIntrinsicSizeAndWrapsAtItsSolvedWidth) {
    auto root = Foundation::makeShared<UIView>(CGRect(0, 0, 375, 812));
    auto single = Foundation::makeShared<UILabel>();
    single->setText("Heart rate");
    auto wrapped = Foundation::makeShared<UILabel>();
    // Zero lifts the limit on lines; with the default of one the label would be cut off instead of
    // growing.
    wrapped->setNumberOfLines(0);
    wrapped->setText("A longer description that cannot fit on a single line of this width");
    root->addSubview(single);
    root->addSubview(wrapped);
    single->makeConstraints([&](ConstraintMaker& make) { make.left().top().equalTo(10); });
    wrapped->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(single->bottomAnchor());
        make.left().equalTo(10);
        make.width().equalTo(120);
    });
    root->layoutIfNeeded();

    const CGSize natural = single->intrinsicContentSize();
    EXPECT_GT(natural.width, 0);
    EXPECT_GT(natural.height, 0);
    expectFrame(single->frame(), CGRect(10, 10, natural.width, natural.height));
    EXPECT_EQ(wrapped->frame().width(), 120);
    // The height must be the one measured at the solved width of 120. A height taken from the
    // text's natural width would be a single line and fail here.
    EXPECT_EQ(wrapped->frame().height(), wrapped->sizeThatFits({120, 0}).height);
    EXPECT_GT(wrapped->frame().height(), 2 * natural.height);
}

// An update edits constraints already in place, while a remake throws the old set away. The counts
// catch a version of either that piles up constraints yet still gives the right frames.
TEST_F(LayoutTest, RemakeReplacesAndUpdateChangesConstants) {
    auto root = Foundation::makeShared<UIView>(CGRect(0, 0, 300, 300));
    auto child = Foundation::makeShared<UIView>();
    root->addSubview(child);
    child->makeConstraints([&](ConstraintMaker& make) {
        make.left().top().equalTo(10);
        make.size().equalTo(50);
    });
    root->layoutIfNeeded();
    expectFrame(child->frame(), CGRect(10, 10, 50, 50));

    // Names the left edge again with a new constant. The existing constraint goes from 10 to 30,
    // and the set stays at four: left, top, width and height.
    child->updateConstraints([&](ConstraintMaker& make) { make.left().equalTo(30); });
    root->layoutIfNeeded();
    expectFrame(child->frame(), CGRect(30, 10, 50, 50));
    EXPECT_EQ(child->makerConstraints().size(), 4u);

    // Repeated so that leftovers from an earlier round would show: three rounds that only added
    // would leave far more than the four edge constraints counted below.
    for (int i = 0; i < 3; ++i)
        child->remakeConstraints(
            [&](ConstraintMaker& make) { make.edges().equalToSuperview().inset(20); });
    root->layoutIfNeeded();
    expectFrame(child->frame(), CGRect(20, 20, 260, 260));
    EXPECT_EQ(child->makerConstraints().size(), 4u);
    // Checks the view's own list as well as the maker's, since a constraint dropped from one but
    // left in the other would still take part in layout.
    EXPECT_EQ(child->constraints().size(), 4u);

    child->removeConstraints();
    EXPECT_TRUE(child->constraints().empty());
}

// Two required widths disagree. The pass must still end with usable frames, keep the constraint
// that was there first and report the other a single time.
TEST_F(LayoutTest, UnsatisfiableRequiredConstraintIsLoggedOnceAndDropped) {
    auto root = Foundation::makeShared<UIView>(CGRect(0, 0, 300, 300));
    auto label = Foundation::makeShared<UILabel>();
    root->addSubview(label);
    label->makeConstraints([&](ConstraintMaker& make) {
        make.left().top().equalToSuperview();
        make.width().equalTo(100);
        make.height().equalTo(20);
    });
    // Asks for half the root's width, 150, against the required 100. It is made active after the
    // maker's constraints, and it is the one given up.
    auto conflicting = label->widthAnchor().constraintEqualTo(root->widthAnchor(), 0.5, 0);
    conflicting->setActive(true);
    root->layoutIfNeeded();
    expectFrame(label->frame(), CGRect(0, 0, 100, 20));

    // Later passes and rebuilds do not report it again.
    label->setNeedsUpdateConstraints();
    root->layoutIfNeeded();
    // The wider root turns the demand into 200, which still clashes with 100, so this pass meets
    // the conflict again with different numbers.
    root->setBounds(CGRect(0, 0, 400, 400));
    root->layoutIfNeeded();

    std::size_t reports = 0;
    for (const auto& line : Foundation::Console::shared().lines())
        if (line.find("Unable to satisfy constraint") != std::string::npos) {
            ++reports;
            // The report has to name the classes at both ends of the constraint, so that a reader
            // can find the views concerned.
            EXPECT_NE(line.find("UILabel"), std::string::npos) << line;
            EXPECT_NE(line.find("UIView"), std::string::npos) << line;
        }
    EXPECT_EQ(reports, 1u);
}

// The follower's left edge refers to a view that is then destroyed. The constraint must neither
// keep that view alive nor outlast it.
TEST_F(LayoutTest, ConstraintsOfADestroyedViewGoAway) {
    auto root = Foundation::makeShared<UIView>(CGRect(0, 0, 300, 300));
    auto anchorView = Foundation::makeShared<UIView>();
    auto follower = Foundation::makeShared<UIView>();
    root->addSubview(anchorView);
    root->addSubview(follower);
    anchorView->makeConstraints([&](ConstraintMaker& make) {
        make.left().top().equalTo(0);
        make.size().equalTo(40);
    });
    follower->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(anchorView->rightAnchor());
        make.top().equalTo(0);
        make.size().equalTo(10);
    });
    root->layoutIfNeeded();
    EXPECT_EQ(follower->frame().minX(), 40);

    // A weak pointer watches without owning. After the view has left its superview and the local
    // pointer is reset, a surviving strong reference, such as one inside a constraint, would keep
    // it from expiring.
    std::weak_ptr<UIView> weak = anchorView;
    anchorView->removeFromSuperview();
    anchorView.reset();
    EXPECT_TRUE(weak.expired());
    for (const auto& c : follower->constraints())
        EXPECT_NE(c->firstAttribute(), NSLayoutAttribute::left) << *c;
    // Lays out once more so that the solver has to work with the left edge no longer constrained.
    root->layoutIfNeeded();
}

// The rebuild counter shows that new bounds and new constants are passed to the solver already set
// up, instead of setting it up again.
TEST_F(LayoutTest, PassesOnlyRebuildWhenConstraintsChange) {
    auto root = Foundation::makeShared<UIView>(CGRect(0, 0, 300, 300));
    auto child = Foundation::makeShared<UIView>();
    root->addSubview(child);
    child->makeConstraints([&](ConstraintMaker& make) {
        make.left().top().equalTo(0);
        make.width().equalToSuperview().multipliedBy(0.5);
        make.height().equalTo(10);
    });
    root->layoutIfNeeded();
    const auto& engine = *root->layoutEngineForTesting();
    // Read after the first pass, which has to build the solver; from here on the number must not
    // move.
    const unsigned rebuilds = engine.rebuildCount();

    // Changes the width but no constraint: the child follows to 200 × 0.5 = 100.
    root->setBounds(CGRect(0, 0, 200, 300));
    root->layoutIfNeeded();
    EXPECT_EQ(child->frame().width(), 100);
    EXPECT_EQ(engine.rebuildCount(), rebuilds);
    // The height was stated last in the maker block, so it is the last constraint kept. Reordering
    // that block would make this line change something else.
    child->makerConstraints().back()->setConstant(30);
    root->layoutIfNeeded();
    EXPECT_EQ(child->frame().height(), 30);
    EXPECT_EQ(engine.rebuildCount(), rebuilds);
}

// A pass with nothing new to solve (no constraint, frame, bounds or intrinsic size changed, however
// it was asked for, a subtree measured on its own included) calls the solver not at all; a change
// that does need solving still does.
TEST_F(LayoutTest, APassWithNothingNewToSolveMakesNoSolverCall) {
    auto root = Foundation::makeShared<UIView>(CGRect(0, 0, 300, 600));
    auto row = Foundation::makeShared<UIView>();
    auto badge = Foundation::makeShared<SizedView>(CGSize{20, 12});
    auto held = Foundation::makeShared<UIView>(CGRect(5, 500, 50, 50));
    root->addSubview(row);
    root->addSubview(held);
    row->addSubview(badge);
    row->makeConstraints([&](ConstraintMaker& make) {
        make.left().right().equalToSuperview().inset(10);
        // Ties the row to a view placed by its frame, so that moving that view gives the solver
        // real work later: 500 + 50 - 440 = 110.
        make.top().equalTo(held->bottomAnchor()).offset(-440);
        make.height().equalTo(40);
    });
    badge->makeConstraints([&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-5);
        make.centerY().equalToSuperview();
    });
    root->layoutIfNeeded();
    // Stops the test at once if the starting layout is off, because the counts and frames below
    // mean nothing without it. The width is 300 - 2 × 10 = 280.
    ASSERT_EQ(row->frame(), CGRect(10, 110, 280, 40));
    const auto& engine = *root->layoutEngineForTesting();

    // One request made of a settled tree, and whether it should reach the solver.
    struct Case {
        const char* what;
        std::function<void()> ask;
        bool solves;
    };
    // The order matters: the cases that change nothing run first and count on the settled frames,
    // and the two that move or resize the row come last.
    const Case cases[] = {
        {"the root asks again", [&] { root->setNeedsLayout(); }, false},
        {"a constrained view asks again", [&] { row->setNeedsLayout(); }, false},
        {"an unchanged intrinsic size", [&] { badge->invalidateIntrinsicContentSize(); }, false},
        {"the same constant", [&] { row->makerConstraints().back()->setConstant(40); }, false},
        {"the same root size", [&] { root->setBounds(CGRect(0, 0, 300, 600)); }, false},
        {"a held view at the same frame", [&] { held->setFrame(CGRect(5, 500, 50, 50)); }, false},
        {"a subtree measured by fitting",
         [&] {
             // Measuring the row on its own must not leave that trial layout behind. The badge
             // stays at 280 - 5 - 20 = 255 across and (40 - 12) / 2 = 14 down.
             EXPECT_EQ(row->systemLayoutSizeFitting({0, 0}).height, 40);
             EXPECT_EQ(row->frame(), CGRect(10, 110, 280, 40));
             EXPECT_EQ(badge->frame(), CGRect(255, 14, 20, 12));
         },
         false},
        {"a held view that moves", [&] { held->setFrame(CGRect(5, 520, 50, 50)); }, true},
        {"a new constant", [&] { row->makerConstraints().back()->setConstant(44); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Read before the request, so solver calls made by the request itself count too, not just
        // those of the pass after it.
        const auto calls = engine.solverCallCount();
        c.ask();
        root->layoutIfNeeded();
        if (c.solves)
            EXPECT_GT(engine.solverCallCount(), calls);
        else
            EXPECT_EQ(engine.solverCallCount(), calls);
    }
    // Both solving cases have left their mark: the held view's bottom moved to 570, so the row's
    // top is 570 - 440 = 130, and its height is now 44.
    EXPECT_EQ(row->frame(), CGRect(10, 130, 280, 44));
}

// Views that leave (removed, or removed and destroyed, with subviews and intrinsic sizes) take
// their constraints out of the window's solver without a rebuild, and the views left lay out as
// a tree that never had them would.
TEST_F(LayoutTest, RemovedViewsLeaveWithoutARebuild) {
    auto root = Foundation::makeShared<UIView>(CGRect(0, 0, 300, 600));
    std::vector<std::shared_ptr<UIView>> rows;
    for (int i = 0; i < 4; ++i) {
        auto row = Foundation::makeShared<UIView>();
        auto badge = Foundation::makeShared<SizedView>(CGSize{20, 12});
        row->addSubview(badge);
        root->addSubview(row);
        row->makeConstraints([&](ConstraintMaker& make) {
            make.left().right().equalToSuperview().inset(10);
            // The rows start at 10, 60, 110 and 160. They hang on the root and not on one another,
            // so removing one leaves the others where they are.
            make.top().equalTo(root->topAnchor()).offset(10 + 50 * i);
            make.height().equalTo(40);
        });
        badge->makeConstraints([&](ConstraintMaker& make) {
            make.right().equalToSuperview().offset(-5);
            make.centerY().equalToSuperview();
        });
        rows.push_back(row);
    }
    auto footer = Foundation::makeShared<UIView>();
    root->addSubview(footer);
    footer->makeConstraints([&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.bottom().equalToSuperview().offset(-20);
        // Ties the footer to the last row: its top is 160 + 40 + 8 = 208 and its bottom 600 - 20 =
        // 580, so it is 372 high as long as that row exists.
        make.top().equalTo(rows[3]->bottomAnchor()).offset(8).priority(750);
        // Too weak to matter while the tie to the row holds. Once that is gone this height
        // decides, and the footer's top becomes 580 - 100 = 480.
        make.height().equalTo(100).priority(250);
    });
    root->layoutIfNeeded();
    EXPECT_EQ(footer->frame(), CGRect(0, 208, 300, 372));
    const auto& engine = *root->layoutEngineForTesting();
    const unsigned rebuilds = engine.rebuildCount();

    std::weak_ptr<UIView> destroyed = rows[3];
    // Removal drops the superview's hold and the pop below drops the vector's, which together
    // destroy the row along with its badge.
    rows[3]->removeFromSuperview();
    rows.pop_back();
    EXPECT_TRUE(destroyed.expired());
    // This row stays in the vector and so lives on outside the tree, which covers removal without
    // destruction. The vector keeps its order, so index 2 is still the row at 110.
    rows[1]->removeFromSuperview();
    root->layoutIfNeeded();
    EXPECT_EQ(engine.rebuildCount(), rebuilds);
    // Without the last row the footer keeps its own height.
    EXPECT_EQ(footer->frame(), CGRect(0, 480, 300, 100));
    EXPECT_EQ(rows[2]->frame(), CGRect(10, 110, 280, 40));
    EXPECT_EQ(rows[2]->subviews()[0]->frame(), CGRect(255, 14, 20, 12));

    // A removed view comes back as a new one would.
    root->addSubview(rows[1]);
    // The root is widened in the same step, so the returning row must be solved afresh: 320 - 20 =
    // 300 wide, with its badge at 300 - 5 - 20 = 275.
    root->setBounds(CGRect(0, 0, 320, 600));
    root->layoutIfNeeded();
    EXPECT_EQ(rows[1]->frame(), CGRect(10, 60, 300, 40));
    EXPECT_EQ(rows[1]->subviews()[0]->frame(), CGRect(275, 14, 20, 12));
}

// A view that starts being placed by constraints after it was placed by its frame, and one that
// goes back to its frame, are brought up to date without a rebuild, and the views placed from
// them follow.
TEST_F(LayoutTest, AViewThatChangesHowItIsPlacedNeedsNoRebuild) {
    auto root = Foundation::makeShared<UIView>(CGRect(0, 0, 300, 600));
    auto framed = Foundation::makeShared<UIView>(CGRect(10, 10, 50, 50));
    auto follower = Foundation::makeShared<UIView>();
    root->addSubview(framed);
    root->addSubview(follower);
    follower->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(framed->leftAnchor());
        make.top().equalTo(framed->bottomAnchor()).offset(5);
        make.width().height().equalTo(20);
    });
    root->layoutIfNeeded();
    ASSERT_EQ(follower->frame(), CGRect(10, 65, 20, 20));
    const auto& engine = *root->layoutEngineForTesting();
    // Taken once, before both switches, so the check at the end covers the change to constraints
    // and the change back.
    const unsigned rebuilds = engine.rebuildCount();

    // The view had only a frame until now. The follower is tied to its edges and must move along:
    // x becomes 40 and y becomes 30 + 10 + 5 = 45.
    framed->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(40);
        make.top().equalToSuperview().offset(30);
        make.width().equalTo(60);
        make.height().equalTo(10);
    });
    root->layoutIfNeeded();
    EXPECT_EQ(framed->frame(), CGRect(40, 30, 60, 10));
    EXPECT_EQ(follower->frame(), CGRect(40, 45, 20, 20));

    framed->removeConstraints();
    // Hands the view's placement back to its frame. The constraints are removed first, so that
    // nothing is left to compete with the frame set next; the follower then sits at 30 + 5 = 35.
    framed->setTranslatesAutoresizingMaskIntoConstraints(true);
    framed->setFrame(CGRect(0, 0, 30, 30));
    root->layoutIfNeeded();
    EXPECT_EQ(framed->frame(), CGRect(0, 0, 30, 30));
    EXPECT_EQ(follower->frame(), CGRect(0, 35, 20, 20));
    EXPECT_EQ(engine.rebuildCount(), rebuilds);
}

// The container has no superview and no frame, and no layout pass is run first. Its size comes
// only from the content and the insets: 80 + 10 + 10 = 100 by 30 + 5 + 5 = 40.
TEST_F(LayoutTest, FittingSizeComesFromContent) {
    auto container = Foundation::makeShared<UIView>();
    auto content = Foundation::makeShared<SizedView>(CGSize{80, 30});
    container->addSubview(content);
    content->makeConstraints([&](ConstraintMaker& make) {
        make.edges().equalToSuperview().inset(UIEdgeInsets{5, 10, 5, 10});
    });
    EXPECT_EQ(container->systemLayoutSizeFitting({0, 0}), (CGSize{100, 40}));
}

} // namespace

namespace {

// Constraints that cross a scrolled container's bounds are solved on screen: a view inside pinned
// to one outside stays put while the content moves, a view outside pinned to one inside follows
// the content, and constraints between the container and what it holds stay in its content.
TEST_F(LayoutTest, ConstraintsAcrossAScrolledContainerFollowItsBoundsOrigin) {
    auto root = Foundation::makeShared<UIView>(CGRect(0, 0, 320, 480));
    auto scroll = Foundation::makeShared<UIScrollView>(CGRect(0, 40, 320, 400));
    auto content = Foundation::makeShared<UIView>();
    auto pinned = Foundation::makeShared<UIView>();
    auto follower = Foundation::makeShared<UIView>();
    root->addSubview(scroll);
    scroll->addSubview(content);
    content->addSubview(pinned);
    root->addSubview(follower);
    content->makeConstraints([&](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.width().equalTo(320);
        make.height().equalTo(1000);
    });
    pinned->makeConstraints([&](ConstraintMaker& make) {
        make.size().equalTo(40);
        make.left().equalTo(10);
        // Reaches out of the scrolled content to the root. The bottom is at 480 - 20 = 460 on
        // screen, so the top is at 420, which is 380 in content that starts at 40.
        make.bottom().equalTo(root->bottomAnchor()).offset(-20);
    });
    follower->makeConstraints([&](ConstraintMaker& make) {
        make.size().equalTo(30);
        make.left().equalTo(root->leftAnchor());
        // Reaches the other way, from the root into the content: at offset 0 the content's top is
        // at 40 on screen, so the follower sits at 50, and at offset 100 it sits at -50.
        make.top().equalTo(content->topAnchor()).offset(10);
    });
    scroll->setContentSize({320, 1000});

    // One scroll position and the frames it must give. The steps share one tree, and the last
    // returns to offset 0, where a shift that had built up on the way would show.
    struct Step {
        CGPoint offset;
        CGRect pinned;
        CGRect follower;
    };
    // On screen the pinned view's bottom is 20 above the root's; its frame is in the content's
    // space, 40 below the screen's and moved by the offset.
    for (const Step& step : {Step{{0, 0}, {10, 380, 40, 40}, {0, 50, 30, 30}},
                             Step{{0, 100}, {10, 480, 40, 40}, {0, -50, 30, 30}},
                             Step{{0, -60}, {10, 320, 40, 40}, {0, 110, 30, 30}},
                             Step{{0, 0}, {10, 380, 40, 40}, {0, 50, 30, 30}}}) {
        SCOPED_TRACE(step.offset.y);
        scroll->setContentOffset(step.offset);
        root->layoutIfNeeded();
        expectFrame(content->frame(), CGRect(0, 0, 320, 1000));
        expectFrame(pinned->frame(), step.pinned);
        expectFrame(follower->frame(), step.follower);
    }
}

// Content pinned to a scroll view's edges defines the content size: it keeps its own height,
// shorter or taller than the scroller, and the scroll view scrolls by it. The scroll view's size
// and centre stay its frame's.
TEST_F(LayoutTest, ContentPinnedToAScrollViewsEdgesSetsItsContentSize) {
    // One arrangement of rows and the stack frame and content size it must lead to.
    struct Case {
        const char* name;
        // Two rows come to 2 × 100 + 10 = 210 and five to 5 × 100 + 4 × 10 = 540, one below and
        // one above the scroller's height of 400.
        int rows;          // 100-pt rows in a vertical stack, 10 apart
        // Counts twice along an axis: 12 leaves the stack 320 - 24 = 296 wide and makes the
        // content 210 + 24 = 234 high.
        double inset;      // around the stack on every edge
        bool fillScroller; // height equal to the scroll view's at priority 250
        // Weighed against the fill constraint's 250: at 251 the rows keep their 100 points, at 200
        // they give way and stretch.
        UILayoutPriority rowHugging;
        CGRect stack;
        CGSize content;
    };
    // The scroll view is 320 × 400 at (0, 40); the stack is as wide as the scroll view less the
    // insets.
    const Case cases[] = {
        {"shorter than the scroller", 2, 0, false, 250, {0, 0, 320, 210}, {320, 210}},
        {"taller than the scroller", 5, 0, false, 250, {0, 0, 320, 540}, {320, 540}},
        {"insets add to the content", 2, 12, false, 250, {12, 12, 296, 210}, {320, 234}},
        {"filling at 250 gives way to rows hugging at 251", 2, 0, true, 251, {0, 0, 320, 210},
         {320, 210}},
        {"filling at 250 stretches rows hugging at 200", 2, 0, true, 200, {0, 0, 320, 400},
         {320, 400}},
        {"filling at 250 never squeezes taller content", 5, 0, true, 200, {0, 0, 320, 540},
         {320, 540}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = Foundation::makeShared<UIView>(CGRect(0, 0, 320, 480));
        auto scroll = Foundation::makeShared<UIScrollView>();
        root->addSubview(scroll);
        scroll->makeConstraints([&](ConstraintMaker& make) {
            make.left().right().equalToSuperview();
            make.top().equalTo(40);
            make.height().equalTo(400);
        });
        auto stack = Foundation::makeShared<UIStackView>();
        stack->setAxis(UILayoutConstraintAxis::vertical);
        stack->setSpacing(10);
        for (int row = 0; row < c.rows; ++row) {
            auto view = Foundation::makeShared<SizedView>(CGSize{50, 100});
            // Set for the vertical axis only, since that is where the rows and the fill constraint
            // pull against each other.
            view->setContentHuggingPriority(c.rowHugging, UILayoutConstraintAxis::vertical);
            stack->addArrangedSubview(view);
        }
        scroll->addSubview(stack);
        stack->makeConstraints([&](ConstraintMaker& make) {
            make.edges().equalToSuperview().inset(c.inset);
            // Pinning the edges only ties the stack to the content size, which is itself unknown.
            // This fixes the width from the scroller's frame, so the content cannot scroll
            // sideways.
            make.width().equalTo(scroll).offset(-2 * c.inset);
            // Weak on purpose: it can stretch short content to 400 but cannot press 540 points of
            // rows into it.
            if (c.fillScroller) make.height().equalTo(scroll).priority(250);
        });
        root->layoutIfNeeded();
        expectFrame(scroll->frame(), CGRect(0, 40, 320, 400));
        expectFrame(stack->frame(), c.stack);
        EXPECT_EQ(scroll->contentSize(), c.content);
        // Scrolled, the content keeps its frame in the content's space.
        scroll->setContentOffset({0, 30});
        // Runs a second pass after scrolling, as an offset leaking into the solved values would
        // move the stack or change the content size.
        root->layoutIfNeeded();
        expectFrame(stack->frame(), c.stack);
        EXPECT_EQ(scroll->contentSize(), c.content);
    }
}

// With nothing else to decide it, content pinned on all edges is the scroll view's size, and a
// view centred in the scroll view is centred in its frame.
TEST_F(LayoutTest, UndecidedScrollContentTakesTheScrollViewsSize) {
    auto root = Foundation::makeShared<UIView>(CGRect(0, 0, 320, 480));
    auto scroll = Foundation::makeShared<UIScrollView>(CGRect(0, 40, 300, 400));
    auto content = Foundation::makeShared<UIView>();
    auto badge = Foundation::makeShared<UIView>();
    root->addSubview(scroll);
    scroll->addSubview(content);
    scroll->addSubview(badge);
    content->makeConstraints([&](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    badge->makeConstraints([&](ConstraintMaker& make) {
        make.size().equalTo(40);
        // The centre refers to the scroll view's frame size, not its content: (300 - 40) / 2 = 130
        // and (400 - 40) / 2 = 180.
        make.center().equalToSuperview();
    });
    root->layoutIfNeeded();
    expectFrame(content->frame(), CGRect(0, 0, 300, 400));
    EXPECT_EQ(scroll->contentSize(), (CGSize{300, 400}));
    expectFrame(badge->frame(), CGRect(130, 180, 40, 40));
}

// Only the axes that constraints reach are the constraints' to set: a strip pinned at the top,
// left and right sets the content width, and the height its code sets stays.
TEST_F(LayoutTest, AScrollContentAxisNoConstraintReachesKeepsItsSize) {
    auto root = Foundation::makeShared<UIView>(CGRect(0, 0, 320, 480));
    auto scroll = Foundation::makeShared<UIScrollView>(CGRect(0, 40, 300, 400));
    auto strip = Foundation::makeShared<UIView>();
    root->addSubview(scroll);
    scroll->addSubview(strip);
    strip->makeConstraints([&](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        // Gives the strip a height but no link to the scroll view's bottom, so it says nothing
        // about how high the content is.
        make.height().equalTo(1000);
    });
    // The width of 0 is replaced by the 300 that the constraints work out, while the height of
    // 1000 is kept as set here.
    scroll->setContentSize({0, 1000});
    root->layoutIfNeeded();
    expectFrame(strip->frame(), CGRect(0, 0, 300, 1000));
    EXPECT_EQ(scroll->contentSize(), (CGSize{300, 1000}));
}

} // namespace

namespace {

// A view whose own layout moves a sibling by changing a constant of the sibling's constraint.
class MovingView : public UIView {
public:
    // Run on each layout of this view; while it is empty, layout does nothing. It is meant to
    // change other views' constraints, so it runs in the middle of a pass.
    std::function<void()> onLayout;
    void layoutSubviews() override {
        if (onLayout) onLayout();
    }
};

// A constant changed while the tree lays itself out is solved in the same pass, whichever side of
// the changing view the moved view is laid out on, as long as the changes go on; a pass with no
// change solves once, and a layout that never settles still ends.
TEST_F(LayoutTest, AConstantChangedDuringLayoutIsSolvedInTheSamePass) {
    // Tries both subview orders, because a sibling laid out before the moving view has already
    // been given its old place when the constant changes.
    for (const bool siblingFirst : {false, true}) {
        SCOPED_TRACE(siblingFirst ? "the sibling is laid out first"
                                  : "the sibling is laid out after");
        auto window = Foundation::makeShared<UIWindow>(CGRect(0, 0, 320, 480));
        auto root = Foundation::makeShared<UIView>();
        window->setRootView(root);
        auto mover = Foundation::makeShared<MovingView>();
        auto sibling = Foundation::makeShared<UIView>();
        if (siblingFirst) root->addSubview(sibling);
        root->addSubview(mover);
        if (!siblingFirst) root->addSubview(sibling);
        mover->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
        sibling->makeConstraints([](ConstraintMaker& make) {
            make.top().equalToSuperview().offset(10);
            make.left().right().equalToSuperview();
            make.height().equalTo(50);
        });
        // The top edge is stated first in the maker block, so it is the first constraint kept; the
        // assertion below stops the test if that order changes.
        const auto top = sibling->makerConstraints().front();
        ASSERT_EQ(top->firstAttribute(), NSLayoutAttribute::top);
        CGFloat wanted = -40;
        // Captures the wanted value by reference, so assigning a new one later is enough and the
        // callback need not be replaced.
        mover->onLayout = [&] { top->setConstant(wanted); };

        // The first solve would put the sibling at 10. The callback then asks for -40, and this
        // single call must end with the second value.
        window->layoutIfNeeded();
        expectFrame(sibling->frame(), CGRect(0, -40, 320, 50));
        EXPECT_FALSE(sibling->needsLayout());

        // A later change asked for from outside the pass is solved by the next pass, too.
        wanted = -75;
        // Assigning the variable marks nothing as needing layout; without this request the
        // callback would not run and the sibling would stay at -40.
        mover->setNeedsLayout();
        window->layoutIfNeeded();
        expectFrame(sibling->frame(), CGRect(0, -75, 320, 50));

        // Setting the constant it has does not solve again.
        const auto& engine = *window->layoutEngineForTesting();
        // The callback still runs in the next pass but sets -75 again, so an equal count shows
        // that the constant is compared before any solving.
        const auto calls = engine.solverCallCount();
        mover->setNeedsLayout();
        window->layoutIfNeeded();
        EXPECT_EQ(engine.solverCallCount(), calls);

        // A layout that never settles (it asks for itself again and moves the sibling each time)
        // is stopped after a few rounds.
        unsigned layouts = 0;
        mover->onLayout = [&] {
            ++layouts;
            // A different constant each time gives the solver new work every round, so only a
            // limit on rounds can end the pass.
            top->setConstant(top->constant() + 1);
            mover->setNeedsLayout();
        };
        mover->setNeedsLayout();
        window->layoutIfNeeded();
        // Two or more layouts show that the pass goes round again by itself. The upper bound shows
        // that it gives up, without tying the test to an exact limit.
        EXPECT_GE(layouts, 2u);
        EXPECT_LE(layouts, 10u);
    }
}

} // namespace

namespace {

// A constraint whose constant changed before the tree first solved it (or before its view joined
// the tree) is solved with its newest constant only, so a later change moves the view and is no
// conflict.
TEST_F(LayoutTest, AConstantChangedBeforeTheFirstSolveCanChangeAgain) {
    auto window = Foundation::makeShared<UIWindow>(CGRect(0, 0, 320, 480));
    auto root = Foundation::makeShared<UIView>();
    window->setRootView(root);
    // Has a frame and no constraints of its own, so the child's top in the expected frames is
    // simply the constant.
    auto holder = Foundation::makeShared<UIView>(CGRect(0, 0, 320, 480));
    auto child = Foundation::makeShared<UIView>();
    holder->addSubview(child);
    child->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(10);
        make.left().right().equalToSuperview();
        make.height().equalTo(50);
    });
    const auto top = child->makerConstraints().front();
    // Replaces the 10 before anything has been solved. If both values reached the solver they
    // would be two required tops that cannot hold together.
    top->setConstant(20);
    // Solves the holder as a tree of its own, before it belongs to the window.
    holder->layoutIfNeeded();
    expectFrame(child->frame(), CGRect(0, 20, 320, 50));
    // Changed again between two trees: the window's first solve must start from -44, not from the
    // 20 solved while the holder stood alone.
    top->setConstant(-44);
    root->addSubview(holder);
    window->layoutIfNeeded();
    expectFrame(child->frame(), CGRect(0, -44, 320, 50));
    // Goes to a value, away and back again, so a constant left over from an earlier step would
    // show as a wrong frame or a conflict.
    for (const CGFloat constant : {-91.0, 26.5, -91.0}) {
        SCOPED_TRACE(constant);
        top->setConstant(constant);
        window->layoutIfNeeded();
        expectFrame(child->frame(), CGRect(0, constant, 320, 50));
    }
    // Frames alone could look right after a clashing constraint was dropped, so the log is
    // searched for a reported conflict as well.
    for (const auto& line : Foundation::Console::shared().lines())
        EXPECT_EQ(line.find("Unable to satisfy"), std::string::npos) << line;
}

} // namespace
