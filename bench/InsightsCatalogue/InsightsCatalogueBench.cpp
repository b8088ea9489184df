// The story catalogue's first use on the main thread: decoding 40 categories, 20 tags and 1,000
// story items from remote values, building the stories with their memberships and the available
// tags. Each iteration makes a new content service over the same values, so the lazy lists are
// built afresh.

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigSessionSource.hpp"

#include "Backend/RemoteConfig.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace insights_catalogue_bench {

// Measures how long a new content service takes to turn a prepared set of JSON strings into
// stories and tags. The values are built once, handed over as remote config defaults before timing
// starts, and shared by the iterations; only the content service is made anew each time. Story
// keys tie the parts together: a category or tag lists keys, and each key names a value holding
// one story's JSON.
std::map<std::string, std::string> catalogue() {
    using nlohmann::json;
    std::map<std::string, std::string> values;
    json categories = json::array();
    json tags = json::array({{{"id", "app_all"}, {"title", {{"en", "All"}}}},
                             {{"id", "app_favorites"}, {"title", {{"en", "Saved"}}}}});
    // The key ranges don't overlap, so each of the 1,000 stories falls in exactly one category: c
    // = 5 lists story_125 to story_149.
    for (int c = 0; c < 40; ++c) {
        json keys = json::array();
        for (int s = 0; s < 25; ++s)
            keys.push_back("story_" + std::to_string(c * 25 + s));
        categories.push_back({{"id", "c" + std::to_string(c)},
                              {"index", c % 7},
                              {"title", {{"en", "Category " + std::to_string(c)}}},
                              {"stories_filename", keys}});
    }
    for (int t = 0; t < 18; ++t) {
        json keys = json::array();
        // Stepping by 18 puts story s in tag s % 18, so story 137 is in t11 and in category c5.
        // Tags t0 to t9 get 56 stories, the other eight 55.
        for (int s = t; s < 1000; s += 18)
            keys.push_back("story_" + std::to_string(s));
        tags.push_back({{"id", "t" + std::to_string(t)},
                        {"index", t},
                        {"title", {{"en", "Tag " + std::to_string(t)}}},
                        {"stories_filename", keys}});
    }
    values["insta_categories"] = categories.dump();
    values["insta_tags"] = tags.dump();
    for (int s = 0; s < 1000; ++s) {
        const auto id = std::to_string(s);
        // The map key must match the names listed above; the id inside the JSON has a different
        // form, "s7" under "story_7".
        values["story_" + id] =
            json{{"id", "s" + id},
                 {"title", {{"en", "Story " + id}}},
                 {"thumbnail", "https://cdn.test/" + id + ".png"},
                 {"slides",
                  json::array({{{"id", id + "a"},
                                {"url", "https://cdn.test/" + id + ".jpg"},
                                {"background_color", "sky"}},
                               {{"id", id + "b"},
                                {"url", "https://cdn.test/" + id + ".mp4"},
                                {"duration", 5},
                                {"swipe_action", {{"type", "open_course"}, {"id", "c1"}}}}})}}
                .dump();
    }
    return values;
}

void BM_CatalogueFirstUse(benchmark::State& state) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    Backend::RemoteConfig::Seams seams;
    seams.fetchError = Backend::RemoteConfigError{"offline"};
    Backend::RemoteConfig::shared()->setSeams(seams);
    const auto remote =
        RemoteConfigService::make(Foundation::makeShared<StandardRemoteConfigSession>());
    remote->remoteConfig()->setDefaults(catalogue());
    // The content service goes out of scope within the loop body, so letting go of it is timed
    // too.
    for (auto _ : state) {
        const auto content = InstaContentService::make(remote, nullptr);
        benchmark::DoNotOptimize(content->storyService->stories().size());
        benchmark::DoNotOptimize(content->availableTags().size());
    }
    // Must equal the number of stories built in catalogue(), or the rate per story is wrong.
    state.SetItemsProcessed(state.iterations() * 1000);
    Foundation::Process::terminate();
}
BENCHMARK(BM_CatalogueFirstUse)->Unit(benchmark::kMillisecond);

} // namespace insights_catalogue_bench
