/*
 * Lays out the heart-risk rating card and fills it from a date and two percentages. setup places
 * the parts and their constraints; configure then maps the user's percentage to a band through
 * riskBand, and that band decides the state word, the colours and the animation. A hidden
 * placeholder reserves the animation's room, and each configure puts a new animation view there,
 * found again by its tag. setup has to come before configure, because the new view is constrained
 * to the placeholder and both need to sit in contentView.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Result/HeartRiskTest+ResultContainer+Rating.hpp"

#include "Vitalune/Extensions/Date+DayTexts.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestRules.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestStyle.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/DateFormatter.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "VectorAnimation/AnimationView.hpp"


namespace HeartRiskTest {

RatingView::ValueView::ValueView(std::string title) { titleLabel->setText(std::move(title)); }

void RatingView::ValueView::setup() {
    AppSubView::setup();
    layer()->setCornerRadius(5);
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setTextColor(color("primary_gray"));
    titleLabel->setFont(font("SFProDisplay-Regular", 16));
    // A long title shrinks on its single line from 16 points to no less than 8 before it is cut
    // off.
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.5);
    valueLabel->setFont(font("SFProDisplay-Semibold", 32));
    addSubview(titleLabel);
    addSubview(valueLabel);
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(92); });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(15);
        make.left().equalToSuperview().offset(5);
        make.right().equalToSuperview().offset(-5);
    });
    valueLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(5);
        make.centerX().equalToSuperview();
    });
}

// The band is looked up from the same percentage that configure uses for the state word, so the
// tile's colours and that word agree.
void RatingView::ValueView::showUserRisk(double percentage) {
    const auto band = riskBand(percentage);
    setBackgroundColor(color(band.tileColourName));
    valueLabel->setTextColor(color(band.colourName));
    valueLabel->setText(riskPercentText(percentage));
}

// No band is looked up here: the aim keeps the same neutral colours whatever its value, so only
// the user's tile changes colour with the risk.
void RatingView::ValueView::showOptimalRisk(double percentage) {
    setBackgroundColor(color("#E7EFF9"));
    valueLabel->setTextColor(color("primary_gray"));
    valueLabel->setText(riskPercentText(percentage));
}

RatingView::RatingView()
    : emptyRatingAnimationView(VectorAnimation::AnimationView::make("Heart_risk_rating_green")),
      userRiskView(make<ValueView>(localized("heart_risk_your_risk"))),
      optimalRiskView(make<ValueView>(localized("heart_risk_aim_for"))) {}

void RatingView::setup() {
    AppSubView::setup();
    contentView->setBackgroundColor(UIColor::whiteColor());
    contentView->layer()->setCornerRadius(10);
    contentView->setClipsToBounds(true);
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setNumberOfLines(0);
    titleLabel->setTextColor(color("primary_medium_black"));
    titleLabel->setFont(font("SFProDisplay-Bold", 20));
    titleLabel->setText(localized("heart_risk_cardiovascular_disease"));
    // A hidden view still takes part in Auto Layout, so this one keeps its room between the title
    // and the tiles; the state labels, the tiles and the real animation are all positioned from
    // it.
    emptyRatingAnimationView->setHidden(true);
    stateLabel->setFont(font("SFProDisplay-Semibold", 32));
    subStateLabel->setTextColor(color("primary_gray"));
    subStateLabel->setFont(font("SFProDisplay-Semibold", 16));
    subStateLabel->setText(localized("heart_risk_of_attack"));
    dateLabel->setTextColor(color("#A7B0B8"));
    dateLabel->setFont(font("SFProDisplay-Medium", 14));
    dateLabel->setTextAlignment(NSTextAlignment::center);
    dateLabel->setAdjustsFontSizeToFitWidth(true);
    dateLabel->setMinimumScaleFactor(0.75);

    addSubview(contentView);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             titleLabel, emptyRatingAnimationView, stateLabel, subStateLabel, userRiskView,
             optimalRiskView, dateLabel})
        contentView->addSubview(part);
    // The card has no height of its own: this view ends where contentView ends, and contentView
    // ends 16 below the date line. The fixed parts add up to 15 + 20 + 137 + 20 + 92 + 15 + 16 =
    // 315, to which the heights of the title and the date line are added.
    makeConstraints([this](ConstraintMaker& make) { make.bottom().equalTo(contentView); });
    contentView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.bottom().equalTo(dateLabel->bottomAnchor()).offset(16);
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(15);
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.75);
    });
    emptyRatingAnimationView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(20);
        make.centerX().equalToSuperview();
        make.size().equalTo(CGSize{259, 137});
    });
    // The two labels are stacked upwards from the placeholder's bottom edge, caption first and
    // state word on top of it, so they lie over the lower part of the animation.
    subStateLabel->makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(emptyRatingAnimationView->bottomAnchor());
        make.centerX().equalToSuperview();
    });
    stateLabel->makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(subStateLabel->topAnchor());
        make.centerX().equalToSuperview();
    });
    userRiskView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(emptyRatingAnimationView->bottomAnchor()).offset(20);
        make.left().equalToSuperview().offset(15);
        // The centre is that of the outer view, which matches contentView's because contentView is
        // inset by 15 on both sides. With a width of 375 the tiles span 30 to 182.5 and 192.5 to
        // 345: equal widths with a gap of 10.
        make.right().equalTo(centerXAnchor()).offset(-5);
    });
    optimalRiskView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(userRiskView->topAnchor());
        make.right().equalToSuperview().offset(-15);
        make.left().equalTo(centerXAnchor()).offset(5);
    });
    dateLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(optimalRiskView->bottomAnchor()).offset(15);
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.85);
    });
}

// Checks the main bundle for the band's JSON file before handing out its name, so configure can
// tell a missing resource from a usable one by the empty string.
std::string RatingView::animationName(double percentage) {
    const auto name = std::string(riskBand(percentage).animationName);
    return Foundation::Bundle::main()->path(name, "json") ? name : std::string();
}

std::string RatingView::dateText(Foundation::Date date) {
    auto day = dayMonthString(date);
    // Removes every dot, not just a trailing one: "3. Mar." would become "3 Mar".
    std::erase(day, '.');
    // The year is counted in the user's current calendar, so it need not be the Gregorian one.
    const auto year = Foundation::Calendar::current().component(Foundation::Calendar::Component::year,
                                                                date);
    Foundation::DateFormatter time;
    // Without a date style the formatter yields the time alone; the day and year are already in
    // the text.
    time.setDateStyle(Foundation::DateFormatter::Style::none);
    time.setTimeStyle(Foundation::DateFormatter::Style::shortStyle);
    return day + " " + std::to_string(year) + ", " + time.string(date);
}

// Searches only the direct subviews of contentView, where configure inserts the animation. The
// placeholder is of the same class but does not get the tag, so it is not mistaken for the band's
// view.
std::shared_ptr<VectorAnimation::AnimationView> RatingView::bandAnimationView() const {
    for (const auto& subview : contentView->subviews())
        if (subview->tag() == animationTag)
            return std::dynamic_pointer_cast<VectorAnimation::AnimationView>(subview);
    return nullptr;
}

// May be called again with new values: texts and colours are overwritten, and the animation view
// is replaced rather than reloaded.
void RatingView::configure(Foundation::Date date, double userRisk, double optimalRisk) {
    const auto band = riskBand(userRisk);
    stateLabel->setTextColor(color(band.colourName));
    stateLabel->setText(localized(band.stateKey));
    userRiskView->showUserRisk(userRisk);
    optimalRiskView->showOptimalRisk(optimalRisk);
    dateLabel->setText(localized("heart_risk_tested") + ": " + dateText(date));
    // Iterates over a copy, because removing a view changes the list of subviews during the loop.
    // Without the removal, a second configure would leave two tagged animations on top of each
    // other.
    for (const auto& subview : std::vector(contentView->subviews()))
        if (subview->tag() == animationTag) subview->removeFromSuperview();
    const auto name = animationName(userRisk);
    // With no file for the band, a view without an animation takes its place. It is tagged and
    // constrained all the same, so the steps below need no special case.
    const auto animation = name.empty() ? VectorAnimation::AnimationView::make(std::shared_ptr<VectorAnimation::Animation>())
                                        : VectorAnimation::AnimationView::make(name);
    animation->setLoopMode(VectorAnimation::LoopMode::playOnce);
    // Leaving the app halfway pauses the animation, and coming back resumes it.
    animation->setBackgroundBehavior(VectorAnimation::BackgroundBehavior::pauseAndRestore);
    animation->setTag(animationTag);
    // Index 0 puts the view behind the labels; added last, it would cover the state word and its
    // caption.
    contentView->insertSubview(animation, 0);
    animation->makeConstraints([this](ConstraintMaker& make) {
        make.center().equalTo(emptyRatingAnimationView);
        make.size().equalTo(emptyRatingAnimationView);
    });
    // The test uses the rounded risk, so a tiny value that rounds to 0 leaves the animation
    // unplayed. The delayed block holds the view itself, which therefore stays alive until the
    // block has run, even if another configure has replaced it by then.
    if (roundedRisk(userRisk) > 0) {
        Foundation::DispatchQueue::main().asyncAfter(0.3, [animation] { animation->play(); });
    }
}

} // namespace HeartRiskTest
