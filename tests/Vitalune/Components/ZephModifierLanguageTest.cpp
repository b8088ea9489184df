// The modifier-string language: node descriptions, errors, the values of the modifier and
// animation names, the printed lines, and hostile texts (deep, long, malformed, not UTF-8).

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "Vitalune/Components/Transitions/CAMediaTimingFunction+Zeph.hpp"
#include "Vitalune/Components/Transitions/UIView+Zeph.hpp"
#include "Vitalune/Components/Transitions/UIViewController+Zeph.hpp"
#include "Vitalune/Components/Transitions/ZephModifier.hpp"
#include "Vitalune/Components/Transitions/ZephParser.hpp"
#include "Vitalune/Components/Transitions/ZephStringParsing.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using Type = ZephDefaultAnimationType;

// Ends each node with a semicolon, so two nodes can be told from one and a text without nodes
// gives an empty string. A parse error passes through to the caller.
std::string describe(const std::string& text) {
    std::string out;
    for (const auto& node : parseExpressions(text)) out += node->description() + ";";
    return out;
}

std::string errorOf(const std::string& text) {
    try {
        (void)parseExpressions(text);
    } catch (const ParseError& error) {
        return error.description();
    }
    // Differs from every expected error, so a text that wrongly parses fails its case.
    return "none";
}

// A failed parse gives an empty state. Reading a value through an arrow in the tests therefore
// relies on the text having parsed.
ZephTargetState stateOf(const std::string& text) {
    const auto list = parseModifierList(text);
    return list ? ZephTargetState(*list) : ZephTargetState();
}

class ZephModifierLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        // Keeps expected error lines out of the test output; they are still recorded for lines().
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Foundation::Process::terminate(); }
    static std::vector<std::string> lines() { return Foundation::Console::shared().lines(); }
};

