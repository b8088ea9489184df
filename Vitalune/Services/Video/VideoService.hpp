#pragma once
// The video service: holds the welcome-video preloader. Made once by the service container.
// TODO: the player of the course and story videos comes with the media screens.

#include <memory>

class VideoPreloaderService;

class VideoService {
public:
    explicit VideoService(std::shared_ptr<VideoPreloaderService> videoPreloaderService)
        : videoPreloaderService(std::move(videoPreloaderService)) {}
    VideoService(const VideoService&) = delete;
    VideoService& operator=(const VideoService&) = delete;

    const std::shared_ptr<VideoPreloaderService> videoPreloaderService;
};
