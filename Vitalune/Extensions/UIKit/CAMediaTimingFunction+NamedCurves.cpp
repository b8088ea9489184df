/*
 * Keeps one shared set of animation timing curves and hands them out by function or by name. The
 * set is built as a whole on first use and then only read. The functions return references into
 * it, while the lookup by name returns its own copy.
 */
#include "Vitalune/Extensions/UIKit/CAMediaTimingFunction+NamedCurves.hpp"

#include "Foundation/Process.hpp"

#include <memory>
#include <utility>

namespace TimingCurves {

namespace {

// Control points are single-precision values, as the curves are written.
CAMediaTimingFunction curve(float c1x, float c1y, float c2x, float c2y) {
    // The two control points of a cubic Bézier from (0, 0) to (1, 1): x is the share of time, y
    // the share of progress.
    return {c1x, c1y, c2x, c2y};
}

// The process's set of curves, made on first use under the process's lock.
struct Curves {
    CAMediaTimingFunction linear{CAMediaTimingFunctionName::linear};
    CAMediaTimingFunction easeIn{CAMediaTimingFunctionName::easeIn};
    CAMediaTimingFunction easeOut{CAMediaTimingFunctionName::easeOut};
    CAMediaTimingFunction easeInOut{CAMediaTimingFunctionName::easeInEaseOut};
    // A flat start and a long, soft landing: the first control point has y 0 and the second is
    // already at y 1 when x is 0.2.
    CAMediaTimingFunction standard = curve(0.4F, 0.0F, 0.2F, 1.0F);
    CAMediaTimingFunction deceleration = curve(0.0F, 0.0F, 0.2F, 1.0F);
    CAMediaTimingFunction acceleration = curve(0.4F, 0.0F, 1.0F, 1.0F);
    CAMediaTimingFunction sharp = curve(0.4F, 0.0F, 0.6F, 1.0F);
    // The second control point's y is above 1, so the motion runs past its target and then settles
    // back.
    CAMediaTimingFunction easeOutBack = curve(0.175F, 0.885F, 0.32F, 1.275F);
};

const Curves& curves() {
    // The process keeps the instance alive; the reference stays valid for its life.
    return *Foundation::Process::current().shared<Curves>();
}

} // namespace

const CAMediaTimingFunction& linear() {
    return curves().linear;
}
const CAMediaTimingFunction& easeIn() {
    return curves().easeIn;
}
const CAMediaTimingFunction& easeOut() {
    return curves().easeOut;
}
const CAMediaTimingFunction& easeInOut() {
    return curves().easeInOut;
}
const CAMediaTimingFunction& standard() {
    return curves().standard;
}
const CAMediaTimingFunction& deceleration() {
    return curves().deceleration;
}
const CAMediaTimingFunction& acceleration() {
    return curves().acceleration;
}
const CAMediaTimingFunction& sharp() {
    return curves().sharp;
}
const CAMediaTimingFunction& easeOutBack() {
    return curves().easeOutBack;
}

std::optional<CAMediaTimingFunction> from(std::string_view name) {
    using Getter = const CAMediaTimingFunction& (*)();
    // Holds functions rather than curves, so the table can be a compile-time constant and the
    // shared set is touched only when a name is found.
    static constexpr std::pair<std::string_view, Getter> named[] = {
        {"linear", linear},
        {"easeIn", easeIn},
        {"easeOut", easeOut},
        {"easeInOut", easeInOut},
        {"standard", standard},
        {"deceleration", deceleration},
        {"acceleration", acceleration},
        {"sharp", sharp},
    };
    for (const auto& [curveName, get] : named)
        if (curveName == name) return get();
    return std::nullopt;
}

} // namespace TimingCurves
