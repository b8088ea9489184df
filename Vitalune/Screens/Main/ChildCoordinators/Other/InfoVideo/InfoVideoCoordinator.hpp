#pragma once
// The information video's flow: presents the screen and dismisses it when the user taps close,
// swipes on the video, or when any player item in the process plays to its end. Whoever shows an
// information video makes the coordinator and starts it as a modal flow; the end-of-playback
// observation ends when the coordinator is released. Main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InfoVideo/InfoVideoViewController.hpp"

#include "Foundation/NotificationCenter.hpp"

class InfoVideoCoordinator : public ModalCoordinator {
public:
    InfoVideoCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                         std::shared_ptr<Dependencies> dependencies);
    ~InfoVideoCoordinator() override;

    const std::shared_ptr<InfoVideoViewController> viewController;
    const std::shared_ptr<InfoVideoViewModel> viewModel;

    // Registers the end-of-playback observer and subscribes to the two subjects, then presents.
    Rx::Observable<Event> start() override;
    // Any item's end: dismisses the screen.
    void playerItemDidPlayToEndTime(const Foundation::Notification& notification);

protected:
    std::shared_ptr<UIViewController> createViewController() override;

private:
    void dismissOnce();
    bool dismissing_ = false;
};
