/*
 * Decodes one frame of a player's current item into an image, either directly or through a
 * background job that calls the direct form and passes the result to the main queue.
 */
#include "Vitalune/Extensions/UIKit/AVPlayer+StillFrame.hpp"

#include "AVFoundation/AVAssetImageGenerator.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Core/Device/Device.hpp"

std::shared_ptr<UIImage> currentFrameImage(const AVPlayer& player, CMTime at) {
    const auto item = player.currentItem();
    if (!item || !item->asset()) return nullptr;
    AVAssetImageGenerator generator(item->asset());
    // Applies the track's rotation, so a clip filmed in portrait does not come out sideways.
    generator.appliesPreferredTrackTransform = true;
    generator.maximumSize = Device::screenSize();
    try {
        return Foundation::makeShared<UIImage>(generator.copyCGImage(at));
    } catch (const AVFoundationError& error) {
        Foundation::print(error.what());
        return nullptr;
    }
}

void loadCurrentFrameImage(const std::shared_ptr<AVPlayer>& player, CMTime at,
                           std::function<void(std::shared_ptr<UIImage>)> completion) {
    std::weak_ptr<AVPlayer> weak = player;
    Async::runInBackground([weak, at, completion = std::move(completion)] {
        // Locked for the length of the decoding. If the player is already gone, the completion
        // still runs, with a null image.
        const auto strong = weak.lock();
        auto image = strong ? currentFrameImage(*strong, at) : nullptr;
        Foundation::DispatchQueue::main().async([completion, image = std::move(image)] {
            if (completion) completion(image);
        });
    });
}
