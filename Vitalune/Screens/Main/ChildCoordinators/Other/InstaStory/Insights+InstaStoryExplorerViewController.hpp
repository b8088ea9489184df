#pragma once
// The story explorer: a list of stories full screen, one card per page of the cube pager,
// starting at a given story. Its presenter (the insights tab, the result screen, the dashboard,
// the challenge screens) makes it, sets itself as the delegate and presents it over the full
// screen without animation. The screen builds the cards, routes a slide's learn-more action to
// the presenter, opens a story's source in the in-app browser, starts the share flow, keeps the
// status bar light while it shows, and reports the opened stories, its closing and the edited
// favourites. Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Models/Insights/InstaStory.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/Insights+CourseViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/Insights+InstaStoryExplorerView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/InstaStoryExplorerViewControllerDelegate.hpp"

#include "Foundation/URL.hpp"
#include "Rx/Observable.hpp"
#include "SafariServices/SFSafariViewController.hpp"
#include "SocialKits/ShareDialog.hpp"
#include "UIKit/UIPresentationController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class UIImage;

namespace InsightsViewController {

class InstaStoryExplorerViewController
    : public AppViewController<InsightsView::InstaStoryExplorerView, AppViewModel>,
      public UIAdaptivePresentationControllerDelegate,
      public SFSafariViewControllerDelegate,
      public CourseViewControllerDelegate,
      public SocialKits::ShareDialogDelegate {
public:
    static constexpr const char* promotionText =
        "Download Vitalune and learn how to take better care of your heart: ";
    // The app's logo, shared when the story gives no picture.
    static constexpr const char* logoImageName = "Update/img_logo";

    InstaStoryExplorerViewController(
        std::vector<InstaStory::Item> stories, std::optional<std::size_t> startIndex,
        std::vector<std::string> favorites,
        Rx::Observable<std::vector<Foundation::URL>> videoPrefetchedSubject,
        Rx::Observable<std::monostate> childScreenDisappearedSubject);

    std::weak_ptr<InstaStoryExplorerViewControllerDelegate> delegate;
    const std::vector<InstaStory::Item> stories;
    const std::optional<std::size_t> index;
    const std::vector<std::string> favorites;
    // The app's store page, shared when a story has no link of its own (a presenter's setting).
    std::string appStoreLink;

    [[nodiscard]] std::shared_ptr<InsightsView::InstaStoryExplorerParts::ContentView> contentView();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The share flow: the action sheet, then the sticker app, the social network's dialog or the
    // system sheet. Every path ends in resetSwipeState(), except a link that cannot be built for
    // the dialog.
    void presentShareSheet(const std::optional<Foundation::URL>& url,
                           const std::shared_ptr<UIImage>& image);
    void shareToInstagramStories(const std::string& link, const std::shared_ptr<UIImage>& image);
    void shareToFacebook(const std::string& link, const std::shared_ptr<UIImage>& image);
    void shareWithActivitySheet(const std::optional<Foundation::URL>& url, const std::string& link,
                                const std::shared_ptr<UIImage>& image);

    void presentationControllerDidDismiss(UIPresentationController& controller) override;
    void safariViewControllerDidFinish(SFSafariViewController& controller) override;
    void courseViewControllerDidClose(const std::vector<std::string>& favorites) override;
    void courseViewControllerDidCompleteLesson() override;
    void sharerDidComplete(const std::shared_ptr<SocialKits::ShareDialog>& dialog,
                           const std::map<std::string, std::string>& results) override;
    void sharerDidFail(const std::shared_ptr<SocialKits::ShareDialog>& dialog,
                       std::exception_ptr error) override;
    void sharerDidCancel(const std::shared_ptr<SocialKits::ShareDialog>& dialog) override;

private:
    void close();
    void openSource(const std::optional<Foundation::URL>& url);
    void learnMore(const InstaStory::Item::Slide::SwipeAction& action);
    void resume();
    void trackShare(const std::string& method);
    [[nodiscard]] std::weak_ptr<InstaStoryExplorerViewController> weakScreen();

    const Rx::Observable<std::vector<Foundation::URL>> videoPrefetchedSubject_;
    const Rx::Observable<std::monostate> childScreenDisappearedSubject_;
};

} // namespace InsightsViewController

using InstaStoryExplorerViewController = InsightsViewController::InstaStoryExplorerViewController;
