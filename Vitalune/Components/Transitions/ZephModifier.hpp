/*
 * Wraps an edit of a ZephTargetState in an object that lists can hold by shared pointer. The
 * static factories and from() hand such objects out, and apply() runs the wrapped edit on the
 * state it is given. As the edits run in list order on one state, a later modifier works on what
 * earlier ones left there. from() returns a null pointer for a name that is no modifier, so its
 * result has to be tested before apply() is called on it.
 */
#pragma once
// One small change to a target state, shared by reference: screens attach lists of them to views
// (in code through the factories below, or as modifier strings) and the engine applies them in
// order. The argument-less factories give shared instances, made once per process and kept by
// identity until replaced through their setters. Main queue only.

#include "Vitalune/Components/Transitions/ZephTargetState.hpp"
#include "UIKit/UIColor.hpp"

#include <functional>
#include <memory>
#include <string>

class ExprNode;

// The wrapped function is set at construction and no member changes it afterwards, so one instance
// can stand in the lists of many views at once.
class ZephModifier {
public:
    using Apply = std::function<void(ZephTargetState&)>;

    // Explicit, so a lambda does not turn into a modifier unnoticed. An empty function is accepted
    // here and makes apply() throw std::bad_function_call.
    explicit ZephModifier(Apply apply) : apply_(std::move(apply)) {}
    // Shared instances are recognised by their address, and a copy would be a different modifier
    // with the same effect. The deleted copy operations also rule out moves.
    ZephModifier(const ZephModifier&) = delete;
    ZephModifier& operator=(const ZephModifier&) = delete;

    // Const covers the wrapper alone: std::function can still call a callable that changes its own
    // captures, and such changes would show wherever this instance is applied again.
    void apply(ZephTargetState& state) const { apply_(state); }

    // The modifier a parsed expression names, with the argument defaults of the string form;
    // nothing for a name that is no modifier.
    [[nodiscard]] static std::shared_ptr<ZephModifier> from(const ExprNode& node);

    // Shared instances.
    [[nodiscard]] static std::shared_ptr<ZephModifier> fade();
    [[nodiscard]] static std::shared_ptr<ZephModifier> forceNonFade();
    [[nodiscard]] static std::shared_ptr<ZephModifier> durationMatchLongest();
    [[nodiscard]] static std::shared_ptr<ZephModifier> arc();
    [[nodiscard]] static std::shared_ptr<ZephModifier> cascade();
    [[nodiscard]] static std::shared_ptr<ZephModifier> useGlobalCoordinateSpace();
    [[nodiscard]] static std::shared_ptr<ZephModifier> ignoreSubviewModifiers();
    [[nodiscard]] static std::shared_ptr<ZephModifier> useOptimizedSnapshot();
    [[nodiscard]] static std::shared_ptr<ZephModifier> useNormalSnapshot();
    [[nodiscard]] static std::shared_ptr<ZephModifier> useLayerRenderSnapshot();
    [[nodiscard]] static std::shared_ptr<ZephModifier> useNoSnapshot();
    [[nodiscard]] static std::shared_ptr<ZephModifier> forceAnimate();
    [[nodiscard]] static std::shared_ptr<ZephModifier> useScaleBasedSizeChange();
    // One enumerator for each argument-less factory, under the same name; a new shared modifier
    // needs both. Lists that already hold the earlier pointer keep the earlier instance after
    // setShared(), because the factories return the shared_ptr by value.
    enum class Shared {
        fade,
        forceNonFade,
        durationMatchLongest,
        arc,
        cascade,
        useGlobalCoordinateSpace,
        ignoreSubviewModifiers,
        useOptimizedSnapshot,
        useNormalSnapshot,
        useLayerRenderSnapshot,
        useNoSnapshot,
        forceAnimate,
        useScaleBasedSizeChange
    };
    // Replaces one shared instance for the rest of the process.
    static void setShared(Shared which, std::shared_ptr<ZephModifier> modifier);

