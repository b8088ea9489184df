// The community's document traffic over a store of 10,000 posts with three comments each, the
// standard rules on and a stored profile that hides a few posts and comments: one page of posts
// for the feed (the posts query, ten top-comment queries and ten profile reads, answered on the
// main queue), and one like written into that store (a like and its taking back per iteration,
// so every write is accepted).

#include "bench/Support/StoredHistory.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService+CommunityService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Backend/Firestore.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RandomSource.hpp"
#include "Foundation/RunLoop.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace community_bench {

using Json = nlohmann::json;

// Both benchmarks work on one store, built at the first call of community() and shared from then
// on, so its contents must come out of every iteration as they went in. The service's work waits
// on the main run loop, and each iteration drains that loop before it reads a result or sends the
// next write. This count sets the number of seeded posts, the spread of their creation times and
// the reported size.
constexpr int postCount = 10000;

class Community {
public:
    // The order matters: the process is launched first, the rules and the signed-in user are set
    // on the database, and the profile is saved before the community service is built on top of
    // it. The fixed random seed keeps runs comparable.
    Community() {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        Foundation::RandomSource::setShared(Foundation::makeShared<Foundation::RandomSource>(5));
        db = Backend::Firestore::firestore();
        db->setRules(Backend::FirestoreRules::standard());
        db->setUserProvider([] { return std::optional<std::string>("U1"); });
        Json seed = Json::object();
        for (int n = 0; n < postCount; ++n) {
            const auto post = "community/d" + std::to_string(n);
            // 7919 shares no factor with 10,000, so the creation times are all different and out
            // of document order: posts 0, 1 and 2 get offsets 0, 7919 and 5838. The id field (p42)
            // differs from the document's name (d42); the profile below lists ids, while the like
            // benchmark passes the name.
            seed[post] = {{"id", "p" + std::to_string(n)},
                          {"title", "Post " + std::to_string(n)},
                          {"body", "A few sentences about sleep and recovery."},
                          {"creationTimeIntervalSince1970", 1700000000 + (n * 7919) % postCount},
                          {"image_url", "https://cdn.test/p.jpg"},
                          {"likes_count", n % 50},
                          {"comments_count", 3}};
            // Likes rise with c, so k2 is the most liked comment of each post, with two likes.
            for (int c = 0; c < 3; ++c)
                seed[post + "/comments/k" + std::to_string(c)] = {
                    {"id", "c" + std::to_string(n) + "-" + std::to_string(c)},
                    {"body", "Nice"},
                    {"creationTimeIntervalSince1970", 1700000000 + c},
                    {"avatar_index", c + 1},
                    {"likes_count", c}};
        }
        db->seed(seed);
        userService = Foundation::makeShared<UserService>();
        VitaluneUser profile;
        profile.reportedListPostIDs = {{"p1", "p2"}};
        // Each entry joins a post's id and a comment's id with a dot. The first names the most
        // liked comment of its post, the second the least liked of another.
        profile.reportedPathListCommentIDs = {{"p3.c3-2", "p4.c4-0"}};
        profile.likedListPostIDs = {{"p5"}};
        bench_support::mustStore(userService->save(profile));
        const auto fetcher = Foundation::makeShared<FirestoreFetcherService>(db);
        service = Foundation::makeShared<InstaContentService::CommunityService>(
            fetcher, Foundation::makeShared<FirestoreUpdateDateService>(db), userService);
    }
    // Members would otherwise be destroyed after this body, and so after the process has ended.
    // Resetting them here, the users of the database before the database itself, releases this
    // object's hold on them first.
    ~Community() {
        service.reset();
        userService.reset();
        db.reset();
        Foundation::Process::terminate();
    }

    std::shared_ptr<Backend::Firestore> db;
    std::shared_ptr<UserService> userService;
    std::shared_ptr<InstaContentService::CommunityService> service;
};

// A benchmark function may be called several times while the library settles on an iteration
// count; the static instance keeps those calls from seeding 10,000 posts again.
Community& community() {
    static Community instance;
    return instance;
}

void BM_FeedPageOfPosts(benchmark::State& state) {
    auto& c = community();
    std::size_t items = 0;
    for (auto _ : state) {
        std::size_t received = 0;
        // The callback writes to received by reference, so received is declared before the
        // subscription and outlives it.
        auto subscription = c.service->fetchPosts(std::nullopt).subscribe([&](const auto& page) {
            received = page.records.size();
        });
        Foundation::RunLoop::main().runUntilIdle();
        benchmark::DoNotOptimize(received);
        items += received;
    }
    // Counts the posts delivered, not the iterations, so an empty page would show as a rate of
    // zero.
    state.SetItemsProcessed(static_cast<std::int64_t>(items));
    state.counters["posts"] = postCount;
}
BENCHMARK(BM_FeedPageOfPosts)->Unit(benchmark::kMillisecond);

void BM_LikeWritten(benchmark::State& state) {
    auto& c = community();
    for (auto _ : state) {
        // The loop is drained after each call, so the like is through before it is taken back, and
        // the next iteration again finds the post without it.
        c.service->likePost("d42");
        Foundation::RunLoop::main().runUntilIdle();
        c.service->unlikePost("d42");
        Foundation::RunLoop::main().runUntilIdle();
    }
    c.db->clearWriteLog();
    // Two writes per iteration, the like and its removal.
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["posts"] = postCount;
}
BENCHMARK(BM_LikeWritten)->Unit(benchmark::kMicrosecond);

} // namespace community_bench
