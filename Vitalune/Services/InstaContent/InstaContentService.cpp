/*
 * Serves the story content: categories, tags and stories are decoded from remote-config JSON,
 * filtered and kept after the first read, with stories joining the other two. Around that it keeps
 * favourites in a local object store, prefetches images and videos, and loads courses from
 * Firestore. Videos that are ready come back from the download service and are gathered into a
 * growing list. `make` finishes the setup, because the video reports need an object that already
 * has a shared owner.
 */
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService+CommunityService.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService+DownloadService.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService+VoteService.hpp"

#include "Vitalune/Models/RemoteConfig/RemoteConfigDecodingError.hpp"
#include "Vitalune/Services/Firestore/DocumentCollectionPath.hpp"
#include "Vitalune/Services/Firestore/FirestoreFetcherService.hpp"
#include "Vitalune/Services/Firestore/Query+Rx.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/Storage/StoredObjects.hpp"

#include "Backend/Firestore.hpp"
#include "Backend/RemoteConfig.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/UserDefaults.hpp"
#include "ImageLoader/ImagePipeline.hpp"
#include "ObjectStore/Transaction.hpp"
#include "Rx/MainScheduler.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using Kind = StorageService::Kind;

// The remote setting `key` read as JSON; none when it is missing or not JSON.
std::optional<nlohmann::json> remoteJSON(const std::shared_ptr<RemoteConfigService>& service,
                                         const std::string& key) {
    // Both the service and its client may be absent. Callers treat that like a missing key: lists
    // come out empty and a story is left out.
    if (!service) return std::nullopt;
    const auto client = service->remoteConfig();
    if (!client) return std::nullopt;
    return client->configValue(key).jsonValue();
}

// A JSON array of records under `key`; a decoding error is logged and gives none.
template <class T>
std::vector<T> loadList(const std::shared_ptr<RemoteConfigService>& service, const std::string& key) {
    const auto json = remoteJSON(service, key);
    if (!json) return {};
    try {
        if (!json->is_array()) throw RemoteConfigDecodingError(key, "expected an array");
        std::vector<T> list;
        // Each record gets its own path for error messages, such as "insta_tags[1]" for the second
        // one. If that one throws, the first record is lost as well: the catch below returns an
        // empty list, not a partial one.
        for (std::size_t i = 0; i < json->size(); ++i)
            list.push_back(T::decode((*json)[i], key + "[" + std::to_string(i) + "]"));
        return list;
    } catch (const std::exception& error) {
        Foundation::print(std::string("[Error] ") + error.what());
        return {};
    }
}

// Stability matters for records that share an index: they stay in the order in which the remote
// setting lists them.
template <class T> void stableSortByIndex(std::vector<T>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const T& a, const T& b) { return a.index() < b.index(); });
}

// The zero-based first position of `key` in `keys`.
std::optional<std::int64_t> firstPosition(const std::vector<std::string>& keys,
                                          const std::string& key) {
    const auto found = std::find(keys.begin(), keys.end(), key);
    if (found == keys.end()) return std::nullopt;
    return found - keys.begin();
}

// Finds the lists that name `key` and notes the place it has in each. The result runs against the
// order of `lists`: with `key` second in list A and first in a later list C, it is {C, 0}, {A, 1}.
template <class Membership, class List>
std::vector<Membership> memberships(const std::vector<List>& lists, const std::string& key) {
    std::vector<Membership> result;
    for (const auto& list : lists)
        if (const auto position = firstPosition(list.storiesFilename(), key))
            result.push_back({list.id, *position});
    std::reverse(result.begin(), result.end());
    return result;
}

// The extension is compared exactly as the URL gives it, and a link that does not parse as a URL
// matches nothing.
bool hasExtension(const std::string& link, std::initializer_list<const char*> extensions) {
    const auto url = Foundation::URL::make(link);
    if (!url) return false;
    const auto extension = url->pathExtension();
    return std::any_of(extensions.begin(), extensions.end(),
                       [&](const char* wanted) { return extension == wanted; });
}

// The candidates that `requested` does not hold yet (repeats among them kept), appended to it.
std::vector<Foundation::URL> newRequests(const std::vector<std::string>& links,
                                         std::vector<Foundation::URL>& requested) {
    std::vector<Foundation::URL> fresh;
    for (const auto& link : links) {
        const auto url = Foundation::URL::make(link);
        if (!url) continue;
        if (std::find(requested.begin(), requested.end(), *url) != requested.end()) continue;
        fresh.push_back(*url);
    }
    // `requested` grows after the loop, so the check above sees earlier calls and not this one.
    // With A already requested, the links A, B, B give B, B, and both are appended.
    requested.insert(requested.end(), fresh.begin(), fresh.end());
    return fresh;
}

} // namespace

