// The document database's reads and writes as the app makes them, over a store in a temporary
// sandbox: the whole-collection read of 200 course-shaped documents (fourteen fields and two
// lessons each), a ten-document page of 1,000 posts ordered by creation time, and one merge write
// to a post. Each request's time includes its answer on the main queue.

#include "Backend/Firestore.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

namespace firestore_bench {

using Json = nlohmann::json;

Json course(int n) {
    // A braced list whose elements are all pairs starting with a string becomes an object in
    // nlohmann::json, so this is {"en": "Course 7"} for n = 7 and not a nested array.
    const Json text = {{"en", "Course " + std::to_string(n)}};
    Json lessons = Json::array();
    for (int order = 1; order <= 2; ++order)
        lessons.push_back({{"id", "l" + std::to_string(order)},
                           {"order", order},
                           {"title", text},
                           {"description", text},
                           {"video_url", "https://cdn.test/l" + std::to_string(order) + ".mp4"}});
    // The field "id" is "c7" where the document itself is stored under "doc7". The empty map is
    // spelled Json::object() because an empty pair of braces would give null.
    return {{"id", "c" + std::to_string(n)},
            {"order", n},
            {"duration", "5 min"},
            {"rating", 4.5},
            {"likes_count", 3},
            {"lessons_likes_count_array", Json::object()},
            {"daily_duration", 5},
            {"students_count", 1250},
            {"language", "en"},
            {"is_shown", true},
            {"title", text},
            {"description", text},
            {"thumbnail_url", "https://cdn.test/c.png"},
            {"lessons", lessons}};
}

// Seeds both collections before the timed loop. Google Benchmark may call a benchmark function
// several times while it settles the iteration count, and each call builds and seeds a new
// Database.
class Database {
public:
    Database() {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        db = Backend::Firestore::firestore();
        for (int n = 0; n < 200; ++n)
            db->collection("courses").document("doc" + std::to_string(n)).setData(course(n));
        // The remainder is taken before the sum. As 37 and 1000 share no factor, the 1,000 posts
        // get the offsets 0 to 999 once each, out of order: p1 gets 37, p27 gets 999 and p28 gets
        // 36. Ordering by time thus has no ties and cannot lean on the order of writing.
        for (int n = 0; n < 1000; ++n)
            db->collection("community")
                .document("p" + std::to_string(n))
                .setData({{"creationTimeIntervalSince1970", 1700000000 + n * 37 % 1000},
                          {"likes_count", n % 7},
                          {"comments_count", 1}});
        // Delivers what the 1,200 writes left on the main queue, so that none of it is counted in
        // the first timed request.
        Foundation::RunLoop::main().runUntilIdle();
    }
    ~Database() { Foundation::Process::terminate(); }

    std::shared_ptr<Backend::Firestore> db;
};

void BM_ReadCourses(benchmark::State& state) {
    const Database database;
    const auto courses = database.db->collection("courses");
    for (auto _ : state) {
        std::size_t count = 0;
        courses.getDocuments(
            [&](const auto& snapshot, std::exception_ptr) { count = snapshot->documents.size(); });
        // The callback writes to count by reference, so it has to run before the pass ends and
        // count goes out of scope. This call also brings the answer into the measured time.
        Foundation::RunLoop::main().runUntilIdle();
        benchmark::DoNotOptimize(count);
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_ReadCourses)->Unit(benchmark::kMillisecond);

void BM_CommunityPage(benchmark::State& state) {
    const Database database;
    // The query is built once and reused; a pass times only running it and receiving its ten
    // documents.
    const auto page =
        database.db->collection("community").order("creationTimeIntervalSince1970", true).limit(10);
    for (auto _ : state) {
        std::size_t count = 0;
        page.getDocuments(
            [&](const auto& snapshot, std::exception_ptr) { count = snapshot->documents.size(); });
        Foundation::RunLoop::main().runUntilIdle();
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_CommunityPage)->Unit(benchmark::kMillisecond);

void BM_MergeWrite(benchmark::State& state) {
    const Database database;
    const auto post = database.db->collection("community").document("p1");
    int likes = 0;
    for (auto _ : state) {
        // The rising number makes successive writes store different values. The argument true
        // selects the merge, which leaves the post's other fields in place.
        post.setData({{"likes_count", ++likes}}, true, [](std::exception_ptr) {});
        Foundation::RunLoop::main().runUntilIdle();
    }
}
BENCHMARK(BM_MergeWrite)->Unit(benchmark::kMicrosecond);

} // namespace firestore_bench