TEST_F(ZephModifierLanguageTest, TextsParseToTheseNodes) {
    struct Case {
        const char* text;
        const char* nodes;
    };
    // Operators work inside brackets and group to the left: (8 - 4 - 2) is (8 - 4) - 2. Outside
    // brackets x-1 is no subtraction but two nodes, a name and the number -1.
    const Case cases[] = {
        {"fade scale(0.5)",
         "VariableNode(name: \"fade\");CallNode(name: \"scale\", arguments: [NumberNode(value: 0.5)]);"},
        {"(1 + 2 * 3)",
         "BinaryOpNode(name: \"+\", lhs: NumberNode(value: 1.0), rhs: BinaryOpNode(name: \"*\", "
         "lhs: NumberNode(value: 2.0), rhs: NumberNode(value: 3.0)));"},
        {"(8 - 4 - 2)",
         "BinaryOpNode(name: \"-\", lhs: BinaryOpNode(name: \"-\", lhs: NumberNode(value: 8.0), "
         "rhs: NumberNode(value: 4.0)), rhs: NumberNode(value: 2.0));"},
        {"x-1", "VariableNode(name: \"x\");NumberNode(value: -1.0);"},
        {"f()", "CallNode(name: \"f\", arguments: []);"},
        {".5 5. -0", "NumberNode(value: 0.5);NumberNode(value: 5.0);NumberNode(value: -0.0);"},
        {"", ""},
        {" \t\n ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(describe(c.text), c.nodes);
    }
}

TEST_F(ZephModifierLanguageTest, BadTextsFailWithOneError) {
    struct Case {
        // A std::string, not a pointer as in the test above, because some texts are built at run
        // time and reach 100,000 brackets or terms.
        std::string text;
        const char* error;
    };
    // A carriage return does not separate expressions, though tabs and newlines do. In f(x -1) the
    // -1 is a second number without a comma before it. Forty nines are too large for a float. The
    // long sum counts as deep nesting because each + takes everything before it as its left side.
    const Case cases[] = {
        {"fade, scale(0.5)", "expectExpression"},
        {"fade_in", "expectExpression"},
        {"f(", "expectExpression"},
        {"fade\rscale(2)", "expectExpression"},
        {"f(1 2)", "expectArgumentList"},
        {"f(x -1)", "expectArgumentList"},
        {"f(1", "expectArgumentList"},
        {"(1 + 2", "expectCharacter(\")\")"},
        {"(1 % 2)", "undefinedOperator(\"%\")"},
        {"1.2.3", "invalidNumber(\"1.2.3\")"},
        {".", "invalidNumber(\".\")"},
        {"-.", "invalidNumber(\"-.\")"},
        {"1..2", "invalidNumber(\"1..2\")"},
        {std::string(40, '9'), "invalidNumber(\"9999999999999999999999999999999999999999\")"},
        {std::string(100000, '('), "nestingTooDeep"},
        {[] {
             std::string text;
             for (int i = 0; i < 100000; ++i) text += "f(";
             return text;
         }(),
         "nestingTooDeep"},
        {[] {
             std::string text = "(1";
             for (int i = 0; i < 100000; ++i) text += "+1";
             return text + ")";
         }(),
         "nestingTooDeep"},
        {"\xff\xfe", "expectExpression"},
    };
    for (const auto& c : cases) {
        // Cuts the trace to 40 characters, as the longest texts would flood a failure message.
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(errorOf(c.text), c.error);
    }
}

TEST_F(ZephModifierLanguageTest, ModifierNamesGiveTheseValues) {
    const auto scale = stateOf("scale(2, 3)");
    EXPECT_DOUBLE_EQ(scale.transform->m11, 2);
    EXPECT_DOUBLE_EQ(scale.transform->m22, 3);
    EXPECT_DOUBLE_EQ(scale.transform->m33, 1);
    // A call without arguments falls back to defaults, here a factor of 1 on each axis, which
    // leaves the identity.
    EXPECT_EQ(stateOf("scale()").transform, CATransform3DIdentity);
    const auto rotate = stateOf("rotate(1.57)");
    // Numbers in the texts are floats, so the expected angle is 1.57f; the double 1.57 would give
    // a slightly different matrix.
    EXPECT_EQ(rotate.transform, CATransform3DRotate(CATransform3DIdentity, 1.57f, 0, 0, 1));
    EXPECT_DOUBLE_EQ(stateOf("spring()").spring->stiffness, 250);
    EXPECT_DOUBLE_EQ(stateOf("spring()").spring->damping, 30);
    // With the first argument given, the second still takes its default of 30.
    EXPECT_DOUBLE_EQ(stateOf("spring(100)").spring->damping, 30);
    const auto cascade = stateOf("cascade").cascade;
    ASSERT_TRUE(cascade);
    EXPECT_DOUBLE_EQ(cascade->delta, 0.02);
    const auto custom = stateOf("cascade(0.1, leftToRight, true)").cascade;
    // The delta is a float widened to double, so 0.1 is compared as a float.
    EXPECT_FLOAT_EQ(static_cast<float>(custom->delta), 0.1f);
    EXPECT_EQ(custom->direction.kind(), CascadeDirection::Kind::leftToRight);
    EXPECT_TRUE(custom->delayMatchedViews);
    // An unknown direction falls back to top to bottom, and the cascade itself is kept.
    EXPECT_EQ(stateOf("cascade(0.1, sideways)").cascade->direction.kind(),
              CascadeDirection::Kind::topToBottom);
    EXPECT_EQ(stateOf("timingFunction(0.4, 0, 0.2, 1)").timingFunction,
              ZephTimingFunctions::standard());
    EXPECT_EQ(stateOf("timingFunction(sharp)").timingFunction, ZephTimingFunctions::sharp());
    // Three numbers do not make a curve and a word is no duration, so both values stay unset. By
    // contrast, delay() below sets a value, namely 0.
    EXPECT_FALSE(stateOf("timingFunction(0.4, 0, 0.2)").timingFunction);
    EXPECT_FALSE(stateOf("duration(fast)").duration);
    EXPECT_EQ(stateOf("delay()").delay, 0);
    EXPECT_EQ(stateOf("source(avatar)").source, "avatar");
    // The name is taken from the number's printed form, hence the decimal.
    EXPECT_EQ(stateOf("source(1)").source, "1.0");
    // The word yes is read as false and not as a missing argument: the value is set either way.
    EXPECT_EQ(stateOf("ignoreSubviewModifiers(yes)").ignoreSubviewModifiers, false);
    EXPECT_EQ(stateOf("ignoreSubviewModifiers(true)").ignoreSubviewModifiers, true);
    EXPECT_EQ(stateOf("fade opacity(0.5)").opacity, 0.5f) << "the last one wins";
    EXPECT_EQ(ZephModifier::from(*parseExpressions("fade()").front()), ZephModifier::fade());
}

TEST_F(ZephModifierLanguageTest, FailuresPrintOneLineEach) {
    const auto view = Foundation::makeShared<UIView>();
    // A good text first, so that the failed one below is seen to take away modifiers that were
    // there.
    zeph(view).setModifierString("fade");
    ASSERT_TRUE(zeph(view).modifiers());
    zeph(view).setModifierString("fade, scale(0.5)");
    EXPECT_FALSE(zeph(view).modifiers()) << "a failed parse removes the modifiers";
    // Names are case-sensitive, yet an unknown name is no parse error: the list exists and is
    // empty, and a different line is printed.
    ASSERT_FALSE(parseModifierList("Fade")->size());
    const auto printed = lines();
    // The check below subtracts 2 from the size, which would wrap around with fewer lines.
    ASSERT_GE(printed.size(), 2u);
    EXPECT_EQ(printed[printed.size() - 2],
              "failed to parse \"fade, scale(0.5)\", error: expectExpression");
    EXPECT_EQ(printed.back(), "Fade doesn't exist in ZephModifier");
}

TEST_F(ZephModifierLanguageTest, AnimationTypeStringsStoreTheLastNameOrAuto) {
    const auto controller = make<UIViewController>();
    const auto settings = zeph(controller);
    struct Case {
        std::optional<std::string> text;
        Type stored;
    };
    // A text that cannot be used stores the automatic type: an unknown name, a failed parse, or
    // missing arguments. Extra ones are ignored, so selectBy takes its first two. The bare push
    // must stay last, as the final check reads the line it prints.
    const Case cases[] = {
        {"zoom", Type::zoom()},
        {"wobble", Type()},
        {"fade, zoom", Type()},
        {"fade zoom", Type::zoom()},
        {std::nullopt, Type()},
        {"push(left)", Type::push(Type::Direction::left)},
        {"selectBy(fade, zoom, pull)", Type::selectBy(Type::fade(), Type::zoom())},
        {"selectBy(fade)", Type()},
        {"push", Type()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or("(none)"));
        // Each case starts from a type that none of them expects, so an automatic result cannot be
        // a leftover from the case before.
        settings.setModalAnimationTypeString("zoomOut");
        settings.setModalAnimationTypeString(c.text);
        EXPECT_EQ(settings.modalAnimationType(), c.stored);
    }
    EXPECT_EQ(lines().back(), "push doesn't exist in ZephDefaultAnimationType");
}

TEST_F(ZephModifierLanguageTest, LabelsAndOpposites) {
    EXPECT_EQ(Type::fade().label(), ".fade");
    EXPECT_EQ(Type::push(Type::Direction::left).label(), ".push(.left)");
    EXPECT_EQ(Type::zoomOut().label(), ".zoomOut");
    EXPECT_EQ(Type::selectBy(Type::zoom(), Type::zoomOut()).label(), ".selectBy(.zoom,.zoomOut)");
    EXPECT_EQ(Type::selectBy(Type::push(Type::Direction::left), Type::zoomOut()).label(),
              ".selectBy(.push(.left),.zoomOut)");
    // The opposite turns both the kind and the direction round: paging in upwards becomes paging
    // out downwards.
    EXPECT_EQ(Type::pageIn(Type::Direction::up).opposite(), Type::pageOut(Type::Direction::down));
    // Reversing automatically pairs a type with its opposite, so push left is undone by pull
    // right.
    EXPECT_EQ(Type::autoReverse(Type::push(Type::Direction::left)),
              Type::selectBy(Type::push(Type::Direction::left), Type::pull(Type::Direction::right)));
    EXPECT_EQ(Type::none().opposite(), Type::none());
}

} // namespace
