#pragma once
// The working set of one transition: the views collected on both sides with their zeph ids and
// target states, the pairing of views by id, the snapshots the animators move in place of the
// real views, the hidden views' alphas, and what is needed to put live views back. Made by the
// transition at its start, released at its end; holds strongly every view and snapshot it stores.
// Main queue only.

#include "Vitalune/Components/Transitions/ZephIdentityMap.hpp"
#include "Vitalune/Components/Transitions/ZephTargetState.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIView;

// A view that supplies its own snapshot (used under the optimized snapshot type).
class ZephCustomSnapshotView {
public:
    virtual ~ZephCustomSnapshotView() = default;
    [[nodiscard]] virtual std::shared_ptr<UIView> suppliedSnapshot() const = 0;
};

class ZephContext {
public:
    explicit ZephContext(std::shared_ptr<UIView> container);
    ZephContext(const ZephContext&) = delete;
    ZephContext& operator=(const ZephContext&) = delete;

    [[nodiscard]] const std::shared_ptr<UIView>& container() const { return container_; }
    [[nodiscard]] const std::vector<std::shared_ptr<UIView>>& fromViews() const { return fromViews_; }
    [[nodiscard]] const std::vector<std::shared_ptr<UIView>>& toViews() const { return toViews_; }
    void setFromViews(std::vector<std::shared_ptr<UIView>> views) { fromViews_ = std::move(views); }
    void setToViews(std::vector<std::shared_ptr<UIView>> views) { toViews_ = std::move(views); }

    [[nodiscard]] bool insertToViewFirst() const { return insertToViewFirst_; }
    void setInsertToViewFirst(bool first) { insertToViewFirst_ = first; }
    [[nodiscard]] ZephCoordinateSpace defaultCoordinateSpace() const { return defaultCoordinateSpace_; }
    void setDefaultCoordinateSpace(ZephCoordinateSpace space) { defaultCoordinateSpace_ = space; }

    // Stores both lists and registers each side's views by id and target state.
    void assignViews(std::vector<std::shared_ptr<UIView>> from,
                     std::vector<std::shared_ptr<UIView>> to);
    [[nodiscard]] std::shared_ptr<UIView> sourceView(const std::string& zephID) const;
    [[nodiscard]] std::shared_ptr<UIView> destinationView(const std::string& zephID) const;
    // The view with the same id on the other side, for the view that holds its id on its side.
    [[nodiscard]] std::shared_ptr<UIView> pairedView(const UIView& view) const;

    [[nodiscard]] std::optional<ZephTargetState> targetState(const UIView& view) const;
    [[nodiscard]] bool hasTargetState(const UIView& view) const { return targetStates_.contains(&view); }
    // Nothing removes the entry.
    void setTargetState(const std::shared_ptr<UIView>& view, std::optional<ZephTargetState> state);
    [[nodiscard]] bool hasTargetStates() const { return !targetStates_.empty(); }

    // The view's snapshot, made, styled and placed on the first request.
    [[nodiscard]] std::shared_ptr<UIView> snapshotView(const std::shared_ptr<UIView>& view);
    [[nodiscard]] std::shared_ptr<UIView> existingSnapshot(const UIView& view) const;
    void hide(const std::shared_ptr<UIView>& view);
    void unhide(const std::shared_ptr<UIView>& view);
    [[nodiscard]] bool isHiding(const UIView& view) const { return viewAlphas_.contains(&view); }
    // Puts every view that served as its own snapshot back where it was.
    void clean();
    void unhideSubtree(const std::shared_ptr<UIView>& root);
    void removeSnapshotsInSubtree(const std::shared_ptr<UIView>& root);
    void saveAlphasInSubtree(const std::shared_ptr<UIView>& root);
    void unhideAllViews();
    void removeAllSnapshotViews();
    void restoreStoredAlphasInSubtree(const std::shared_ptr<UIView>& root);

private:
    void registerViews(const std::vector<std::shared_ptr<UIView>>& views,
                       std::map<std::string, std::shared_ptr<UIView>>& ids);
    [[nodiscard]] std::shared_ptr<UIView> makeSnapshot(const std::shared_ptr<UIView>& view,
                                                       ZephSnapshotType type);
    void insertGlobalSnapshots(const std::shared_ptr<UIView>& view);

    std::map<std::string, std::shared_ptr<UIView>> zephIDToSourceView_;
    std::map<std::string, std::shared_ptr<UIView>> zephIDToDestinationView_;
    ZephIdentityMap<UIView, std::shared_ptr<UIView>> snapshotViews_;
    ZephIdentityMap<UIView, CGFloat> viewAlphas_;
    ZephIdentityMap<UIView, ZephTargetState> targetStates_;
    ZephIdentityMap<UIView, std::vector<std::pair<std::size_t, std::shared_ptr<UIView>>>>
        superviewToNoSnapshotSubviewMap_;
    bool insertToViewFirst_ = false;
    ZephCoordinateSpace defaultCoordinateSpace_ = ZephCoordinateSpace::local;
    std::shared_ptr<UIView> container_;
    std::vector<std::shared_ptr<UIView>> fromViews_;
    std::vector<std::shared_ptr<UIView>> toViews_;
};
