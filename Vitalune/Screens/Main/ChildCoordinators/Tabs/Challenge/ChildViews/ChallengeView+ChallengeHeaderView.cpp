/*
 * Builds the tab's header bar and switches it between two looks. The constructor colours the line
 * and styles the title, setup() puts the bar and the line into the view and lays them out, and
 * updateStyle() turns the `style` field into a background colour and two hidden flags.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/ChallengeView+ChallengeHeaderView.hpp"

#include "Vitalune/Extensions/UIKit/UINavigationBar+Clear.hpp"

#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UINavigationBar.hpp"

void styleChallengeHeaderTitle(UILabel& label) {
    label.setTextColor(UIColor::named("primary_medium_black").value_or(UIColor::blackColor()));
    label.setFont(UIFont::make("SFProDisplay-Semibold", 20).value_or(UIFont::boldSystemFont(20)));
    label.setTextAlignment(NSTextAlignment::center);
    label.setText("Challenge");
}

ChallengeView::ChallengeHeaderView::ChallengeHeaderView() : ChallengeHeaderView(CGRect::zero()) {}

ChallengeView::ChallengeHeaderView::ChallengeHeaderView(const CGRect& frame) : AppSubView(frame) {
    separateImageView->setBackgroundColor(UIColor::blackColor().withAlphaComponent(0.04));
    styleChallengeHeaderTitle(*titleLabel);
}

const std::shared_ptr<UINavigationBar>& ChallengeView::ChallengeHeaderView::navBar() {
    if (!navBar_)
        navBar_ = makeClearNavigationBar(
            titleLabel, {}, UIColor::named("primary_medium_black").value_or(UIColor::blackColor()));
    return navBar_;
}

void ChallengeView::ChallengeHeaderView::setup() {
    AppSubView::setup();
    // The bar goes in before the line, so the line is drawn on top where the two overlap.
    addSubview(navBar());
    addSubview(separateImageView);
    layoutHeaderBar(*this, *navBar(), *separateImageView);
}

// Assigning `style` changes nothing on screen by itself. This has to be called after each change
// for the new look to appear.
void ChallengeView::ChallengeHeaderView::updateStyle() {
    const bool scrolled = style == Style::scroll;
    setBackgroundColor(scrolled ? UIColor::whiteColor() : UIColor::clearColor());
    separateImageView->setHidden(!scrolled);
    titleLabel->setHidden(!scrolled);
}