const std::vector<InstaCategory>& InstaContentService::CategoryService::categories() {
    // The slot is filled on the first call and reused, even when the list came out empty, so
    // settings that arrive later go unseen while it is filled. The returned reference points into
    // the slot.
    if (!categoriesSlot) {
        auto list = loadCategories();
        std::erase_if(list, [](const InstaCategory& category) { return !category.isLive(); });
        stableSortByIndex(list);
        categoriesSlot = std::move(list);
    }
    return *categoriesSlot;
}

std::vector<InstaCategory> InstaContentService::CategoryService::loadCategories() const {
    return loadList<InstaCategory>(remoteConfigService, "insta_categories");
}

const std::vector<InstaTag>& InstaContentService::TagService::tags() {
    if (!tagsSlot) {
        const auto list = loadTags();
        std::vector<InstaTag> result;
        // The two fixed tags go first, all before favourites, with neither the live check nor the
        // index sort applied. The other tags must be live and follow by index: topics with index 3
        // and 1 come after both as 1, 3.
        for (const auto* id : {InstaTag::allId, InstaTag::favoritesId})
            std::copy_if(list.begin(), list.end(), std::back_inserter(result),
                         [id](const InstaTag& tag) { return tag.id == id; });
        std::vector<InstaTag> topics;
        std::copy_if(list.begin(), list.end(), std::back_inserter(topics), [](const InstaTag& tag) {
            return tag.id != InstaTag::allId && tag.id != InstaTag::favoritesId && tag.isLive();
        });
        stableSortByIndex(topics);
        result.insert(result.end(), topics.begin(), topics.end());
        tagsSlot = std::move(result);
    }
    return *tagsSlot;
}

std::vector<InstaTag> InstaContentService::TagService::loadTags() const {
    return loadList<InstaTag>(remoteConfigService, "insta_tags");
}

const std::vector<InstaStory>& InstaContentService::StoryService::stories() {
    if (!storiesSlot) storiesSlot = makeStories();
    return *storiesSlot;
}

// Gathers the story keys that categories and tags name, loads each item and attaches the places
// where it is listed. A story that neither names is not loaded, even if its remote setting exists.
std::vector<InstaStory> InstaContentService::StoryService::makeStories() const {
    const auto& categories = categoryService->categories();
    const auto& tags = tagService->tags();
    std::vector<std::string> keys;
    for (const auto& category : categories)
        for (const auto& key : category.storiesFilename()) keys.push_back(key);
    for (const auto& tag : tags)
        for (const auto& key : tag.storiesFilename()) keys.push_back(key);
    // A key named by a category and a tag, or by two categories, would otherwise be loaded twice
    // and give two equal stories.
    keys = removingDuplicates(keys);

    std::vector<InstaStory> stories;
    for (const auto& key : keys) {
        auto item = loadStoryItem(key);
        if (!item || item->actionKind() == InstaStory::Item::ActionKind::undefined ||
            !item->isLive())
            continue;
        // The memberships come from the filtered lists, so a category or topic that is not live
        // does not appear on a story. `item` is moved from here and must not be read afterwards.
        stories.push_back({std::move(*item), memberships<InstaStory::Category>(categories, key),
                           memberships<InstaStory::Tag>(tags, key)});
    }
    return stories;
}

std::optional<InstaStory::Item>
InstaContentService::StoryService::loadStoryItem(const std::string& key) const {
    const auto json = remoteJSON(remoteConfigService, key);
    if (!json) return std::nullopt;
    // The exception is caught for one story at a time, so a story that does not decode drops out
    // alone, unlike in `loadList`, where one bad record empties the list.
    try {
        return InstaStory::Item::decode(*json, key);
    } catch (const std::exception& error) {
        Foundation::print(std::string("[Error] ") + error.what());
        return std::nullopt;
    }
}

std::shared_ptr<InstaContentService>
InstaContentService::make(std::shared_ptr<RemoteConfigService> remoteConfig,
                          std::shared_ptr<UserService> userService) {
    auto service = Foundation::makeShared<InstaContentService>(Passkey{}, std::move(remoteConfig),
                                                               std::move(userService));
    // These steps run after construction because `weak_from_this()` is empty until a shared
    // pointer owns the object. Called from the constructor, the prefetch binding would capture an
    // empty pointer and drop every report.
    service->bindVideoPrefetch();
    service->moveLegacyFavorites();
    return service;
}

