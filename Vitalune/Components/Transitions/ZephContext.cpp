/*
 * Swaps real views for snapshots that animators can move, and afterwards puts the real views back.
 * assignViews fills the id maps and target states, which snapshotView then reads to choose the
 * kind of snapshot, its parent and its pairing, so it has to run first. A local snapshot goes into
 * the snapshot of the nearest ancestor that already has one, so asking for ancestors before
 * descendants decides the nesting. hide and unhide share viewAlphas_, where an entry means the
 * view is hidden at present. A view of type noSnapshot is its own snapshot; the removal methods
 * compare the two and leave such a view in place for clean.
 */
#include "Vitalune/Components/Transitions/ZephContext.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIVisualEffectView.hpp"
#include "Vitalune/Components/Transitions/UIView+Zeph.hpp"

#include <algorithm>

namespace {

bool isEffectView(const UIView& view) { return dynamic_cast<const UIVisualEffectView*>(&view); }

// Compares by address among the direct subviews only; nullopt when the parent does not hold the
// view.
std::optional<std::size_t> indexIn(const UIView& parent, const UIView& view) {
    const auto& subviews = parent.subviews();
    for (std::size_t i = 0; i < subviews.size(); ++i)
        if (subviews[i].get() == &view) return i;
    return std::nullopt;
}

template <class Visit> void eachInSubtree(const std::shared_ptr<UIView>& root, const Visit& visit) {
    visit(root);
    // A copy of the list, because a visit may move views to another parent and so change the list
    // being walked.
    const auto subviews = root->subviews();
    for (const auto& subview : subviews) eachInSubtree(subview, visit);
}

// A system snapshot in a wrapper, or an empty plain view when the system gives none.
std::shared_ptr<UIView> systemSnapshot(UIView& view) {
    // With `true` the picture is taken after pending changes are applied, so it shows the plain
    // styling that snapshotView has just set.
    if (auto snapshot = view.snapshotView(true)) return SnapshotWrapperView::make(snapshot);
    return Foundation::makeShared<UIView>();
}

} // namespace

ZephContext::ZephContext(std::shared_ptr<UIView> container) : container_(std::move(container)) {}

// Both lists are kept in full. Only the ids and target states are filtered by registerViews, so a
// view can be in a list and still have no state here.
void ZephContext::assignViews(std::vector<std::shared_ptr<UIView>> from,
                              std::vector<std::shared_ptr<UIView>> to) {
    fromViews_ = std::move(from);
    toViews_ = std::move(to);
    registerViews(fromViews_, zephIDToSourceView_);
    registerViews(toViews_, zephIDToDestinationView_);
}

void ZephContext::registerViews(const std::vector<std::shared_ptr<UIView>>& views,
                                std::map<std::string, std::shared_ptr<UIView>>& ids) {
    for (const auto& view : views) {
        // Done for each listed view, even one skipped below, so that no earlier animation under
        // the prefix runs on into this transition.
        ZephLayer::removeZephPrefixedAnimations(*view->layer());
        const auto settings = zeph(view);
        std::optional<ZephTargetState> state;
        if (const auto modifiers = settings.modifiers()) state.emplace(*modifiers);
        const bool inside = view->convert(view->bounds(), container_.get())
                                .intersects(container_->bounds());
        // A view wholly outside the container gets neither an id entry nor a state, and so cannot
        // be paired, unless its state forces animation.
        if (!(state && state->forceAnimate) && !inside) continue;
        // With a duplicate id on one side, the view listed last takes the entry.
        if (const auto id = settings.id()) ids[*id] = view;
        setTargetState(view, std::move(state));
    }
}

std::shared_ptr<UIView> ZephContext::sourceView(const std::string& zephID) const {
    const auto found = zephIDToSourceView_.find(zephID);
    return found == zephIDToSourceView_.end() ? nullptr : found->second;
}

std::shared_ptr<UIView> ZephContext::destinationView(const std::string& zephID) const {
    const auto found = zephIDToDestinationView_.find(zephID);
    return found == zephIDToDestinationView_.end() ? nullptr : found->second;
}

std::shared_ptr<UIView> ZephContext::pairedView(const UIView& view) const {
    const auto* settings = view.settingsIfAny<ZephViewSettings>();
    if (!settings || !settings->id) return nullptr;
    const auto& id = *settings->id;
    // Having an id is not enough: the view must be the one registered under it. A view that lost
    // its entry to a duplicate, or was skipped as outside, gets nullptr here.
    if (const auto source = sourceView(id); source.get() == &view) return destinationView(id);
    if (const auto destination = destinationView(id); destination.get() == &view)
        return sourceView(id);
    return nullptr;
}

