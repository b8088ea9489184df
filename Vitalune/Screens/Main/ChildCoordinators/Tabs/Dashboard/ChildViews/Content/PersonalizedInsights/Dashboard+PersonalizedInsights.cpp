/*
 * Puts a title above a story row that comes from outside, with a shimmer lying on the title. The
 * row is made once, in the constructor, and the panel handles it as a plain view, so whoever
 * supplied it fills it and then reports the result through setFilled.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/PersonalizedInsights/Dashboard+PersonalizedInsights.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

namespace {
// Calling an empty std::function throws, so it is tested first. The plain view that replaces a
// null row lets setup nest and pin it without a special case.
std::shared_ptr<UIView> rowOrEmpty(const PersonalizedInsightsView::RowFactory& makeRow) {
    auto row = makeRow ? makeRow(PersonalizedInsightsView::spot) : nullptr;
    return row ? row : Foundation::makeShared<UIView>();
}
} // namespace

void styleHealthInsightsTitle(UILabel& label) {
    label.setText(PanelText::localized("dashboard_health_insights"));
    label.setTextColor(PanelText::namedColor("primary_medium_black"));
    PanelText::setStyledText(label, label.text(), TextStyle::semibold20);
}

PersonalizedInsightsView::PersonalizedInsightsView(const RowFactory& makeRow)
    : AppSubView(CGRect::zero()), titleShimmerView(Foundation::makeShared<PlaceholderShimmerView>(
                                      UIColor::whiteColor(), *UIColor::make("#F5F5F5"), 1)),
      insighsCollectionView(rowOrEmpty(makeRow)) {}

void PersonalizedInsightsView::setupViews() {
    styleHealthInsightsTitle(*titleLabel);
    titleShimmerView->setClipsToBounds(true);
    titleShimmerView->layer()->setCornerRadius(4);
}

void PersonalizedInsightsView::setup() {
    AppSubView::setup();
    addSubview(containerView);
    containerView->addSubview(titleLabel);
    containerView->addSubview(insighsCollectionView);
    // As a child of the label, the shimmer takes the label's exact size. The label's right edge is
    // only limited, not pinned, so the shimmer spans the title text and not the panel's width.
    titleLabel->addSubview(titleShimmerView);
    containerView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(8);
        make.left().equalToSuperview().offset(16);
        make.right().lessThanOrEqualToSuperview();
    });
    titleShimmerView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // Closes the vertical chain: the panel is 8 + title + 12 + row + 8 points tall, so the row
    // must bring its own height.
    insighsCollectionView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(12);
        make.left().right().equalToSuperview();
        make.bottom().equalToSuperview().offset(-8);
    });
}

// Works both ways: passing false brings the shimmer back. The row itself is not touched.
void PersonalizedInsightsView::setFilled(bool hasItems) { titleShimmerView->setHidden(hasItems); }

} // namespace DashboardView
