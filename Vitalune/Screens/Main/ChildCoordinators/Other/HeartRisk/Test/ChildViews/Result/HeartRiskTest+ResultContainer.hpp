#pragma once
// The result page of the heart-risk test: a scrolling stack of panels on grey (the note when the
// result is less reliable, the rating, the key risk factors, the advice, retake, disclaimer) with
// a header bar over its top, clear while the page rests at the top of its scroll range and white
// with a line once pushed up past it. Each configure rebuilds the panels and scrolls back to the
// resting offset; each retake tap goes out on retakeTestButtonTappedSubject. Owned by the test's
// root view; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/HeartRisk/HeartRiskFactors.hpp"
#include "Vitalune/Models/HeartRisk/VitaluneRisk+Algorithm.hpp"
#include "Vitalune/Models/HeartRisk/VitaluneRisk+UserParameters.hpp"

#include "Foundation/Date.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIStackView.hpp"

#include <memory>
#include <variant>
#include <vector>

class OneTouchScrollView;

namespace HeartRiskTest {

class HeaderView : public AppSubView {
public:
    enum class Style { default_, scroll };

    HeaderView();

    Style style = Style::default_;
    const std::shared_ptr<UIImageView> separateImageView = Foundation::makeShared<UIImageView>();

protected:
    void setup() override;
};

class ResultContainerView : public AppSubView {
public:
    // 90 with a notch, else 64; the scroll range starts 5 above it.
    [[nodiscard]] static CGFloat headerBaseHeight();
    static constexpr CGFloat topGap = 5;

    ResultContainerView();

    Rx::PublishSubject<std::monostate> retakeTestButtonTappedSubject;
    const std::shared_ptr<OneTouchScrollView> scrollView;
    // The scroll view's content is as large as the stack.
    const std::shared_ptr<UIStackView> stackView;
    std::shared_ptr<HeaderView> headerView;
    [[nodiscard]] bool didOnce() const { return didOnce_; }
    [[nodiscard]] CGFloat defaultOffset() const { return defaultOffset_; }

    void configure(const VitaluneRisk::UserParameters& userParameters,
                   const std::vector<HeartRiskFactor>& riskFactors,
                   const std::vector<HeartRiskAdvice>& advice, int ignoredStepCount,
                   Foundation::Date date, const VitaluneRisk::RiskParameters& riskParameters);
    // The header's look for the scroll view's offset.
    void updateHeader();
    void draw(const CGRect& rect) override;

protected:
    void setup() override;

private:
    bool didOnce_ = false;
    CGFloat defaultOffset_ = 0;
};

} // namespace HeartRiskTest
