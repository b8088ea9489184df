#pragma once
// The root view of the measurements-left screen: the beating heart over the heart-score picture,
// the title and explanation, one numbered box per required measurement (the ones taken in red),
// the line that says how many are still needed, and the continue button. The heart starts again
// whenever the app returns to the foreground. Owned by its controller; main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"

#include <cstdint>
#include <memory>
#include <vector>

class TitleDescriptionView;

class HeartAgeLeftMeasurementsView : public AppView {
public:
    HeartAgeLeftMeasurementsView();
    explicit HeartAgeLeftMeasurementsView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "HeartAgeLeftMeasurementsView"; }

    // Appends one box per required measurement (none for a count below 1), the first `taken`
    // highlighted, and writes the measurements still needed. Called once per screen.
    void configure(std::int64_t measurementCount,
                   const std::vector<HealthVariability>& healthVariabilities);
    // The box of measurement `number` (from 1).
    [[nodiscard]] static std::shared_ptr<TitleDescriptionView>
    makeMeasurementItemView(int number, bool isTaken);

    const std::shared_ptr<UIImageView> backgroundImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIImageView> heartAnimationImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> measurementsStackView =
        Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UILabel> measurementTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<BounceBottomButton> continueButton;

protected:
    void setup() override;

private:
    void layoutParts();
};
