#pragma once
// The result card's second panel: a light orange card with the actual heart-rate drop in large
// digits, a heart and "bpm/min" in a small column beside it, and the grade's text below; a failed
// test shows "-" alone. The card grows with the text. Owned by the result view; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>

struct StressTestResultConfiguration;

class StressTestResultHeartRateDropView : public AppSubView {
public:
    using AppSubView::AppSubView;

    const std::shared_ptr<UIImageView> bgImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> heartImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> bpmLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();

    void configure(const StressTestResultConfiguration& configuration);

protected:
    void setupViews() override;
    void setup() override;
};
