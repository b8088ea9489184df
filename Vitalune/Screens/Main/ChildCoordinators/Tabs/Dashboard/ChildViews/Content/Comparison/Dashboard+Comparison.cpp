/*
 * Reduces a list of measurements to one mean and places it in the score distribution of the user's
 * age band. configure() gets the band from ageRange(), reads that band's bars from the table, and
 * hands both to the card with the mean from userValue(). The card is styled once on construction,
 * so configure() can run again with new data and only replaces the content.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Comparison/Dashboard+Comparison.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

namespace {
constexpr const char* tableName = "ComparisonScoreAll";
} // namespace

ComparisonView::ComparisonView() : ComparisonView(CGRect::zero()) {}

ComparisonView::ComparisonView(const CGRect& frame)
    : AppSubView(frame), containerView(make<ZoomInOutView>()),
      comparisonCard(make<ComparisonCardView>()) {
    styleComparisonCard(*comparisonCard);
}

// Bands are 5 years wide from 20 to 59 and 10 years wide from 60 to 79; integer division finds the
// lower end. 47 gives 47 / 5 * 5 = 45, so 45 to 49, and 63 gives 60 to 69. Ages below 13 also fall
// into the first band. The check for 80 has to precede the one for 60, which would give 80 an
// upper end.
std::pair<std::int64_t, std::optional<std::int64_t>> ComparisonView::ageRange(std::int64_t age) {
    if (age < 20) return {13, 19};
    if (age >= 80) return {80, std::nullopt};
    if (age >= 60) {
        const auto lower = age / 10 * 10;
        return {lower, lower + 9};
    }
    const auto lower = age / 5 * 5;
    return {lower, lower + 4};
}

void ComparisonView::styleComparisonCard(ComparisonCardView& card) {
    card.arrowImageView->setHidden(false);
    // Template rendering draws the icon in its view's tint colour instead of its own colours. If
    // the image isn't found, the icon view stays as it was.
    if (const auto image = UIImage::named("Dashboard/Comparison/ico_comparison"))
        card.iconImageView->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    PanelText::setStyledText(*card.titleLabel,
                             PanelText::uppercased(PanelText::localized("heart_score_comparison")),
                             TextStyle::semibold14);
}

double ComparisonView::userValue(const std::vector<HealthVariability>& healthVariabilities) {
    if (healthVariabilities.empty()) return 0;
    double sum = 0;
    for (const auto& item : healthVariabilities) sum += item.bio.balance.health;
    return sum / static_cast<double>(healthVariabilities.size());
}

void ComparisonView::configure(const std::vector<HealthVariability>& healthVariabilities,
                               std::int64_t age) {
    const auto groupText = PanelText::localized("heart_score_of_all_users");
    // Tests the list and not the mean, since a mean of 0 can also come from real measurements.
    if (healthVariabilities.empty()) {
        comparisonCard->configure({}, 0, std::nullopt, ComparisonCardView::Wording::higherThan,
                                  groupText, 0);
        return;
    }
    const auto [lower, upper] = ageRange(age);
    const auto bars = CSVParser(tableName).distribution({lower, upper});
    const auto value = userValue(healthVariabilities);
    comparisonCard->configure(bars, lower, upper, ComparisonCardView::Wording::higherThan,
                              groupText, value);
    // Comes after the card's configure() so that the rounded mean is the text that stays in the
    // label.
    comparisonCard->percentageView->titleLabel->setText(std::to_string(roundedInt(value)) + "%");
}

void ComparisonView::setupViews() {
    addSubview(containerView);
    containerView->addSubview(comparisonCard);
}

void ComparisonView::setup() {
    AppSubView::setup();
    containerView->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
    });
    comparisonCard->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

} // namespace DashboardView
