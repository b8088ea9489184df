#pragma once
// The dark band behind the status bar and the transparent bar of the activity screens: the
// block's purple gradient over a faint 1-pt line at its bottom. Lets touches through; the page
// fades it in and out. Main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>

class GradientView;

namespace ActivitySleepView {

class ScrollHeaderView : public AppSubView {
public:
    ScrollHeaderView();
    [[nodiscard]] std::string className() const override { return "ScrollHeaderView"; }

    const std::shared_ptr<GradientView> gradientView;
    const std::shared_ptr<UIView> lineView = std::make_shared<UIView>();

protected:
    void setup() override;
};

} // namespace ActivitySleepView
