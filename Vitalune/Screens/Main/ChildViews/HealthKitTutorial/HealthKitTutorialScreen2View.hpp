#pragma once
// The second HealthKit tutorial page, shown over the whole main screen: a copy of the dashboard's
// view-all-measurements row (which takes no touches) at the height the dashboard shows it, a
// pointer under it and an orange card explaining the mark of measurements from health data. The
// host lays it out when it shows it (makeConstraints(), layoutViewAllMarker(...)), subscribes to
// `nextButton` and fades the page. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Screens/Placeholder/MainFlows.hpp"

#include <memory>
#include <string>

class HealthKitTutorialScreen2View : public AppSubView {
public:
    HealthKitTutorialScreen2View();
    explicit HealthKitTutorialScreen2View(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "HealthKitTutorialScreen2View"; }

    // How far below the page's top the dashboard shows its view-all row, in points.
    [[nodiscard]] static CGFloat viewAllTop(bool hasNotch, bool isChallengeCardHidden,
                                            bool hasMeasurements);

    using UIView::makeConstraints;
    // Lays out everything but the view-all row; a second call replaces the first.
    void makeConstraints();
    // Places the view-all row 15 points in from both sides at viewAllTop(...) for this device.
    void layoutViewAllMarker(bool hasMeasurements, bool isChallengeCardHidden);

    const std::shared_ptr<UIView> bgView = Foundation::makeShared<UIView>();
    const std::shared_ptr<ViewAllMeasurementsRow> viewAllMeasurementsView;
    const std::shared_ptr<UIImageView> pickerImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<BouncingButton> nextButton = Foundation::makeShared<BouncingButton>();
    const std::shared_ptr<UILabel> nextTitleLabel = Foundation::makeShared<UILabel>();

protected:
    void setupViews() override;
};
