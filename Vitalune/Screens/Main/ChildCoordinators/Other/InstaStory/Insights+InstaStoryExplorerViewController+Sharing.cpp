/*
 * Runs the share flow of the explorer, from the choice of target to the return to the story.
 * presentShareSheet() settles the link and picture once, with fallbacks, and hands them to the
 * method for the chosen target. Each target reports back in its own way: a callback for the
 * sticker, the delegate methods at the end for the dialog, a completion handler for the system
 * sheet. Those endings track a share where there is one to count and then call resume().
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/Insights+InstaStoryExplorerViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/SocialShare.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "UIKit/UIActivityViewController.hpp"
#include "UIKit/UIAlertAction.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIImage.hpp"

#include <functional>

namespace InsightsViewController {

// The story id is read when the share is reported, not when the sheet opened, so callers track
// before they resume the story.
void InstaStoryExplorerViewController::trackShare(const std::string& method) {
    const auto id = contentView()->currentItem().second;
    AnalyticsService::shared()->track(
        AnalyticsEvent::insights(AnalyticsInsightsEvent::cardShared(id, method)));
}

void InstaStoryExplorerViewController::presentShareSheet(const std::optional<Foundation::URL>& url,
                                                         const std::shared_ptr<UIImage>& image) {
    // The story's own link and picture win; without them the store link and the logo stand in. The
    // original url travels on as well, because the system sheet must know whether the link is the
    // story's own.
    const std::string link = url ? url->absoluteString() : appStoreLink;
    const auto picture = image ? image : UIImage::named(logoImageName);
    auto sheet = Foundation::makeShared<UIAlertController>(localized("share_title"), std::nullopt,
                                                           UIAlertControllerStyle::actionSheet);
    const auto weak = weakScreen();
    // This helper captures by reference because it runs only inside this method. The action it
    // creates outlives the method, so that one owns its copy of run and holds the screen weakly.
    const auto option = [&](const char* key, UIAlertActionStyle style,
                            std::function<void(InstaStoryExplorerViewController&)> run) {
        sheet->addAction(Foundation::makeShared<UIAlertAction>(
            localized(key), style, [weak, run = std::move(run)](UIAlertAction&) {
                if (const auto self = weak.lock()) run(*self);
            }));
    };
    option("share_instagram", UIAlertActionStyle::default_,
           [link, picture](auto& self) { self.shareToInstagramStories(link, picture); });
    option("share_facebook", UIAlertActionStyle::default_,
           [link, picture](auto& self) { self.shareToFacebook(link, picture); });
    option("share_more", UIAlertActionStyle::default_,
           [url, link, picture](auto& self) { self.shareWithActivitySheet(url, link, picture); });
    // Cancelling resumes directly; the other options leave that to the method they start.
    option("common_words_cancel", UIAlertActionStyle::cancel, [](auto& self) { self.resume(); });
    present(sheet, true);
}

// Tracks and resumes when the callback arrives, whatever its flag says.
void InstaStoryExplorerViewController::shareToInstagramStories(
    const std::string& link, const std::shared_ptr<UIImage>& image) {
    const auto result = SocialShare::shareSticker(
        {.image = image, .link = link}, [weak = weakScreen()](bool) {
            const auto self = weak.lock();
            if (!self) return;
            self->trackShare("Instagram");
            self->resume();
        });
    // With any result but opened, the story resumes at once; after opened, that is left to the
    // callback.
    if (result != SocialShare::StickerResult::opened) resume();
}

void InstaStoryExplorerViewController::shareToFacebook(const std::string& link,
                                                       const std::shared_ptr<UIImage>& image) {
    const auto url = Foundation::URL::make(link);
    if (!url) return;
    SocialKits::PhotoShareContent content;
    content.photos.push_back({image, true});
    content.contentURL = url;
    const auto self =
        std::static_pointer_cast<InstaStoryExplorerViewController>(shared_from_this());
    // The screen is passed both as the presenter and as the delegate, so the outcome arrives in
    // the sharerDid methods below.
    SocialShare::showShareDialog(self, std::move(content), self);
}

// A story with its own link is shared as that link alone. Otherwise the promotion text and the
// link form one string, and the picture follows as a second item.
void InstaStoryExplorerViewController::shareWithActivitySheet(
    const std::optional<Foundation::URL>& url, const std::string& link,
    const std::shared_ptr<UIImage>& image) {
    std::vector<UIActivityViewController::Item> items;
    if (url) {
        items.emplace_back(link);
    } else {
        items.emplace_back(std::string(promotionText) + link);
        if (image) items.emplace_back(image);
    }
    auto sheet = Foundation::makeShared<UIActivityViewController>(std::move(items));
    sheet->setExcludedActivityTypes({"airDrop", "print", "assignToContact", "postToTwitter"});
    sheet->setCompletionWithItemsHandler(
        [weak = weakScreen()](std::optional<std::string> activity, bool,
                              const std::vector<UIActivityViewController::Item>&,
                              std::exception_ptr) {
            const auto self = weak.lock();
            if (!self) return;
            // UIKit gives no activity when the sheet is closed without a choice; nothing is
            // tracked then, but the story still resumes.
            if (activity) self->trackShare(*activity);
            self->resume();
        });
    present(sheet, true);
}

// Only a completed dialog counts as a share; failing and cancelling below just resume the story.
void InstaStoryExplorerViewController::sharerDidComplete(
    const std::shared_ptr<SocialKits::ShareDialog>&, const std::map<std::string, std::string>&) {
    trackShare("Facebook");
    resume();
}

void InstaStoryExplorerViewController::sharerDidFail(
    const std::shared_ptr<SocialKits::ShareDialog>&, std::exception_ptr) {
    resume();
}

void InstaStoryExplorerViewController::sharerDidCancel(
    const std::shared_ptr<SocialKits::ShareDialog>&) {
    resume();
}

} // namespace InsightsViewController
