/*
 * Builds the modal screen's header. The close button exists as soon as the constructor has run, so
 * the screen's controller can subscribe to its taps, whereas the navigation bar waits for the
 * first navBar() call, made by setup() at the latest. The title style, bar factory and layout
 * function are shared with the tab's header, so a change to them shows in both.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/Progress/ChildViews/ChallengeProgressView+ChallengeProgressHeaderView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Extensions/UIKit/UINavigationBar+Clear.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/ChallengeView+ChallengeHeaderView.hpp"

#include "UIKit/UIColor.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UINavigationBar.hpp"

namespace {

std::shared_ptr<AppBarButtonItem> makeHeaderCloseButton() {
    const auto image = UIImage::named("NavigationItem/ico_close");
    // Template rendering makes UIKit ignore the picture's own colours and draw it in a tint
    // colour. A missing picture is passed on as null.
    return Foundation::makeShared<AppBarButtonItem>(
        image ? image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate) : nullptr,
        UIColor::named("primary_black").value_or(UIColor::blackColor()));
}

} // namespace

ChallengeProgressView::ChallengeProgressHeaderView::ChallengeProgressHeaderView()
    : ChallengeProgressHeaderView(CGRect::zero()) {}

ChallengeProgressView::ChallengeProgressHeaderView::ChallengeProgressHeaderView(const CGRect& frame)
    : AppSubView(frame), closeNavButton(makeHeaderCloseButton()) {
    separateImageView->setBackgroundColor(UIColor::blackColor().withAlphaComponent(0.04));
    styleChallengeHeaderTitle(*titleLabel);
}

const std::shared_ptr<UINavigationBar>& ChallengeProgressView::ChallengeProgressHeaderView::navBar() {
    // Later calls return the same bar. A second one would pull titleLabel out of the first, since
    // a view has only one superview.
    if (!navBar_)
        navBar_ = makeClearNavigationBar(titleLabel, {closeNavButton},
                                         UIColor::named("primary_medium_black").value_or(UIColor::blackColor()));
    return navBar_;
}

void ChallengeProgressView::ChallengeProgressHeaderView::setup() {
    AppSubView::setup();
    setBackgroundColor(UIColor::whiteColor());
    addSubview(navBar());
    addSubview(separateImageView);
    layoutHeaderBar(*this, *navBar(), *separateImageView);
}
