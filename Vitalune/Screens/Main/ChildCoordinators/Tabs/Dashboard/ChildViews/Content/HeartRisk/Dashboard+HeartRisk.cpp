/*
 * Builds the heart-risk card and switches it between a stored result and the prompt to take the
 * test. The views are created first, then styled and nested, then tied together by constraints,
 * which need the nesting to be in place. After that either form of configure sets the slider, the
 * description, both tiles and the risk-factor row. Since both forms write the same parts, the card
 * can change state in either direction; a part newly set in one form needs a value in the other
 * too.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartRisk/Dashboard+HeartRisk.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartRisk/Dashboard+HeartRisk+Slider.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartRisk/Dashboard+HeartRisk+Value.hpp"

#include <cmath>

namespace DashboardView {

using PanelText::localized;

namespace {

// U+1001FF, an information symbol of the app's font, in UTF-8.
constexpr const char* riskFactorSymbol = "\xF4\x80\x87\xBF";


} // namespace

HeartRiskView::HeartRiskView() : HeartRiskView(CGRect::zero()) {}

// The header only declares the slider and tile classes, so their objects are made here, where the
// full types are known. A tile takes its title when it is made, which is why the localised titles
// are looked up this early.
HeartRiskView::HeartRiskView(const CGRect& frame)
    : AppSubView(frame), contentView(make<ZoomInOutView>()), sliderView(make<SliderView>()),
      userRiskView(make<ValueView>(localized("heart_risk_your_risk"))),
      optimalRiskView(make<ValueView>(localized("heart_risk_aim_for"))),
      riskFactorView(make<TitleDescriptionView>()) {}

// The limits at 5 and 20 match the tile's colour bands, so thumb and tile agree: a risk of 12 puts
// the thumb at about 39.8, in the orange band, beside an orange tile. A risk equal to a limit
// belongs to the range above it.
double HeartRiskView::thumbPosition(double r) {
    // Uses the same rounding as the tile's text, so a risk of 0.04, shown as "0.0%", sits at the
    // bar's start. The result is 0.1 and not 0 because the slider dims itself at 0, the look used
    // for no result.
    if (std::round(r * 10) / 10 == 0) return 0.1;
    // With band shares of 0.18, 0.29 and 0.53 the bands end near 18, 47 and 100. So 7.5 falls in
    // the first, 24.8 and 39.8 in the second and the other three in the third. If the shares
    // change, these places must change with them.
    if (r < 5) return 7.51503006012024;
    if (r < 10) return 24.79959919839679;
    if (r < 20) return 39.82965931863727;
    if (r < 50) return 54.85971943887775;
    if (r < 75) return 75.1503006012024;
    // Takes each risk from 75 up, values over 100 included, so the thumb stays on the bar.
    return 92.43486973947896;
}

void HeartRiskView::setupViews() {
    sectionTitleLabel->setTextAlignment(NSTextAlignment::left);
    sectionTitleLabel->setTextColor(PanelText::namedColor("primary_medium_black"));
    PanelText::setStyledText(*sectionTitleLabel, localized("heart_risk_health_tests"),
                             TextStyle::semibold20);
    PanelText::styleCard(*contentView);
    contentStackView->setAxis(UILayoutConstraintAxis::vertical);
    contentStackView->setSpacing(16);

    iconImageView->setImage(UIImage::named("Dashboard/HeartRisk/ico_heart_risk"));
    iconImageView->setContentMode(UIViewContentMode::scaleAspectFit);

    descriptionLabel->setTextAlignment(NSTextAlignment::center);
    descriptionLabel->setNumberOfLines(0);
    descriptionLabel->setTextColor(PanelText::namedColor("primary_medium_black"));
    // The font lookup can come back empty; the label then keeps the font it has.
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 16)) descriptionLabel->setFont(*font);
    descriptionLabel->setText(localized("heart_risk_take_test_to_estimate"));

    sliderView->setBackgroundColor(UIColor::whiteColor());
    sliderView->setSpacing(2);
    // Colours, shares and names describe the same three bands in the same order, from low to high
    // risk. The lists must stay equally long, and the shares add up to 1.
    sliderView->setColors({PanelText::namedColor("secondary_green"), PanelText::namedColor("secondary_orange"),
                           PanelText::namedColor("secondary_red")});
    sliderView->setColorPercents({0.18, 0.29, 0.53});
    sliderView->setLabels({PanelText::capitalized(localized("hrv_low")),
                           PanelText::capitalized(localized("heart_risk_medium")),
                           PanelText::capitalized(localized("heart_risk_high"))});

    riskStackView->setAxis(UILayoutConstraintAxis::horizontal);
    riskStackView->setDistribution(UIStackView::Distribution::fillEqually);
    riskStackView->setSpacing(8);

    riskFactorView->layer()->setCornerRadius(6);
    riskFactorView->setClipsToBounds(true);
    riskFactorView->setBackgroundColor(UIColor::named("secondary_bg_gray"));
    riskFactorView->setContentInsets({12, 12, 12, 12});
    riskFactorView->setContentAlignment(TitleDescriptionView::ContentAlignment::left);
    riskFactorView->setTitleLocation(TitleDescriptionView::TitleLocation::left);
    riskFactorView->stackView->setSpacing(4);
    riskFactorView->titleLabel->setTextColor(PanelText::namedColor("primary_gray"));
    PanelText::setStyledText(*riskFactorView->titleLabel, riskFactorSymbol, TextStyle::semibold15);
    riskFactorView->descriptionLabel->setTextColor(PanelText::namedColor("primary_gray"));
    riskFactorView->descriptionLabel->setNumberOfLines(0);

    addSubview(containerView);
    containerView->addSubview(sectionTitleLabel);
    containerView->addSubview(contentView);
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             iconImageView, cardTitleLabel, arrowImageView, separateImageView, contentStackView}) {
        contentView->addSubview(view);
    }
    // Both blocks are arranged views of the vertical stack, which lets the risk-factor row be
    // hidden without leaving a gap.
    contentStackView->addArrangedSubview(sliderDataView);
    contentStackView->addArrangedSubview(riskFactorView);
    sliderDataView->addSubview(descriptionLabel);
    sliderDataView->addSubview(sliderView);
    sliderDataView->addSubview(riskStackView);
    riskStackView->addArrangedSubview(userRiskView);
    riskStackView->addArrangedSubview(optimalRiskView);
}

void HeartRiskView::setup() {
    AppSubView::setup();
    containerView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(8);
        make.bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    sectionTitleLabel->makeConstraints(
        [](ConstraintMaker& make) { make.top().left().equalToSuperview(); });
    contentView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(sectionTitleLabel->bottomAnchor()).offset(12);
        make.left().right().bottom().equalToSuperview();
    });
    PanelText::layoutCardHeader(iconImageView, cardTitleLabel, localized("heart_risk_test"), arrowImageView);
    PanelText::layoutCardSeparator(separateImageView, iconImageView);
    contentStackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(separateImageView->bottomAnchor()).offset(16);
        make.left().right().bottom().equalToSuperview().inset(16);
    });
    descriptionLabel->makeConstraints(
        [](ConstraintMaker& make) { make.top().left().right().equalToSuperview(); });
    sliderView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(16);
        make.left().right().equalToSuperview();
    });
    // Description, slider and tiles are linked top to bottom inside their container, and this last
    // link closes the chain and lets the content set the height. A view put between them has to be
    // joined to both neighbours.
    riskStackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(sliderView->bottomAnchor()).offset(16);
        make.left().right().bottom().equalToSuperview();
    });
}

// Thumb and user tile both get the unrounded risk and do their own rounding.
void HeartRiskView::configure(int riskFactorCount, double userRisk, double optimalRisk) {
    sliderView->setProgress(thumbPosition(userRisk));
    userRiskView->showUserRisk(userRisk);
    descriptionLabel->setText(localized("heart_risk_cardiovascular_disease"));
    optimalRiskView->showOptimal(optimalRisk);
    // A stack view gives a hidden arranged view no room, so with a count of 0 the row and its
    // 16-point spacing disappear. The text is still set below, in the singular form, but is not
    // seen.
    riskFactorView->setHidden(riskFactorCount == 0);
    const auto text = riskFactorCount < 2
                          ? localized("heart_risk_key_risk_factor")
                          : PanelText::replacingNumber(
                                localized("heart_risk_number_key_risk_factors"), riskFactorCount);
    PanelText::setStyledText(*riskFactorView->descriptionLabel, text, TextStyle::semibold15);
}

void HeartRiskView::configure(std::optional<double> optimalRisk) {
    // Position 0 moves the thumb to the start and dims the slider. A stored result cannot look
    // like this, because thumbPosition never returns 0.
    sliderView->setProgress(0);
    userRiskView->showQuestionMark(PanelText::namedColor("secondary_light_orange"), PanelText::namedColor("secondary_orange"));
    descriptionLabel->setText(localized("heart_risk_take_test_to_estimate"));
    riskFactorView->setHidden(true);
    // Tests whether there is an estimate, not its size: an estimate of 0 is shown as "0.0%".
    if (optimalRisk) {
        optimalRiskView->showOptimal(*optimalRisk);
        return;
    }
    // These are the colours showOptimal uses, so the tile looks the same with or without a number.
    optimalRiskView->showQuestionMark(UIColor::make("#E7EFF9").value_or(UIColor::whiteColor()),
                                      PanelText::namedColor("primary_gray"));
}

} // namespace DashboardView
