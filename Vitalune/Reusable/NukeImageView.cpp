/*
 * Loads a picture for an address and shows it only if no newer request has been made. Cached and
 * downloaded images both pass through showLater, which hops to the main queue, and then deliver,
 * which compares tokens.
 */
#include "Vitalune/Reusable/NukeImageView.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "ImageLoader/ImagePipeline.hpp"
#include "UIKit/UIImage.hpp"

NukeImageView::~NukeImageView() {
    if (imageTask_) imageTask_->cancel();
}

void NukeImageView::showLater(std::weak_ptr<NukeImageView> weak, std::uint64_t token,
                              std::shared_ptr<UIImage> image, Completion completion) {
    Foundation::DispatchQueue::main().async([weak = std::move(weak), token, image = std::move(image),
                                             completion = std::move(completion)] {
        const auto self = weak.lock();
        if (self) {
            self->deliver(token, image, completion);
            return;
        }
        // A view that is gone still reports what it would have shown.
        if (completion) completion(image);
    });
}

void NukeImageView::setImage(const std::optional<Foundation::URL>& url, Completion completion) {
    if (imageTask_) imageTask_->cancel();
    imageTask_.reset();
    // The token moves on even when there is no address, because cancelling a task cannot recall a
    // block already queued: a cached hit queued as 1 is dropped once the token is 2.
    const auto token = ++requestToken_;
    if (!url) {
        UIImageView::setImage(nullptr);
        return;
    }
    const ImageLoader::ImageRequest request{*url};
    const auto pipeline = ImageLoader::ImagePipeline::shared();
    std::weak_ptr<NukeImageView> weak = std::static_pointer_cast<NukeImageView>(shared_from_this());
    if (auto cached = pipeline->cachedImage(request)) {
        showLater(std::move(weak), token, std::move(cached), std::move(completion));
        return;
    }
    imageTask_ = pipeline->loadImage(
        request, Foundation::DispatchQueue::global(Foundation::QualityOfService::background),
        [weak, token, completion = std::move(completion)](const auto& result) {
            // A failed load is delivered as a null image, which clears the view. The weak pointer
            // keeps a running load from holding the view alive.
            showLater(weak, token, result.isSuccess() ? result.get() : nullptr, completion);
        });
    imageTask_->setPriority(ImageLoader::ImageRequestPriority::high);
}

void NukeImageView::deliver(std::uint64_t token, const std::shared_ptr<UIImage>& image,
                            const Completion& completion) {
    if (token != requestToken_) return;
    // Dropped only after the token check, so a late result cannot discard the newer request's
    // task.
    imageTask_.reset();
    UIImageView::setImage(image);
    if (completion) completion(image);
}
