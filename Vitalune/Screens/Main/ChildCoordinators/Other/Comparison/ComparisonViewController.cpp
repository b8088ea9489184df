/*
 * Joins the comparison view to its view model and to the health monitor's calculations, and
 * supplies the navigation bar's title and close item. bind gives the view two closures that lead
 * back to calculateEnergy and calculateStress here, then the measurements, and last selects the
 * user's age in the picker. The title label and close item are members, so each request for the
 * bar's style or left item gets the same objects.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonViewController.hpp"

#include "Foundation/Shared.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+Service.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UINavigationController.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ChildViews/ComparisonPickerView.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"

namespace PanelText = DashboardView::PanelText;

ComparisonViewController::ComparisonViewController()
    : backNavButton(Foundation::makeShared<AppBarButtonItem>(
          UIImage::named("HRVResult/Detail/ico_close"), std::nullopt)) {}

std::shared_ptr<UILabel> ComparisonViewController::makeTitleLabel() {
    auto label = Foundation::makeShared<UILabel>();
    label->setText(localized("comparison_title"));
    label->setTextColor(PanelText::namedColor("primary_medium_black"));
    label->setFont(UIFont::make("SFProDisplay-Bold", 18).value_or(UIFont::systemFont(18)));
    label->setTextAlignment(NSTextAlignment::center);
    label->sizeToFit();
    return label;
}

// The returned reference is to the member itself, so it is valid only as long as the controller
// lives.
const std::shared_ptr<UILabel>& ComparisonViewController::titleLabel() {
    if (!titleLabel_) titleLabel_ = makeTitleLabel();
    return titleLabel_;
}

NavigationBarStyle ComparisonViewController::navigationBarStyle() const {
    NavigationBarStyle style;
    // The style getter is const, but the first call to titleLabel fills the cached label, hence
    // the cast. This is defined only while the controller object itself is not declared const.
    style.title = NavigationTitle::view(const_cast<ComparisonViewController*>(this)->titleLabel());
    style.backgroundColor = UIColor::clearColor();
    style.foregroundColor = PanelText::namedColor("primary_medium_black");
    return style;
}

LeftBarItem ComparisonViewController::leftBarItem() const {
    return LeftBarItem::custom(backNavButton);
}

void ComparisonViewController::viewDidLoad() {
    AppViewController::viewDidLoad();
    AnalyticsService::shared()->track(AnalyticsEvent::comparison(AnalyticsComparisonEvent::open()));
}

void ComparisonViewController::didTapBack() {
    if (const auto navigation = navigationController()) navigation->popViewController(true);
}

double ComparisonViewController::calculateEnergy(double totalPower) const {
    // The conditional yields a temporary shared_ptr whose life the reference extends to the end of
    // the function, so the service is held through the calculation.
    const auto& service = viewModel() ? viewModel()->healthMonitorService : nullptr;
    // A missing view model, service or monitor gives 0, so callers cannot tell that case from a
    // calculated zero.
    if (!service || !service->hmHealthMonitor()) return 0;
    return service->hmHealthMonitor()->calculateEnergy(totalPower,
                                                       service->hmMediaSourceSettings());
}

double ComparisonViewController::calculateStress(double stressIndex) const {
    const auto& service = viewModel() ? viewModel()->healthMonitorService : nullptr;
    if (!service || !service->hmHealthMonitor()) return 0;
    return service->hmHealthMonitor()->calculateStress(stressIndex);
}

void ComparisonViewController::bind() {
    const auto weak = std::weak_ptr<ComparisonViewController>(
        std::static_pointer_cast<ComparisonViewController>(shared_from_this()));
    backNavButton->button->setAccessibilityIdentifier("comparison.close");
    tap(backNavButton->button)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->didTapBack();
        })
        .disposed(disposeBag);
    const auto view = rootView();
    // The view stores these closures and belongs to this controller, so a strong capture would
    // keep both alive. Once the controller is gone, both return 0.
    view->calculateEnergy = [weak](double totalPower) {
        const auto self = weak.lock();
        return self ? self->calculateEnergy(totalPower) : 0.0;
    };
    view->calculateStress = [weak](double stressIndex) {
        const auto self = weak.lock();
        return self ? self->calculateStress(stressIndex) : 0.0;
    };
    // The view model must be set before bind, as it is dereferenced here unchecked. The view gets
    // its own copy of the measurements.
    view->healthVariabilities = viewModel()->last7HealthVaribilities;
    // Selection comes last so that a range published by the picker meets the measurements and
    // functions already in place.
    view->pickerView->select(viewModel()->userAge);
}