// The initialisers build on one another: the fetcher needs `db`, the vote service takes the
// update-date service from the community service, and the story service needs the category and tag
// services. Members are initialised in the order of their declaration, so that order must match.
// `remoteConfig` is empty after its move, which is why later initialisers read
// `remoteConfigService`.
InstaContentService::InstaContentService(Passkey, std::shared_ptr<RemoteConfigService> remoteConfig,
                                         std::shared_ptr<UserService> userService)
    : db(Backend::Firestore::firestore()), remoteConfigService(std::move(remoteConfig)),
      fetcherService(Foundation::makeShared<FirestoreFetcherService>(db)),
      communityService(Foundation::makeShared<CommunityService>(
          fetcherService, Foundation::makeShared<FirestoreUpdateDateService>(db), userService)),
      voteService(Foundation::makeShared<VoteService>(
          fetcherService, communityService->updateDateService, userService)),
      categoryService(Foundation::makeShared<CategoryService>(remoteConfigService)),
      tagService(Foundation::makeShared<TagService>(remoteConfigService)),
      storyService(
          Foundation::makeShared<StoryService>(remoteConfigService, categoryService, tagService)),
      downloadService(Foundation::makeShared<DownloadService>()),
      reportQueue_("InstaContentService.videoReports") {}

void InstaContentService::bindVideoPrefetch() {
    const auto weak = weak_from_this();
    downloadService->completionHandler = [weak](const Foundation::URL& url) {
        const auto self = weak.lock();
        if (!self) return;
        // Reports come in on the cache's or the download's background queues. Passing them through
        // `reportQueue_` keeps the subject and its subscribers off those queues, and the weak
        // pointer is checked again because the service may go away while a report waits.
        self->reportQueue_.async([weak, url] {
            if (const auto service = weak.lock()) service->videoPrefetchedItemSubject.onNext(url);
        });
    };
    // Turns single reports into a growing list: after videos A and B, `videoPrefetchedSubject` has
    // received [A] and then [A, B]. A video reported twice is listed twice.
    videoPrefetchedItemSubject.asObservable()
        .scan(std::vector<Foundation::URL>{},
              [](std::vector<Foundation::URL> list, const Foundation::URL& url) {
                  list.push_back(url);
                  return list;
              })
        .bind(videoPrefetchedSubject.asObserver())
        .disposed(disposeBag);
}

void InstaContentService::moveLegacyFavorites() {
    const auto defaults = Foundation::UserDefaults::standard();
    const auto stored = defaults->object(legacyFavoritesKey);
    if (!stored) return;
    // A stored value that is not an array gives no ids, and array entries that are not strings are
    // passed over.
    std::vector<std::string> ids;
    if (const auto* list = stored->getIf<Foundation::PropertyListValue::Array>())
        for (const auto& value : *list)
            if (const auto* id = value.getIf<std::string>()) ids.push_back(*id);
    // A store that holds favourites already keeps them. A failed write keeps the old entry for
    // the next launch.
    if (!ids.empty() && favoriteStoryIds().empty() && !saveFavorites(ids)) return;
    // Reached when the ids were saved, when the store already had favourites, or when the old
    // entry held no usable id. Old ids [a, b] with an empty store are saved first; with [c] in the
    // store, [c] stays and the old ids are dropped.
    defaults->removeObject(legacyFavoritesKey);
}

std::vector<InstaTag> InstaContentService::availableTags() {
    const auto& tags = tagService->tags();
    const auto& stories = storyService->stories();
    std::vector<InstaTag> result;
    for (const auto& tag : tags) {
        // The fixed tags stay even when no story carries them. A topic needs at least one story,
        // which keeps out topics whose stories were all dropped in `makeStories`.
        const bool fixed = tag.id == InstaTag::allId || tag.id == InstaTag::favoritesId;
        const bool carried = std::any_of(stories.begin(), stories.end(), [&](const InstaStory& s) {
            return std::any_of(s.tags.begin(), s.tags.end(),
                               [&](const InstaStory::Tag& t) { return t.id == tag.id; });
        });
        if (fixed || carried) result.push_back(tag);
    }
    // The fixed tags lead, as the tag list already orders them.
    return result;
}

