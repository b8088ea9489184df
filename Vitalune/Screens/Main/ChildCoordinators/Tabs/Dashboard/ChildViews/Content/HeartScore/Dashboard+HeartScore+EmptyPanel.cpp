/*
 * Shows a title, a line with the number of measurements still to go, and a row of numbered tiles.
 * The title is fixed when the views are built, while the line and the tiles stay empty until
 * configure is called. Each such call rebuilds the whole row from its two counts, so nothing is
 * carried over from the call before.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore+EmptyPanel.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

#include <algorithm>

namespace DashboardView {

using PanelText::localized;

HeartScoreView::EmptyPanelView::EmptyPanelView() : EmptyPanelView(CGRect::zero()) {}

HeartScoreView::EmptyPanelView::EmptyPanelView(const CGRect& frame) : AppSubView(frame) {}

void HeartScoreView::EmptyPanelView::setupViews() {
    const auto gray = UIColor::named("primary_gray").value_or(UIColor::grayColor());
    titleLabel->setTextAlignment(NSTextAlignment::left);
    titleLabel->setTextColor(gray);
    PanelText::setStyledText(*titleLabel, localized("heart_score_calculating"),
                             TextStyle::semibold17);
    subtitleLabel->setTextAlignment(NSTextAlignment::left);
    subtitleLabel->setTextColor(gray);
    measurementsStackView->setAxis(UILayoutConstraintAxis::horizontal);
    measurementsStackView->setSpacing(4);
    // Tiles share the row's width equally, however many are required.
    measurementsStackView->setDistribution(UIStackView::Distribution::fillEqually);
    addSubview(titleLabel);
    addSubview(subtitleLabel);
    addSubview(measurementsStackView);
}

void HeartScoreView::EmptyPanelView::setup() {
    AppSubView::setup();
    titleLabel->makeConstraints([](ConstraintMaker& make) { make.top().left().equalToSuperview(); });
    subtitleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(2);
        make.left().equalToSuperview();
    });
    measurementsStackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(subtitleLabel->bottomAnchor()).offset(8);
        make.left().right().bottom().equalToSuperview();
    });
}

void HeartScoreView::EmptyPanelView::configure(int requiredCount, int measurementsCount) {
    // The list is copied first because taking a tile off its superview also takes it out of the
    // stack's own list, which must not change while the loop walks it.
    const auto oldTiles = measurementsStackView->arrangedSubviews();
    for (const auto& tile : oldTiles) tile->removeFromSuperview();
    // The count comes from remote settings: a negative one builds nothing rather than failing.
    for (int i = 0; i < requiredCount; ++i) {
        // Tiles are numbered from 1 but judged by an index from 0: with 5 required and 2 taken,
        // tiles 1 and 2 are done and 3 to 5 are not. Measurements beyond the required count add no
        // tiles.
        measurementsStackView->addArrangedSubview(makeMeasurementTile(i + 1, i < measurementsCount));
    }
    // Nothing (or less than nothing) left reads as 0 in the singular text.
    const long long remaining =
        std::max(0LL, static_cast<long long>(requiredCount) - measurementsCount);
    // With 5 required and 2 taken, 3 remain and the plural text is used; with 4 taken, 1 remains
    // and the singular is used. The subtraction is done in long long so that extreme counts cannot
    // overflow int.
    const char* key =
        remaining < 2 ? "heart_score_measurement_to_go" : "heart_score_measurements_to_go";
    PanelText::setStyledText(*subtitleLabel, PanelText::replacingNumber(localized(key), remaining),
                             TextStyle::medium13);
}

std::shared_ptr<TitleDescriptionView>
HeartScoreView::EmptyPanelView::makeMeasurementTile(int number, bool isDone) {
    // The shared badge supplies the tile's look; only the corner radius is added here.
    auto tile = TitleDescriptionView::makeMeasurementBadge(number, isDone);
    tile->layer()->setCornerRadius(6);
    return tile;
}

} // namespace DashboardView
