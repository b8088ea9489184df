/*
 * Hands pictures to other apps in two ways: through the pasteboard and a URL, or through a share
 * dialog. The sticker path runs every check that can fail before it touches the pasteboard, so a
 * failed attempt leaves the user's copied content in place. The dialog path treats a validation
 * error as a message only and carries on.
 */
#include "Vitalune/Extensions/UIKit/SocialShare.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Date.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/URL.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIPasteboard.hpp"
#include "UIKit/UIViewController.hpp"

#include <utility>

namespace SocialShare {

namespace {

// The characters a URL query may hold as they are.
constexpr const char* queryAllowed =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~!$&'()*+,;=:@/?";

// No source gives the bare address and an empty one gives none; "123" adds
// "?source_application=123".
std::optional<Foundation::URL> storiesAddress(const std::optional<std::string>& source) {
    if (!source) return Foundation::URL::make(storiesURL);
    if (source->empty()) return std::nullopt;
    return Foundation::URL::make(std::string(storiesURL) + "?source_application=" + *source);
}

} // namespace

StickerResult shareSticker(const Sticker& sticker, std::function<void(bool)> opened) {
    const auto application = UIApplication::shared();
    const auto app = Foundation::URL::make(Foundation::percentEncoded(stickerAppURL, queryAllowed));
    // An address that cannot be built or a missing application object also counts as a missing
    // app. On this and the other early returns `opened` is never called.
    if (!app || !application || !application->canOpenURL(*app)) return StickerResult::appMissing;
    const auto png = sticker.image ? sticker.image->pngData() : std::nullopt;
    if (!png) {
        Foundation::print("Cannot convert image to data.");
        return StickerResult::noImageData;
    }
    const auto stories = storiesAddress(sticker.sourceApplication);
    if (!stories) {
        Foundation::print("Cannot create the Instagram URL scheme.");
        return StickerResult::noStoriesURL;
    }
    // Picture, colours and link go into one pasteboard item, each under its own key.
    UIPasteboard::Item item{{stickerImageKey, Foundation::Data(*png)},
                            {backgroundTopColorKey, backgroundColor},
                            {backgroundBottomColorKey, backgroundColor}};
    if (sticker.link) item.emplace(contentURLKey, *sticker.link);
    // This must come before the open call, since the receiving app finds the sticker on the
    // pasteboard. It replaces what was there, and expires 300 seconds from now.
    UIPasteboard::general()->setItems(
        {std::move(item)},
        {.expirationDate = Foundation::Date::now().addingTimeInterval(stickerLifetime)});
    // The result returned next does not wait for `opened`; it says that the opening was requested,
    // and the callback brings the outcome.
    application->open(*stories, std::move(opened));
    return StickerResult::opened;
}

void showShareDialog(const std::shared_ptr<UIViewController>& from,
                     SocialKits::PhotoShareContent content,
                     const std::shared_ptr<SocialKits::ShareDialogDelegate>& delegate) {
    const auto dialog =
        Foundation::makeShared<SocialKits::ShareDialog>(from, std::move(content), delegate);
    // Only a ShareError is caught; an exception of another type would leave before the dialog is
    // shown.
    try {
        dialog->validate();
    } catch (const SocialKits::ShareError& error) {
        Foundation::print(std::string("Error validating the Facebook sharing dialog: ") +
                          error.what());
    }
    dialog->show();
}

} // namespace SocialShare
