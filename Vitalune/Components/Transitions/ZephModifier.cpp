/*
 * Turns animation settings into modifiers, functions that write to a ZephTargetState when they are
 * applied. Plain settings overwrite their field, so the last one applied wins; scale, translate,
 * rotate and perspective build on the transform already in the state, and beginWith() and when()
 * append to lists, so for these the order matters. The fixed modifiers come from slots kept per
 * process, filled on first use and replaceable through setShared(); the factories that take values
 * make a new object per call.
 */
#include "Vitalune/Components/Transitions/ZephModifier.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

#include <array>
#include <limits>

namespace {

using Modifier = std::shared_ptr<ZephModifier>;

Modifier make(ZephModifier::Apply apply) {
    return Foundation::makeShared<ZephModifier>(std::move(apply));
}

// The numeric value of Shared is the index into the slots, so this has to stay above the largest
// enumerator; makeShared() handles thirteen.
constexpr std::size_t sharedCount = 13;

// The shared instances of this process, made on first use.
struct SharedModifiers {
    std::array<Modifier, sharedCount> instances;
};

// Creates the built-in version of a fixed modifier without storing it; shared() puts it in its
// slot.
Modifier makeShared(ZephModifier::Shared which) {
    using S = ZephModifier::Shared;
    switch (which) {
    case S::fade: return make([](ZephTargetState& s) { s.opacity = 0.0f; });
    case S::forceNonFade: return make([](ZephTargetState& s) { s.nonFade = true; });
    case S::durationMatchLongest:
        return make([](ZephTargetState& s) {
            // Infinity is a marker, not a length: ZephDefaultAnimatorBase::animate() replaces it
            // with the longest duration among its views.
            s.duration = std::numeric_limits<double>::infinity();
        });
    case S::arc: return make([](ZephTargetState& s) { s.arc = 1; });
    case S::cascade:
        return make([](ZephTargetState& s) {
            // The same as calling cascade() with a delta of 0.02, a default direction and no delay
            // for matched views.
            s.cascade = ZephCascade{0.02, CascadeDirection(), false};
        });
    case S::useGlobalCoordinateSpace:
        return make([](ZephTargetState& s) { s.coordinateSpace = ZephCoordinateSpace::global; });
    case S::ignoreSubviewModifiers:
        // The value is the `recursive` flag, so false does not switch the setting off; this equals
        // ignoreSubviewModifiers(false).
        return make([](ZephTargetState& s) { s.ignoreSubviewModifiers = false; });
    case S::useOptimizedSnapshot:
        return make([](ZephTargetState& s) { s.snapshotType = ZephSnapshotType::optimized; });
    case S::useNormalSnapshot:
        return make([](ZephTargetState& s) { s.snapshotType = ZephSnapshotType::normal; });
    case S::useLayerRenderSnapshot:
        return make([](ZephTargetState& s) { s.snapshotType = ZephSnapshotType::layerRender; });
    case S::useNoSnapshot:
        return make([](ZephTargetState& s) { s.snapshotType = ZephSnapshotType::noSnapshot; });
    case S::forceAnimate: return make([](ZephTargetState& s) { s.forceAnimate = true; });
    case S::useScaleBasedSizeChange:
        return make([](ZephTargetState& s) { s.useScaleBasedSizeChange = true; });
    }
    return nullptr;
}

// Repeated calls return the same object until setShared() changes the slot. The slot is a
// reference into the process's array, so the assignment below is what keeps the new instance.
Modifier shared(ZephModifier::Shared which) {
    auto& slot = Foundation::Process::current()
                     .shared<SharedModifiers>()
                     ->instances[static_cast<std::size_t>(which)];
    if (!slot) slot = makeShared(which);
    return slot;
}

// A state without a transform counts as identity, so the first transform modifier has something to
// build on.
CATransform3D current(const ZephTargetState& s) {
    return s.transform.value_or(CATransform3DIdentity);
}

} // namespace

// Affects later calls only, since modifiers already handed out are kept alive by their holders.
// Storing null empties the slot, and the next use creates the built-in modifier again.
void ZephModifier::setShared(Shared which, std::shared_ptr<ZephModifier> modifier) {
    Foundation::Process::current().shared<SharedModifiers>()->instances[static_cast<std::size_t>(
        which)] = std::move(modifier);
}

