#pragma once
// A player item that plays media bytes held in memory, never written to a file: its asset has a
// made-up address in a scheme the platform cannot load ("cachingPlayerItemScheme://whatever/
// file.<extension>"), so every range of bytes is asked of the item's own resource-loader
// delegate, on the main queue, which answers from the buffer. The item holds its delegate for
// its whole life; each item has its own. Made and played on the main queue.

#include "AVFoundation/AVAssetResourceLoader.hpp"
#include "AVFoundation/AVPlayerItem.hpp"
#include "Foundation/Data.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AVLocalPlayerItem : public AVPlayerItem {
public:
    static constexpr const char* cachingPlayerItemScheme = "cachingPlayerItemScheme";

    class ResourceLoaderDelegate : public AVAssetResourceLoaderDelegate {
    public:
        // Takes every request over: fills its content information (the type, the buffer's
        // length, byte ranges), gives its data request what the buffer holds of the range, then
        // serves every pending request again and finishes those that are complete. A request
        // with only a content-information request is finished at once.
        bool resourceLoader(AVAssetResourceLoader& loader,
                            const std::shared_ptr<AVAssetResourceLoadingRequest>& request) override;

        std::optional<std::string> mimeType;
        std::optional<Foundation::Data> mediaData;
        // Requests not yet complete, in arrival order.
        std::vector<std::shared_ptr<AVAssetResourceLoadingRequest>> pendingRequests;

    private:
        // Gives the data request its bytes; true when the request is complete.
        [[nodiscard]] bool answer(AVAssetResourceLoadingDataRequest& request) const;
    };

    // None when the extension forms no address (a space in it, say).
    [[nodiscard]] static std::shared_ptr<AVLocalPlayerItem>
    make(Foundation::Data data, std::optional<std::string> mimeType,
         const std::string& fileExtension);

    AVLocalPlayerItem(std::shared_ptr<AVURLAsset> asset,
                      std::shared_ptr<ResourceLoaderDelegate> delegate);

    const std::shared_ptr<ResourceLoaderDelegate> resourceLoaderDelegate;
};
