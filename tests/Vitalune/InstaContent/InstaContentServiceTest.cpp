// The insights content service over remote values and a local document database: the catalogue's
// memberships, filters and orders, its decoding errors, the favourites store (repeats, a relaunch,
// one transaction, the move from the user defaults), the prefetch requests, the video reports and
// the course query.

#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Firestore/Query+Rx.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService+DownloadService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigSessionSource.hpp"

#include "Backend/Firestore.hpp"
#include "Backend/RemoteConfig.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/UserDefaults.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;

// Returns JSON text and not an object, because remote values are strings. The extra fields are
// merged last, so {"is_live", false} can be added, or a default replaced, without touching the
// rest.
std::string story(const std::string& id, const std::string& title, json extra = json::object()) {
    json item = {
        {"id", id},
        {"title", {{"en", title}}},
        {"thumbnail", "https://cdn.test/" + id + ".png"},
        {"slides", json::array({{{"id", id + "a"}, {"url", "https://cdn.test/" + id + ".jpg"}}})}};
    item.update(extra);
    return item.dump();
}

// Fixture whose remote values come from the map that each test hands to make(), while launch() can
// restart the process in the middle of a test.
class InstaContentServiceTest : public ::testing::Test {
protected:
    void SetUp() override { launch(false); }
    void TearDown() override {
        content.reset();
        remote.reset();
        Foundation::Process::terminate();
    }
    // Both services are dropped before the process restarts, so none of them is carried over into
    // the next one. A relaunch keeps what was stored on disk, which the favourites test relies on;
    // the services always have to be built again.
    void launch(bool relaunch) {
        content.reset();
        remote.reset();
        if (relaunch) {
            Foundation::Process::relaunch();
        } else {
            Foundation::Process::launch();
        }
        Foundation::Console::shared().setEcho(false);
        Backend::RemoteConfig::Seams seams;
        // Every fetch is made to fail, so the values in use are the defaults set by make(). The
        // seams are in place before the remote service is created.
        seams.fetchError = Backend::RemoteConfigError{"offline"};
        Backend::RemoteConfig::shared()->setSeams(seams);
        remote = RemoteConfigService::make(Foundation::makeShared<StandardRemoteConfigSession>());
    }
    // The defaults are set before the content service is created, so the service finds them from
    // its start. The returned reference points into the content member and dangles after the next
    // make() or launch().
    InstaContentService& make(std::map<std::string, std::string> values) {
        remote->remoteConfig()->setDefaults(std::move(values));
        content = InstaContentService::make(remote, nullptr);
        return *content;
    }
    static int errorLines() {
        int count = 0;
        // The search is limited to position 0, which makes it a test for the prefix. Its true or
        // false adds 1 or 0 to the count.
        for (const auto& line : Foundation::Console::shared().lines())
            count += line.rfind("[Error] ", 0) == 0;
        return count;
    }
    static std::vector<std::string> ids(const std::vector<InstaStory>& stories) {
        std::vector<std::string> result;
        for (const auto& s : stories)
            result.push_back(s.item.id);
        return result;
    }
    template <class T> static std::vector<std::string> listIds(const std::vector<T>& list) {
        std::vector<std::string> result;
        for (const auto& entry : list)
            result.push_back(entry.id);
        return result;
    }

    std::shared_ptr<RemoteConfigService> remote;
    std::shared_ptr<InstaContentService> content;
};