Modifier ZephModifier::fade() { return shared(Shared::fade); }
Modifier ZephModifier::forceNonFade() { return shared(Shared::forceNonFade); }
Modifier ZephModifier::durationMatchLongest() { return shared(Shared::durationMatchLongest); }
Modifier ZephModifier::arc() { return shared(Shared::arc); }
Modifier ZephModifier::cascade() { return shared(Shared::cascade); }
Modifier ZephModifier::useGlobalCoordinateSpace() {
    return shared(Shared::useGlobalCoordinateSpace);
}
Modifier ZephModifier::ignoreSubviewModifiers() { return shared(Shared::ignoreSubviewModifiers); }
Modifier ZephModifier::useOptimizedSnapshot() { return shared(Shared::useOptimizedSnapshot); }
Modifier ZephModifier::useNormalSnapshot() { return shared(Shared::useNormalSnapshot); }
Modifier ZephModifier::useLayerRenderSnapshot() { return shared(Shared::useLayerRenderSnapshot); }
Modifier ZephModifier::useNoSnapshot() { return shared(Shared::useNoSnapshot); }
Modifier ZephModifier::forceAnimate() { return shared(Shared::forceAnimate); }
Modifier ZephModifier::useScaleBasedSizeChange() {
    return shared(Shared::useScaleBasedSizeChange);
}