std::optional<ZephTargetState> ZephContext::targetState(const UIView& view) const {
    const auto* state = targetStates_.find(&view);
    if (!state) return std::nullopt;
    // The caller receives a copy; to change what the context holds it must go through
    // setTargetState.
    return *state;
}

void ZephContext::setTargetState(const std::shared_ptr<UIView>& view,
                                 std::optional<ZephTargetState> state) {
    if (!state) {
        targetStates_.erase(view.get());
        return;
    }
    targetStates_.set(view, std::move(*state));
}

std::shared_ptr<UIView> ZephContext::existingSnapshot(const UIView& view) const {
    const auto* snapshot = snapshotViews_.find(&view);
    return snapshot ? *snapshot : nullptr;
}

// Works in a fixed order: choose the parent, show the view again, strip its styling, take the
// picture, restore the styling, copy it to the snapshot, hide the view. Later requests return the
// stored snapshot without updating it.
std::shared_ptr<UIView> ZephContext::snapshotView(const std::shared_ptr<UIView>& view) {
    if (auto existing = existingSnapshot(*view)) return existing;
    const auto* state = targetStates_.find(view.get());
    const auto space =
        state && state->coordinateSpace ? *state->coordinateSpace : defaultCoordinateSpace_;
    std::shared_ptr<UIView> parent = container_;
    if (space == ZephCoordinateSpace::local) {
        // Climbs from the view to the first ancestor that has a snapshot, or to the container.
        // With container > A > B > view and a snapshot for A only, the parent becomes A's
        // snapshot.
        auto current = view;
        while (current != container_ && !snapshotViews_.contains(current.get()) &&
               current->superview())
            current = current->superview();
        parent = current;
        if (auto snapshot = existingSnapshot(*current)) parent = snapshot;
        // UIKit wants the subviews of an effect view inside its content view, not added to the
        // effect view itself.
        if (const auto effect = std::dynamic_pointer_cast<UIVisualEffectView>(parent))
            parent = effect->contentView();
    }

    // A hidden view would be pictured invisible, and its alpha of 0 would be read below as its
    // real one.
    unhide(view);
    const auto& layer = *view->layer();
    const auto maskedCorners = layer.maskedCorners();
    const auto cornerRadius = layer.cornerRadius();
    const auto alpha = view->alpha();
    const auto shadowRadius = layer.shadowRadius();
    const auto shadowOffset = layer.shadowOffset();
    const auto shadowPath = layer.shadowPath();
    const auto shadowOpacity = layer.shadowOpacity();
    // Corners, alpha and shadow are taken off for the picture, since they are set on the
    // snapshot's layer later. Left on, they would count twice: a view at alpha 0.5 pictured as it
    // is and shown at 0.5 would appear at 0.25.
    view->layer()->setCornerRadius(0);
    view->setAlpha(1);
    view->layer()->setShadowRadius(0);
    view->layer()->setShadowOffset({});
    view->layer()->setShadowPath(std::nullopt);
    view->layer()->setShadowOpacity(0);

    const auto type =
        state && state->snapshotType ? *state->snapshotType : ZephSnapshotType::optimized;
    const auto snapshot = makeSnapshot(view, type);

    // `layer` refers to the live layer, so the copying further down reads the values restored
    // here. Restoring has to come first.
    view->layer()->setMaskedCorners(maskedCorners);
    view->layer()->setCornerRadius(cornerRadius);
    view->setAlpha(alpha);
    view->layer()->setShadowRadius(shadowRadius);
    view->layer()->setShadowOffset(shadowOffset);
    view->layer()->setShadowPath(shadowPath);
    view->layer()->setShadowOpacity(shadowOpacity);

    const auto& snapshotLayer = snapshot->layer();
    snapshotLayer->setAnchorPoint(layer.anchorPoint());
    // The layer's position is in its superview's coordinates, while the snapshot is going to live
    // in `parent`.
    if (const auto superview = view->superview())
        snapshotLayer->setPosition(parent->convertFrom(layer.position(), superview.get()));
    snapshotLayer->setTransform(ZephLayer::accumulatedTransform(layer, parent->layer().get()));
    snapshotLayer->setBounds(layer.bounds());
    zeph(snapshot).setID(zeph(view).id());

    // For noSnapshot the snapshot is the view itself: there is nothing to copy, and hiding it
    // would hide what is being animated.
    if (type != ZephSnapshotType::noSnapshot) {
        // The content is clipped to the corners on its own layer. The outer layer keeps the view's
        // own masksToBounds, because clipping there would also cut off the shadow.
        if (!snapshot->subviews().empty()) {
            const auto& first = snapshot->subviews().front()->layer();
            first->setMaskedCorners(layer.maskedCorners());
            first->setCornerRadius(layer.cornerRadius());
            first->setMasksToBounds(true);
        }
        snapshotLayer->setMaskedCorners(layer.maskedCorners());
        snapshotLayer->setCornerRadius(layer.cornerRadius());
        snapshotLayer->setZPosition(layer.zPosition());
        snapshotLayer->setOpacity(layer.opacity());
        snapshotLayer->setAnchorPoint(layer.anchorPoint());
        snapshotLayer->setMasksToBounds(layer.masksToBounds());
        snapshotLayer->setBorderColor(layer.borderColor());
        snapshotLayer->setBorderWidth(layer.borderWidth());
        snapshotLayer->setContentsRect(layer.contentsRect());
        snapshotLayer->setContentsScale(layer.contentsScale());
        if (!state || state->displayShadow) {
            snapshotLayer->setShadowRadius(layer.shadowRadius());
            snapshotLayer->setShadowOpacity(layer.shadowOpacity());
            snapshotLayer->setShadowColor(layer.shadowColor());
            snapshotLayer->setShadowOffset(layer.shadowOffset());
            snapshotLayer->setShadowPath(layer.shadowPath());
        }
        // Comes after the opacity has been copied; hiding first would give the snapshot an opacity
        // of 0.
        hide(view);
    }

    if (const auto paired = pairedView(*view)) {
        const auto pairedSnapshot = existingSnapshot(*paired);
        const auto pairedSuperview = paired->superview();
        const auto index = pairedSuperview ? indexIn(*pairedSuperview, *paired) : std::nullopt;
        // The second view of a pair brings its partner's snapshot into the same parent, directly
        // beneath its own. The global snapshots of the partner's subviews and later siblings are
        // then added again, so that they are not left below the partner's.
        if (pairedSnapshot && index) {
            parent->addSubview(pairedSnapshot);
            parent->addSubview(snapshot);
            for (const auto& subview : paired->subviews()) insertGlobalSnapshots(subview);
            // Copied, since a sibling that serves as its own snapshot is itself moved when it is
            // added to the container.
            const auto siblings = pairedSuperview->subviews();
            for (std::size_t i = *index + 1; i < siblings.size(); ++i)
                insertGlobalSnapshots(siblings[i]);
        }
    }
    // Adding a view its parent already holds moves it to the front, so the snapshot ends as the
    // topmost subview of `parent` in the paired case as well.
    parent->addSubview(snapshot);
    snapshotViews_.set(view, snapshot);
    return snapshot;
}

