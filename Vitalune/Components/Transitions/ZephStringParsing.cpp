/*
 * Turns parsed expression nodes into modifiers and default animation types. The list functions
 * share parseValueList, which parses the text and hands each node to a `from` function that
 * matches its name exactly and reads its arguments by position. A missing or non-numeric argument
 * mostly falls back to a default; where no default makes sense, the node converts to nothing. Such
 * a node is reported and skipped, and the rest of the list still counts.
 */
#include "Vitalune/Components/Transitions/ZephStringParsing.hpp"

#include "Vitalune/Components/Transitions/CAMediaTimingFunction+Zeph.hpp"
#include "Vitalune/Components/Transitions/ZephModifier.hpp"
#include "Vitalune/Components/Transitions/ZephParser.hpp"
#include "Foundation/Console.hpp"

namespace {

using Modifier = std::shared_ptr<ZephModifier>;

// A static list, because argumentsOf returns a reference that must outlive the call.
const ExprNodes& noArguments() {
    static const ExprNodes none;
    return none;
}

// A plain name and a call with no arguments look the same to the callers. The reference may point
// into `node`, so it must not be kept longer than the node.
const ExprNodes& argumentsOf(const ExprNode& node) {
    const auto* call = dynamic_cast<const CallNode*>(&node);
    return call ? call->arguments() : noArguments();
}

// Argument i when it is a number, else `fallback`.
CGFloat number(const ExprNodes& arguments, std::size_t i, CGFloat fallback) {
    if (i >= arguments.size()) return fallback;
    const auto* number = dynamic_cast<const NumberNode*>(arguments[i].get());
    return number ? number->value() : fallback;
}

// For modifiers that have no default: unlike number(), it lets the caller tell a missing value
// from a given one.
std::optional<CGFloat> firstNumber(const ExprNodes& arguments) {
    if (arguments.empty()) return std::nullopt;
    const auto* number = dynamic_cast<const NumberNode*>(arguments[0].get());
    if (!number) return std::nullopt;
    return number->value();
}

bool isNumber(const ExprNodes& arguments, std::size_t i) {
    return i < arguments.size() && dynamic_cast<const NumberNode*>(arguments[i].get());
}

// An empty optional means the text did not parse; an empty vector means it parsed but no node
// could be converted. `convert` must return an optional, and its empty result is what triggers the
// message.
template <class Value, class Convert>
std::optional<std::vector<Value>> parseValueList(std::string_view text, const char* typeName,
                                                 const Convert& convert) {
    ExprNodes nodes;
    // Only ParseError is handled here; other exceptions reach the caller.
    try {
        nodes = parseExpressions(text);
    } catch (const ParseError& error) {
        Foundation::print("failed to parse \"" + std::string(text) +
                          "\", error: " + error.description());
        return std::nullopt;
    }
    std::vector<Value> values;
    for (const auto& node : nodes) {
        if (auto value = convert(*node)) {
            values.push_back(std::move(*value));
            continue;
        }
        Foundation::print(node->name() + " doesn't exist in " + typeName);
    }
    return values;
}

} // namespace

// Null means an unknown name or a missing required argument; parseModifierList turns it into a
// skipped node. Surplus arguments are ignored.
Modifier ZephModifier::from(const ExprNode& node) {
    const auto name = node.name();
    const auto& a = argumentsOf(node);
    if (name == "fade") return fade();
    if (name == "durationMatchLongest") return durationMatchLongest();
    if (name == "useGlobalCoordinateSpace") return useGlobalCoordinateSpace();
    if (name == "useOptimizedSnapshot") return useOptimizedSnapshot();
    if (name == "useNormalSnapshot") return useNormalSnapshot();
    if (name == "useLayerRenderSnapshot") return useLayerRenderSnapshot();
    if (name == "useNoSnapshot") return useNoSnapshot();
    if (name == "forceAnimate") return forceAnimate();
    if (name == "opacity") return opacity(number(a, 0, 1));
    if (name == "position") return position({number(a, 0, 0), number(a, 1, 0)});
    if (name == "size") return size({number(a, 0, 0), number(a, 1, 0)});
    // One argument selects the one-value overload. Otherwise absent axes default to 1, so scale
    // with 2 and 3 becomes 2, 3, 1, and the bare name becomes 1, 1, 1.
    if (name == "scale") {
        if (a.size() == 1) return scale(number(a, 0, 1));
        return scale(number(a, 0, 1), number(a, 1, 1), number(a, 2, 1));
    }
    // As with scale, a single number has its own overload and is not padded to three; with two or
    // more, the absent angles are 0.
    if (name == "rotate") {
        if (a.size() == 1) return rotate(number(a, 0, 0));
        return rotate(number(a, 0, 0), number(a, 1, 0), number(a, 2, 0));
    }
    if (name == "translate") return translate(number(a, 0, 0), number(a, 1, 0), number(a, 2, 0));
    // The fourth number is the overlay's opacity and not the colour's alpha, which stays 1: 0, 0,
    // 0, 0.5 gives opaque black shown at half opacity.
    if (name == "overlay")
        return overlay(UIColor(number(a, 0, 1), number(a, 1, 1), number(a, 2, 1), 1),
                       number(a, 3, 1));
    // Without a number there is no modifier at all, so the transition's timing is not changed by a
    // guessed value; delay and zPosition below work alike.
    if (name == "duration") {
        const auto value = firstNumber(a);
        return value ? duration(*value) : nullptr;
    }
    if (name == "delay") {
        const auto value = firstNumber(a);
        return value ? delay(*value) : nullptr;
    }
    if (name == "zPosition") {
        const auto value = firstNumber(a);
        return value ? zPosition(*value) : nullptr;
    }
    if (name == "spring") return spring(number(a, 0, 250), number(a, 1, 30));
    if (name == "timingFunction") {
        if (a.empty()) return nullptr;
        // Four leading numbers are the control points of a cubic curve. With fewer, or with
        // another kind of node among them, the first argument's name is looked up as a named curve
        // instead.
        if (isNumber(a, 0) && isNumber(a, 1) && isNumber(a, 2) && isNumber(a, 3))
            return timingFunction(CAMediaTimingFunction(number(a, 0, 0), number(a, 1, 0),
                                                        number(a, 2, 0), number(a, 3, 0)));
        const auto curve = ZephTimingFunctions::from(a[0]->name());
        return curve ? timingFunction(*curve) : nullptr;
    }
    if (name == "arc") return arc(number(a, 0, 1));
    if (name == "cascade") {
        // A direction that is absent or not recognised falls back to the default one without a
        // message, and the cascade is still made. The bare name gives a step of 0.02 seconds and
        // leaves matched views alone.
        std::optional<CascadeDirection> direction;
        if (a.size() > 1) direction = CascadeDirection::named(a[1]->name());
        return cascade(number(a, 0, 0.02), direction.value_or(CascadeDirection()),
                       parseBoolArgument(node, 2).value_or(false));
    }
    if (name == "source") return a.empty() ? nullptr : source(a[0]->name());
    // The default false still has an effect: IgnoreSubviewModifiersPreprocessor then clears the
    // direct subviews, while true clears all descendants.
    if (name == "ignoreSubviewModifiers")
        return ignoreSubviewModifiers(parseBoolArgument(node, 0).value_or(false));
    return nullptr;
}

