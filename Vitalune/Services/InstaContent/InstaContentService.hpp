#pragma once
// The one source of the insights content, made by the service container once the hosted backend
// is set up: the story catalogue decoded from the remote settings on first use (categories, topic
// tags, stories) and kept for the run, the favourite ids in the store "InstaFavorites", the
// prefetch of story pictures and videos, the videos available on the device, and the video
// courses read once from the document database's "courses" collection. It also owns the
// document database client of the content, the community and vote services over it and the
// story-video download service.
//
// Threads: the catalogue, the favourites, the prefetch calls and `courses` belong to the main
// thread (the course answer moves there before it is stored). The video reports come from the
// cache and download queues and are passed through one serial queue of the service before they
// are published, so the two subjects emit in arrival order, one report at a time, on that queue;
// subscribers move to the main thread themselves.

#include "Vitalune/Models/Course.hpp"
#include "Vitalune/Models/Insights/InstaStory.hpp"
#include "Vitalune/Services/Storage/StorageService.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/URL.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/ReplaySubject.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FirestoreFetcherService;
class FirestoreUpdateDateService;
class RemoteConfigService;
class UserService;

namespace Backend {
class Firestore;
}

class InstaContentService : public std::enable_shared_from_this<InstaContentService> {
    struct Passkey {};

public:
    // The key under which an earlier version kept the favourites in the standard user defaults.
    static constexpr const char* legacyFavoritesKey = "favoriteStoryIds";

    // The categories of "insta_categories": the live ones, stable-sorted by index.
    class CategoryService {
    public:
        explicit CategoryService(std::shared_ptr<RemoteConfigService> remoteConfigService)
            : remoteConfigService(std::move(remoteConfigService)) {}
        // Filled on first use and kept; a test may fill it first.
        std::optional<std::vector<InstaCategory>> categoriesSlot;
        [[nodiscard]] const std::vector<InstaCategory>& categories();
        // The list as the setting gives it: none for a missing or non-JSON value; none and an
        // "[Error] …" line for one that does not decode.
        [[nodiscard]] std::vector<InstaCategory> loadCategories() const;
        const std::shared_ptr<RemoteConfigService> remoteConfigService;
    };

    // The tags of "insta_tags": the "app_all" tags, the "app_favorites" tags (whatever their live
    // flag), then the other live tags stable-sorted by index.
    class TagService {
    public:
        explicit TagService(std::shared_ptr<RemoteConfigService> remoteConfigService)
            : remoteConfigService(std::move(remoteConfigService)) {}
        std::optional<std::vector<InstaTag>> tagsSlot;
        [[nodiscard]] const std::vector<InstaTag>& tags();
        [[nodiscard]] std::vector<InstaTag> loadTags() const;
        const std::shared_ptr<RemoteConfigService> remoteConfigService;
    };

    // One story per story key the categories and then the tags list (first occurrence kept),
    // whose item decodes, is live and has an action kind other than undefined.
    class StoryService {
    public:
        StoryService(std::shared_ptr<RemoteConfigService> remoteConfigService,
                     std::shared_ptr<CategoryService> categoryService,
                     std::shared_ptr<TagService> tagService)
            : remoteConfigService(std::move(remoteConfigService)),
              categoryService(std::move(categoryService)), tagService(std::move(tagService)) {}
        std::optional<std::vector<InstaStory>> storiesSlot;
        [[nodiscard]] const std::vector<InstaStory>& stories();
        [[nodiscard]] std::vector<InstaStory> makeStories() const;
        // The item under `key`: none for a missing or non-JSON value; none and an "[Error] …"
        // line for one that does not decode.
        [[nodiscard]] std::optional<InstaStory::Item> loadStoryItem(const std::string& key) const;
        const std::shared_ptr<RemoteConfigService> remoteConfigService;
        const std::shared_ptr<CategoryService> categoryService;
        const std::shared_ptr<TagService> tagService;
    };

    // Fetches story videos into the key-value cache "DiskCache" and reports each one there
    // (InstaContentService+DownloadService.hpp).
    class DownloadService;

    // The community's posts, comments and likes (InstaContentService+CommunityService.hpp) and
    // its polls (InstaContentService+VoteService.hpp).
    class CommunityService;
    class VoteService;

    // Builds the service (its document database is the process's default one) and binds the
    // video streams; favourites an earlier version kept in the user defaults move into the
    // store once (and leave the defaults when the store took them).
    [[nodiscard]] static std::shared_ptr<InstaContentService>
    make(std::shared_ptr<RemoteConfigService> remoteConfig, std::shared_ptr<UserService> userService);
    InstaContentService(Passkey, std::shared_ptr<RemoteConfigService> remoteConfig,
                        std::shared_ptr<UserService> userService);
    InstaContentService(const InstaContentService&) = delete;
    InstaContentService& operator=(const InstaContentService&) = delete;

    // The videos available on the device so far, in the order they became available; replays
    // the latest list.
    Rx::ReplaySubject<std::vector<Foundation::URL>> videoPrefetchedSubject{1};
    // Empty until the course query answers (main thread).
    std::vector<Course> courses;
    const std::shared_ptr<Backend::Firestore> db;
    const std::shared_ptr<RemoteConfigService> remoteConfigService;
    const StorageService storageService{};
    const std::shared_ptr<FirestoreFetcherService> fetcherService;
    const std::shared_ptr<CommunityService> communityService;
    const std::shared_ptr<VoteService> voteService;
    const std::shared_ptr<CategoryService> categoryService;
    const std::shared_ptr<TagService> tagService;
    const std::shared_ptr<StoryService> storyService;
    const std::shared_ptr<DownloadService> downloadService;
    // Every picture, and every video, a prefetch has asked for.
    std::vector<Foundation::URL> veryHighStoriesImageRequests;
    std::vector<Foundation::URL> veryHighStoriesVideoRequests;
    // Each video as it becomes available; replays the latest.
    Rx::ReplaySubject<Foundation::URL> videoPrefetchedItemSubject{1};

    // "app_all", "app_favorites", then every other tag that a story carries, in tag order.
    [[nodiscard]] std::vector<InstaTag> availableTags();
    // The stories whose item id, or (for a course card) whose course id, is a favourite, in
    // catalogue order, stable-sorted by title in the current language.
    [[nodiscard]] std::vector<InstaStory> favoriteStories();
    // The stored favourite ids in the order of the last save, repeats kept.
    [[nodiscard]] std::vector<std::string> favoriteStoryIds() const;
    // Replaces the stored favourites in one transaction, repeats kept; a failed write is logged
    // with the store's name, leaves the earlier list and answers false.
    [[nodiscard]] bool saveFavorites(const std::vector<std::string>& ids);

    // Asks the image pipeline for the thumbnail and the "jpg"/"png" slides not asked for yet.
    void prefetchImages(const InstaStory::Item& item);
    // Asks the download service for the "avi"/"mp4" slides not asked for yet.
    void prefetchVideos(const InstaStory::Item& item);

    // Starts the one course query of the run.
    void loadCourses();
    // The shown courses of "courses" sorted by order (undecodable documents skipped, a failed
    // query none), once, on the database's callback queue.
    [[nodiscard]] Rx::Observable<std::vector<Course>> fetchCourses() const;

private:
    void bindVideoPrefetch();
    void moveLegacyFavorites();

    // Serialises the video reports of the cache and download queues.
    Foundation::DispatchQueue reportQueue_;
    Rx::DisposeBag disposeBag;
};