TEST_F(InstaContentServiceTest, StoriesAreServedOnceWithReversedMembershipsAtFirstPositions) {
    auto& service = make({
        {"insta_categories",
         R"([{"id":"a","index":2,"title":{"en":"A"},"stories_filename":["x","k","k"]},
                                 {"id":"b","index":1,"title":{"en":"B"},"stories_filename":["k"]},
                                 {"id":"off","is_live":false,"title":{"en":"Off"},"stories_filename":["t"]}])"},
        {"insta_tags",
         R"([{"id":"calm","index":5,"title":{"en":"Calm"},"stories_filename":["t","k"]},
                           {"id":"app_favorites","is_live":false,"title":{"en":"Saved"}},
                           {"id":"empty","index":1,"title":{"en":"Empty"},"stories_filename":["missing"]},
                           {"id":"app_all","title":{"en":"All"}}])"},
        {"k", story("k", "Key")},
        {"x", story("x", "Off air", {{"is_live", false}})},
        {"t", story("t", "Tagged")},
    });
    // Sorted by index, b with 1 comes before a with 2, and the category that is not live is gone.
    EXPECT_EQ(listIds(service.categoryService->categories()), (std::vector<std::string>{"b", "a"}));
    // The two fixed tags lead whatever their index, and app_favorites stays although it is marked
    // as not live. The others follow by index: empty with 1, then calm with 5.
    EXPECT_EQ(listIds(service.tagService->tags()),
              (std::vector<std::string>{"app_all", "app_favorites", "empty", "calm"}));
    const auto& stories = service.storyService->stories();
    // Stories reached through categories come before those found only through tags, so k precedes
    // t although calm lists t first. A story named in several lists is served once.
    ASSERT_EQ(ids(stories), (std::vector<std::string>{"k", "t"}))
        << "x is not live; t comes from a tag";
    // The number is the first position of the story in the category's own list. In a that list is
    // x, k, k, so k gets 1: the dropped x still takes position 0, and the repeat at 2 is ignored.
    EXPECT_EQ(stories[0].categories, (std::vector<InstaStory::Category>{{"a", 1}, {"b", 0}}))
        << "served b, a; reversed";
    // In calm the list is t, k, which puts k at position 1.
    EXPECT_EQ(stories[0].tags, (std::vector<InstaStory::Tag>{{"calm", 1}}));
    EXPECT_EQ(listIds(service.availableTags()),
              (std::vector<std::string>{"app_all", "app_favorites", "calm"}))
        << "a tag whose stories all fail is left out; the fixed two stay";
    EXPECT_EQ(errorLines(), 0) << "a missing key is silent";
}

TEST_F(InstaContentServiceTest, ANonJSONListIsSilentAndOneBadElementLogsOnceAndEmptiesIt) {
    auto& quiet = make({{"insta_categories", "not json"}, {"insta_tags", "[]"}});
    EXPECT_TRUE(quiet.categoryService->categories().empty());
    EXPECT_EQ(errorLines(), 0);
    // The restart destroys the first service, so the quiet reference must not be used from here
    // on.
    launch(false);
    auto& loud = make(
        {{"insta_categories",
          R"([{"id":"a","title":{"en":"A"}},{"id":"b","index":1.5,"title":{"en":"B"}}])"},
         {"insta_tags", "[]"},
         {"bad_item",
          R"({"id":"q","title":{"en":"Q"},"thumbnail":"t","slides":[{"id":"s","url":"u","swipe_action":{"type":"open_quiz"}}]})"}});
    // The element a is valid, but the fractional index 1.5 in b empties the whole list.
    EXPECT_TRUE(loud.categoryService->categories().empty());
    EXPECT_EQ(errorLines(), 1);
    // This story is named in no category or tag, so it is decoded only by this direct call, and
    // the line count goes from 1 to 2.
    EXPECT_FALSE(loud.storyService->loadStoryItem("bad_item"));
    EXPECT_EQ(errorLines(), 2) << "an unknown swipe type drops its story with one line";
}

TEST_F(InstaContentServiceTest, FavouritesKeepTheirOrderAndRepeatsAcrossARelaunch) {
    make({});
    EXPECT_TRUE(content->saveFavorites({"A", "B", "A"}));
    EXPECT_EQ(content->favoriteStoryIds(), (std::vector<std::string>{"A", "B", "A"}));
    launch(true);
    // The relaunch released the service, so a new one reads the favourites back from storage.
    make({});
    EXPECT_EQ(content->favoriteStoryIds(), (std::vector<std::string>{"A", "B", "A"}));
    // Saving an empty list is how the favourites are cleared: a save replaces the whole list and
    // does not add to it.
    EXPECT_TRUE(content->saveFavorites({}));
    EXPECT_TRUE(content->favoriteStoryIds().empty());
}

TEST_F(InstaContentServiceTest, AFailedSaveKeepsTheEarlierFavourites) {
    make({});
    EXPECT_TRUE(content->saveFavorites({"A", "B"}));
    const auto path = content->storageService.configuration(StorageService::Kind::instaFavorites)
                          .fileURL->string();
    // A second connection to the same file plants the trigger. It becomes part of the stored
    // schema, so the service's own connection meets it at its next insert.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The trigger fires on inserts alone, so the deletion that starts a save still succeeds. ABORT
    // undoes only the failing statement, which means that A and B come back only if the service
    // rolls back its transaction.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER fail_insert BEFORE INSERT ON \"InstaFavoriteDB\" "
                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // The new list has one entry where the old one had two, so a save that had gone halfway would
    // show in the comparison below.
    EXPECT_FALSE(content->saveFavorites({"C"}));
    EXPECT_EQ(content->favoriteStoryIds(), (std::vector<std::string>{"A", "B"}))
        << "the deletion and the insert are one transaction";
}

