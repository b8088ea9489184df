#pragma once
// The social network kit's photo share: a photo share content (user-made photos and a link), the
// dialog that shares it from a presenting controller, and the delegate told how it ended. Outside
// the phone nothing is posted: `show` records the dialog with the kit, and whoever plays the user
// (a test, the driver) answers it with complete, fail or cancel. Main queue only.

#include "Foundation/URL.hpp"

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class UIImage;
class UIViewController;

namespace SocialKits {

// Why a share content cannot be shared; thrown by ShareDialog::validate.
class ShareError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SharePhoto {
    std::shared_ptr<UIImage> image;
    // Whether the person made the photo (the kit shares only such photos as photos).
    bool isUserGenerated = false;
};

struct PhotoShareContent {
    std::vector<SharePhoto> photos;
    std::optional<Foundation::URL> contentURL;
};

class ShareDialog;

class ShareDialogDelegate {
public:
    virtual ~ShareDialogDelegate() = default;
    // The post went out; `results` are the kit's answer (a post id, say).
    virtual void sharerDidComplete(const std::shared_ptr<ShareDialog>& dialog,
                                   const std::map<std::string, std::string>& results) = 0;
    virtual void sharerDidFail(const std::shared_ptr<ShareDialog>& dialog,
                               std::exception_ptr error) = 0;
    virtual void sharerDidCancel(const std::shared_ptr<ShareDialog>& dialog) = 0;
};

class ShareDialog : public std::enable_shared_from_this<ShareDialog> {
public:
    // The presenting controller and the delegate are held weakly.
    ShareDialog(const std::shared_ptr<UIViewController>& fromViewController,
                PhotoShareContent content, const std::shared_ptr<ShareDialogDelegate>& delegate);
    ShareDialog(const ShareDialog&) = delete;
    ShareDialog& operator=(const ShareDialog&) = delete;

    [[nodiscard]] const PhotoShareContent& content() const { return content_; }
    [[nodiscard]] std::shared_ptr<UIViewController> fromViewController() const {
        return from_.lock();
    }

    // Throws ShareError when the content has no photo, a photo has no image or is not the
    // person's own, the link is not a web address, or the kit was told to refuse
    // (SocialNetworkKit::setValidationFailure).
    void validate() const;
    // Hands the dialog to the kit, which keeps it until it is answered. False when it is already
    // shown or answered.
    bool show();
    [[nodiscard]] bool isShown() const { return shown_ && !answered_; }

    // The person's answer: each tells the delegate on a later turn of the main queue and lets the
    // kit drop the dialog. False unless the dialog is shown and not yet answered.
    bool complete(std::map<std::string, std::string> results = {});
    bool fail(const std::string& reason);
    bool cancel();

private:
    enum class Answer { completed, failed, cancelled };
    bool answer(Answer answer, std::map<std::string, std::string> results, std::string reason);

    std::weak_ptr<UIViewController> from_;
    PhotoShareContent content_;
    std::weak_ptr<ShareDialogDelegate> delegate_;
    bool shown_ = false;
    bool answered_ = false;
};

} // namespace SocialKits