std::optional<ZephDefaultAnimationType::Direction>
ZephDefaultAnimationType::directionFrom(const ExprNode& node) {
    const auto name = node.name();
    if (name == "left") return Direction::left;
    if (name == "right") return Direction::right;
    if (name == "up") return Direction::up;
    if (name == "down") return Direction::down;
    if (name == "leading") return leading();
    if (name == "trailing") return trailing();
    return std::nullopt;
}

// A known name with a missing or bad argument also gives nothing, so the list function reports it
// just like an unknown name.
std::optional<ZephDefaultAnimationType> ZephDefaultAnimationType::from(const ExprNode& node) {
    const auto name = node.name();
    const auto& a = argumentsOf(node);
    if (name == "auto") return auto_();
    if (name == "fade") return fade();
    if (name == "zoom") return zoom();
    if (name == "zoomOut") return zoomOut();
    if (name == "none") return none();
    static constexpr std::pair<const char*, Case> directional[] = {
        {"push", Case::push},       {"pull", Case::pull},   {"cover", Case::cover},
        {"uncover", Case::uncover}, {"slide", Case::slide}, {"zoomSlide", Case::zoomSlide},
        {"pageIn", Case::pageIn},   {"pageOut", Case::pageOut}};
    for (const auto& [text, kind] : directional) {
        if (name != text) continue;
        // The direction is required: push with left converts, while push alone does not.
        if (a.empty()) return std::nullopt;
        const auto direction = directionFrom(*a[0]);
        if (!direction) return std::nullopt;
        return ZephDefaultAnimationType::directional(kind, *direction);
    }
    // Both arguments are converted by this same function, so they may carry directions or be
    // selectBy themselves. If either fails, the whole node fails; no half is kept.
    if (name == "selectBy") {
        if (a.size() < 2) return std::nullopt;
        auto presenting = from(*a[0]);
        auto dismissing = from(*a[1]);
        if (!presenting || !dismissing) return std::nullopt;
        return selectBy(std::move(*presenting), std::move(*dismissing));
    }
    return std::nullopt;
}

std::optional<ZephModifiers> parseModifierList(std::string_view text) {
    return parseValueList<std::shared_ptr<ZephModifier>>(
        text, "ZephModifier", [](const ExprNode& node) -> std::optional<Modifier> {
            auto modifier = ZephModifier::from(node);
            // A null pointer inside an optional would count as a value and end up in the list, so
            // it is changed to an empty optional here.
            if (!modifier) return std::nullopt;
            return modifier;
        });
}

std::optional<std::vector<ZephDefaultAnimationType>> parseAnimationTypeList(std::string_view text) {
    return parseValueList<ZephDefaultAnimationType>(
        text, "ZephDefaultAnimationType",
        [](const ExprNode& node) { return ZephDefaultAnimationType::from(node); });
}

// Later names override earlier ones: fade followed by zoom gives zoom. Nodes that fail to convert
// are already gone, so fade followed by an unknown name gives fade.
std::optional<ZephDefaultAnimationType> parseLastAnimationType(std::string_view text) {
    const auto list = parseAnimationTypeList(text);
    if (!list || list->empty()) return std::nullopt;
    return list->back();
}
