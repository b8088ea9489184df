// Story videos fetched once into the "DiskCache" cache and played from memory: the prefetch's
// download, store and report against a local server; a second content service finding the
// bytes; a 404, a failing write and a cache that cannot be built; the cache's own keys and file
// names; the download queue's order and a cancelled item; the local player item's answers to
// the loader's requests.

#include "Foundation/Shared.hpp"
#include "Vitalune/Reusable/MediaPlayer/AVLocalPlayerItem.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService+DownloadService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigSessionSource.hpp"

#include "Backend/RemoteConfig.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/FileManager.hpp"
#include "Foundation/OperationQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace story_video_cache {

// A 1,000-byte "video" whose byte i is i mod 251.
Foundation::Data video(std::size_t size = 1000) {
    Foundation::Data bytes(size);
    // The period 251 lines up with no round offset, so a slice cut at the wrong place shows in its
    // first byte: byte 900 is 900 - 3 * 251 = 147 and byte 950 is 197.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i % 251);
    return bytes;
}

// The server, its thread and the port live for the whole suite, while the process and the services
// are made anew for each test. The server part is static because the suite hooks are static.
class StoryVideoCacheTest : public ::testing::Test {
protected:
    // Both handlers are registered before the port is bound. Binding happens here, not on the
    // thread, so the port is known before any address is built from it.
    static void SetUpTestSuite() {
        server = std::make_unique<httplib::Server>();
        server->Get("/v/s1b.mp4", [](const httplib::Request&, httplib::Response& response) {
            // Counted on arrival, whatever the answer, so a 404 also counts as a fetch.
            ++fetches;
            const auto bytes = video();
            response.set_content(std::string(bytes.begin(), bytes.end()), "video/mp4");
        });
        server->Get("/v/missing.mp4", [](const httplib::Request&, httplib::Response& response) {
            ++fetches;
            response.status = 404;
            response.set_content("not here", "text/plain");
        });
        port = server->bind_to_any_port("127.0.0.1");
        serving = std::thread([] { server->listen_after_bind(); });
        // Waits until the server is really listening, so that neither a test nor the teardown's
        // stop can come ahead of it.
        while (!server->is_running())
            std::this_thread::yield();
    }
    static void TearDownTestSuite() {
        // Stopping makes the listening call return, which lets the join end. The server object
        // goes last because the thread uses it until then.
        server->stop();
        serving.join();
        server.reset();
    }
    void SetUp() override {
        // Cleared here and not in launch(), so the count carries on across a relaunch inside one
        // test.
        fetches = 0;
        launch(false);
    }
    void TearDown() override {
        // The services go before the process they were made in. The two fault switches are set
        // back here rather than in the tests, so a test that stops at a fatal assertion still
        // passes none of them on.
        content.reset();
        remote.reset();
        KeyValueCache::Storage::setWritesFail("DiskCache", false);
        KeyValueCache::Storage::setBuildingFails("DiskCache", false);
        Foundation::Process::terminate();
    }
    // Drops the old services, starts a process and builds new services in it. With relaunch true
    // the stored files stay, which is how a test meets a cache filled earlier; with false the test
    // starts on a new install.
    void launch(bool relaunch) {
        content.reset();
        remote.reset();
        if (relaunch)
            Foundation::Process::relaunch();
        else
            Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        Backend::RemoteConfig::Seams seams;
        // Remote config fetches end in this error, so no test depends on a real backend. It has to
        // be set before the service below is made.
        seams.fetchError = Backend::RemoteConfigError{"offline"};
        Backend::RemoteConfig::shared()->setSeams(seams);
        remote = RemoteConfigService::make(Foundation::makeShared<StandardRemoteConfigSession>());
        content = InstaContentService::make(remote, nullptr);
        content->downloadService->queueNamePrefix = "org.example.test";
        // Replacing the bag ends the subscription to the previous content service before the new
        // one is added.
        Rx::DisposeBag fresh;
        bag = std::move(fresh);
        reported.clear();
        // Each report replaces the list instead of adding to it, so the tests see the latest one.
        // An empty list after a prefetch means that no video was reported.
        content->videoPrefetchedSubject.asObservable()
            .subscribe([this](const std::vector<Foundation::URL>& list) { reported = list; })
            .disposed(bag);
    }
    [[nodiscard]] static std::string address(const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    // Builds a story with one slide, hands it to the content service and runs the main loop until
    // nothing is left to do, so callers can assert straight afterwards. The ids stay the same from
    // call to call; only the slide's address changes.
    void prefetch(const std::string& path) {
        const auto item = nlohmann::json{{"id", "s1"},
                                         {"title", {{"en", "Sleep"}}},
                                         {"thumbnail", "https://cdn.test/s1.png"},
                                         {"slides", {{{"id", "s1b"}, {"url", address(path)}}}}};
        content->prefetchVideos(InstaStory::Item::decode(item));
        Foundation::RunLoop::main().runUntilIdle();
    }
    // The console lines about slide videos, in order.
    [[nodiscard]] static std::vector<std::string> videoLines() {
        std::vector<std::string> lines;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        for (const auto& line : Foundation::Console::shared().lines())
            if (line.rfind("Slide video ", 0) == 0) lines.push_back(line);
        return lines;
    }
    [[nodiscard]] static std::filesystem::path cacheFolder() {
        return Foundation::FileManager::defaultManager()->path(
                   Foundation::FileManager::SearchPathDirectory::cachesDirectory) /
               "DiskCache";
    }

    std::shared_ptr<RemoteConfigService> remote;
    std::shared_ptr<InstaContentService> content;
    std::vector<Foundation::URL> reported;
    // Declared after the list, so it is destroyed first and the subscription is gone before the
    // vector it writes to.
    Rx::DisposeBag bag;

    static inline std::unique_ptr<httplib::Server> server;
    static inline std::thread serving;
    static inline int port = 0;
    // Atomic because the handlers add to it on the server's threads while the tests read it on
    // their own.
    static inline std::atomic<int> fetches = 0;
};

// The first prefetch goes through download, store and report. The second, after a relaunch, must
// reach the same report from the stored file alone.
TEST_F(StoryVideoCacheTest, ANewVideoIsFetchedOnceStoredUnderItsDigestAndFoundAfterARelaunch) {
    const auto url = address("/v/s1b.mp4");
    prefetch("/v/s1b.mp4");
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(videoLines(), (std::vector<std::string>{
                                "Slide video " + url + " started downloading.",
                                "Slide video " + url + " has been downloaded successfully."}));
    EXPECT_EQ(reported, (std::vector<Foundation::URL>{*Foundation::URL::make(url)}));
    const auto file = cacheFolder() / KeyValueCache::Storage::fileName(url);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(KeyValueCache::Storage::fileName(url).size(), 64u);
    // Counts the folder's entries; a temporary file left beside the entry would make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cacheFolder()), {}), 1)
        << "one entry file, no temporary left";

    // The console is expected to start empty again, so the list below holds just the line from the
    // second prefetch.
    launch(true);
    prefetch("/v/s1b.mp4");
    EXPECT_EQ(fetches, 1) << "nothing fetched again";
    EXPECT_EQ(videoLines(),
              (std::vector<std::string>{"Slide video " + url + " alrerady downloaded"}));
    EXPECT_EQ(reported, (std::vector<Foundation::URL>{*Foundation::URL::make(url)}));
    // The slide's own handle, opened with the same settings, reads the bytes.
    const auto reader = KeyValueCache::Storage::make(content->downloadService->diskConfig,
                                                     content->downloadService->memoryConfig);
    // Starts empty, so a callback that did not run fails the comparison just as a miss does.
    std::optional<Foundation::Data> read;
    reader->entry(url, [&](const auto& bytes) { read = bytes; });
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(read, video());
}

// Three failures at successive stages: the download, the write and the building of the cache. Each
// must end without a report, because a reported address tells the slide that its video can be
// read.
TEST_F(StoryVideoCacheTest, AMissingVideoAFailedWriteAndAnUnbuildableCacheStoreAndReportNothing) {
    prefetch("/v/missing.mp4");
    EXPECT_EQ(fetches, 1);
    EXPECT_TRUE(reported.empty());
    // Iterating over a missing folder would throw, so this also shows that the cache folder was
    // made although nothing went into it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cacheFolder()), {}), 0);
    prefetch("/v/missing.mp4");
    EXPECT_EQ(fetches, 1) << "a failed download is not retried";

    // Set after the cache is already in use, so the download succeeds and just the write fails.
    KeyValueCache::Storage::setWritesFail("DiskCache", true);
    const auto url = address("/v/s1b.mp4");
    prefetch("/v/s1b.mp4");
    EXPECT_EQ(videoLines().back(), "Slide video " + url + " could not be stored.");
    EXPECT_TRUE(reported.empty()) << "the slide keeps its spinner";

    // The relaunch gives a service that has not opened its cache yet. The fault is set after
    // launch() and still takes effect, because the cache is built when first needed. The count is
    // cleared by hand, as launch() leaves it alone.
    launch(true);
    KeyValueCache::Storage::setBuildingFails("DiskCache", true);
    fetches = 0;
    prefetch("/v/s1b.mp4");
    EXPECT_EQ(fetches, 0) << "no look-up, no download";
    EXPECT_FALSE(content->downloadService->storage());
    // The request has been queued even though nothing could be downloaded for it.
    EXPECT_EQ(content->veryHighStoriesVideoRequests.size(), 1u);
}

// Taken as a path, this key would climb out of the cache folder. The entry must land inside it and
// be found again through a second handle.
TEST_F(StoryVideoCacheTest, KeysWithSlashesAndDotsAreStoredInsideTheCacheAndFoundAgain) {
    const auto writer = KeyValueCache::Storage::make({.name = "DiskCache", .directory = {}}, {});
    const std::string key = "https://cdn.test/../../../etc/passwd/../x.mp4";
    bool stored = false;
    writer->setObject(video(10), key, [&](bool ok) { stored = ok; });
    Foundation::RunLoop::main().runUntilIdle();
    ASSERT_TRUE(stored);
    const auto reader = KeyValueCache::Storage::make({.name = "DiskCache", .directory = {}}, {});
    std::optional<Foundation::Data> read;
    reader->entry(key, [&](const auto& bytes) { read = bytes; });
    std::optional<Foundation::Data> other;
    // One extra character makes another key, which must miss rather than return the neighbour's
    // bytes.
    reader->entry(key + "?", [&](const auto& bytes) { other = bytes; });
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(read, video(10));
    EXPECT_FALSE(other);
    // The only entry allowed is the one named by fileName(), so the key's slashes made no
    // subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(cacheFolder()))
        EXPECT_EQ(entry.path().filename(), KeyValueCache::Storage::fileName(key));
}

TEST(OperationQueueTest, RunsTheHighestPriorityFirstAndACancelledOperationFinishesUnrun) {
    Foundation::Process::launch();
    // Notes its name when it is run. It holds a reference to the list, so the list is declared
    // ahead of the queue and the operations and outlives them.
    class Recorder : public Foundation::Operation {
    public:
        Recorder(std::vector<std::string>& ran, std::string name)
            : ran(ran), name(std::move(name)) {}
        void main() override { ran.push_back(name); }
        std::vector<std::string>& ran;
        const std::string name;
    };
    std::vector<std::string> ran;
    const auto queue = Foundation::makeShared<Foundation::OperationQueue>();
    // With one operation at a time the order comes from the priorities and not from thread timing.
    queue->maxConcurrentOperationCount = 1;
    const auto first = Foundation::makeShared<Recorder>(ran, "first");
    const auto low = Foundation::makeShared<Recorder>(ran, "low");
    low->setQueuePriority(Foundation::Operation::QueuePriority::low);
    const auto high = Foundation::makeShared<Recorder>(ran, "high");
    high->setQueuePriority(Foundation::Operation::QueuePriority::veryHigh);
    const auto cancelled = Foundation::makeShared<Recorder>(ran, "cancelled");
    cancelled->cancel();
    // "first" has the default priority yet runs ahead of "high", because it is taken up while it
    // is the only one in the queue. The others wait, and then "high" overtakes "low", which was
    // added earlier.
    for (const auto& operation : {first, low, high, cancelled})
        queue->addOperation(operation);
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "high", "low"}));
    // Cancelling skips main() but must still bring the operation to finished, or it would stay in
    // the queue and the count below would not reach 0.
    EXPECT_TRUE(cancelled->isFinished());
    EXPECT_FALSE(cancelled->isExecuting());
    EXPECT_EQ(queue->operationCount(), 0u) << "finished operations leave the queue";
    Foundation::Process::terminate();
}

class LocalPlayerItemTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }
};

// Plays the loader's part: each request is answered from memory, and whether it finishes depends
// on whether the buffer could supply the full range.
TEST_F(LocalPlayerItemTest, AnswersEachRangeFromItsBufferAndKeepsWhatRunsPastTheEndPending) {
    const auto item = AVLocalPlayerItem::make(video(), "audio/mpeg", "mp4");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->asset()->url().absoluteString(), "cachingPlayerItemScheme://whatever/file.mp4");
    auto& loader = item->asset()->resourceLoader();
    // Added to offset 10, this length overflows a signed 64-bit integer, so the end of the range
    // has to be worked out without that sum.
    const auto big = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* name;
        bool information;
        std::int64_t offset;
        std::optional<std::int64_t> length; // none: all data to the end
        std::size_t bytes;
        std::uint8_t firstByte;
        bool finished;
    };
    // A range past the end gets what there is: from 950, 1000 - 950 = 50 of the 100 bytes asked
    // for, and the request stays open. With no length given, the end of the buffer is the end of
    // the request, so it finishes.
    const Case cases[] = {
        {"the first probe", true, 0, 2, 2, 0, true},
        {"the last 100 bytes", false, 900, 100, 100, 900 % 251, true},
        {"a range past the end", false, 950, 100, 50, 950 % 251, false},
        {"all data to the end from 900", false, 900, std::nullopt, 100, 900 % 251, true},
        {"offset plus length beyond the integer range", false, 10, big, 990, 10, false},
        {"information only", true, 0, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto request = loader.load(c.information, c.offset, c.length);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->isFinished(), c.finished);
        if (c.information) {
            EXPECT_EQ(request->contentInformationRequest->contentLength, 1000);
            EXPECT_TRUE(request->contentInformationRequest->isByteRangeAccessSupported);
            EXPECT_EQ(request->contentInformationRequest->contentType, "audio/mpeg");
        }
        if (!request->dataRequest) continue;
        const auto& given = request->dataRequest->responded();
        // Fatal on a mismatch, so the first byte is compared only for an answer of the right size.
        ASSERT_EQ(given.size(), c.bytes);
        if (!given.empty()) {
            EXPECT_EQ(given.front(), c.firstByte);
        }
    }
    EXPECT_EQ(item->resourceLoaderDelegate->pendingRequests.size(), 2u)
        << "the two that run past the end stay pending";

    // Two bytes asked of an empty buffer also run past the end: the length is reported as 0 and
    // the request stays pending.
    const auto empty = AVLocalPlayerItem::make({}, "audio/mpeg", "mp4");
    const auto probe = empty->asset()->resourceLoader().load(true, 0, 2);
    EXPECT_EQ(probe->contentInformationRequest->contentLength, 0);
    EXPECT_FALSE(probe->isFinished());
    EXPECT_TRUE(empty->resourceLoaderDelegate->pendingRequests.size() == 1u)
        << "each item answers its own requests only";
    // The extension becomes part of the item's address, and a space there makes the address
    // invalid.
    EXPECT_FALSE(AVLocalPlayerItem::make(video(), "audio/mpeg", "a b")) << "no address, no item";
}

} // namespace story_video_cache
