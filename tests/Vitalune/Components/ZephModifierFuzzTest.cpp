// Deterministic fuzzing of the modifier strings, end to end: seeds of the language, mutations of
// them, random bytes (invalid UTF-8 included) and deep or long generated texts. Every text gives
// nodes or one printed error; every value it gives is applied to a fresh target state; a sample
// runs a transition over a three-view tree that ends (by time, or when finished at once) and
// leaves every view as it was.

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Components/Transitions/UIView+Zeph.hpp"
#include "Vitalune/Components/Transitions/ZephContext.hpp"
#include "Vitalune/Components/Transitions/ZephModifier.hpp"
#include "Vitalune/Components/Transitions/ZephParser.hpp"
#include "Vitalune/Components/Transitions/ZephStringParsing.hpp"
#include "Vitalune/Components/Transitions/ZephTransition.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Foundation::RunLoop;

// Texts that parse stand beside ones that must fail, such as the comma between modifiers or the
// unclosed bracket, and beside extreme values: a huge scale, a delay of a million seconds, a
// spring without stiffness or damping.
const char* const seeds[] = {
    "fade scale(0.5)", "(1 + 2 * 3)", "(8 - 4 - 2)", "x-1", "fade, scale(0.5)", "f(1 2)",
    "(1 + 2", "(1 % 2)", "scale(2, 3) rotate(1.57) spring(100)", "cascade(0.1, leftToRight, true)",
    "timingFunction(0.4, 0, 0.2, 1) source(avatar) ignoreSubviewModifiers(yes)",
    "translate(10, -20, 0) overlay(0, 0, 0, 0.1) delay(0.2) duration(0.35)", "spring(0, 0) fade",
    "spring(300, 0) translate(100)", "scale(300000000000000000000000000000000000000) delay(1000000)",
    "position(100, 200) size(10, 20) opacity(0.3) arc(1) zPosition(5) useNoSnapshot forceAnimate",
    ".5 5. -0 1.2.3", "selectBy(selectBy(fade, zoom), zoomOut)"};

// A small linear congruential generator: the same texts on every run.
struct Random {
    // The fixed start makes the sequence repeat on every run. The multiplication wraps around 64
    // bits, which is defined for unsigned numbers.
    std::uint64_t state = 0x2545F4914F6CDD1DULL;
    std::uint32_t next() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Keeps the upper 31 bits, because the low bits of such a generator repeat after short
        // periods.
        return static_cast<std::uint32_t>(state >> 33);
    }
    // Gives a number from 0 to n - 1, and 0 for n = 0, where the remainder would divide by zero.
    std::size_t below(std::size_t n) { return n ? next() % n : 0; }
};

std::string mutate(std::string text, Random& random) {
    // The two bytes of é are drawn one at a time, so an edit can leave half a character behind,
    // and 0xff occurs in no valid UTF-8.
    static const std::string alphabet = "()*+-,./0123456789 \t\n\rafsxzE%\xc3\xa9\xff";
    const int edits = 1 + static_cast<int>(random.below(4));
    for (int i = 0; i < edits; ++i) {
        // The place may be just past the end. Inserting works there, while erasing and replacing
        // are skipped, so an edit may change nothing and an emptied text is still handled.
        const auto at = random.below(text.size() + 1);
        switch (random.below(3)) {
        case 0: text.insert(at, 1, alphabet[random.below(alphabet.size())]); break;
        case 1:
            if (at < text.size()) text.erase(at, 1);
            break;
        default:
            if (at < text.size()) text[at] = alphabet[random.below(alphabet.size())];
            break;
        }
    }
    return text;
}

std::vector<std::string> inputs() {
    std::vector<std::string> texts(std::begin(seeds), std::end(seeds));
    // One generator serves the mutations and the random bytes, so a new seed or a changed draw
    // alters the texts that follow it.
    Random random;
    for (int round = 0; round < 40; ++round)
        for (const auto* seed : seeds) texts.push_back(mutate(seed, random));
    for (int i = 0; i < 200; ++i) {
        std::string bytes;
        // From 0 to 63 bytes. Zero bytes may be among them, so the texts must stay std::string and
        // not pass through C strings.
        const auto length = random.below(64);
        for (std::size_t k = 0; k < length; ++k) bytes += static_cast<char>(random.next() & 0xff);
        texts.push_back(bytes);
    }
    // Deep and long texts from the grammar.
    std::string nested = "scale(1)";
    // Each depth from 1 to 70 becomes a text of its own, since the nested string is stored after
    // every wrap.
    for (int depth = 0; depth < 70; ++depth) {
        nested = "f(" + nested + ", (1 + 2))";
        texts.push_back(nested);
    }
    std::string longText;
    // About 320,000 characters holding 40,000 expressions: very long, yet hardly nested.
    for (int i = 0; i < 20000; ++i) longText += "fade scale(0.5) ";
    texts.push_back(longText);
    std::string chain = "translate((1";
    // Sums and products alternate, as in 1 + 1 * 2 + 1 * 2, so the parser has to change precedence
    // at every step of the 60.
    for (int i = 0; i < 60; ++i) chain += i % 2 ? " * 2" : " + 1";
    texts.push_back(chain + "))");
    return texts;
}

class ZephModifierFuzzTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        // With the echo off the lines are still recorded, and the tests read them back from the
        // console.
        Foundation::Console::shared().setEcho(false);
        window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 375, 667});
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The window is released while the process it was made in is still running.
        window.reset();
        Foundation::Process::terminate();
    }
    std::shared_ptr<UIWindow> window;
};

TEST_F(ZephModifierFuzzTest, EveryTextGivesNodesOrOneErrorAndEveryValueApplies) {
    int failed = 0, parsed = 0;
    for (const auto& text : inputs()) {
        auto& console = Foundation::Console::shared();
        // Emptied for each text, so that the lines counted below belong to this text alone.
        console.clear();
        const auto list = parseModifierList(text);
        const auto printed = console.lines();
        if (!list) {
            ++failed;
            // Stops the test here, because the next check reads the first line. The line count is
            // checked for failures alone, as a text that parses may also print lines about unknown
            // names.
            ASSERT_EQ(printed.size(), 1u) << text.substr(0, 60);
            EXPECT_EQ(printed.front().rfind("failed to parse \"", 0), 0u);
            continue;
        }
        ++parsed;
        ZephTargetState state;
        state.append(*list);
        for (const auto& modifier : *list) {
            // The modifiers were applied together above; here each one also meets a state that no
            // earlier modifier has touched. No result is compared: applying them must simply go
            // through.
            ZephTargetState fresh;
            modifier->apply(fresh);
        }
    }
    // Guards the test itself: if nearly all texts failed or nearly all parsed, one of the two
    // branches would hardly be tried.
    EXPECT_GT(failed, 50);
    EXPECT_GT(parsed, 50);
}

TEST_F(ZephModifierFuzzTest, ASampleRunsTransitionsThatEndAndRestoreEveryView) {
    const auto texts = inputs();
    const auto transition = Zeph::shared();
    // With no default animation the given modifiers decide what moves. The transition is shared,
    // so the default type is put back after the loop.
    transition->setDefaultAnimation(ZephDefaultAnimationType::none());
    // Every 23rd of the 1010 texts gives 44 runs. 23 shares no factor with the 18 seeds, so the
    // sample does not keep landing on mutations of the same few.
    for (std::size_t i = 0; i < texts.size(); i += 23) {
        SCOPED_TRACE(texts[i].substr(0, 60));
        const auto container = Foundation::makeShared<UIView>(CGRect{0, 0, 375, 667});
        window->addSubview(container);
        const auto from = make<UIViewController>();
        const auto to = make<UIViewController>();
        container->addSubview(from->view());
        const auto child = Foundation::makeShared<UIView>(CGRect{10, 10, 100, 100});
        const auto grandchild = Foundation::makeShared<UIView>(CGRect{5, 5, 20, 20});
        child->addSubview(grandchild);
        from->view()->addSubview(child);
        const auto incoming = Foundation::makeShared<UIView>(CGRect{50, 50, 100, 100});
        to->view()->addSubview(incoming);
        for (const auto& view : {child, grandchild, incoming}) zeph(view).setModifierString(texts[i]);
        // One view on each side carries the same ID, so a matched pair is covered along with the
        // unmatched child.
        zeph(grandchild).setID("shared");
        zeph(incoming).setID("shared");

        transition->transition(from, to, container, {});
        // 120 frames are two seconds. A text with a long delay is still running then and is
        // finished at once below.
        for (int frame = 0; frame < 120 && transition->isTransitioning(); ++frame)
            RunLoop::main().advance(1.0 / 60);
        if (transition->isTransitioning()) transition->finish(false);
        ASSERT_FALSE(transition->isTransitioning());
        for (const auto& view : {child, grandchild, incoming}) {
            EXPECT_DOUBLE_EQ(view->alpha(), 1);
            EXPECT_FALSE(view->isHidden());
        }
        EXPECT_EQ(child->superview(), from->view());
        EXPECT_EQ(grandchild->superview(), child);
        EXPECT_EQ(incoming->superview(), to->view());
        // The incoming screen has taken the outgoing one's place, so the single subview counted
        // below is this view.
        EXPECT_EQ(to->view()->superview(), container);
        EXPECT_EQ(container->subviews().size(), 1u) << "no snapshot or container is left";
        container->removeFromSuperview();
    }
    transition->setDefaultAnimation(ZephDefaultAnimationType());
}

} // namespace