std::vector<InstaStory> InstaContentService::favoriteStories() {
    const auto ids = favoriteStoryIds();
    const auto isFavorite = [&](const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    std::vector<InstaStory> result;
    for (const auto& story : storyService->stories()) {
        const auto courseId = story.item.courseId();
        // A favourite id may be that of a story or of its course, so one stored course id can
        // bring in several stories. A story that matches both ways is still added once.
        if (isFavorite(story.item.id) || (courseId && isFavorite(*courseId)))
            result.push_back(story);
    }
    // Sorting happens on each call, with the titles `current()` returns at that moment. Stories
    // with equal titles keep the order of `stories()`.
    std::stable_sort(result.begin(), result.end(), [](const InstaStory& a, const InstaStory& b) {
        return a.item.title.current() < b.item.title.current();
    });
    return result;
}

std::vector<std::string> InstaContentService::favoriteStoryIds() const {
    // The store is opened and read on each call, with no copy kept here, so a successful
    // `saveFavorites` shows in the next read.
    const auto store = storageService.open(Kind::instaFavorites);
    const auto& type = InstaFavoriteDB::objectType();
    std::vector<std::string> ids;
    for (const auto& favorite : type.fromRecords(store->objects(type.schema())))
        ids.push_back(favorite.storyId);
    return ids;
}

// Replaces the whole list and does not add to it, so callers pass the complete set of ids; an
// empty `ids` clears the favourites. The result is true when `performWrite` returns null, meaning
// no error.
bool InstaContentService::saveFavorites(const std::vector<std::string>& ids) {
    const auto& type = InstaFavoriteDB::objectType();
    std::vector<ObjectStore::Record> records;
    for (const auto& id : ids) {
        InstaFavoriteDB favorite;
        favorite.storyId = id;
        records.push_back(type.toRecord(favorite));
    }
    const auto store = storageService.open(Kind::instaFavorites);
    // One transaction, so a failed write leaves the earlier list (the failure is logged there).
    return StorageService::performWrite(store, [&](ObjectStore::Transaction& transaction) {
               // The removal has to come first: after the insertion it would delete the new
               // records as well.
               transaction.removeAll(type.schema());
               transaction.add(records);
           }) == nullptr;
}

void InstaContentService::prefetchImages(const InstaStory::Item& item) {
    // The thumbnail is taken whatever its extension, while slides must end in jpg or png, which
    // leaves video slides to `prefetchVideos`.
    std::vector<std::string> links{item._thumbnail};
    for (const auto& slide : item.slides())
        if (hasExtension(slide._url, {"jpg", "png"})) links.push_back(slide._url);
    // A thumbnail that is also a slide is asked for twice in the same call.
    const auto fresh = newRequests(links, veryHighStoriesImageRequests);
    const auto pipeline = ImageLoader::ImagePipeline::shared();
    for (const auto& url : fresh) {
        // The empty completion discards the result, because nothing here waits for the image.
        const auto task = pipeline->loadImage(
            {url, ImageLoader::ImageRequestPriority::normal},
            Foundation::DispatchQueue::global(Foundation::QualityOfService::background),
            [](const auto&) {});
        task->setPriority(ImageLoader::ImageRequestPriority::normal);
    }
}

void InstaContentService::prefetchVideos(const InstaStory::Item& item) {
    std::vector<std::string> links;
    for (const auto& slide : item.slides())
        if (hasExtension(slide._url, {"avi", "mp4"})) links.push_back(slide._url);
    // The links count as requested even while the cache is absent and nothing is looked up.
    for (const auto& url : newRequests(links, veryHighStoriesVideoRequests)) {
        const auto cache = downloadService->storage();
        if (!cache) continue;
        // The key is the absolute text of the address, the same one `store` writes under. If the
        // two differed, look-ups would miss videos that are already cached. The answer goes to
        // `cacheLookupFinished`, which reports a hit or starts the download.
        cache->entry(url.absoluteString(),
                     [weak = std::weak_ptr<DownloadService>(downloadService),
                      url](const DownloadService::LookupResult& result) {
                         if (const auto service = weak.lock()) service->cacheLookupFinished(result, url);
                     });
    }
}

void InstaContentService::loadCourses() {
    const auto weak = weak_from_this();
    // The list is moved to the main scheduler before `courses` is assigned. A failed fetch arrives
    // as an empty list, through `catchAndReturn`, and replaces the courses held so far.
    fetchCourses()
        .observeOn(Rx::MainScheduler::instance())
        .take(1)
        .subscribe([weak](const std::vector<Course>& list) {
            if (const auto self = weak.lock()) self->courses = list;
        })
        .disposed(disposeBag);
}

Rx::Observable<std::vector<Course>> InstaContentService::fetchCourses() const {
    return rx(DocumentCollectionPath::courses.collection(*fetcherService->db))
        .getDocuments()
        .map([](const Backend::QuerySnapshot& snapshot) {
            std::vector<Course> list;
            for (const auto& document : snapshot.documents) {
                // The exception is caught per document, so a course that does not decode is
                // skipped without a log line and the others still load.
                try {
                    auto course = Course::decode(document.data(), document.reference().path());
                    // The id belongs to the document and not to its data, so it is filled in
                    // separately after decoding.
                    course.documentID = document.documentID();
                    if (course.isShown) list.push_back(std::move(course));
                } catch (const std::exception&) {
                    continue;
                }
            }
            // Courses with orders 2, 1, 1 come out as 1, 1, 2, and the two with order 1 stay as
            // the query returned them.
            std::stable_sort(list.begin(), list.end(),
                             [](const Course& a, const Course& b) { return a.order < b.order; });
            return list;
        })
        .catchAndReturn({});
}
