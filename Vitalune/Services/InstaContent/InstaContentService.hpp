#pragma once
// The content service of the insights tab, over the remote settings and the user service: the
// story categories and stories, the favourite story ids kept on the device, and the media
// prefetch of stories about to be shown (recorded; the stories' media are not downloaded here).
// Made once by the service container; started by the app coordinator once the settings are
// active. Main thread.
// TODO: reading the "courses" collection and the stories comes with the insights tab.

#include "Vitalune/Services/InstaContent/InstaStory.hpp"
#include "Rx/ReplaySubject.hpp"

#include <memory>
#include <string>
#include <vector>

class RemoteConfigService;
class UserService;

class InstaContentService {
public:
    static constexpr const char* favoritesKey = "favoriteStoryIds";

    struct CategoryService {
        std::vector<InstaCategory> categories;
    };
    struct StoryService {
        std::vector<InstaStory> stories;
    };

    InstaContentService(std::shared_ptr<RemoteConfigService> remoteConfig,
                        std::shared_ptr<UserService> userService)
        : remoteConfig_(std::move(remoteConfig)), userService_(std::move(userService)) {}
    InstaContentService(const InstaContentService&) = delete;
    InstaContentService& operator=(const InstaContentService&) = delete;

    void start() { ++startCount_; }
    // How often start() ran.
    [[nodiscard]] int startCount() const { return startCount_; }

    CategoryService categoryService;
    StoryService storyService;

    // Ask for the image, respectively video, slides of `item` ahead of display.
    void prefetchImages(const InstaStory::Item& item) { imagePrefetches_.push_back(item.id); }
    void prefetchVideos(const InstaStory::Item& item) { videoPrefetches_.push_back(item.id); }
    // The item ids asked for, in order.
    [[nodiscard]] const std::vector<std::string>& imagePrefetches() const {
        return imagePrefetches_;
    }
    [[nodiscard]] const std::vector<std::string>& videoPrefetches() const {
        return videoPrefetches_;
    }

    // The favourite story ids stored on the device (standard user defaults), in stored order;
    // a stored value that is not a list of texts reads as none.
    [[nodiscard]] std::vector<std::string> favoriteStoryIds() const;
    // Replaces the stored favourites.
    void saveFavorites(const std::vector<std::string>& ids);

    // The addresses of prefetched story videos.
    Rx::ReplaySubject<std::string> videoPrefetchedSubject{16};

private:
    std::shared_ptr<RemoteConfigService> remoteConfig_;
    std::shared_ptr<UserService> userService_;
    int startCount_ = 0;
    std::vector<std::string> imagePrefetches_;
    std::vector<std::string> videoPrefetches_;
};
