/*
 * Builds the card in two stages: setupViews styles the views and puts them into their hierarchy,
 * and setup ties them together with constraints, which need that hierarchy to exist. Subclasses
 * supply the icon, title and graph height through virtual methods. They hand a chart to showChart,
 * which switches the graph area between chart and badge.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+TrendsCategoryView.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Trends/Dashboard+Trends.hpp"

namespace DashboardView::DetailView {

using PanelText::namedColor;

// The virtual icon(), title() and graphHeight() are not called here, because during base
// construction they would not reach the subclass; setupViews and setup read them later.
TrendsCategoryView::TrendsCategoryView(TrendHelpType type)
    : AppSubView(CGRect::zero()), helpType(type), contentView(make<DashboardView::ZoomInOutView>()),
      noMeasurementView(make<TitleDescriptionView>()) {
    contentView->isScaleEffectEnabled = false;
    infoButton->setScale(0.6);
    infoButton->setSpringBounciness(10);
    infoButton->setAdjustsImageWhenHighlighted(false);
    infoButton->setAdjustsImageWhenDisabled(false);
}

void TrendsCategoryView::setupViews() {
    contentView->setBackgroundColor(UIColor::whiteColor());
    contentView->layer()->setCornerRadius(12);
    contentView->setClipsToBounds(true);
    // A name with no image leaves the icon view empty. Template mode is what lets the tint set
    // below colour the picture.
    if (const auto image = UIImage::named(icon()))
        iconImageView->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    iconImageView->setTintColor(namedColor("primary_gray"));
    summaryLabel->setTextColor(namedColor("primary_gray"));
    PanelText::setStyledText(*summaryLabel, title(), TextStyle::semibold14);
    infoButton->setImage(UIImage::named("Dashboard/Trends/ico_help"));
    graphContentStackView->setAxis(UILayoutConstraintAxis::vertical);
    graphContentStackView->setSpacing(16);
    separatorView->setBackgroundColor(namedColor("secondary_light_gray"));
    DashboardView::TrendsView::styleBadgeLabel(*noMeasurementView);
    noMeasurementView->setHidden(true);
    addSubview(containerView);
    containerView->addSubview(contentView);
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{iconImageView, summaryLabel,
                                                                 infoButton, graphContentStackView})
        contentView->addSubview(view);
    // Arranged order is the order from top to bottom. A stack view leaves hidden arranged views
    // out of its layout, so graph and badge take turns in the same place under the separator.
    for (const auto& view :
         std::vector<std::shared_ptr<UIView>>{separatorView, graphView, noMeasurementView})
        graphContentStackView->addArrangedSubview(view);
}

void TrendsCategoryView::setup() {
    AppSubView::setup();
    containerView->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    contentView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    iconImageView->makeConstraints([](ConstraintMaker& make) {
        make.top().left().equalToSuperview().offset(16);
        make.width().height().equalTo(24);
    });
    summaryLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(iconImageView);
        make.left().equalTo(iconImageView->rightAnchor()).offset(8);
    });
    infoButton->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(iconImageView);
        // An offset is signed along the axis, so -16 moves the right edge inwards, where an inset
        // would take a positive 16.
        make.right().equalToSuperview().offset(-16);
        make.width().height().equalTo(24);
    });
    // Pinning the stack to the icon and to the card's bottom gives the card its height. With a
    // 144-point graph that is 16 + 24 + 16 for the header, 1 + 16 + 144 for the stack and 16
    // below, 233 in all.
    graphContentStackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(iconImageView->bottomAnchor()).offset(16);
        make.left().right().bottom().equalToSuperview().inset(16);
    });
    separatorView->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(1); });
    // Read once, so a graphHeight() that changed later would not move the constraint.
    const auto height = graphHeight();
    graphView->makeConstraints([height](ConstraintMaker& make) { make.height().equalTo(height); });
}

// With `needed` at 2, one period shows the badge and returns false, and two show the graph and
// return true. On false the passed chart is not added to any view.
bool TrendsCategoryView::showChart(std::size_t periods, std::size_t needed,
                                   const std::shared_ptr<UIView>& chart) {
    const bool enough = periods >= needed;
    noMeasurementView->setHidden(enough);
    graphView->setHidden(!enough);
    if (!enough) return false;
    // Taking out the front subview is enough as long as charts enter graphView only through this
    // method, which leaves at most one there.
    if (!graphView->subviews().empty()) graphView->subviews().front()->removeFromSuperview();
    graphView->addSubview(chart);
    chart->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    return true;
}

} // namespace DashboardView::DetailView
