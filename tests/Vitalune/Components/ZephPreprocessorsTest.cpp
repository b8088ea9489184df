// Each built-in preprocessor on its own, over a small tree in a context of its own: pairing and
// opacities of matched views, geometry taken from the other side, staggered delays, dropped
// subview states and conditional modifiers.

#include "Vitalune/Components/Transitions/ZephPreprocessors.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UITableView.hpp"
#include "UIKit/UIView.hpp"
#include "Vitalune/Components/Transitions/UIView+Zeph.hpp"
#include "Vitalune/Components/Transitions/ZephContext.hpp"
#include "Vitalune/Components/Transitions/ZephModifier.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Views = std::vector<std::shared_ptr<UIView>>;

// A preprocessor that works on a context it is given instead of a running transition's.
template <class Preprocessor> class Detached : public Preprocessor {
public:
    // Shares ownership of the context, so the preprocessor can use it for as long as it lives,
    // whatever the caller does with its own pointer.
    explicit Detached(std::shared_ptr<ZephContext> context) : context_(std::move(context)) {}

protected:
    // Takes the place of the lookup in the base class, so a preprocessor can run with no
    // transition under way and its results can be read back from the very context the test holds.
    [[nodiscard]] std::shared_ptr<ZephContext> context() const override { return context_; }

private:
    std::shared_ptr<ZephContext> context_;
};

// Gives each test a launched process, a 375 by 667 container and a context over that container. A
// test builds its views with view(), passes them to run() and reads the outcome with state(), in
// that order, since run() is what hands the views to the context.
class ZephPreprocessorsTest : public ::testing::Test {
protected:
    // The process is launched before the first view is made, and the context comes last because it
    // is built over the container.
    void SetUp() override {
        Foundation::Process::launch();
        container = Foundation::makeShared<UIView>(CGRect{0, 0, 375, 667});
        context = Foundation::makeShared<ZephContext>(container);
    }
    // Undoes SetUp in reverse order. It also runs in the middle of a test through fresh(), so it
    // has to leave both members empty and ready to be filled again.
    void TearDown() override {
        context.reset();
        container.reset();
        Foundation::Process::terminate();
    }

    // A view in `parent` (the container when none), with an id and modifiers when given.
    std::shared_ptr<UIView> view(CGRect frame, const std::shared_ptr<UIView>& parent = nullptr,
                                 std::optional<std::string> id = std::nullopt,
                                 std::optional<ZephModifiers> modifiers = std::nullopt) {
        auto made = Foundation::makeShared<UIView>(frame);
        (parent ? parent : container)->addSubview(made);
        // Both settings are skipped when not given, and that matters for the modifiers: a view
        // with none ends up without a target state, while an empty list still gives it one with
        // nothing set. The cascade test relies on that difference.
        if (id) zeph(made).setID(id);
        if (modifiers) zeph(made).setModifiers(std::move(modifiers));
        return made;
    }
    // Returns a copy of the view's state. The check is a non-fatal one, as a method that returns a
    // value cannot use the fatal kind; a view without a state therefore fails the test but reads
    // as a default state instead of dereferencing an empty optional.
    [[nodiscard]] ZephTargetState state(const std::shared_ptr<UIView>& v) const {
        const auto found = context->targetState(*v);
        EXPECT_TRUE(found) << "no target state";
        return found.value_or(ZephTargetState());
    }
    // Starts the next case of a table over a fresh process, container and context.
    void fresh() {
        // Views made earlier belong to the old container and context, so a case has to build its
        // own after this call. The last set made here is taken down by the framework's own
        // TearDown.
        TearDown();
        SetUp();
    }
    // The views are assigned first, because process() reads ids and states through the context.
    // The preprocessor is a temporary: what it did stays behind in the context, where state()
    // finds it.
    template <class Preprocessor> void run(const Views& from, const Views& to) {
        context->assignViews(from, to);
        Detached<Preprocessor>(context).process(from, to);
    }

    std::shared_ptr<UIView> container;
    std::shared_ptr<ZephContext> context;
};