TEST_F(InstaContentServiceTest, FavouritesMoveOnceFromTheUserDefaults) {
    // The old list is stored before the service is built, so it is there whenever the service
    // looks for it. Its order, b before a, must survive the move.
    Foundation::UserDefaults::standard()->set(
        Foundation::PropertyListValue::Array{std::string("b"), std::string("a")},
        InstaContentService::legacyFavoritesKey);
    make({});
    EXPECT_EQ(content->favoriteStoryIds(), (std::vector<std::string>{"b", "a"}));
    // The old key is removed once its list has been taken over, which is what keeps the move from
    // happening twice.
    EXPECT_FALSE(
        Foundation::UserDefaults::standard()->object(InstaContentService::legacyFavoritesKey));
}

TEST_F(InstaContentServiceTest, FavouriteStoriesIncludeCourseCardsAndSortByTitle) {
    // The course card has the id card but opens course c1. The favourite c1 therefore matches it
    // through its action and not through its own id.
    make({{"insta_categories",
           R"([{"id":"a","title":{"en":"A"},"stories_filename":["z","c","m"]}])"},
          {"insta_tags", "[]"},
          {"z", story("z", "Zebra")},
          {"m", story("m", "apple")},
          {"c", json{{"id", "card"},
                     {"title", {{"en", "Breath"}}},
                     {"thumbnail", "t"},
                     {"action", "open_course(c1)"}}
                    .dump()}});
    EXPECT_TRUE(content->saveFavorites({"z", "c1", "m"}));
    // The order comes from the titles and not from the saved list: Breath, Zebra, apple. Upper
    // case letters have lower character codes than lower case ones, so apple is last.
    EXPECT_EQ(ids(content->favoriteStories()), (std::vector<std::string>{"card", "z", "m"}))
        << "plain text order: upper case first";
}

TEST_F(InstaContentServiceTest, PrefetchAsksEachLinkOnceAndNeverAnUpperCaseVideo) {
    make({});
    // The links cover the edges of the sorting by type: a slide that repeats the thumbnail, a
    // video, the same extension in upper case, and a gif.
    auto item = InstaStory::Item::decode(
        json{{"id", "i"},
             {"title", {{"en", "I"}}},
             {"thumbnail", "https://cdn.test/a.png"},
             {"slides", json::array({{{"id", "1"}, {"url", "https://cdn.test/a.png"}},
                                     {{"id", "2"}, {"url", "https://cdn.test/b.mp4"}},
                                     {{"id", "3"}, {"url", "https://cdn.test/c.MP4"}},
                                     {{"id", "4"}, {"url", "https://cdn.test/d.gif"}}})}});
    content->prefetchImages(item);
    content->prefetchImages(item);
    content->prefetchVideos(item);
    content->prefetchVideos(item);
    const auto a = *Foundation::URL::make("https://cdn.test/a.png");
    // Links are checked against those of earlier calls, not within the running one, so a.png
    // appears twice. Neither the gif nor the videos are asked for as images.
    EXPECT_EQ(content->veryHighStoriesImageRequests, (std::vector<Foundation::URL>{a, a}))
        << "the thumbnail and its equal slide in the first call, nothing in the second";
    // The comparison of the extension is case sensitive, so c.MP4 is left out. The second call
    // adds nothing, since b.mp4 has been asked for already.
    EXPECT_EQ(content->veryHighStoriesVideoRequests,
              (std::vector<Foundation::URL>{*Foundation::URL::make("https://cdn.test/b.mp4")}));
}

TEST_F(InstaContentServiceTest, VideoReportsGrowOneListThatReplaysItsLatest) {
    make({});
    const auto u1 = *Foundation::URL::make("https://cdn.test/1.mp4");
    const auto u2 = *Foundation::URL::make("https://cdn.test/2.mp4");
    content->downloadService->completionHandler(u1);
    content->downloadService->completionHandler(u2);
    content->downloadService->completionHandler(u1);
    // The loop runs before anyone subscribes, so all three reports have been taken in by then.
    Foundation::RunLoop::main().runUntilIdle();
    std::vector<std::vector<Foundation::URL>> lists;
    Rx::DisposeBag bag;
    content->videoPrefetchedSubject.asObservable()
        .subscribe([&](const std::vector<Foundation::URL>& list) { lists.push_back(list); })
        .disposed(bag);
    // The subscriber gets a single list, the latest one, and not the three stages of its growth.
    // The repeated u1 stays in it.
    EXPECT_EQ(lists, (std::vector<std::vector<Foundation::URL>>{{u1, u2, u1}}));
}

