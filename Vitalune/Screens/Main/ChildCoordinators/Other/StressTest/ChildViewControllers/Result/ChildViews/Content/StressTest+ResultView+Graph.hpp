#pragma once
// The result card's first panel, 205 pt high: a grey rounded card holding the half-circle gauge
// of the active heart rate (0…185) with the grade's short text inside the ring. Owned by the
// result view; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>

class StressTestResultGaugeView;

class StressTestResultGraphView : public AppSubView {
public:
    using AppSubView::AppSubView;

    const std::shared_ptr<UIImageView> bgImageView = Foundation::makeShared<UIImageView>();
    std::shared_ptr<StressTestResultGaugeView> gaugeView;
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();

protected:
    void setupViews() override;
    void setup() override;
};
