#pragma once
// The dashboard's heart-risk card: the test's header and, below it, either the user's last
// ten-year cardiovascular risk (a three-band slider with the thumb at the risk's band, the user's
// and the optimal risk as two tiles, and the number of key risk factors) or, while no result is
// stored, a prompt to take the test. It raises no events; the owner binds taps on `contentView`.
// Made with make<HeartRiskView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+ZoomInOut.hpp"

#include <memory>
#include <optional>
#include <string>

namespace DashboardView {

class HeartRiskView : public AppSubView {
public:
    class SliderView;
    class ValueView;

    HeartRiskView();
    explicit HeartRiskView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "HeartRiskView"; }

    const std::shared_ptr<UIView> containerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> sectionTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<ZoomInOutView> contentView;
    const std::shared_ptr<UIStackView> contentStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UIView> sliderDataView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> cardTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> arrowImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> separateImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<SliderView> sliderView;
    const std::shared_ptr<UIStackView> riskStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<ValueView> userRiskView;
    const std::shared_ptr<ValueView> optimalRiskView;
    const std::shared_ptr<TitleDescriptionView> riskFactorView;

    // A stored result: risks in percent.
    void configure(int riskFactorCount, double userRisk, double optimalRisk);
    // The prompt to take the test, with the estimated optimal risk when there is one.
    void configure(std::optional<double> optimalRisk);

    // Where the thumb sits for a user risk, in hundredths of the slider's usable width: a fixed
    // place inside the risk's band, not in proportion to the risk.
    [[nodiscard]] static double thumbPosition(double userRisk);

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView
