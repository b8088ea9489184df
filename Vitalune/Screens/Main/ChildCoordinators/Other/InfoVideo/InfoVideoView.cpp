/*
 * Builds a black screen whose video area fills it edge to edge and carries the swipe recogniser,
 * with a close button placed within the safe area.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InfoVideo/InfoVideoView.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UISwipeGestureRecognizer.hpp"

void InfoVideoView::setup() {
    AppView::setup();
    setBackgroundColor(UIColor::blackColor());
    videoView = Foundation::makeShared<UIView>();
    swipeGesture = Foundation::makeShared<UISwipeGestureRecognizer>();
    swipeGesture->setDirection({UISwipeGestureRecognizer::Direction::down});
    videoView->addGestureRecognizer(swipeGesture);
    closeButton = Foundation::makeShared<UIButton>(UIButton::ButtonType::custom);
    closeButton->setImage(UIImage::named("Insights/Course/ico_close"));
    closeButton->setAccessibilityIdentifier("infoVideo.close");
    // The button is added after the video area so that it lies in front and receives its own
    // touches. In the other order the full-size video area would cover it.
    addSubview(videoView);
    addSubview(closeButton);
    videoView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    closeButton->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor()).offset(5);
        make.right().equalToSuperview().offset(-10);
        make.size().equalTo(CGSize{40, 40});
    });
}
