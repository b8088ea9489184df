#pragma once
// The podcast source screen: the sheet of PodcastSourceView over the current screen, its rows
// from the view model. Each appearance applies the rows; once shown the sheet rests at its
// height (the view fits itself after each of its layout passes until then) and the backdrop fades in (0.2 s); every close fades the backdrop out, then dismisses;
// a tapped source opens in the in-app browser over the sheet. Opened with open(...) from the
// episode list and the result screen's podcast banner. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastSource/PodcastSourceView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastSource/PodcastSourceViewModel.hpp"

#include <memory>
#include <string>
#include <vector>

class Dependencies;

class PodcastSourceViewController : public AppViewController<PodcastSourceView, PodcastSourceViewModel> {
public:
    // Presents the sources of an episode over `presenter`, animated.
    static void open(UIViewController& presenter, std::vector<std::string> source,
                     std::shared_ptr<Dependencies> dependencies);

    void bind() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
};
