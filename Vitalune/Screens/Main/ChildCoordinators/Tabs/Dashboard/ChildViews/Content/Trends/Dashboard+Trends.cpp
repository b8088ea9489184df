/*
 * Puts a separator, the chart and the call to measure in one vertical stack and switches between
 * them by hiding, since a stack view gives hidden children no space. setupViews builds the tree,
 * setup pins it, and configure picks what shows and feeds the chart through chartItems. setupViews
 * hides none of the three, so configure has to run, even with an empty list, before the card looks
 * right.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Trends/Dashboard+Trends.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

#include <cmath>

namespace DashboardView {

using PanelText::localized;

namespace {

// U+100175, a warning symbol of the app's font, in UTF-8.
constexpr const char* noMeasurementSymbol = "\xF4\x80\x85\xB5";

// Bars are drawn at least 1 high; a value that is not a number counts as 1.
double barValueAtLeastOne(double value) { return std::isnan(value) || value < 1 ? 1 : value; }


} // namespace

TrendsView::TrendsView() : TrendsView(CGRect::zero()) {}

TrendsView::TrendsView(const CGRect& frame)
    : AppSubView(frame), contentView(make<ZoomInOutView>()),
      noMeasurementView(make<TitleDescriptionView>()) {}

// Works on the view passed in and touches no member, so other screens can style their own block
// with it.
void TrendsView::styleBadgeLabel(TitleDescriptionView& view) {
    view.layer()->setCornerRadius(6);
    view.setClipsToBounds(true);
    // The transparency is in the background colour and not in the view's alpha, so the symbol and
    // the text stay fully opaque.
    view.setBackgroundColor(PanelText::namedColor("secondary_light_orange").withAlphaComponent(0.75));
    view.setContentInsets({26, 16, 24, 16});
    view.updateAlignment();
    view.setTitleLocation(TitleDescriptionView::TitleLocation::top);
    view.updateTitleLocation();
    view.setStackAlignment(UIStackView::Alignment::center);
    view.stackView->setSpacing(6);
    view.titleLabel->setText(noMeasurementSymbol);
    view.titleLabel->setTextColor(PanelText::namedColor("secondary_orange"));
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 20)) view.titleLabel->setFont(*font);
    view.titleLabel->setTextAlignment(NSTextAlignment::center);
    view.descriptionLabel->setTextColor(PanelText::namedColor("primary_medium_black"));
    PanelText::setStyledText(*view.descriptionLabel, localized("dashboard_take_measurements"),
                             TextStyle::medium13);
    view.descriptionLabel->setTextAlignment(NSTextAlignment::center);
    // Zero means no limit: the message wraps to as many lines as it needs and the block grows with
    // it.
    view.descriptionLabel->setNumberOfLines(0);
}

void TrendsView::setupViews() {
    titleLabel->setTextAlignment(NSTextAlignment::left);
    titleLabel->setTextColor(PanelText::namedColor("primary_medium_black"));
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 20)) titleLabel->setFont(*font);
    titleLabel->setText(localized("dashboard_statistics"));

    PanelText::styleCard(*contentView);
    iconImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    iconImageView->setImage(UIImage::named("Dashboard/Trends/ico_trends"));

    graphContentStackView->setAxis(UILayoutConstraintAxis::vertical);
    graphContentStackView->setSpacing(16);
    // With interaction off, touches on the chart, the separator and the message fall through to
    // contentView, where the owner listens for taps. Turning it on could let the chart swallow
    // them. It also means that nothing inside the stack can react to touch.
    graphContentStackView->setUserInteractionEnabled(false);
    separatorView->setBackgroundColor(UIColor::named("secondary_light_gray"));
    styleBadgeLabel(*noMeasurementView);

    addSubview(containerView);
    containerView->addSubview(titleLabel);
    containerView->addSubview(contentView);
    contentView->addSubview(iconImageView);
    contentView->addSubview(summaryLabel);
    contentView->addSubview(arrowImageView);
    contentView->addSubview(graphContentStackView);
    // Top to bottom order. With data only the chart takes space, 190 points; without data it is
    // the separator, a gap and the message: 1 + 16 + the message's height.
    graphContentStackView->addArrangedSubview(separatorView);
    graphContentStackView->addArrangedSubview(graphView);
    graphContentStackView->addArrangedSubview(noMeasurementView);
}

void TrendsView::setup() {
    AppSubView::setup();
    // The side margins add up: in a view 375 wide the card is 375 - 32 = 343, and the stack inside
    // it, inset by 16 again, is 311.
    containerView->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) { make.top().left().equalToSuperview(); });
    contentView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(12);
        make.left().right().bottom().equalToSuperview();
    });
    // Places the icon, the label and the arrow in the card. The stack below hangs from the arrow's
    // bottom edge, so a change to the header's layout moves the chart too.
    PanelText::layoutCardHeader(iconImageView, summaryLabel, localized("dashboard_trends"), arrowImageView);
    graphContentStackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(arrowImageView->bottomAnchor()).offset(16);
        make.left().right().bottom().equalToSuperview().inset(16);
    });
    separatorView->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(1); });
    graphView->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(190); });
}

// Walks the list backwards, so records C, B, A come out as A, B, C. The input has to be sorted
// already; the dates are copied but not compared. An empty list gives an empty result.
std::vector<TimelineChartItem>
TrendsView::chartItems(const std::vector<HealthVariability>& measurements) {
    std::vector<TimelineChartItem> items;
    for (auto record = measurements.rbegin(); record != measurements.rend(); ++record) {
        TimelineChartItem item;
        item.item = *record;
        // The order stress, tension, energy fixes each value's place in its group. A record with
        // 0, 42 and 63 becomes 1, 42, 63, so the zero still shows as a low bar. The untouched
        // record travels along in `item`.
        item.values = std::vector<double>{barValueAtLeastOne(record->bio.stress),
                                          barValueAtLeastOne(record->bio.tension),
                                          barValueAtLeastOne(record->bio.energy)};
        item.type = HealthMonitor::InterpretationType::summary;
        item.date = record->date;
        items.push_back(std::move(item));
    }
    return items;
}

// Sets all three hidden flags on every call, so the card can go from empty to filled and back in
// either order.
void TrendsView::configure(const std::vector<HealthVariability>& measurements) {
    const bool empty = measurements.empty();
    separatorView->setHidden(!empty);
    noMeasurementView->setHidden(!empty);
    graphView->setHidden(empty);
    if (empty) return;
    graphView->drawChart(chartItems(measurements));
}

} // namespace DashboardView
