#pragma once
// A developer's plugin: with its type enabled, every transition that may run interactively stops
// once it has started its animations and shows a panel over the window, whose slider scrubs it,
// whose "3D View" spreads the views in depth and turns the scene, whose "Show Arcs" draws the
// paths of arc moves, and whose "Done" finishes it past the middle and cancels it otherwise.
// Nothing in the app enables it. A fresh instance per transition; main queue only.

#include "Vitalune/Components/Transitions/ZephDebugView.hpp"
#include "Vitalune/Components/Transitions/ZephPlugin.hpp"

#include <memory>
#include <vector>

class CALayer;

class ZephDebugPlugin : public ZephPlugin,
                        public ZephDebugViewDelegate,
                        public std::enable_shared_from_this<ZephDebugPlugin> {
public:
    // Where the panel sits for every transition of the process: at the top, or (default) at the
    // bottom.
    [[nodiscard]] static bool showOnTop();
    static void setShowOnTop(bool onTop);

    [[nodiscard]] const std::shared_ptr<ZephDebugView>& debugView() const { return debugView_; }
    [[nodiscard]] const std::vector<std::shared_ptr<CALayer>>& addedLayers() const {
        return addedLayers_;
    }

    // Takes no view; shows the panel and keeps the transition waiting (+infinity), unless the
    // transition may not run interactively (0, no panel).
    double animate(const std::vector<std::shared_ptr<UIView>>& fromViews,
                   const std::vector<std::shared_ptr<UIView>>& toViews) override;
    // The transition is finishing or cancelling: the panel slides away and the depth goes.
    double resume(double timePassed, bool reverse) override;
    void clean() override;

    void onDone() override;
    void onProcessSliderChanged(float progress) override;
    void perspectiveToggled(bool enabled) override;
    void viewpointChanged(CGPoint translation, CGFloat rotation, CGFloat scale) override;
    void arcDisplayToggled(bool enabled) override;

private:
    // The slider's value as the transition's progress: 0 is always the screen underneath.
    [[nodiscard]] double progressOf(float value) const;

    std::shared_ptr<ZephDebugView> debugView_;
    // Container subviews whose zPosition was not 0 before the 3D view, with that zPosition.
    std::vector<std::pair<std::shared_ptr<UIView>, CGFloat>> zPositionMap_;
    std::vector<std::shared_ptr<CALayer>> addedLayers_;
};
