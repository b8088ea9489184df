/*
 * Shows a night's stage split as a white card of rows, drawn partly over the block before it.
 * setup builds the empty card and configure appends one row for each entry of sleepStageShares, in
 * that order. The card has no height of its own and grows with its rows.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Stages.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Card.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"


namespace ActivitySleepView {

namespace {

// How far the block is drawn above its slot, over the block before it.
constexpr CGFloat overlap = 65;

// The empty text is reached only by a value outside the enum.
const char* stageTitle(SleepStageShare::Stage stage) {
    switch (stage) {
    case SleepStageShare::Stage::awake: return "Awake";
    case SleepStageShare::Stage::rem: return "REM";
    case SleepStageShare::Stage::light: return "Light";
    case SleepStageShare::Stage::deep: return "Deep";
    case SleepStageShare::Stage::sleep: return "Sleep";
    }
    return "";
}

} // namespace

// The dashboard item's own setup runs first, so that the card colours are the last ones set.
void StagesView::ItemView::setupViews() {
    DashboardView::ActivityBlackView::SleepView::StagesView::ItemView::setupViews();
    titleLabel->setTextColor(cardColor("primary_gray"));
    durationLabel->setTextColor(cardColor("primary_medium_black"));
    progressRestView->setBackgroundColor(cardColor("#DBE1E9"));
}

StagesView::StagesView() : AppSubView(CGRect::zero()) {}

// Both values are only stored here; setup reads them, so they can't be changed afterwards to any
// effect.
StagesView::StagesView(std::string title, CGFloat bottomInset)
    : AppSubView(CGRect::zero()), title_(std::move(title)), bottomInset_(bottomInset) {}

void StagesView::setup() {
    AppSubView::setup();
    contentView->setBackgroundColor(UIColor::whiteColor());
    contentView->layer()->setCornerRadius(12);
    iconImageView->setImage(UIImage::named("ActivitySleep/ico_stages"));
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setDistribution(UIStackView::Distribution::fill);
    stackView->setSpacing(15);
    addSubview(contentView);
    // The header comes before the stack view's constraints, which hang the rows below lineView.
    layoutCardHeader(contentView, iconImageView, titleLabel, lineView, title_);
    contentView->addSubview(stackView);
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    stackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(lineView->bottomAnchor()).offset(16);
        make.left().right().equalToSuperview().inset(16);
        make.bottom().equalTo(contentView->bottomAnchor()).offset(-bottomInset_);
    });
    // The view is 65 shorter than its card, and the transform below lifts both by the same amount.
    // A 300-pt card gives a 235-pt slot and is drawn from -65 to 235, so it ends level with the
    // slot and leaves no gap. Both places must use the same overlap.
    makeConstraints([&](ConstraintMaker& make) {
        make.bottom().equalTo(contentView->bottomAnchor()).offset(-overlap);
    });
    setTransform(CGAffineTransform::translation(0, -overlap));
}

// Call it once: rows are appended and earlier ones stay.
void StagesView::configure(const HKSleepHeartRate& range) {
    for (const auto& row : sleepStageShares(range.sleepRange))
        stackView->addArrangedSubview(make<ItemView>(stageTitle(row.stage), row.percent,
                                                     row.duration, sleepStageColor(row.stage)));
}

} // namespace ActivitySleepView
