#pragma once
// An image view that shows a remote picture given its address, through the shared image
// pipeline and its caches. At most one load runs per view: a new address (or none) cancels it,
// and so does the view's teardown. Each call carries a request token, so a result that arrives
// for an earlier call (a queued memory hit included) neither touches the image nor calls its
// completion; a reused cell never shows its previous row's picture. Main queue only.

#include "Foundation/URL.hpp"
#include "UIKit/UIImageView.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace ImageLoader {
class ImageTask;
}

class NukeImageView : public UIImageView {
public:
    // Receives the image shown, or none after a failed load.
    using Completion = std::function<void(const std::shared_ptr<UIImage>&)>;

    using UIImageView::UIImageView;
    ~NukeImageView() override;

    [[nodiscard]] std::string className() const override { return "NukeImageView"; }

    using UIImageView::setImage;
    // No address: the image is cleared and the completion is not called. Returns at once; the
    // image (or none, when the load fails) is shown in a later main-queue turn.
    void setImage(const std::optional<Foundation::URL>& url, Completion completion = nullptr);

    // The running load, if any.
    [[nodiscard]] const std::shared_ptr<ImageLoader::ImageTask>& imageTask() const {
        return imageTask_;
    }

private:
    // Hops to the main queue and delivers there (see deliver).
    static void showLater(std::weak_ptr<NukeImageView> weak, std::uint64_t token,
                          std::shared_ptr<UIImage> image, Completion completion);
    // Shows `image` and calls `completion` when `token` is still the latest request.
    void deliver(std::uint64_t token, const std::shared_ptr<UIImage>& image,
                 const Completion& completion);

    std::shared_ptr<ImageLoader::ImageTask> imageTask_;
    std::uint64_t requestToken_ = 0;
};
