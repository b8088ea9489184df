#pragma once
// The progress strip along the top of a story card: a shadow image, one bar per slide (added by
// the card, only for two or more slides) that the card fills, and the close button whose taps the
// explorer's content view hears. It has no timer of its own. Owned by its card; main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>
#include <vector>

class UIButton;
class UIImageView;
class UIStackView;

namespace InsightsView::InstaStoryExplorerParts {

// One bar: white at alpha 0.5, its filled part white. The fill runs from 0 to 1; a new value asks
// for a layout, an equal one does nothing.
class TimerView : public AppSubView {
public:
    explicit TimerView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "TimerView"; }

    [[nodiscard]] CGFloat progress() const { return progress_; }
    void setProgress(CGFloat progress);
    void layoutSubviews() override;

    const std::shared_ptr<UIView> progressView;

protected:
    void setupViews() override;

private:
    CGFloat progress_ = 0;
};

class ControlView : public AppSubView {
public:
    ControlView();
    explicit ControlView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ControlView"; }

    // Every bar at once: with `reset` or a negative index all empty, else the bars up to and
    // including `index` full and the rest empty.
    void update(int index, bool reset);
    // The bars, in slide order.
    [[nodiscard]] std::vector<std::shared_ptr<TimerView>> bars() const;
    void addBar(std::shared_ptr<TimerView> bar);

    const std::shared_ptr<UIImageView> shadowBackgroundImageView;
    const std::shared_ptr<UIStackView> indicatorsStackView;
    const std::shared_ptr<UIButton> closeButton;

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace InsightsView::InstaStoryExplorerParts
