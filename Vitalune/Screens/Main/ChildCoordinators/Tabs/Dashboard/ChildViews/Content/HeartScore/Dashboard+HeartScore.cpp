/*
 * Shows one of three states in the heart-score card: a result, a running countdown, or a panel of
 * measurements still needed. The view tree comes from setupViews and the constraints on it from
 * setup; after that, configure stores the scores and picks the state from the end date. The
 * countdown ends through finishTimer, which calls the handler and then shows a result from the
 * stored scores, so `heartScores` is what links a configure call to a result that appears later.
 * The three right-hand blocks overlap, which is why each state hides the ones it does not use.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore.hpp"

#include "Foundation/Timer.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIScreen.hpp"
#include "Vitalune/Extensions/Date+TimeLeft.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore+EmptyPanel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore+ResultScale.hpp"

namespace DashboardView {

using PanelText::localized;
using PanelText::setStyledText;

namespace {

// Shown when showResult gets no scores, as when a countdown ends and configure was given an empty
// list.
constexpr int heartScoreFallback = 40;
// In the order of the scale's value bounds, lowest first, because levelWord uses one index for
// both. The words are also parts of localisation keys, so changing one changes which texts are
// looked up.
const char* const heartScoreLevelWords[] = {"low", "borderline", "good", "excellent"};

} // namespace

HeartScoreView::HeartScoreView() : HeartScoreView(CGRect::zero()) {}

// The empty panel and the result scale are only declared in the class header, so they are made
// here, where their full definitions are included.
HeartScoreView::HeartScoreView(const CGRect& frame)
    : AppSubView(frame), contentView(make<ZoomInOutView>()),
      heartScoreView(make<TitleDescriptionView>()), emptyPanelView(make<EmptyPanelView>()),
      resultScaleView(make<ResultScaleView>()), timerView(make<TitleDescriptionView>()) {}

// The timer's block holds the view weakly, so it would go on firing every second for a view that
// is gone if it were not invalidated here.
HeartScoreView::~HeartScoreView() { invalidateTimer(); }

void HeartScoreView::setupViews() {
    setStyledText(*titleLabel, localized("heart_score_heart_health"), TextStyle::semibold20);
    titleLabel->setTextAlignment(NSTextAlignment::left);
    titleLabel->setTextColor(UIColor::named("primary_medium_black").value_or(UIColor::blackColor()));

    PanelText::styleCard(*contentView);

    iconImageView->setImage(UIImage::named("Dashboard/HeartHealth/ico_heart"));
    iconImageView->setContentMode(UIViewContentMode::scaleAspectFill);

    heartScoreView->setBackgroundColor(UIColor::named("secondary_bg_gray"));
    heartScoreView->layer()->setCornerRadius(6);
    heartScoreView->setClipsToBounds(true);
    heartScoreView->titleLabel->setTextColor(UIColor::named("primary_gray").value_or(UIColor::grayColor()));
    // The tile uses only its title label, which holds either the score or "?".
    heartScoreView->descriptionLabel->setHidden(true);

    const auto screen = UIScreen::mainScreen()->bounds().size;
    // Ratios of the real screen to the design size. On a screen 10% wider than the design, sx is
    // 1.1 and the 5-pt side insets below become 5.5.
    const CGFloat sx = screen.width / designScreenWidth;
    const CGFloat sy = screen.height / designScreenHeight;
    timerView->setBackgroundColor(UIColor::named("secondary_light_red"));
    timerView->layer()->setCornerRadius(6 * screenScaleFactor());
    timerView->setClipsToBounds(true);
    timerView->setContentInsets({5 * sy, 5 * sx, 5 * sy, 5 * sx});
    timerView->setStackAlignment(UIStackView::Alignment::center);
    timerView->setContentAlignment(TitleDescriptionView::ContentAlignment::center);
    timerView->stackView->setSpacing(2 * sx);
    timerView->titleLabel->setTextColor(UIColor::named("primary_gray").value_or(UIColor::grayColor()));
    timerView->titleLabel->setTextAlignment(NSTextAlignment::center);
    timerView->titleLabel->setNumberOfLines(2);
    setStyledText(*timerView->titleLabel, localized("heart_score_result_ready"), TextStyle::medium13);
    timerView->descriptionLabel->setTextColor(UIColor::named("secondary_red").value_or(UIColor::redColor()));
    // A placeholder; startTimer writes the real time left as soon as a countdown begins.
    setStyledText(*timerView->descriptionLabel, "23:59:59", TextStyle::medium32);

    for (const auto& label : {resultTitleLabel, resultDescriptionLabel}) {
        label->setTextAlignment(NSTextAlignment::left);
        label->setTextColor(UIColor::named("primary_gray").value_or(UIColor::grayColor()));
    }
    resultTitleLabel->setNumberOfLines(2);
    resultTitleLabel->setAdjustsFontSizeToFitWidth(true);
    resultTitleLabel->setMinimumScaleFactor(0.5);
    resultDescriptionLabel->setNumberOfLines(0);

    // All three blocks start hidden, so the space beside the tile stays blank until configure or
    // showResult picks one.
    emptyPanelView->setHidden(true);
    resultScaleView->setHidden(true);
    timerView->setHidden(true);

    addSubview(containerView);
    containerView->addSubview(titleLabel);
    containerView->addSubview(contentView);
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             iconImageView, biologicalAgeTitleLabel, arrowImageView, separateImageView,
             heartScoreView, emptyPanelView, resultScaleView, timerView, resultTitleLabel,
             resultDescriptionLabel}) {
        contentView->addSubview(view);
    }
}

// The constraints refer to superviews and sibling anchors, so the hierarchy that setupViews builds
// must already exist.
void HeartScoreView::setup() {
    AppSubView::setup();
    containerView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(8);
        make.left().right().equalToSuperview().inset(16);
        make.bottom().equalToSuperview();
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) { make.top().left().equalToSuperview(); });
    contentView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(12);
        make.left().right().bottom().equalToSuperview();
    });
    PanelText::layoutCardHeader(iconImageView, biologicalAgeTitleLabel,
                                localized("heart_score_heart_score"), arrowImageView);
    arrowImageView->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(biologicalAgeTitleLabel->rightAnchor()).offset(5);
    });
    PanelText::layoutCardSeparator(separateImageView, iconImageView);
    heartScoreView->makeConstraints([&](ConstraintMaker& make) {
        make.width().equalTo(106);
        make.height().equalTo(72);
        make.top().equalTo(separateImageView->bottomAnchor()).offset(16);
        make.left().equalToSuperview().offset(16);
    });
    // The blocks share one frame beside the tile and take its height of 72. They start at 16 + 106
    // + 12 = 134, so in a card 343 wide each gets 343 - 134 - 16 = 193.
    for (const auto& block : std::vector<std::shared_ptr<UIView>>{timerView, emptyPanelView,
                                                                  resultScaleView}) {
        block->makeConstraints([&](ConstraintMaker& make) {
            make.top().bottom().equalTo(heartScoreView);
            make.left().equalTo(heartScoreView->rightAnchor()).offset(12);
            make.right().equalToSuperview().offset(-16);
        });
    }
    resultTitleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(heartScoreView->bottomAnchor()).offset(16);
        make.left().right().equalToSuperview().inset(16);
    });
    // Pinned to the bottom as well, this label closes the vertical chain that gives the card its
    // height; having no line limit, it makes the card grow with a longer text.
    resultDescriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(resultTitleLabel->bottomAnchor()).offset(4);
        make.left().right().bottom().equalToSuperview().inset(16);
    });
}

void HeartScoreView::configure(const std::vector<int>& scores,
                               std::optional<Foundation::Date> calculatingEndDate,
                               int requiredCount, int measurementsCount) {
    // Stored before any branch because finishTimer reads it when the countdown ends, possibly long
    // after this call.
    heartScores = scores;
    const auto now = Foundation::Date::now();
    if (!heartScores.empty() && calculatingEndDate && now >= *calculatingEndDate) {
        // A countdown still running keeps running: its end is what calls timerIsOverHandler.
        showResult(heartScores);
        return;
    }
    // An absent end date becomes `now`, and now > now is false, so it leads to the empty panel
    // even when there are scores.
    if (calculatingEndDate.value_or(now) > now) {
        timerView->setHidden(false);
        emptyPanelView->setHidden(true);
        startTimer(calculatingEndDate);
    } else {
        // Without this, a countdown from an earlier call would reach its end and replace the empty
        // panel with a result.
        invalidateTimer();
        timerView->setHidden(true);
        emptyPanelView->setHidden(false);
        emptyPanelView->configure(requiredCount, measurementsCount);
    }
    showPendingTexts();
}

// Used by both the countdown and the empty state. It hides the result scale, which neither branch
// of configure touches.
void HeartScoreView::showPendingTexts() {
    setStyledText(*resultTitleLabel, localized("heart_score_measure_to_see"), TextStyle::semibold17);
    setStyledText(*resultDescriptionLabel, localized("heart_score_heart_score_reflects"),
                  TextStyle::regular17);
    setStyledText(*heartScoreView->titleLabel, "?", TextStyle::medium40);
    resultScaleView->setHidden(true);
}

std::string HeartScoreView::levelWord(int score) const {
    const auto& bounds = resultScaleView->scaleView->valuePercents();
    // Dividing by 100.0 keeps the fraction: 58 gives 0.58, where an integer division would give 0.
    const double v = score / 100.0;
    for (std::size_t i = 0; i < bounds.size() && i < std::size(heartScoreLevelWords); ++i) {
        // The first bound not below the value wins, so a score exactly on a bound takes the lower
        // level's word.
        if (v <= bounds[i]) return heartScoreLevelWords[i];
    }
    return heartScoreLevelWords[0];
}

// Shows the newest score, with texts chosen by its level and by the change since the oldest one.
// For {62, 70, 58} the score is 58 and the difference 58 - 62 = -4, so the trend is "negative";
// the 70 plays no part. A single score has nothing to compare with and is "neutral". The timer is
// left alone, only its view is hidden.
void HeartScoreView::showResult(const std::vector<int>& scores) {
    const int score = scores.empty() ? heartScoreFallback : scores.back();
    const int difference = scores.size() < 2 ? 0 : scores.back() - scores.front();
    const char* trend = difference < 0 ? "negative" : difference > 0 ? "positive" : "neutral";

    timerView->setHidden(true);
    emptyPanelView->setHidden(true);
    setStyledText(*heartScoreView->titleLabel, std::to_string(score), TextStyle::medium40);
    resultScaleView->setHidden(false);
    resultScaleView->configure(score);

    // Builds for example "heart_score_good_positive", to which "_title" and "_description" are
    // added for the two texts.
    const std::string key = "heart_score_" + levelWord(score) + "_" + trend;
    setStyledText(*resultTitleLabel, localized(key + "_title"), TextStyle::semibold17);
    setStyledText(*resultDescriptionLabel, localized(key + "_description"), TextStyle::regular17);
}

// Replaces any running countdown with one to `endDate`. An absent or already reached date starts
// no timer and finishes at once, handler included. It needs the view to be owned by a shared_ptr,
// because of shared_from_this.
void HeartScoreView::startTimer(std::optional<Foundation::Date> endDate) {
    if (!endDate || *endDate <= Foundation::Date::now()) {
        finishTimer();
        return;
    }
    invalidateTimer();
    // The first tick comes only after a second, so the text is set now to avoid showing the
    // placeholder or an old time.
    updateTimerText(*endDate);
    // The view owns the timer and the timer owns its block, so a strong pointer here would keep
    // the view alive for as long as the timer is.
    std::weak_ptr<HeartScoreView> weak =
        std::static_pointer_cast<HeartScoreView>(shared_from_this());
    const auto end = *endDate;
    timer = Foundation::Timer::scheduledTimer(1.0, true, [weak, end](Foundation::Timer&) {
        if (Foundation::Date::now() >= end) {
            if (const auto self = weak.lock()) self->finishTimer();
        }
        if (const auto self = weak.lock()) self->updateTimerText(end);
    });
}

void HeartScoreView::finishTimer() {
    // The timer is stopped first, so the repeating tick cannot call the handler a second time.
    invalidateTimer();
    if (timerIsOverHandler) timerIsOverHandler();
    // Reads the member after the handler has run, so scores that the handler passes to configure
    // are the ones shown.
    showResult(heartScores);
}

// Does nothing when no countdown runs, so callers need not check first.
void HeartScoreView::invalidateTimer() {
    if (timer) timer->invalidate();
    timer.reset();
}

// Works out the time left from the clock at each call instead of counting ticks, so late or
// skipped ticks add no drift.
void HeartScoreView::updateTimerText(Foundation::Date endDate) {
    setStyledText(*timerView->descriptionLabel, timeLeftText(endDate, Foundation::Date::now()),
                  TextStyle::medium32);
}

} // namespace DashboardView
