/*
 * Carries one photo share from its check to its answer. The kit puts the dialog up and takes it
 * down, and the three kinds of answer meet in answer(), which tells the delegate later on the main
 * queue. show() does not call validate(), so a caller that wants the check runs it first.
 */
#include "SocialKits/ShareDialog.hpp"

#include "SocialKits/SocialKits.hpp"

#include "Foundation/DispatchQueue.hpp"

#include <algorithm>
#include <utility>

namespace SocialKits {

ShareDialog::ShareDialog(const std::shared_ptr<UIViewController>& fromViewController,
                         PhotoShareContent content,
                         const std::shared_ptr<ShareDialogDelegate>& delegate)
    : from_(fromViewController), content_(std::move(content)), delegate_(delegate) {}

void ShareDialog::validate() const {
    if (const auto& refusal = SocialNetworkKit::shared()->validationFailure())
        throw ShareError(*refusal);
    // Needed on its own, because any_of below finds nothing in an empty list and would let it
    // pass.
    if (content_.photos.empty()) throw ShareError("The share content holds no photo.");
    const auto unusable = [](const SharePhoto& photo) {
        return !photo.image || !photo.isUserGenerated;
    };
    if (std::any_of(content_.photos.begin(), content_.photos.end(), unusable))
        throw ShareError("A photo to share has no image or was not made by the person.");
    if (content_.contentURL) {
        const auto scheme = content_.contentURL->scheme();
        if (scheme != "http" && scheme != "https")
            throw ShareError("The content link is not a web address: " +
                             content_.contentURL->absoluteString());
    }
}

bool ShareDialog::show() {
    if (shown_) return false;
    // Set before the kit is called, so a nested show() returns false. Answering does not reset it,
    // so a dialog is not shown twice.
    shown_ = true;
    SocialNetworkKit::shared()->presentShareDialog(shared_from_this());
    return true;
}

bool ShareDialog::complete(std::map<std::string, std::string> results) {
    return answer(Answer::completed, std::move(results), {});
}

bool ShareDialog::fail(const std::string& reason) {
    return answer(Answer::failed, {}, reason);
}

bool ShareDialog::cancel() {
    return answer(Answer::cancelled, {}, {});
}

bool ShareDialog::answer(Answer answer, std::map<std::string, std::string> results,
                         std::string reason) {
    if (!isShown()) return false;
    // Recorded before the dismissal, so code that runs during it already finds the dialog
    // answered.
    answered_ = true;
    // The queued block owns the dialog, which keeps it alive until the delegate has heard, even if
    // its other owners let go.
    auto self = shared_from_this();
    SocialNetworkKit::shared()->dismissShareDialog(self);
    Foundation::DispatchQueue::main().async(
        [self, answer, results = std::move(results), reason = std::move(reason)] {
            // Looked up only when the block runs. If the delegate has gone by then the answer is
            // dropped, though the caller was told true.
            const auto delegate = self->delegate_.lock();
            if (!delegate) return;
            switch (answer) {
            case Answer::completed:
                delegate->sharerDidComplete(self, results);
                break;
            case Answer::failed:
                delegate->sharerDidFail(self, std::make_exception_ptr(ShareError(reason)));
                break;
            case Answer::cancelled:
                delegate->sharerDidCancel(self);
                break;
            }
        });
    return true;
}

} // namespace SocialKits