std::shared_ptr<UIView> ZephContext::makeSnapshot(const std::shared_ptr<UIView>& view,
                                                  ZephSnapshotType type) {
    switch (type) {
    case ZephSnapshotType::normal: return systemSnapshot(*view);
    case ZephSnapshotType::layerRender: return zeph(view).renderedSnapshotView();
    case ZephSnapshotType::noSnapshot:
        // Notes the place before snapshotView moves the view, for clean to use. Direct subviews of
        // the container are not noted, so clean does not touch them.
        if (const auto superview = view->superview(); superview && superview != container_) {
            const auto index = indexIn(*superview, *view);
            auto* list = superviewToNoSnapshotSubviewMap_.find(superview.get());
            if (!list) list = &superviewToNoSnapshotSubviewMap_.set(superview, {});
            list->emplace_back(index.value_or(0), view);
        }
        // Returning the view itself is the mark of this type: elsewhere `snapshot == view` tells a
        // live view from a picture.
        return view;
    case ZephSnapshotType::optimized: break;
    }
    // The tests run from the most specific to the general. A view that supplies no snapshot of its
    // own falls through to the tests for its class, and then to the system snapshot.
    if (const auto* custom = dynamic_cast<const ZephCustomSnapshotView*>(view.get()))
        if (auto supplied = custom->suppliedSnapshot()) return supplied;
    if (std::dynamic_pointer_cast<UIStackView>(view)) return zeph(view).renderedSnapshotView();
    if (const auto imageView = std::dynamic_pointer_cast<UIImageView>(view)) {
        // Visible subviews would be missing from a copy that carries only the image, so such an
        // image view gets the system snapshot instead.
        const bool visibleSubview =
            std::any_of(imageView->subviews().begin(), imageView->subviews().end(),
                        [](const auto& subview) { return !subview->isHidden(); });
        if (!visibleSubview) {
            // The holder gives snapshotView two layers to style: the copy is clipped to the
            // corners while the holder carries the shadow.
            const auto holder = Foundation::makeShared<UIView>();
            const auto copy = Foundation::makeShared<UIImageView>(imageView->image());
            copy->setFrame(imageView->bounds());
            copy->setContentMode(imageView->contentMode());
            copy->setTintColor(imageView->tintColor());
            copy->setBackgroundColor(imageView->backgroundColor());
            holder->addSubview(copy);
            return holder;
        }
    }
    if (const auto effect = std::dynamic_pointer_cast<UIVisualEffectView>(view)) {
        // Rebuilt from the effect alone, without the content's subviews; those with local
        // snapshots of their own are placed in the copy's content view by snapshotView.
        const auto copy = Foundation::makeShared<UIVisualEffectView>(effect->effect());
        copy->setFrame(effect->bounds());
        return copy;
    }
    return systemSnapshot(*view);
}

