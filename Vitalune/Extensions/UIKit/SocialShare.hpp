#pragma once
// The two social hand-overs every share target uses: the story sticker (the picture, and a link
// where given, put on the general pasteboard for five minutes, then the stories address opened)
// and the social network's share dialog (validated, its fault printed, shown all the same).
// Failures go to the debug console only. Main queue only.

#include "SocialKits/ShareDialog.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class UIImage;
class UIViewController;

namespace SocialShare {

// The addresses and pasteboard keys of the story-sticker hand-over.
inline constexpr const char* stickerAppURL = "instagram://app";
inline constexpr const char* storiesURL = "instagram-stories://share";
inline constexpr const char* stickerImageKey = "com.instagram.sharedSticker.stickerImage";
inline constexpr const char* backgroundTopColorKey =
    "com.instagram.sharedSticker.backgroundTopColor";
inline constexpr const char* backgroundBottomColorKey =
    "com.instagram.sharedSticker.backgroundBottomColor";
inline constexpr const char* contentURLKey = "com.instagram.sharedsticker.contentURL";
// The colour of both background halves.
inline constexpr const char* backgroundColor = "#FFFFFF";
// Seconds the pasteboard item lives.
inline constexpr double stickerLifetime = 300;

// How a sticker hand-over ended: the stories address was opened, or the first step that failed.
enum class StickerResult { opened, appMissing, noImageData, noStoriesURL };

struct Sticker {
    std::shared_ptr<UIImage> image;
    // The link the sticker carries, if any.
    std::optional<std::string> link{};
    // The app's id at the social network, sent as the stories address's source application;
    // none sends no source, an empty one cannot build the address.
    std::optional<std::string> sourceApplication{};
};

// Checks that the sticker app opens, makes the picture's PNG and the stories address (printing
// "Cannot convert image to data." or "Cannot create the Instagram URL scheme." when it cannot),
// then puts the sticker on the general pasteboard and opens the address with `opened`. A missing
// app prints nothing: the caller says what it means.
StickerResult shareSticker(const Sticker& sticker, std::function<void(bool)> opened = {});

// Makes the share dialog of `content` from `from` with `delegate`, validates it (printing "Error
// validating the Facebook sharing dialog: " and the reason when it fails) and shows it either way.
void showShareDialog(const std::shared_ptr<UIViewController>& from,
                     SocialKits::PhotoShareContent content,
                     const std::shared_ptr<SocialKits::ShareDialogDelegate>& delegate);

} // namespace SocialShare