Modifier ZephModifier::opacity(CGFloat opacity) {
    return make([opacity](ZephTargetState& s) { s.opacity = static_cast<float>(opacity); });
}
Modifier ZephModifier::position(CGPoint position) {
    return make([position](ZephTargetState& s) { s.position = position; });
}
Modifier ZephModifier::size(CGSize size) {
    return make([size](ZephTargetState& s) { s.size = size; });
}
Modifier ZephModifier::transform(const CATransform3D& transform) {
    return make([transform](ZephTargetState& s) { s.transform = transform; });
}
// Changes one cell and keeps the rest of the matrix; 500 gives m34 = -0.002. Followed by a
// rotation of 60 degrees about y, m34 becomes -0.001, while the reverse order leaves -0.002, so
// the perspective normally goes first.
Modifier ZephModifier::perspective(CGFloat perspective) {
    return make([perspective](ZephTargetState& s) {
        auto t = current(s);
        t.m34 = -1.0 / perspective;
        s.transform = t;
    });
}
// Core Animation puts the new step in front of the existing matrix. translate(100, 0, 0) followed
// by scale(2) still moves by 100, but scale(2) followed by the same translate moves by 200,
// because the move is scaled too.
Modifier ZephModifier::scale(CGFloat x, CGFloat y, CGFloat z) {
    return make([x, y, z](ZephTargetState& s) { s.transform = CATransform3DScale(current(s), x, y, z); });
}
// The qualified name is needed because the parameter hides the function. Depth stays at 1.
Modifier ZephModifier::scale(CGFloat scale) { return ZephModifier::scale(scale, scale, 1); }
// The offset is measured in the space of the transform so far, so an earlier scale or rotation
// also scales or turns it.
Modifier ZephModifier::translate(CGFloat x, CGFloat y, CGFloat z) {
    return make([x, y, z](ZephTargetState& s) {
        s.transform = CATransform3DTranslate(current(s), x, y, z);
    });
}
Modifier ZephModifier::translate(CGPoint point, CGFloat z) { return translate(point.x, point.y, z); }
// Angles are in radians. The order x, y, z is fixed, and changing it would give another
// orientation as soon as two angles are not zero.
Modifier ZephModifier::rotate(CGFloat x, CGFloat y, CGFloat z) {
    return make([x, y, z](ZephTargetState& s) {
        auto t = CATransform3DRotate(current(s), x, 1, 0, 0);
        t = CATransform3DRotate(t, y, 0, 1, 0);
        s.transform = CATransform3DRotate(t, z, 0, 0, 1);
    });
}
Modifier ZephModifier::rotate(CGPoint point, CGFloat z) { return rotate(point.x, point.y, z); }
// The zero turns about x and y leave the matrix as it is, so only the turn in the plane remains.
Modifier ZephModifier::rotate(CGFloat z) { return rotate(0, 0, z); }
// The colour is captured by value because the reference may be gone when the modifier runs;
// cgColor() is asked for at each application, not here. The other colour modifiers do the same.
Modifier ZephModifier::overlay(const UIColor& color, CGFloat opacity) {
    return make([color, opacity](ZephTargetState& s) { s.overlay = ZephOverlay{color.cgColor(), opacity}; });
}
Modifier ZephModifier::backgroundColor(const UIColor& color) {
    return make([color](ZephTargetState& s) { s.backgroundColor = color.cgColor(); });
}
Modifier ZephModifier::borderColor(const UIColor& color) {
    return make([color](ZephTargetState& s) { s.borderColor = color.cgColor(); });
}
Modifier ZephModifier::shadowColor(const UIColor& color) {
    return make([color](ZephTargetState& s) { s.shadowColor = color.cgColor(); });
}
Modifier ZephModifier::cornerRadius(CGFloat radius) {
    return make([radius](ZephTargetState& s) { s.cornerRadius = radius; });
}
Modifier ZephModifier::zPosition(CGFloat position) {
    return make([position](ZephTargetState& s) { s.zPosition = position; });
}
Modifier ZephModifier::contentsRect(CGRect rect) {
    return make([rect](ZephTargetState& s) { s.contentsRect = rect; });
}
Modifier ZephModifier::contentsScale(CGFloat scale) {
    return make([scale](ZephTargetState& s) { s.contentsScale = scale; });
}
Modifier ZephModifier::borderWidth(CGFloat width) {
    return make([width](ZephTargetState& s) { s.borderWidth = width; });
}
Modifier ZephModifier::shadowOpacity(CGFloat opacity) {
    return make([opacity](ZephTargetState& s) { s.shadowOpacity = static_cast<float>(opacity); });
}
Modifier ZephModifier::shadowOffset(CGSize offset) {
    return make([offset](ZephTargetState& s) { s.shadowOffset = offset; });
}
Modifier ZephModifier::shadowRadius(CGFloat radius) {
    return make([radius](ZephTargetState& s) { s.shadowRadius = radius; });
}
// The path is moved into the closure once but copied into each state, since one modifier can be
// applied to many states.
Modifier ZephModifier::shadowPath(CGPath path) {
    return make([path = std::move(path)](ZephTargetState& s) { s.shadowPath = path; });
}
Modifier ZephModifier::masksToBounds(bool masks) {
    return make([masks](ZephTargetState& s) { s.masksToBounds = masks; });
}
// Zero is still an explicit duration; the default animator estimates one only when none is set.
// Passing infinity has the effect of durationMatchLongest().
Modifier ZephModifier::duration(double seconds) {
    return make([seconds](ZephTargetState& s) { s.duration = seconds; });
}
Modifier ZephModifier::delay(double seconds) {
    return make([seconds](ZephTargetState& s) { s.delay = seconds; });
}
Modifier ZephModifier::timingFunction(const CAMediaTimingFunction& function) {
    return make([function](ZephTargetState& s) { s.timingFunction = function; });
}
Modifier ZephModifier::spring(CGFloat stiffness, CGFloat damping) {
    return make([stiffness, damping](ZephTargetState& s) { s.spring = ZephSpring{stiffness, damping}; });
}
// arc() without an argument is the shared form of intensity 1.
Modifier ZephModifier::arc(CGFloat intensity) {
    return make([intensity](ZephTargetState& s) { s.arc = intensity; });
}
Modifier ZephModifier::cascade(double delta, CascadeDirection direction, bool delayMatchedViews) {
    return make([=](ZephTargetState& s) { s.cascade = ZephCascade{delta, direction, delayMatchedViews}; });
}
Modifier ZephModifier::source(std::string zephID) {
    return make([id = std::move(zephID)](ZephTargetState& s) { s.source = id; });
}
Modifier ZephModifier::ignoreSubviewModifiers(bool recursive) {
    return make([recursive](ZephTargetState& s) { s.ignoreSubviewModifiers = recursive; });
}
// Lists add up: beginWith({a}) and then beginWith({b}) leave {a, b}. The modifiers are only stored
// here, not applied, and an empty list still leaves beginState set.
Modifier ZephModifier::beginWith(ZephModifiers modifiers) {
    return make([modifiers = std::move(modifiers)](ZephTargetState& s) {
        if (!s.beginState) s.beginState.emplace();
        s.beginState->insert(s.beginState->end(), modifiers.begin(), modifiers.end());
    });
}
// The condition is stored with its modifiers and not evaluated here. Each call adds a separate
// pair, so several conditions can stand side by side in the order they were applied.
Modifier ZephModifier::when(ZephCondition condition, ZephModifiers modifiers) {
    return make([condition = std::move(condition),
                 modifiers = std::move(modifiers)](ZephTargetState& s) {
        if (!s.conditionalModifiers) s.conditionalModifiers.emplace();
        s.conditionalModifiers->emplace_back(condition, modifiers);
    });
}
Modifier ZephModifier::whenMatched(ZephModifiers modifiers) {
    return when([](const ZephConditionalContext& c) { return c.isMatched(); }, std::move(modifiers));
}
Modifier ZephModifier::whenPresenting(ZephModifiers modifiers) {
    return when([](const ZephConditionalContext& c) { return c.isPresenting(); },
                std::move(modifiers));
}
// The exact negation of whenPresenting(), so for a given context one of the two applies and never
// both.
Modifier ZephModifier::whenDismissing(ZephModifiers modifiers) {
    return when([](const ZephConditionalContext& c) { return !c.isPresenting(); },
                std::move(modifiers));
}
Modifier ZephModifier::whenAppearing(ZephModifiers modifiers) {
    return when([](const ZephConditionalContext& c) { return c.isAppearing(); },
                std::move(modifiers));
}
// Tests the view's side, not the transition's direction: it negates isAppearing(), whereas
// whenDismissing() negates isPresenting().
Modifier ZephModifier::whenDisappearing(ZephModifiers modifiers) {
    return when([](const ZephConditionalContext& c) { return !c.isAppearing(); },
                std::move(modifiers));
}