    [[nodiscard]] static std::shared_ptr<ZephModifier> opacity(CGFloat opacity);
    [[nodiscard]] static std::shared_ptr<ZephModifier> position(CGPoint position);
    [[nodiscard]] static std::shared_ptr<ZephModifier> size(CGSize size);
    [[nodiscard]] static std::shared_ptr<ZephModifier> transform(const CATransform3D& transform);
    [[nodiscard]] static std::shared_ptr<ZephModifier> perspective(CGFloat perspective);
    [[nodiscard]] static std::shared_ptr<ZephModifier> scale(CGFloat x, CGFloat y, CGFloat z);
    [[nodiscard]] static std::shared_ptr<ZephModifier> scale(CGFloat scale);
    [[nodiscard]] static std::shared_ptr<ZephModifier> translate(CGFloat x, CGFloat y, CGFloat z);
    [[nodiscard]] static std::shared_ptr<ZephModifier> translate(CGPoint point, CGFloat z = 0);
    // Radians about x, then y, then z, each about the already rotated result.
    [[nodiscard]] static std::shared_ptr<ZephModifier> rotate(CGFloat x, CGFloat y, CGFloat z);
    // Unlike translate(point), z has no default here, so rotate(point) does not compile, and a
    // lone number selects the overload about z.
    [[nodiscard]] static std::shared_ptr<ZephModifier> rotate(CGPoint point, CGFloat z);
    [[nodiscard]] static std::shared_ptr<ZephModifier> rotate(CGFloat z);
    [[nodiscard]] static std::shared_ptr<ZephModifier> overlay(const UIColor& color,
                                                               CGFloat opacity);
    [[nodiscard]] static std::shared_ptr<ZephModifier> backgroundColor(const UIColor& color);
    [[nodiscard]] static std::shared_ptr<ZephModifier> borderColor(const UIColor& color);
    [[nodiscard]] static std::shared_ptr<ZephModifier> shadowColor(const UIColor& color);
    [[nodiscard]] static std::shared_ptr<ZephModifier> cornerRadius(CGFloat radius);
    [[nodiscard]] static std::shared_ptr<ZephModifier> zPosition(CGFloat position);
    // Core Animation measures a contents rectangle in fractions of the image: (0, 0, 0.5, 1) is
    // one half of its width at full height.
    [[nodiscard]] static std::shared_ptr<ZephModifier> contentsRect(CGRect rect);
    [[nodiscard]] static std::shared_ptr<ZephModifier> contentsScale(CGFloat scale);
    [[nodiscard]] static std::shared_ptr<ZephModifier> borderWidth(CGFloat width);
    [[nodiscard]] static std::shared_ptr<ZephModifier> shadowOpacity(CGFloat opacity);
    [[nodiscard]] static std::shared_ptr<ZephModifier> shadowOffset(CGSize offset);
    [[nodiscard]] static std::shared_ptr<ZephModifier> shadowRadius(CGFloat radius);
    [[nodiscard]] static std::shared_ptr<ZephModifier> shadowPath(CGPath path);
    [[nodiscard]] static std::shared_ptr<ZephModifier> masksToBounds(bool masks);
    [[nodiscard]] static std::shared_ptr<ZephModifier> duration(double seconds);
    [[nodiscard]] static std::shared_ptr<ZephModifier> delay(double seconds);
    [[nodiscard]] static std::shared_ptr<ZephModifier>
    timingFunction(const CAMediaTimingFunction& function);
    // Both arguments are plain CGFloats, so swapping them compiles; stiffness comes first.
    [[nodiscard]] static std::shared_ptr<ZephModifier> spring(CGFloat stiffness, CGFloat damping);
    [[nodiscard]] static std::shared_ptr<ZephModifier> arc(CGFloat intensity);
    // All three arguments are required here; the defaults mentioned for from() belong to the
    // string form.
    [[nodiscard]] static std::shared_ptr<ZephModifier>
    cascade(double delta, CascadeDirection direction, bool delayMatchedViews);
    [[nodiscard]] static std::shared_ptr<ZephModifier> source(std::string zephID);
    [[nodiscard]] static std::shared_ptr<ZephModifier> ignoreSubviewModifiers(bool recursive);
    [[nodiscard]] static std::shared_ptr<ZephModifier> beginWith(ZephModifiers modifiers);
    [[nodiscard]] static std::shared_ptr<ZephModifier> when(ZephCondition condition,
                                                            ZephModifiers modifiers);
    // This one and those after it take only the list, the condition being named by the factory
    // itself.
    [[nodiscard]] static std::shared_ptr<ZephModifier> whenMatched(ZephModifiers modifiers);
    [[nodiscard]] static std::shared_ptr<ZephModifier> whenPresenting(ZephModifiers modifiers);
    [[nodiscard]] static std::shared_ptr<ZephModifier> whenDismissing(ZephModifiers modifiers);
    [[nodiscard]] static std::shared_ptr<ZephModifier> whenAppearing(ZephModifiers modifiers);
    [[nodiscard]] static std::shared_ptr<ZephModifier> whenDisappearing(ZephModifiers modifiers);

private:
    Apply apply_;
};