void ZephContext::insertGlobalSnapshots(const std::shared_ptr<UIView>& view) {
    eachInSubtree(view, [this](const std::shared_ptr<UIView>& v) {
        const auto* state = targetStates_.find(v.get());
        // The state itself must say global. A view that is global only through
        // defaultCoordinateSpace_ is not raised.
        if (!state || state->coordinateSpace != ZephCoordinateSpace::global) return;
        if (auto snapshot = existingSnapshot(*v)) container_->addSubview(snapshot);
    });
}

void ZephContext::hide(const std::shared_ptr<UIView>& view) {
    // A second call would otherwise record the alpha of 0 set by the first, and the view would
    // stay invisible after unhide.
    if (viewAlphas_.contains(view.get())) return;
    if (isEffectView(*view)) {
        view->setHidden(true);
        // An effect view is hidden by its flag, since its effect does not render properly at a
        // partial alpha. The 1 marks the entry as present; unhide does not read it for such a
        // view.
        viewAlphas_.set(view, 1);
        return;
    }
    viewAlphas_.set(view, view->alpha());
    view->setAlpha(0);
}

void ZephContext::unhide(const std::shared_ptr<UIView>& view) {
    const auto* alpha = viewAlphas_.find(view.get());
    if (!alpha) return;
    if (isEffectView(*view))
        view->setHidden(false);
    else
        view->setAlpha(*alpha);
    viewAlphas_.erase(view.get());
}

void ZephContext::clean() {
    // Goes backwards, because each index was noted with the earlier views already moved. From [A,
    // B, C], A is noted at 0, then B at 0 in [B, C]. Putting back B and then A gives [A, B, C];
    // the other order would give [B, A, C]. The limit covers a superview that has fewer subviews
    // by now.
    for (const auto& [superview, pairs] : superviewToNoSnapshotSubviewMap_.entries())
        for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair)
            superview->insertSubview(pair->second, std::min(pair->first, superview->subviews().size()));
}

void ZephContext::unhideSubtree(const std::shared_ptr<UIView>& root) {
    eachInSubtree(root, [this](const std::shared_ptr<UIView>& v) { unhide(v); });
}

void ZephContext::removeSnapshotsInSubtree(const std::shared_ptr<UIView>& root) {
    eachInSubtree(root, [this](const std::shared_ptr<UIView>& v) {
        const auto snapshot = existingSnapshot(*v);
        if (!snapshot) return;
        // A view that is its own snapshot must stay on screen, so it loses only its animations.
        // The map entry stays in both cases, and existingSnapshot still finds it.
        if (snapshot == v)
            ZephLayer::removeZephPrefixedAnimations(*v->layer());
        else
            snapshot->removeFromSuperview();
    });
}

void ZephContext::saveAlphasInSubtree(const std::shared_ptr<UIView>& root) {
    eachInSubtree(root, [this](const std::shared_ptr<UIView>& v) {
        const auto* alpha = viewAlphas_.find(v.get());
        // Moves the hidden alphas into the views' own settings, where they outlive this context. A
        // view that is not hidden has any older stored alpha cleared.
        zeph(v).setStoredAlpha(alpha ? std::optional<CGFloat>(*alpha) : std::nullopt);
    });
}

void ZephContext::unhideAllViews() {
    // Does not call unhide, which erases entries and would change the map during the walk; the map
    // is emptied at the end instead.
    for (const auto& [view, alpha] : viewAlphas_.entries()) {
        if (isEffectView(*view))
            view->setHidden(false);
        else
            view->setAlpha(alpha);
    }
    viewAlphas_.clear();
}

void ZephContext::removeAllSnapshotViews() {
    for (const auto& [view, snapshot] : snapshotViews_.entries()) {
        if (snapshot == view)
            ZephLayer::removeZephPrefixedAnimations(*view->layer());
        else
            snapshot->removeFromSuperview();
    }
}

// Reads only what saveAlphasInSubtree left in the views' settings, so another context may have
// saved it. Each stored alpha is used once and then cleared.
void ZephContext::restoreStoredAlphasInSubtree(const std::shared_ptr<UIView>& root) {
    eachInSubtree(root, [](const std::shared_ptr<UIView>& v) {
        const auto settings = zeph(v);
        const auto stored = settings.storedAlpha();
        if (!stored) return;
        v->setAlpha(*stored);
        zeph(v).setStoredAlpha(std::nullopt);
    });
}