TEST_F(InstaContentServiceTest, VideoReportsFromTwoQueuesAreTakenOneAtATimeInTheirOrder) {
    make({});
    constexpr int perThread = 200;
    // The thread's letter comes right after the host, as in c0.mp4 or d199.mp4, so each report can
    // later be traced to its thread.
    const auto url = [](char thread, int i) {
        return *Foundation::URL::make("https://cdn.test/" + std::string(1, thread) +
                                      std::to_string(i) + ".mp4");
    };
    const auto report = [&](char thread) {
        for (int i = 0; i < perThread; ++i) content->downloadService->completionHandler(url(thread, i));
    };
    std::thread cache(report, 'c');
    std::thread download(report, 'd');
    // Both threads have to finish before the loop runs, so that each report has been handed over
    // by the time the queue is emptied.
    cache.join();
    download.join();
    Foundation::RunLoop::main().runUntilIdle();

    std::vector<Foundation::URL> latest;
    Rx::DisposeBag bag;
    content->videoPrefetchedSubject.asObservable()
        .subscribe([&](const std::vector<Foundation::URL>& list) { latest = list; })
        .disposed(bag);
    ASSERT_EQ(latest.size(), 2u * perThread) << "no report is lost";
    for (const char thread : {'c', 'd'}) {
        std::vector<Foundation::URL> own;
        // How the two threads interleave is left open. The list is split by thread, and only the
        // order within each half is checked.
        for (const auto& u : latest)
            if (u.absoluteString().find(std::string("cdn.test/") + thread) != std::string::npos)
                own.push_back(u);
        ASSERT_EQ(own.size(), static_cast<std::size_t>(perThread));
        for (int i = 0; i < perThread; ++i) EXPECT_EQ(own[i], url(thread, i)) << thread << i;
    }
}

TEST_F(InstaContentServiceTest, CoursesKeepTheShownOnesInOrderAndArriveOnTheMainQueue) {
    make({});
    const auto courses = content->db->collection("courses");
    const auto course = [](const std::string& id, std::int64_t order, bool shown) {
        return json{{"id", id},
                    {"order", order},
                    {"duration", "5 min"},
                    {"rating", 4.5},
                    {"likes_count", 1},
                    {"lessons_likes_count_array", json::object()},
                    {"daily_duration", 5},
                    {"students_count", 2},
                    {"language", "en"},
                    {"is_shown", shown},
                    {"title", {{"en", id}}},
                    {"description", {{"en", id}}},
                    {"lessons", json::array()}};
    };
    // The later course is stored first and under the highest key, while the order field puts it
    // second among the shown ones.
    courses.document("d3").setData(course("late", 2, true));
    courses.document("d2").setData(course("hidden", 1, false));
    courses.document("d1").setData(course("first", 1, true));
    // Order 0 would put this course at the front, but its duration is a number where the others
    // have text. It drops out without taking the other courses with it.
    auto numeric = course("bad", 0, true);
    numeric["duration"] = 5;
    courses.document("d0").setData(numeric);
    // The stored documents have to be in place before the courses are asked for.
    Foundation::RunLoop::main().runUntilIdle();
    content->loadCourses();
    EXPECT_TRUE(content->courses.empty()) << "no answer inside the call";
    Foundation::RunLoop::main().runUntilIdle();
    // The hidden course shares order 1 with the first one and is filtered out, which leaves first
    // at 1 and late at 2. The documentID checked next is the key d1, not the id field.
    ASSERT_EQ(listIds(content->courses), (std::vector<std::string>{"first", "late"}));
    EXPECT_EQ(content->courses[0].documentID, "d1");

    // Both flags start as false, so a callback that never comes fails the test. They are declared
    // before the bag and so outlive the subscriptions that write to them.
    bool empty = false;
    bool failed = false;
    Rx::DisposeBag bag;
    // The same missing collection gives two different results: reading all documents succeeds with
    // an empty snapshot, while asking for the first one fails with notFound.
    rx(content->db->collection("nothing"))
        .getDocuments()
        .subscribe([&](const Backend::QuerySnapshot& snapshot) { empty = snapshot.isEmpty(); })
        .disposed(bag);
    rx(content->db->collection("nothing"))
        .getFirstDocument()
        .subscribe([](const Backend::DocumentSnapshot&) {},
                   [&](std::exception_ptr error) {
                       // An exception_ptr can only be examined by throwing it again. An error of
                       // another type would not be caught here and would leave the handler.
                       try {
                           std::rethrow_exception(error);
                       } catch (const Backend::FirestoreError& e) {
                           failed = e.code() == Backend::FirestoreError::Code::notFound;
                       }
                   })
        .disposed(bag);
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_TRUE(empty);
    EXPECT_TRUE(failed);
}

} // namespace
