// The image pipeline against a local HTTP server: memory and disk caches, cancellation,
// priorities, decoding and failures.

#include "Foundation/Shared.hpp"
#include "ImageLoader/DataCache.hpp"
#include "ImageLoader/DataLoader.hpp"
#include "ImageLoader/ImageCache.hpp"
#include "ImageLoader/ImageLoaderError.hpp"
#include "ImageLoader/ImagePipeline.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "UIKit/UIImage.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <jpeglib.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

namespace ImagePipelineTestsFile {

using namespace ImageLoader;
using Foundation::URL;

// A flat-colour image of `width` × `height`, encoded as PNG.
std::vector<std::uint8_t> pngOf(std::size_t width, std::size_t height, std::uint8_t red) {
    CGImage::Layout layout;
    layout.width = width;
    layout.height = height;
    layout.bytesPerRow = width * 4;
    std::vector<std::uint8_t> bytes(width * height * 4, 255);
    for (std::size_t i = 0; i < bytes.size(); i += 4) bytes[i] = red, bytes[i + 1] = 0, bytes[i + 2] = 0;
    return CGImage(layout, std::move(bytes)).pngData();
}

// A flat green image encoded as JPEG.
std::vector<std::uint8_t> jpegOf(unsigned width, unsigned height) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(width * 3);
    for (unsigned x = 0; x < width; ++x) row[x * 3] = 0, row[x * 3 + 1] = 200, row[x * 3 + 2] = 0;
    while (info.next_scanline < height) {
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

// Serves GET /img/<name> from a table and counts the requests per path.
class ImageServer {
public:
    ImageServer() {
        server_.Get(R"(/img/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            ++requests_[request.path];
            const auto found = files_.find(request.matches[1]);
            if (found == files_.end()) {
                response.status = 404;
                return;
            }
            response.set_content(std::string(found->second.begin(), found->second.end()),
                                 "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~ImageServer() {
        server_.stop();
        thread_.join();
    }
    void put(const std::string& name, std::vector<std::uint8_t> bytes) {
        std::lock_guard lock(mutex_);
        files_[name] = std::move(bytes);
    }
    [[nodiscard]] URL url(const std::string& name) const {
        return *URL::make("http://127.0.0.1:" + std::to_string(port_) + "/img/" + name);
    }
    [[nodiscard]] int requests() const {
        std::lock_guard lock(mutex_);
        int total = 0;
        for (const auto& [path, count] : requests_) total += count;
        return total;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_; // guards the table and the counts
    std::map<std::string, std::vector<std::uint8_t>> files_;
    std::map<std::string, int> requests_;
};

class ImagePipelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        root = std::filesystem::temp_directory_path() /
               ("image-pipeline-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        server.put("red.png", pngOf(4, 3, 255));
        server.put("green.jpg", jpegOf(8, 6));
        server.put("junk.png", {1, 2, 3, 4});
    }
    void TearDown() override {
        Foundation::Process::terminate();
        std::filesystem::remove_all(root);
    }
    static void run() { Foundation::RunLoop::main().runUntilIdle(); }

    std::shared_ptr<ImagePipeline> pipeline(bool disk = true) {
        ImagePipeline::Configuration configuration;
        if (disk) configuration.dataCache = Foundation::makeShared<DataCache>(root / "cache");
        return Foundation::makeShared<ImagePipeline>(configuration);
    }
    // Loads `url` and runs the loop until the result is in.
    static Network::Result<std::shared_ptr<UIImage>> load(ImagePipeline& p, const URL& url) {
        std::optional<Network::Result<std::shared_ptr<UIImage>>> result;
        p.loadImage({url}, Foundation::DispatchQueue::main(), [&](const auto& r) { result = r; });
        run();
        EXPECT_TRUE(result) << "no result for " << url.absoluteString();
        return result.value_or(Network::Result<std::shared_ptr<UIImage>>::failure(
            std::make_exception_ptr(ImageLoaderError("none"))));
    }

    ImageServer server;
    std::filesystem::path root;
};

TEST_F(ImagePipelineTest, DecodesPNGAndJPEGAndAMemoryHitStillArrivesInALaterTurn) {
    const auto p = pipeline();
    const auto red = load(*p, server.url("red.png")).get();
    EXPECT_EQ(red->size(), (CGSize{4, 3}));
    EXPECT_EQ(red->cgImage()->colorAt(1, 1)->red, 1);
    const auto green = load(*p, server.url("green.jpg")).get();
    EXPECT_EQ(green->size(), (CGSize{8, 6}));
    EXPECT_NEAR(green->cgImage()->colorAt(2, 2)->green, 200.0 / 255, 0.03);
    EXPECT_EQ(server.requests(), 2);

    EXPECT_EQ(p->cachedImage({server.url("red.png")}), red) << "a synchronous memory look-up";
    bool delivered = false;
    p->loadImage({server.url("red.png")}, Foundation::DispatchQueue::main(),
                 [&](const auto& result) { delivered = result.get() == red; });
    EXPECT_FALSE(delivered);
    run();
    EXPECT_TRUE(delivered);
    EXPECT_EQ(server.requests(), 2);
}

TEST_F(ImagePipelineTest, ASecondPipelineReadsTheDiskCacheWithoutARequest) {
    static_cast<void>(load(*pipeline(), server.url("red.png")));
    ASSERT_EQ(server.requests(), 1);
    const auto second = pipeline();
    const auto image = load(*second, server.url("red.png")).get();
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(image->size(), (CGSize{4, 3}));
}

TEST_F(ImagePipelineTest, ACancelledTaskDeliversNothing) {
    const auto p = pipeline();
    int calls = 0;
    p->loadImage({server.url("red.png")}, Foundation::DispatchQueue::main(), [&](const auto&) { ++calls; })
        ->cancel();
    run();
    EXPECT_EQ(calls, 0);
    static_cast<void>(load(*p, server.url("red.png")));
    p->loadImage({server.url("red.png")}, Foundation::DispatchQueue::main(), [&](const auto&) { ++calls; })
        ->cancel();
    run();
    EXPECT_EQ(calls, 0) << "a memory hit cancelled before its turn";
}

TEST_F(ImagePipelineTest, FailuresAreTypedAndNothingIsKept) {
    const auto p = pipeline();
    struct Case {
        const char* name;
        std::string file;
        bool decoding;
    };
    const Case cases[] = {{"missing", "none.png", false}, {"not an image", "junk.png", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = load(*p, server.url(c.file));
        ASSERT_FALSE(result.isSuccess());
        if (c.decoding)
            EXPECT_THROW(std::rethrow_exception(result.error()), DecodingError);
        else
            EXPECT_THROW(std::rethrow_exception(result.error()), DataLoadingError);
        EXPECT_FALSE(p->dataCache()->data(server.url(c.file).absoluteString()));
    }
    const auto unsupported = load(*p, *URL::make("ftp://127.0.0.1/x.png"));
    EXPECT_THROW(std::rethrow_exception(unsupported.error()), DataLoadingError);
    // A local file without end is read only up to what an image may hold.
    const auto endless = load(*p, URL::fileURL("/dev/zero"));
    ASSERT_FALSE(endless.isSuccess());
    try {
        std::rethrow_exception(endless.error());
    } catch (const DataLoadingError& error) {
        EXPECT_NE(std::string(error.what()).find("/dev/zero is longer than 67108864 bytes"), std::string::npos)
            << error.what();
    }
}

TEST_F(ImagePipelineTest, ParentStepsInAnAddressStayInsideTheCache) {
    const auto cache = DataCache(root / "cache");
    const std::string key = "http://127.0.0.1/img/../../../../escape.png";
    cache.store(key, {1, 2, 3});
    EXPECT_EQ(cache.filePath(key).parent_path(), root / "cache");
    EXPECT_EQ(cache.data(key), (Foundation::Data{1, 2, 3}));
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) files += entry.is_regular_file();
    EXPECT_EQ(files, 1u);
}

TEST_F(ImagePipelineTest, MemoryCacheEvictsTheLeastRecentlyUsedByCountAndCost) {
    const auto image = [](std::size_t side) { return UIImage::make(pngOf(side, side, 1)); };
    ImageCache byCount;
    byCount.setCountLimit(2);
    byCount.store("a", image(2));
    byCount.store("b", image(2));
    EXPECT_TRUE(byCount.image("a")); // a is now the most recent
    byCount.store("c", image(2));
    EXPECT_TRUE(byCount.image("a"));
    EXPECT_FALSE(byCount.image("b"));
    EXPECT_EQ(byCount.count(), 2u);

    ImageCache byCost;
    byCost.setCostLimit(2 * 10 * 10 * 4);
    byCost.store("a", image(10));
    byCost.store("b", image(10));
    byCost.store("c", image(10));
    EXPECT_FALSE(byCost.image("a"));
    EXPECT_EQ(byCost.totalCost(), 800u);
    byCost.store("huge", image(20));
    EXPECT_FALSE(byCost.image("huge")) << "costlier than the whole cache";
    EXPECT_TRUE(byCost.image("b") && byCost.image("c"));

    const ImageCache defaults;
    EXPECT_EQ(defaults.costLimit(), 300u * 1024 * 1024);
    EXPECT_EQ(defaults.countLimit(), 300u);
}

TEST_F(ImagePipelineTest, LoadsOfOneAddressShareOneFetchAndTheSharedPipelineKeepsItAcrossLaunches) {
    // The process keeps its sandbox in this test's folder, so a relaunch finds the caches folder.
    Foundation::ProcessOptions options;
    options.sandboxRoot = root / "sandbox";
    Foundation::Process::launch(options);
    Foundation::Console::shared().setEcho(false);
    const auto url = server.url("red.png");
    const auto loadFiveCards = [&url] {
        const auto p = ImagePipeline::shared();
        std::vector<std::shared_ptr<UIImage>> images;
        for (int card = 0; card < 5; ++card)
            p->loadImage({url}, Foundation::DispatchQueue::main(),
                         [&images](const auto& result) { images.push_back(result.get()); });
        run();
        return images;
    };
    ASSERT_TRUE(ImagePipeline::shared()->dataCache()) << "the shared pipeline keeps a disk cache";
    const auto first = loadFiveCards();
    ASSERT_EQ(first.size(), 5u);
    for (const auto& image : first) EXPECT_EQ(image, first.front()) << "one decoded image";
    EXPECT_EQ(server.requests(), 1) << "five cards, one request";
    EXPECT_TRUE(std::filesystem::exists(ImagePipeline::shared()->dataCache()->filePath(url.absoluteString())));
    EXPECT_EQ(ImagePipeline::shared()->dataCache()->directory(),
              root / "sandbox" / "Library" / "Caches" / "ImagePipeline");

    Foundation::Process::relaunch();
    Foundation::Console::shared().setEcho(false);
    const auto again = loadFiveCards();
    ASSERT_EQ(again.size(), 5u);
    EXPECT_EQ(again.front()->size(), (CGSize{4, 3}));
    EXPECT_EQ(server.requests(), 1) << "a relaunch reads the disk cache";

    // A failed fetch fails every load that joined it, and the next load asks again.
    int failures = 0;
    const auto p = ImagePipeline::shared();
    for (int card = 0; card < 3; ++card)
        p->loadImage({server.url("gone.png")}, Foundation::DispatchQueue::main(),
                     [&failures](const auto& result) { failures += !result.isSuccess(); });
    run();
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(server.requests(), 2);
    EXPECT_FALSE(load(*p, server.url("gone.png")).isSuccess());
    EXPECT_EQ(server.requests(), 3);
}

TEST_F(ImagePipelineTest, TheDiskCacheStaysWithinItsLimitByDroppingTheLeastRecentlyUsed) {
    // Each entry is a one-letter address, its line break and 100 bytes: 102 bytes; three fit.
    const auto entry = [](std::uint8_t fill) { return Foundation::Data(100, fill); };
    const DataCache cache(root / "bounded", 350);
    cache.store("a", entry(1));
    cache.store("b", entry(2));
    cache.store("c", entry(3));
    EXPECT_EQ(cache.totalSize(), 306u);
    EXPECT_TRUE(cache.data("a")) << "a is now the most recently used";
    cache.store("d", entry(4));
    EXPECT_FALSE(cache.data("b"));
    EXPECT_TRUE(cache.data("a"));
    EXPECT_TRUE(cache.data("c"));
    EXPECT_TRUE(cache.data("d"));
    EXPECT_EQ(cache.totalSize(), 306u);
    cache.store("d", entry(5));
    EXPECT_EQ(cache.totalSize(), 306u) << "a replaced entry counts once";

    // The next launch counts what is on disk.
    const DataCache reopened(root / "bounded", 250);
    EXPECT_EQ(reopened.totalSize(), 306u);
    reopened.store("e", entry(6));
    EXPECT_EQ(reopened.totalSize(), 204u);
    EXPECT_TRUE(reopened.data("e"));
    EXPECT_TRUE(reopened.data("d")) << "the most recently used of the last launch";
    EXPECT_FALSE(reopened.data("a"));
    EXPECT_FALSE(reopened.data("c"));
    EXPECT_EQ(DataCache::defaultSizeLimit, 150u * 1024 * 1024);
}

// A transport that records the order of the addresses it is asked for.
class RecordingLoader : public DataLoader {
public:
    std::vector<std::string> asked;
    void loadData(const URL& url, Foundation::DispatchQueue queue, Completion completion) override {
        asked.push_back(url.lastPathComponent());
        queue.async([completion = std::move(completion)] {
            completion(Network::Result<Foundation::Data>::success(pngOf(1, 1, 9)));
        });
    }
};

TEST_F(ImagePipelineTest, WaitingLoadsRunHighestPriorityFirstAndPrefetchFillsTheCache) {
    const auto loader = Foundation::makeShared<RecordingLoader>();
    const auto p = Foundation::makeShared<ImagePipeline>(
        ImagePipeline::Configuration{loader, nullptr, nullptr});
    const auto main = Foundation::DispatchQueue::main();
    p->loadImage({*URL::make("http://h/low"), ImageRequestPriority::low}, main, nullptr);
    const auto raised = p->loadImage({*URL::make("http://h/raised"), ImageRequestPriority::veryLow}, main, nullptr);
    p->loadImage({*URL::make("http://h/normal")}, main, nullptr);
    raised->setPriority(ImageRequestPriority::veryHigh);
    run();
    EXPECT_EQ(loader->asked, (std::vector<std::string>{"raised", "normal", "low"}));

    p->prefetch({*URL::make("http://h/story1"), *URL::make("http://h/story2")});
    run();
    EXPECT_TRUE(p->cachedImage({*URL::make("http://h/story1")}));
    EXPECT_TRUE(p->cachedImage({*URL::make("http://h/story2")}));
}

} // namespace ImagePipelineTestsFile
