/*
 * Lays out the tile pages and switches them between the light and the dark style. The base class
 * builds header, column and card, while a derived page supplies its result block through
 * blockView(). The constructor and setup() leave the page in its light form; configure() then
 * fills the block and calls applyVariant(), which rearranges the page if the style is dark. Taps
 * on the card's and the header's buttons leave through the same two streams, so the pager needn't
 * know which set is showing.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+TilePages.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+PageStyle.hpp"

namespace HRVResult {

// Starts in the light state, with the header's buttons and the dark title hidden. blockView()
// can't be used here: it is pure virtual at this stage, and the derived page's tile isn't built
// until this constructor has finished.
TutorialView::TilePageView::TilePageView(const char* headerKey, const char* textKey) {
    TutorialPageStyle::styleHeaderButton(*skipButton, "tutorial_common_skip", "#6C6C6C");
    TutorialPageStyle::styleHeaderButton(*nextButton, "tutorial_common_next", "#F2910C");
    skipButton->setHidden(true);
    nextButton->setHidden(true);
    // The dark title must fit between two buttons, so it may shrink to 3.5 pt (14 × 0.25); the
    // light one, with the whole header width, stops at 7 pt.
    TutorialPageStyle::styleHeader(*blackTitleLabel, headerKey, 0.25);
    blackTitleLabel->setHidden(true);
    TutorialPageStyle::styleHeader(*titleLabel, headerKey, 0.5);
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(5);
    descriptionLabel->setText(localized(textKey));
    descriptionLabel->setTextColor(namedColor("primary_medium_black"));
    descriptionLabel->setFont(font("SFProDisplay-Regular", 15));
    descriptionLabel->setNumberOfLines(0);
}

void TutorialView::TilePageView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    blockView()->setUserInteractionEnabled(false);
    addSubview(skipButton);
    addSubview(blackTitleLabel);
    addSubview(titleLabel);
    addSubview(nextButton);
    addSubview(stackView);
    stackView->addArrangedSubview(blockView());
    stackView->addArrangedSubview(contentView);
    contentView->addSubview(descriptionLabel);
}

void TutorialView::TilePageView::setup() {
    AppSubView::setup();
    TutorialPageStyle::makeHeaderConstraints(*titleLabel);
    TutorialPageStyle::makeHeaderButtonConstraints(*skipButton, *nextButton, *titleLabel,
                                                   *stackView);
    TutorialPageStyle::makeColumnConstraints(*stackView, *titleLabel);
    // In the light style the card's Skip button carries the card's height: the text sets the
    // button's top, and the button's bottom sets the card's. With the text ending at 100 and a
    // button 30 pt high, the button runs from 120 to 150 and the card ends at 170.
    contentView->makeConstraints([&](ConstraintMaker& make) {
        make.bottom().equalTo(contentView->skipButton->bottomAnchor()).offset(20);
    });
    // The 35 pt count from the top of the whole info view, so they include the height of the
    // picker image above the coloured panel.
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(35);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-10);
    });
    contentView->skipButton->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(20);
    });
}

// Works in one direction: a light call returns early and leaves the header as it stands, so it
// can't undo an earlier dark one.
void TutorialView::TilePageView::applyVariant(bool blackStyleEnabled) {
    contentView->skipButton->setHidden(blackStyleEnabled);
    contentView->nextButton->setHidden(blackStyleEnabled);
    if (!blackStyleEnabled) return;
    skipButton->setHidden(false);
    nextButton->setHidden(false);
    blackTitleLabel->setHidden(false);
    // Hidden, the light title still takes part in layout. The header's buttons and the column are
    // constrained to it, and draw() reads its frame.
    titleLabel->setHidden(true);
    // The hidden Skip button still marks the end of the text. Its top is 20 pt under the label, so
    // tying the card's bottom there drops the button row: text ending at 100 gives a card ending
    // at 120. The old bottom constraint has to go, hence remake rather than make.
    contentView->remakeConstraints([&](ConstraintMaker& make) {
        make.bottom().equalTo(contentView->skipButton->topAnchor());
    });
    setNeedsDisplay();
}

// The dark title has no constraints; its frame is worked out from views that layout has already
// placed by the time of drawing. With a column 300 pt wide and buttons of 40 and 50, the title
// gets 300 - 90 - 14 = 196 pt. applyVariant() asks for a redraw so that this runs after the switch
// to dark.
void TutorialView::TilePageView::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    blackTitleLabel->setFrame(
        TutorialPageStyle::titleFrameBetween(*skipButton, *nextButton, *titleLabel, *stackView));
}

// One of the two buttons is hidden in either style, so a tap arrives once.
Rx::Observable<std::monostate> TutorialView::TilePageView::skipTap() const {
    return Rx::Observable<std::monostate>::merge({tap(contentView->skipButton), tap(skipButton)});
}

Rx::Observable<std::monostate> TutorialView::TilePageView::nextTap() const {
    return Rx::Observable<std::monostate>::merge({tap(contentView->nextButton), tap(nextButton)});
}

TutorialView::PulseView::PulseView()
    : TilePageView("tutorial_pulse_header_title", "tutorial_pulse_title") {}

// Passes an empty list where the stress page passes the earlier measurements.
void TutorialView::PulseView::configure(bool blackStyleEnabled, const HealthVariability& item,
                                        const Interpreter& interpreter, const Trend& trend,
                                        const HealthVariability::Profile& profile) {
    pulseTileView->configure(item, interpreter, trend, profile.age, profile.gender == Gender::male,
                             {}, true);
    applyVariant(blackStyleEnabled);
}

TutorialView::StressView::StressView()
    : TilePageView("tutorial_stress_header_title", "tutorial_stress_title") {}

void TutorialView::StressView::configure(
    bool blackStyleEnabled, const HealthVariability& item, const Interpreter& interpreter,
    const Trend& trend, const std::vector<HealthVariability>& prevHealthVariabilityItems) {
    // The stress tile judges no value by age or gender.
    stressTileView->configure(item, interpreter, trend, 0, false, prevHealthVariabilityItems, true);
    applyVariant(blackStyleEnabled);
}

TutorialView::AvrrView::AvrrView()
    : TilePageView("tutorial_statistical_header_title", "tutorial_statistical_title") {}

void TutorialView::AvrrView::configure(bool blackStyleEnabled, const HealthVariability& item,
                                       const Interpreter& interpreter,
                                       const HealthVariability::Profile& profile) {
    statisticalItemView->configure(item, interpreter, profile);
    applyVariant(blackStyleEnabled);
}

} // namespace HRVResult
