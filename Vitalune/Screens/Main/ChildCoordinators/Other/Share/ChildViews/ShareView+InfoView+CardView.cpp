/*
 * Draws one measurement as a card and fills it from a HealthVariability. The constructor sets the
 * looks and the fixed texts, setupViews adds the parts and setup constrains them; the parts must
 * be added first, because constraints between siblings need a common superview. configure then
 * rounds each figure once and picks the banner and the sentence from the same rounded health score
 * that it prints, so the three cannot disagree. The value blocks share a base class in which the
 * presence of a unit key decides both the font size and the layout.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/ShareView+InfoView+CardView.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"

#include <limits>

using HRVResult::uppercased;
using CardView = ShareView::InfoView::CardView;

namespace {

// A shrinking label may drop to half its font size to fit its width, so a 54-point value can go
// down to 27 points. The others return early and keep their size whatever the text's length.
void setUpLabel(UILabel& label, const UIFont& font, NSTextAlignment alignment, bool shrinks) {
    label.setTextColor(HRVResult::namedColor("secondary_white"));
    label.setFont(font);
    label.setTextAlignment(alignment);
    if (!shrinks) return;
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
}

} // namespace

// The tests run upwards, so each needs only its upper limit: 50 fails the first and passes the
// second, while 51 falls through to the third. Negative scores land in the lowest band and scores
// above 100 in the highest, so every integer has a result.
CardView::ShareBand CardView::shareBand(std::int64_t health) {
    if (health <= 24) return {"HRVResult/Banner/Poor/img_poor_", "share_interpretation_bad"};
    if (health <= 50)
        return {"HRVResult/Banner/BelowNormal/img_belowNormal_", "share_interpretation_alarm"};
    if (health <= 75)
        return {"HRVResult/Banner/AboveNormal/img_aboveNormal_", "share_interpretation_good"};
    return {"HRVResult/Banner/Great/img_great_", "share_interpretation_best"};
}

std::string CardView::cardDateText(Foundation::Date date) {
    // The result's own line, so the card and the result read the same hour in the phone's clock.
    return HRVResult::measurementDateLine(date);
}

CardView::CardView() : CardView(CGRect{}) {}

// The three value blocks are made here, unlike the parts initialised in the class, because their
// types are still incomplete where the class declares the pointers.
CardView::CardView(const CGRect& frame)
    : AppSubView(frame), pulseView(make<PulseView>()), scoreView(make<ScoreView>()),
      hrvView(make<HrvView>()) {
    // Aspect fill lets the picture overrun the view's bounds, so the clipping has to go with it.
    bgImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    bgImageView->setClipsToBounds(true);
    // One cycle of the 41 frames set by configure takes 3 seconds, about 73 ms a frame, and the
    // largest count makes the repetition practically endless.
    bgImageView->setAnimationDuration(3);
    bgImageView->setAnimationRepeatCount(std::numeric_limits<std::int64_t>::max());
    const auto rule = HRVResult::namedColor("secondary_white", 0.2);
    topLineImageView->setBackgroundColor(rule);
    bottomLineImageView->setBackgroundColor(rule);
    setUpLabel(*titleLabel, HRVResult::font("SFProDisplay-Semibold", 18), NSTextAlignment::left,
               false);
    titleLabel->setText(localized("share_heart_health"));
    // The parts are chained from the card's top to its bottom, so spare height has to go to one of
    // the labels. Required hugging keeps the title at its text height and leaves the slack to the
    // description.
    titleLabel->setContentHuggingPriority(1000, UILayoutConstraintAxis::vertical);
    setUpLabel(*dateLabel, HRVResult::font("SFProDisplay-Medium", 12), NSTextAlignment::right,
               false);
    dateLabel->setAlpha(0.7);
    setUpLabel(*descriptionLabel, HRVResult::font("SFProDisplay-Medium", 14),
               NSTextAlignment::center, false);
    descriptionLabel->setNumberOfLines(3);
    // The translucent black darkens the banner behind the footer without hiding it, and the centre
    // mode keeps the logo at its own size instead of stretching it across the bar.
    iconImageView->setBackgroundColor(UIColor::blackColor().withAlphaComponent(0.2));
    iconImageView->setImage(UIImage::named("Share/share_app_logo"));
    iconImageView->setContentMode(UIViewContentMode::center);
}

void CardView::setupViews() {
    AppSubView::setupViews();
    setClipsToBounds(true);
    layer()->setCornerRadius(10);
    // The order is the stacking order: the banner goes first so that everything else is drawn
    // above it.
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             bgImageView, titleLabel, topLineImageView, dateLabel, pulseView, scoreView, hrvView,
             bottomLineImageView, descriptionLabel, iconImageView})
        addSubview(view);
}

void CardView::setup() {
    AppSubView::setup();
    layoutParts();
}

void CardView::layoutSubviews() {
    AppSubView::layoutSubviews();
    // Repeated on each layout pass, so a different radius or clipping set from outside lasts only
    // until the next one.
    setClipsToBounds(true);
    layer()->setCornerRadius(10);
}

void CardView::layoutParts() {
    bgImageView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().top().equalToSuperview().offset(16);
    });
    dateLabel->makeConstraints([this](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalTo(titleLabel->centerYAnchor());
    });
    topLineImageView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(14);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.height().equalTo(1);
    });
    // The score block takes 45% of the card's width in the middle and its neighbours get the rest,
    // less 20 points at each edge. On a card 300 points wide that is 135 for the score and (300 -
    // 135) / 2 - 20 = 62.5 for each side block.
    scoreView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(topLineImageView->bottomAnchor());
        make.height().equalTo(136);
        make.width().equalTo(widthAnchor()).multipliedBy(0.45);
        make.centerX().equalToSuperview();
    });
    // Top and bottom follow the score block, so its height of 136 is the one place that sets the
    // height of all three blocks.
    pulseView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(scoreView->topAnchor());
        make.bottom().equalTo(scoreView->bottomAnchor());
        make.left().equalToSuperview().offset(20);
        make.right().equalTo(scoreView->leftAnchor());
    });
    hrvView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(scoreView->topAnchor());
        make.bottom().equalTo(scoreView->bottomAnchor());
        make.right().equalToSuperview().offset(-20);
        make.left().equalTo(scoreView->rightAnchor());
    });
    bottomLineImageView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(scoreView->bottomAnchor());
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.height().equalTo(1);
    });
    descriptionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(bottomLineImageView->bottomAnchor()).offset(4);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
    });
    // This closes the vertical chain. The fixed distances and heights add up to 16 + 14 + 1 + 136
    // + 1 + 4 + 4 + 58 = 234 points; what the card has beyond that is left for the title and the
    // description.
    iconImageView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(4);
        make.height().equalTo(58);
        make.left().right().bottom().equalToSuperview();
    });
}

void CardView::configure(const HealthVariability& with) {
    dateLabel->setText(cardDateText(with.date));
    item = with;
    // Rounding comes before the band is chosen: a balance of 50.3 becomes 50 and one of 50.8
    // becomes 51, which is already the next band.
    const auto health = roundedInt(with.bio.balance.health);
    const auto pulse = roundedInt(with.bpm.mean);
    const auto hrv = roundedInt(with.statistical.hrvScore.elite);
    const auto band = shareBand(health);
    std::vector<std::shared_ptr<UIImage>> frames;
    for (int n = 0; n < bannerFrameCount; ++n)
        frames.push_back(UIImage::named(band.bannerPrefix + std::to_string(n)));
    // Ending on frame 0 makes the jump from the end of a cycle to its start invisible.
    frames.push_back(frames.front());
    // The still image must be taken before the next line moves the vector away. UIImageView shows
    // it whenever the frames are not being animated.
    bgImageView->setImage(frames.front());
    bgImageView->setAnimationImages(std::move(frames));
    descriptionLabel->setText(localized(band.interpretationKey));
    pulseView->valueLabel->setText(std::to_string(pulse));
    scoreView->valueLabel->setText(std::to_string(health) + "%");
    hrvView->valueLabel->setText(std::to_string(hrv));
}

// Without a unit key the value takes the unit's room as well, hence 54 points instead of 28.
CardView::ValueView::ValueView(std::string icon, std::string titleKey,
                               std::optional<std::string> unitKey)
    : hasUnit_(unitKey.has_value()) {
    iconImageView->setImage(UIImage::named(icon));
    setUpLabel(*titleLabel, HRVResult::font("SFProDisplay-Medium", 12), NSTextAlignment::center,
               true);
    titleLabel->setText(uppercased(localized(titleKey)));
    setUpLabel(*valueLabel, HRVResult::font("SFProDisplay-Regular", hasUnit_ ? 28 : 54),
               NSTextAlignment::center, true);
    setUpLabel(*unitLabel, HRVResult::font("SFProDisplay-Regular", 14), NSTextAlignment::center,
               false);
    if (unitKey) unitLabel->setText(localized(*unitKey));
}

void CardView::ValueView::setupViews() {
    AppSubView::setupViews();
    addSubview(iconImageView);
    addSubview(titleLabel);
    addSubview(valueLabel);
    // The unit label joins the hierarchy only when there is a unit, so setup must not constrain it
    // otherwise; it tests the same flag.
    if (hasUnit_) addSubview(unitLabel);
}

void CardView::ValueView::setup() {
    AppSubView::setup();
    iconImageView->makeConstraints([](ConstraintMaker& make) {
        make.width().height().equalTo(25);
        make.centerX().equalToSuperview();
        make.top().equalToSuperview().offset(10);
    });
    // The title starts 10 + 25 + 7 = 42 points below the block's top.
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(iconImageView->bottomAnchor()).offset(7);
        make.left().equalToSuperview().offset(2);
        make.right().equalToSuperview().offset(-2);
    });
    if (!hasUnit_) {
        valueLabel->makeConstraints([](ConstraintMaker& make) {
            make.centerX().equalToSuperview();
            make.bottom().equalToSuperview();
            make.left().equalToSuperview().offset(5);
            make.right().equalToSuperview().offset(-5);
        });
        return;
    }
    unitLabel->makeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(-10);
        make.left().equalToSuperview().offset(5);
        make.right().equalToSuperview().offset(-5);
    });
    // The value sits directly on the unit label, so a taller unit text pushes the value up rather
    // than overlapping it.
    valueLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalTo(unitLabel->topAnchor());
        make.left().equalToSuperview().offset(5);
        make.right().equalToSuperview().offset(-5);
    });
}

CardView::PulseView::PulseView() : ValueView("HRVResult/Banner/ico_pulse", "bpm_title", "bpm_unit") {}

CardView::HrvView::HrvView() : ValueView("HRVResult/Banner/ico_hrv", "hrv_title", "hrv_unit") {}

// The missing unit key selects the large layout; configure writes the per cent sign into the value
// text itself.
CardView::ScoreView::ScoreView()
    : ValueView("HRVResult/Banner/ico_score", "summary_score_title", std::nullopt) {
    const auto rule = HRVResult::namedColor("secondary_white", 0.2);
    leftLineImageView->setBackgroundColor(rule);
    rightLineImageView->setBackgroundColor(rule);
}

void CardView::ScoreView::setup() {
    // The rules go first, beneath the block's own views.
    addSubview(leftLineImageView);
    addSubview(rightLineImageView);
    ValueView::setup();
    // Both rules must already have a superview here, as their constraints refer to it. The height
    // is 35% of the block's, 47.6 points for a block of 136.
    for (const auto& [rule, leftEdge] :
         {std::pair{leftLineImageView, true}, std::pair{rightLineImageView, false}})
        rule->makeConstraints([this, leftEdge = leftEdge](ConstraintMaker& make) {
            make.width().equalTo(1);
            make.height().equalTo(heightAnchor()).multipliedBy(0.35);
            make.centerY().equalToSuperview();
            if (leftEdge)
                make.left().equalToSuperview();
            else
                make.right().equalToSuperview();
        });
}
