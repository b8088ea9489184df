#pragma once
// The trend help sheet's root view: the topic's title with a close button, a separator, a green
// box with the normal range (for the summary, the normal ranges of stress, tension and energy),
// a fixed title and what the latest measurement says about the topic. configure() fills it once;
// for the heart rate, the normal range follows the reference measurement stream. The view has no
// outputs; its controller handles the close button. Made with make<TrendHelpView>(); main queue
// only.

#include "Foundation/Shared.hpp"
#include "Rx/Observable.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/TrendHelp/TrendHelpType.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class NSAttributedString;

namespace DashboardView {

class TrendHelpView : public AppView {
public:
    class SummaryNormalStateView;
    using Interpreter = std::function<HealthMonitor::Service::Interpretation(
        HealthMonitor::InterpretationType, const HealthVariability&)>;

    TrendHelpView();
    explicit TrendHelpView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "TrendHelpView"; }

    const std::shared_ptr<UILabel> headerTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> closeButton;
    const std::shared_ptr<UIView> separatorView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIStackView> normalStateSctackView =
        Foundation::makeShared<UIStackView>();
    const std::shared_ptr<TitleDescriptionView> normalStateView;
    const std::shared_ptr<SummaryNormalStateView> summaryNormalStateView;
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> subtitleLabel = Foundation::makeShared<UILabel>();

    // The description shown for a topic: without "<" and ">", in "primary_gray" regular 17; for
    // healthBalance and harmony the i-th marked passage in the i-th colour of the topic's list,
    // semibold 17, at its last occurrence (passages beyond the list stay plain).
    [[nodiscard]] static std::shared_ptr<NSAttributedString> subtitleText(const std::string& description,
                                                                          TrendHelpType type);

    void configure(TrendHelpType type, const Interpreter& interpreter,
                   const std::shared_ptr<HealthMonitor::Service>& healthMonitorService,
                   const Rx::Observable<std::optional<HealthVariability>>& sample);

protected:
    void setupViews() override;
    void setup() override;

private:
    void setNormalRange(const std::string& text);
};

} // namespace DashboardView
