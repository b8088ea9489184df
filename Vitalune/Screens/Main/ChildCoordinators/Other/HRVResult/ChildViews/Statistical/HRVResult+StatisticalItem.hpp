#pragma once
// The statistical rows of the result screen (average RR, SDNN, RMSSD, pNN50, CV, respiratory
// rate): the parameter's title, its band and norm, its value with the unit, and a bar filled to
// the value's share of the parameter's full scale, which the detail page's bar uses too. Taps
// are the owner's; the row only plays the press effect. Made with make<StatisticalItemView>(type);
// main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Storage/HealthVariability+Profile.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"

#include <memory>
#include <string>

namespace HRVResult {

// The value at which a statistic's bar is full for the profile: the AVRR reference + 200, 100,
// the RMSSD reference rounded up, 100, 10 and 40 for avrr, sdnn, rmssd, pnn50, cv and
// respiratoryRate; 0 for any other parameter.
[[nodiscard]] double statisticalFullScale(HealthMonitor::InterpretationType type,
                                          const HealthVariability::Profile& profile);
// The statistic's value in the measurement (0 for any other parameter).
[[nodiscard]] double statisticalValue(HealthMonitor::InterpretationType type,
                                      const HealthVariability& item);
// The value as the rows and the detail page write it: avrr whole (fraction dropped), the others
// rounded to one decimal ("45.0"); "0" and "0.0" for a value that is not finite.
[[nodiscard]] std::string statisticalValueText(HealthMonitor::InterpretationType type,
                                               double value);
// The bar's whole per cent for a value and a full scale: the fraction dropped, at most 100, and
// 0 when it is not finite or below 0.
[[nodiscard]] double statisticalBarPercentage(double value, double fullScale);

class StatisticalItemView : public AppSubView {
public:
    explicit StatisticalItemView(HealthMonitor::InterpretationType type);

    [[nodiscard]] std::string className() const override { return "StatisticalItemView"; }

    // Fills the texts and the scale; the bar fills at the next drawing.
    void configure(const HealthVariability& item, const Interpreter& interpreter,
                   const HealthVariability::Profile& profile);

    void draw(const CGRect& rect) override;

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> arrowImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> stateLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> normaLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> progressImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> progressEmptyImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIStackView> stackView;
    const HealthMonitor::InterpretationType type;
    double value = 0;
    double maxValue = 0;
    bool didOnce = false;

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace HRVResult
