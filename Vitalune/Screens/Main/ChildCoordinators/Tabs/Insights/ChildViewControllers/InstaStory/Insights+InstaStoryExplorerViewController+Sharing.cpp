/*
 * Shares the current story card through Instagram, Facebook or the system's activity sheet, chosen
 * from an action sheet. presentShareSheet() settles the link and picture once, and the chosen
 * option passes them to its own method. The outcome comes back later, through a completion closure
 * or, for Facebook, the sharer delegate methods. Those call trackShare() where there is a share to
 * report and then resume().
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/ChildViewControllers/InstaStory/Insights+InstaStoryExplorerViewController.hpp"

#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Date.hpp"
#include "SocialKits/ShareDialog.hpp"
#include "UIKit/UIActivityViewController.hpp"
#include "UIKit/UIAlertAction.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIPasteboard.hpp"

#include <functional>

namespace InsightsViewController {

namespace {

// The characters a URL query may hold as they are.
constexpr const char* queryAllowed =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~!$&'()*+,;=:@/?";

} // namespace

// The id is that of the item current when this runs, not when the sheet was opened. The callers
// here therefore track first and call resume() afterwards.
void InstaStoryExplorerViewController::trackShare(const std::string& method) {
    const auto id = contentView()->currentItem().second;
    AnalyticsService::shared()->track(
        AnalyticsEvent::insights(AnalyticsInsightsEvent::cardShared(id, method)));
}

// Without a url the app store link stands in, and without an image the logo does. The options
// capture copies of both, as they run after this method has returned.
void InstaStoryExplorerViewController::presentShareSheet(const std::optional<Foundation::URL>& url,
                                                         const std::shared_ptr<UIImage>& image) {
    const std::string link = url ? url->absoluteString() : appStoreLink;
    const auto picture = image ? image : UIImage::named(logoImageName);
    auto sheet = std::make_shared<UIAlertController>(localized("share_title"), std::nullopt,
                                                     UIAlertControllerStyle::actionSheet);
    const auto weak = weakScreen();
    // Wraps an option so that it runs only while the screen still exists. Capturing by reference
    // is fine for this helper, which is used only inside this method; the action's own closure
    // takes copies.
    const auto option = [&](const char* key, UIAlertActionStyle style,
                            std::function<void(InstaStoryExplorerViewController&)> run) {
        sheet->addAction(std::make_shared<UIAlertAction>(
            localized(key), style, [weak, run = std::move(run)](UIAlertAction&) {
                if (const auto self = weak.lock()) run(*self);
            }));
    };
    option("share_instagram", UIAlertActionStyle::default_,
           [link, picture](auto& self) { self.shareToInstagramStories(link, picture); });
    option("share_facebook", UIAlertActionStyle::default_,
           [link, picture](auto& self) { self.shareToFacebook(link, picture); });
    // Gets `url` as well as `link`, because the link alone no longer tells whether the card had
    // its own address.
    option("share_more", UIAlertActionStyle::default_,
           [url, link, picture](auto& self) { self.shareWithActivitySheet(url, link, picture); });
    option("common_words_cancel", UIAlertActionStyle::cancel, [](auto& self) { self.resume(); });
    present(sheet, true);
}

// The checks come before the pasteboard is touched, so a failed one leaves the user's clipboard as
// it was. Each early exit calls resume(), since no completion will follow to do it.
void InstaStoryExplorerViewController::shareToInstagramStories(
    const std::string& link, const std::shared_ptr<UIImage>& image) {
    const auto application = UIApplication::shared();
    const auto app = Foundation::URL::make(Foundation::percentEncoded(stickerAppURL, queryAllowed));
    if (!app || !application || !application->canOpenURL(*app)) {
        resume();
        return;
    }
    // A missing image and one that cannot be encoded both end as an empty value and take the same
    // exit.
    const auto png = image ? image->pngData() : std::nullopt;
    if (!png) {
        Foundation::print("Cannot convert image to data.");
        resume();
        return;
    }
    const auto share = Foundation::URL::make(stickerShareURL);
    if (!share) {
        Foundation::print("Cannot create the Instagram URL scheme.");
        resume();
        return;
    }
    // Must come before open(), because the other app picks the items up from the pasteboard. This
    // replaces what the user had copied, and the expiration date limits how long the items stay
    // there.
    UIPasteboard::general()->setItems(
        {{{stickerImageKey, Foundation::Data(*png)},
          {stickerTopColorKey, "#FFFFFF"},
          {stickerBottomColorKey, "#FFFFFF"},
          {stickerLinkKey, link}}},
        {.expirationDate = Foundation::Date::now().addingTimeInterval(stickerLifetime)});
    // Runs after this method has returned, when the screen may be gone; then nothing is tracked or
    // resumed.
    application->open(*share, [weak = weakScreen()](bool) {
        const auto self = weak.lock();
        if (!self) return;
        self->trackShare("Instagram");
        self->resume();
    });
}

void InstaStoryExplorerViewController::shareToFacebook(const std::string& link,
                                                       const std::shared_ptr<UIImage>& image) {
    const auto url = Foundation::URL::make(link);
    if (!url) return;
    SocialKits::PhotoShareContent content;
    content.photos.push_back({image, true});
    content.contentURL = url;
    // The screen serves as both presenter and delegate, so the result arrives in the sharerDid...
    // methods below.
    const auto self =
        std::static_pointer_cast<InstaStoryExplorerViewController>(shared_from_this());
    const auto dialog = std::make_shared<SocialKits::ShareDialog>(
        self, std::move(content), std::static_pointer_cast<SocialKits::ShareDialogDelegate>(self));
    try {
        dialog->validate();
    } catch (const SocialKits::ShareError& error) {
        Foundation::print(std::string("Error validating the Facebook sharing dialog: ") +
                          error.what());
    }
    dialog->show();
}

void InstaStoryExplorerViewController::shareWithActivitySheet(
    const std::optional<Foundation::URL>& url, const std::string& link,
    const std::shared_ptr<UIImage>& image) {
    // A card with its own url is shared as the bare link. Otherwise the promotion text is put
    // directly in front of the link as one string, and the picture follows as a second item if
    // there is one.
    std::vector<UIActivityViewController::Item> items;
    if (url) {
        items.emplace_back(link);
    } else {
        items.emplace_back(std::string(promotionText) + link);
        if (image) items.emplace_back(image);
    }
    auto sheet = std::make_shared<UIActivityViewController>(std::move(items));
    sheet->setExcludedActivityTypes({"airDrop", "print", "assignToContact", "postToTwitter"});
    sheet->setCompletionWithItemsHandler(
        [weak = weakScreen()](std::optional<std::string> activity, bool,
                              const std::vector<UIActivityViewController::Item>&,
                              std::exception_ptr) {
            const auto self = weak.lock();
            if (!self) return;
            // The activity is empty when the user closes the sheet without choosing one. Nothing
            // is tracked then, but the story still resumes.
            if (activity) self->trackShare(*activity);
            self->resume();
        });
    present(sheet, true);
}

void InstaStoryExplorerViewController::sharerDidComplete(
    const std::shared_ptr<SocialKits::ShareDialog>&, const std::map<std::string, std::string>&) {
    trackShare("Facebook");
    resume();
}

// A failure is not counted as a share, so this only resumes.
void InstaStoryExplorerViewController::sharerDidFail(
    const std::shared_ptr<SocialKits::ShareDialog>&, std::exception_ptr) {
    resume();
}

// Cancelling also leaves the share untracked, but the story has to go on.
void InstaStoryExplorerViewController::sharerDidCancel(
    const std::shared_ptr<SocialKits::ShareDialog>&) {
    resume();
}

} // namespace InsightsViewController