// The table pins one rule. The destination gets opacity 0, or the source when the destination is
// inserted first. The other side gets 0 too if either view is translucent or not opaque and
// neither is marked as non-fading; otherwise its opacity is unset. In that second outcome the side
// at 0 also loses its shadow, unless the side that stays visible masks to its bounds.
TEST_F(ZephPreprocessorsTest, MatchedPairsCrossFadeOnlyWhenTranslucentAndShowOneShadow) {
    struct Case {
        const char* name;
        bool insertToViewFirst;
        CGFloat fromAlpha, toAlpha;
        bool fromOpaque, toOpaque;
        bool fromNonFade, toNonFade;
        bool fromMasks, toMasks;
        // An expected nullopt means that the opacity was cleared, which is a different outcome
        // from 0: the view keeps its own opacity through the transition.
        std::optional<float> fromOpacity, toOpacity;
        bool fromShadow, toShadow;
    };
    // Two rows worth tracing: with the source at alpha 0.5 both sides get 0, but once the source
    // is marked non-fading its opacity is unset and the destination's shadow goes. In the last row
    // the source is not opaque and the mark sits on the destination, which shows that a mark on
    // either side is enough.
    const Case cases[] = {
        {"opaque, source on top", false, 1, 1, true, true, false, false, false, false,
         std::nullopt, 0.0f, true, false},
        {"opaque, source on top, source masks", false, 1, 1, true, true, false, false, true, false,
         std::nullopt, 0.0f, true, true},
        {"source at half alpha", false, 0.5, 1, true, true, false, false, false, false, 0.0f, 0.0f,
         true, true},
        {"destination not opaque", false, 1, 1, true, false, false, false, false, false, 0.0f,
         0.0f, true, true},
        {"translucent, source will not fade", false, 0.5, 1, true, true, true, false, false, false,
         std::nullopt, 0.0f, true, false},
        {"translucent, destination will not fade", false, 1, 0.5, true, true, false, true, false,
         false, std::nullopt, 0.0f, true, false},
        {"opaque, destination beneath", true, 1, 1, true, true, false, false, false, false, 0.0f,
         std::nullopt, false, true},
        {"opaque, destination beneath and masks", true, 1, 1, true, true, false, false, false, true,
         0.0f, std::nullopt, true, true},
        {"destination at half alpha, beneath", true, 1, 0.5, true, true, false, false, false, false,
         0.0f, 0.0f, true, true},
        {"source not opaque, beneath, will not fade", true, 1, 1, false, true, false, true, false,
         false, 0.0f, std::nullopt, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // Both branches set an opacity of 0.3, so each expected value differs from what the
        // modifiers gave: a nullopt proves that the preprocessor cleared the opacity, not that
        // nobody set it.
        const auto nonFade = [](bool on) {
            return on ? ZephModifiers{ZephModifier::forceNonFade(), ZephModifier::opacity(0.3)}
                      : ZephModifiers{ZephModifier::opacity(0.3)};
        };
        // The shared id "card" is what pairs the two views; their frames play no part in it.
        const auto fv = view({10, 10, 50, 50}, nullptr, "card", nonFade(c.fromNonFade));
        const auto tv = view({100, 200, 80, 80}, nullptr, "card", nonFade(c.toNonFade));
        // Alpha, opaqueness and masking are set on the views themselves and not through modifiers,
        // since matching judges translucency and shadows by the real views. All of it has to be in
        // place before run().
        fv->setAlpha(c.fromAlpha);
        tv->setAlpha(c.toAlpha);
        fv->setOpaque(c.fromOpaque);
        tv->setOpaque(c.toOpaque);
        fv->layer()->setMasksToBounds(c.fromMasks);
        tv->layer()->setMasksToBounds(c.toMasks);
        // Decides which side is zeroed and which may stay visible, so it must be set before the
        // preprocessor runs.
        context->setInsertToViewFirst(c.insertToViewFirst);
        run<MatchPreprocessor>({fv}, {tv});
        const auto from = state(fv), to = state(tv);
        EXPECT_EQ(from.source, "card");
        EXPECT_EQ(to.source, "card");
        // Compares optionals, so an unset opacity and an opacity of 0 are told apart.
        EXPECT_EQ(from.opacity, c.fromOpacity) << "source side";
        EXPECT_EQ(to.opacity, c.toOpacity) << "destination side";
        EXPECT_EQ(from.displayShadow, c.fromShadow) << "source side";
        EXPECT_EQ(to.displayShadow, c.toShadow) << "destination side";
    }
}

TEST_F(ZephPreprocessorsTest, MatchingGivesBothSidesTheDestinationsTimingAndSkipsUnpairedViews) {
    const auto fv = view({10, 10, 50, 50}, nullptr, "a",
                         ZephModifiers{ZephModifier::duration(2), ZephModifier::spring(100, 10),
                                       ZephModifier::delay(0.7), ZephModifier::arc(1)});
    const auto tv = view({100, 200, 50, 50}, nullptr, "a",
                         ZephModifiers{ZephModifier::duration(0.5), ZephModifier::delay(0.1)});
    // Carries the same id as the pair but is left out of both lists given to run(), so it must
    // come out without a state.
    const auto bare = view({10, 100, 50, 50}, nullptr, "a");
    const auto lonely = view({200, 10, 50, 50}, nullptr, "b");
    const auto sourceOnly = view({200, 100, 50, 50}, nullptr, "c");
    // Leaves one view unpaired on each side: "c" exists among the source views alone and "b" among
    // the destination views alone.
    run<MatchPreprocessor>({fv, sourceOnly}, {tv, lonely});
    const auto from = state(fv);
    EXPECT_EQ(from.duration, 0.5);
    EXPECT_FALSE(from.spring) << "an unset spring is copied as unset";
    EXPECT_FALSE(from.arc);
    EXPECT_DOUBLE_EQ(from.delay, 0.1);
    EXPECT_FALSE(context->hasTargetState(*lonely)) << "no source view with its id";
    EXPECT_FALSE(context->hasTargetState(*sourceOnly)) << "source views are not walked";
    EXPECT_FALSE(context->hasTargetState(*bare));

    // A pair with no states of its own gets fresh ones.
    fresh();
    // Neither view has modifiers here, so whatever state they show afterwards was made by the
    // matching itself.
    const auto plainFrom = view({10, 10, 50, 50}, nullptr, "p");
    const auto plainTo = view({10, 100, 50, 50}, nullptr, "p");
    run<MatchPreprocessor>({plainFrom}, {plainTo});
    EXPECT_EQ(state(plainFrom).source, "p");
    // The same outcome as the table's first opaque row above: the destination starts from 0 and
    // the source's opacity stays unset.
    EXPECT_EQ(state(plainTo).opacity, 0.0f);
    EXPECT_FALSE(state(plainFrom).opacity);
}

TEST_F(ZephPreprocessorsTest, ASourceTakesTheOtherSidesPlaceSizeCornerAndShadowGlobally) {
    // The offset of (40, 60) makes the destination's position in its parent differ from its
    // position in the container, so a result that was not converted would be caught.
    const auto holder = view({40, 60, 300, 300});
    const auto destination = view({20, 30, 100, 50}, holder, "d");
    // Radius and shadow opacity are set on the layer, with no modifier on the destination, because
    // the source is expected to copy them from the real view.
    destination->layer()->setCornerRadius(10);
    destination->layer()->setShadowOpacity(0.4);
    // Has the destination's 100 by 50 bounds on purpose, along with a size and a corner radius of
    // its own, to show which of the two survives.
    const auto sameSize = view({0, 0, 100, 50}, nullptr, std::nullopt,
                               ZephModifiers{ZephModifier::source("d"), ZephModifier::size({7, 7}),
                                             ZephModifier::cornerRadius(4)});
    // Differs in size and sets no corner radius, so both are expected to come from the
    // destination. Opacity and delay are there to show that they are left alone.
    const auto otherSize = view({0, 100, 30, 30}, nullptr, std::nullopt,
                                ZephModifiers{ZephModifier::source("d"), ZephModifier::opacity(0.2),
                                              ZephModifier::delay(0.3)});
    const auto unresolved = view({0, 200, 30, 30}, nullptr, std::nullopt,
                                 ZephModifiers{ZephModifier::source("nowhere")});
    run<SourcePreprocessor>({sameSize, otherSize, unresolved}, {destination});

    // The destination's centre (20 + 50, 30 + 25) in its holder at (40, 60).
    const CGPoint place{110, 115};
    // A position is the view's centre, not its origin, which is why it is compared with (110, 115)
    // and not with (60, 90).
    const auto same = state(sameSize);
    EXPECT_EQ(same.position, place);
    EXPECT_FALSE(same.size) << "equal bounds: a modifier's size is dropped";
    EXPECT_EQ(same.cornerRadius, 4) << "a modifier's corner radius stays";
    EXPECT_EQ(same.shadowOpacity, 0.4f);
    EXPECT_EQ(same.coordinateSpace, ZephCoordinateSpace::global);

    const auto other = state(otherSize);
    EXPECT_EQ(other.position, place);
    EXPECT_EQ(other.size, (CGSize{100, 50}));
    // Copied from the destination's layer, as this view's modifiers name no radius of their own.
    EXPECT_EQ(other.cornerRadius, 10);
    EXPECT_EQ(other.opacity, 0.2f) << "nothing but geometry is touched";
    EXPECT_DOUBLE_EQ(other.delay, 0.3);

    // The view still has a state, made from its source modifier, but an id that matches no view
    // leaves the position and the coordinate space unset.
    const auto untouched = state(unresolved);
    EXPECT_FALSE(untouched.position);
    EXPECT_FALSE(untouched.coordinateSpace);
}

// Both lookups name an id that exists, so the outcome depends on nothing but the side on which the
// id is found.
TEST_F(ZephPreprocessorsTest, SourcesResolveOnlyOnTheOtherSideOfTheTransition) {
    const auto a = view({10, 10, 40, 40}, nullptr, "a");
    const auto b = view({200, 300, 60, 60}, nullptr, std::nullopt,
                        ZephModifiers{ZephModifier::source("a")});
    const auto c = view({100, 100, 40, 40}, nullptr, "c");
    const auto d = view({300, 500, 20, 20}, nullptr, std::nullopt,
                        ZephModifiers{ZephModifier::source("c")});
    // b looks for "a" on the destination side, where it is not; d finds "c" on the source side.
    run<SourcePreprocessor>({a, b, c}, {d});
    EXPECT_FALSE(state(b).position);
    // The centre of "c": 100 + 40 / 2 on both axes. Its 40 by 40 size is taken as well, since d
    // measures 20 by 20.
    EXPECT_EQ(state(d).position, (CGPoint{120, 120}));
    EXPECT_EQ(state(d).size, (CGSize{40, 40}));
}

TEST_F(ZephPreprocessorsTest, ACascadeStaggersSortedSubviewsByOneDeltaAndDelaysMatchedViewsToTheEnd) {
    struct Case {
        const char* name;
        bool delayMatchedViews;
        double matchedDelay, pairDelay;
    };
    // With the flag on, both halves of the pair wait until all four places have passed: 0.2 + 4 ×
    // 0.1 = 0.6. With it off they keep the 0.05 and 0.15 that their modifiers gave them.
    const Case cases[] = {{"matched views wait for the cascade", true, 0.6, 0.6},
                          {"matched views keep their own delay", false, 0.05, 0.15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        const auto delay = [](double seconds) {
            return ZephModifiers{ZephModifier::delay(seconds)};
        };
        const auto list = view({0, 0, 375, 600}, nullptr, std::nullopt,
                               ZephModifiers{ZephModifier::delay(0.2),
                                             ZephModifier::cascade(
                                                 0.1, CascadeDirection(CascadeDirection::Kind::topToBottom),
                                                 c.delayMatchedViews)});
        // Added out of order: top to bottom they are second, fourth, first, third.
        const auto second = view({0, 100, 375, 90}, list, std::nullopt, delay(9));
        const auto fourth = view({0, 300, 375, 90}, list, std::nullopt, delay(9));
        const auto first = view({0, 0, 375, 90}, list, std::nullopt, delay(9));
        const auto third = view({0, 200, 375, 90}, list, "m", delay(0.05));
        const auto grandchild = view({10, 10, 20, 20}, second, std::nullopt, delay(9));
        // Sits outside the list and on the destination side, tied to the third subview by the id
        // "m" alone.
        const auto pair = view({0, 500, 375, 90}, nullptr, "m", delay(0.15));
        run<CascadePreprocessor>({list, first, second, third, fourth, grandchild}, {pair});
        EXPECT_DOUBLE_EQ(state(first).delay, 0.2);
        // The delays come from repeated floating-point sums, and 0.2 + 0.1 is not exactly 0.3, so
        // they are compared with a few units of rounding allowed.
        EXPECT_DOUBLE_EQ(state(second).delay, 0.3);
        EXPECT_DOUBLE_EQ(state(grandchild).delay, 0.3) << "a subtree starts with its root";
        EXPECT_DOUBLE_EQ(state(fourth).delay, 0.5);
        EXPECT_DOUBLE_EQ(state(third).delay, c.matchedDelay) << "the matched subview";
        EXPECT_DOUBLE_EQ(state(pair).delay, c.pairDelay) << "its pair";
        EXPECT_DOUBLE_EQ(state(list).delay, 0.2) << "the cascading view itself";
    }
}

TEST_F(ZephPreprocessorsTest, ACascadeFollowsItsDirectionAndSkipsViewsWithoutStates) {
    struct Case {
        const char* name;
        CascadeDirection direction;
        // Delays of the subviews at (0, 0), (200, 0) and (0, 300), 50 × 50 each.
        double topLeft, topRight, bottomLeft;
    };
    // With a delta of 0.5 the three places are 0, 0.5 and 1.0. For the radial rows the centre (25,
    // 325) is that of the bottom left view; the top left one is 300 points away and the top right
    // one about 361, so they follow in that order, and the inverse row reverses it.
    const Case cases[] = {
        {"right to left", CascadeDirection(CascadeDirection::Kind::rightToLeft), 0.5, 0, 1.0},
        {"bottom to top, rightmost first on a tie", CascadeDirection(CascadeDirection::Kind::bottomToTop),
         1.0, 0.5, 0},
        {"radial from the bottom left", CascadeDirection::radial({25, 325}), 0.5, 1.0, 0},
        {"inverse radial from the bottom left", CascadeDirection::inverseRadial({25, 325}), 0.5, 0,
         1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // The grid sets no delay, so the first place in the order is 0.
        const auto grid = view({0, 0, 375, 400}, nullptr, std::nullopt,
                               ZephModifiers{ZephModifier::cascade(0.5, c.direction, false)});
        const auto mods = ZephModifiers{ZephModifier::delay(9)};
        const auto topLeft = view({0, 0, 50, 50}, grid, std::nullopt, mods);
        const auto topRight = view({200, 0, 50, 50}, grid, std::nullopt, mods);
        const auto bottomLeft = view({0, 300, 50, 50}, grid, std::nullopt, mods);
        run<CascadePreprocessor>({grid, topLeft, topRight, bottomLeft}, {});
        // Right to left and bottom to top tie two subviews, which keep their order.
        EXPECT_DOUBLE_EQ(state(topLeft).delay, c.topLeft);
        EXPECT_DOUBLE_EQ(state(topRight).delay, c.topRight);
        EXPECT_DOUBLE_EQ(state(bottomLeft).delay, c.bottomLeft);
    }

    // A subview without a state gets none; its own subviews take its place's delay.
    const auto column = view({0, 0, 375, 400}, nullptr, std::nullopt,
                             ZephModifiers{ZephModifier::cascade(
                                 0.25, CascadeDirection(CascadeDirection::Kind::leftToRight), false)});
    // An empty list is enough to give the view a state for the cascade to write its delay to.
    const auto left = view({0, 0, 100, 100}, column, std::nullopt, ZephModifiers{});
    // Has no modifiers and so no state, yet it still holds the second place, whose delay of 0.25
    // passes down to the view inside it.
    const auto plain = view({150, 0, 100, 100}, column);
    const auto inner = view({5, 5, 10, 10}, plain, std::nullopt, ZephModifiers{});
    const auto empty = view({0, 500, 10, 10}, nullptr, std::nullopt,
                            ZephModifiers{ZephModifier::delay(0.4),
                                          ZephModifier::cascade(0.1, CascadeDirection(), true)});
    // There is no fresh() before this part: the last table case's context is simply given a new
    // set of views.
    run<CascadePreprocessor>({column, left, plain, inner, empty}, {});
    EXPECT_DOUBLE_EQ(state(left).delay, 0);
    EXPECT_FALSE(context->hasTargetState(*plain)) << "no state is made";
    EXPECT_DOUBLE_EQ(state(inner).delay, 0.25);
    EXPECT_DOUBLE_EQ(state(empty).delay, 0.4) << "no subviews: nothing changes";
}

// The flag decides how deep the dropping goes: without it the direct subviews lose their states
// and a grandchild keeps its own, with it the whole subtree does.
TEST_F(ZephPreprocessorsTest, IgnoringSubviewModifiersDropsDirectOrAllDescendantStates) {
    struct Case {
        const char* name;
        bool recursive;
        bool grandchildKeeps;
    };
    const Case cases[] = {{"direct subviews", false, true}, {"every descendant", true, false}};
    const ZephModifiers fade{ZephModifier::fade()};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        const auto parent = view({0, 0, 300, 300}, nullptr, std::nullopt,
                                 ZephModifiers{ZephModifier::ignoreSubviewModifiers(c.recursive)});
        const auto child = view({0, 0, 100, 100}, parent, std::nullopt, fade);
        const auto grandchild = view({0, 0, 50, 50}, child, std::nullopt, fade);
        // A sibling of the ignoring view with the same modifiers, which shows that states outside
        // its subtree are left alone.
        const auto bystander = view({0, 400, 50, 50}, nullptr, std::nullopt, fade);
        // Repeats the setup on the destination side, so a preprocessor that walked the source
        // views alone would fail here.
        const auto destination = view({0, 0, 300, 300}, nullptr, std::nullopt,
                                      ZephModifiers{ZephModifier::ignoreSubviewModifiers(c.recursive)});
        const auto destinationChild = view({0, 0, 10, 10}, destination, std::nullopt, fade);
        run<IgnoreSubviewModifiersPreprocessor>({parent, child, grandchild, bystander},
                                                {destination, destinationChild});
        EXPECT_TRUE(context->hasTargetState(*parent)) << "the view keeps its own state";
        EXPECT_FALSE(context->hasTargetState(*child));
        EXPECT_EQ(context->hasTargetState(*grandchild), c.grandchildKeeps);
        EXPECT_TRUE(context->hasTargetState(*bystander));
        EXPECT_FALSE(context->hasTargetState(*destinationChild)) << "the destination side too";
    }

    // A table's rows live in its first subview: theirs are the states dropped.
    const auto table = Foundation::makeShared<UITableView>(CGRect{0, 0, 375, 600});
    // Added by hand because view() makes plain views, and this case depends on the parent being a
    // table view.
    container->addSubview(table);
    zeph(table).setModifiers(ZephModifiers{ZephModifier::ignoreSubviewModifiers(false)});
    const auto rows = Foundation::makeShared<UIView>(CGRect{0, 0, 375, 600});
    // Index 0 makes this the first subview, whatever the table may already hold, and the first
    // subview is where the rows are looked for.
    table->insertSubview(rows, 0);
    const auto row = view({0, 0, 375, 44}, rows, std::nullopt, fade);
    // A direct subview of the table. Under an ordinary parent it would lose its state, so keeping
    // it shows that a table is treated differently.
    const auto besideRows = view({0, 100, 375, 44}, table, std::nullopt, fade);
    run<IgnoreSubviewModifiersPreprocessor>({table, row, besideRows}, {});
    EXPECT_FALSE(context->hasTargetState(*row));
    EXPECT_TRUE(context->hasTargetState(*besideRows)) << "not a subview of the first subview";
}

TEST_F(ZephPreprocessorsTest, ConditionsThatHoldApplyTheirModifiersInOrderAndSeeTheirSide) {
    std::vector<std::pair<std::string, bool>> seen;
    // Builds a modifier that adds nothing but logs its name and side each time its condition is
    // asked. The log is captured by reference and has to outlive the run; the name is copied,
    // since the parameter is gone once this returns.
    const auto recording = [&seen](std::string name) {
        return ZephModifier::when(
            [&seen, name](const ZephConditionalContext& context) {
                seen.emplace_back(name, context.isAppearing());
                return true;
            },
            {});
    };
    // Its scale would show up as a transform on the state, which is how the test notices if the
    // list were applied in spite of the condition.
    const auto never = ZephModifier::when([](const ZephConditionalContext&) { return false; },
                                          {ZephModifier::scale(3)});
    const auto always = [](ZephModifiers modifiers) {
        return ZephModifier::when([](const ZephConditionalContext&) { return true; },
                                  std::move(modifiers));
    };
    // The failing condition stands between two that hold, so the duration after it proves that one
    // refusal does not stop the rest of the list.
    const auto leaving = view({0, 0, 50, 50}, nullptr, std::nullopt,
                              ZephModifiers{recording("leaving"), always({ZephModifier::opacity(0)}),
                                            never, always({ZephModifier::duration(1)})});
    // Both delays would go into the same field, so reading 0.4 means that the appearing branch was
    // applied and the disappearing one, with 0.9, was not.
    const auto arriving = view({0, 100, 50, 50}, nullptr, std::nullopt,
                               ZephModifiers{recording("arriving"),
                                             ZephModifier::whenAppearing({ZephModifier::delay(0.4)}),
                                             ZephModifier::whenDisappearing({ZephModifier::delay(0.9)})});
    run<ConditionalPreprocessor>({leaving}, {arriving});
    const auto left = state(leaving);
    EXPECT_EQ(left.opacity, 0.0f);
    EXPECT_EQ(left.duration, 1.0);
    EXPECT_FALSE(left.transform) << "a condition that does not hold adds nothing";
    EXPECT_DOUBLE_EQ(state(arriving).delay, 0.4);
    // An exact comparison of the log: each condition was asked once, the source view before the
    // destination view, and the destination alone counts as appearing.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, bool>>{{"leaving", false},
                                                                {"arriving", true}}));
}

} // namespace
