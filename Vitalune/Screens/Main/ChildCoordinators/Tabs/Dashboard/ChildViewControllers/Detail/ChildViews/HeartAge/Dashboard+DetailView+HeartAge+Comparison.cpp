/*
 * Builds the comparison card once and refills it from a distribution table. setupViews() sets the
 * looks and the view tree, setup() chains the parts from top to bottom, and configure() picks
 * table and bracket from the user and finds the score's place in the distribution. Both the
 * percentage in the title and the highlighted bar derive from that one place, so they agree. The
 * static helpers touch no view and depend on the user alone.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge+Comparison.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Models/Gender.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/CSVParser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonCardView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/Regular/HRVResult+DetailView+Regular.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace DashboardView::DetailView {

using PanelText::localized;
using PanelText::namedColor;

HeartScoreView::ComparisonView::ComparisonView() : ComparisonView(CGRect::zero()) {}

HeartScoreView::ComparisonView::ComparisonView(const CGRect& frame)
    : AppSubView(frame), chartTitleView(make<TitleDescriptionView>()) {}

std::string HeartScoreView::ComparisonView::tableName(const VitaluneUser& user) {
    return user.gender == Gender::female ? "ComparisonHeartScoreFemale"
                                         : "ComparisonHeartScoreMale";
}

// Takes the bracket from the same ageGroup() that configure() looks up in the table, so the text
// and the bars describe the same group.
std::string HeartScoreView::ComparisonView::ageText(const VitaluneUser& user) {
    const auto [lower, upper] = user.ageGroup();
    return ComparisonCardView::ageBandText(lower, upper);
}

void HeartScoreView::ComparisonView::setupViews() {
    contentView->setBackgroundColor(UIColor::whiteColor());
    contentView->layer()->setCornerRadius(16);
    iconImageView->setImage(UIImage::named("Dashboard/Comparison/ico_comparison"));
    iconImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    titleLabel->setTextColor(namedColor("primary_gray"));
    PanelText::setStyledText(*titleLabel,
                             PanelText::uppercased(localized("heart_score_comparison")),
                             TextStyle::semibold14);
    for (const auto& line : {topSeparatorView, bottomSeparatorView})
        line->setBackgroundColor(namedColor("secondary_light_gray"));
    chartTitleView->setStackAlignment(UIStackView::Alignment::center);
    chartTitleView->stackView->setAlignment(UIStackView::Alignment::center);
    chartTitleView->stackView->setSpacing(2);
    const auto& title = chartTitleView->titleLabel;
    title->setTextColor(namedColor("primary_medium_black"));
    if (const auto font = UIFont::make("SFProDisplay-Medium", 32)) title->setFont(*font);
    const auto& description = chartTitleView->descriptionLabel;
    description->setTextColor(namedColor("primary_gray"));
    // A long text shrinks to fit its width before it is cut; at 0.5 the 32-point title can go down
    // to 16 points.
    for (const auto& label : {title, description}) {
        label->setAdjustsFontSizeToFitWidth(true);
        label->setMinimumScaleFactor(0.5);
    }
    // The legend setup is shared with the HRV result's regular view, so a change made there shows
    // on this card as well.
    HRVResult::DetailView::RegularView::configureComparisonLegend(*chartView);
    chartDescriptionLabel->setText(localized("heart_score_see_how_score_compares_to_other"));
    chartDescriptionLabel->setTextColor(namedColor("primary_gray"));
    chartDescriptionLabel->setTextAlignment(NSTextAlignment::justified);
    // 0 lifts the line limit: the note wraps as far as it needs and makes the card taller.
    chartDescriptionLabel->setNumberOfLines(0);
    if (const auto font = UIFont::make("SFProDisplay-Regular", 16))
        chartDescriptionLabel->setFont(*font);
    chartStackView->setAxis(UILayoutConstraintAxis::horizontal);
    chartStackView->setDistribution(UIStackView::Distribution::fillProportionally);
    chartStackView->setSpacing(3);
    addSubview(contentView);
    // setup() relates these views to one another and to contentView, and Auto Layout needs them in
    // one view tree by then.
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             iconImageView, titleLabel, topSeparatorView, chartTitleView, chartView,
             bottomSeparatorView, chartDescriptionLabel})
        contentView->addSubview(view);
}

void HeartScoreView::ComparisonView::setup() {
    AppSubView::setup();
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    iconImageView->makeConstraints([](ConstraintMaker& make) {
        make.width().height().equalTo(24);
        make.top().left().equalToSuperview().offset(16);
    });
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(iconImageView);
        make.left().equalTo(iconImageView->rightAnchor()).offset(8);
    });
    // From here each part hangs 16 points below the one before it; a part put in between must also
    // become the anchor of its successor.
    topSeparatorView->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.top().equalTo(iconImageView->bottomAnchor()).offset(16);
        make.left().right().equalToSuperview().inset(16);
    });
    chartTitleView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(topSeparatorView->bottomAnchor()).offset(16);
        make.left().right().equalToSuperview().inset(16);
    });
    chartView->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(118);
        make.top().equalTo(chartTitleView->bottomAnchor()).offset(16);
        make.left().right().equalToSuperview().inset(16);
    });
    bottomSeparatorView->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.top().equalTo(chartView->bottomAnchor()).offset(16);
        make.left().right().equalToSuperview().inset(16);
    });
    // The last link of the chain is also tied to the card's bottom, which lets the content decide
    // the card's height. Without the bottom constraint the height would be undetermined.
    chartDescriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(bottomSeparatorView->bottomAnchor()).offset(16);
        make.left().bottom().right().equalToSuperview().inset(16);
    });
}

void HeartScoreView::ComparisonView::configure(const VitaluneUser& user,
                                               std::optional<int> heartScore) {
    const auto [lower, upper] = user.ageGroup();
    const auto distribution = CSVParser(tableName(user)).distribution({lower, upper});
    // Leaves before any label is touched, so text and bars never come from different calls. It
    // also protects the `size() - 1` below, which would wrap around to a huge index for an empty
    // distribution.
    if (distribution.empty()) return;
    // The position can equal the number of bars, for a score above every key. It goes to
    // percentage() unclamped, so that the last bar still counts as below such a score; only the
    // highlight further down is clamped.
    const auto position = ComparisonCardView::position(distribution, heartScore.value_or(0));
    const auto percent = ComparisonCardView::percentage(distribution, position,
                                                        ComparisonCardView::Wording::higherThan);
    chartTitleView->titleLabel->setText(
        ComparisonCardView::phrase(ComparisonCardView::Wording::higherThan, percent));
    // Must stay the same test as in tableName(), or the text would name another group than the one
    // whose table was read.
    const bool female = user.gender == Gender::female;
    PanelText::setStyledText(
        *chartTitleView->descriptionLabel,
        localized(female ? "heart_score_of_all_females" : "heart_score_of_all_males") + " " +
            ageText(user),
        TextStyle::regular17);
    // The bars keep the order of the distribution, which is what lets `highlighted` index both.
    std::vector<std::pair<int, int>> bars;
    bars.reserve(distribution.size());
    // Values are limited to the range of int before the cast: -3 becomes 0, and 3,000,000,000
    // becomes 2,147,483,647 instead of wrapping. The column is cast without a limit.
    for (const auto& bar : distribution)
        bars.emplace_back(static_cast<int>(bar.column),
                          static_cast<int>(std::clamp<std::int64_t>(bar.value, 0, INT32_MAX)));
    // A score above every key counts every bar as below it; the last bar is the user's.
    const auto highlighted = std::min(position, distribution.size() - 1);
    // With 10 bars, position 4 highlights bar 4, and position 10 highlights bar 9.
    chartView->configure(bars, static_cast<int>(highlighted));
}

} // namespace DashboardView::DetailView
