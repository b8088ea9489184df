#include "Vitalune/Services/Video/VideoPreloaderService.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/DispatchQueue.hpp"

#include <memory>

void VideoPreloaderService::preloadBundleVideos() {
    if (!readyDelay_) return;
    // The subject outlives no owner: the service lives for the process, and a released one
    // simply has no subscriber left.
    auto subject = preparedBundleVideoSubject;
    Foundation::DispatchQueue::main().asyncAfter(*readyDelay_, [subject]() mutable {
        Foundation::Console::shared().print("VideoPreloaderService bundle video is ready");
        subject.onNext(std::monostate{});
    });
}
