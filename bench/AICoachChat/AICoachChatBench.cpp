// The coach chat's two heavy paths. One answer arriving into a 500-line chat: the view rebuilds
// every bubble, lays the screen out and draws the window's next frame (the chat view alone, on
// the default phone, at 3x). And the history loaded at the service's creation from a store of
// 5,000 lines: read, sorted by date and published.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/AICoachView+RootView.hpp"
#include "Vitalune/Services/AICoach/AICoachService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigSessionSource.hpp"
#include "Vitalune/Services/Storage/StoredObjects.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Backend/RemoteConfig.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "ObjectStore/Database.hpp"
#include "ObjectStore/Transaction.hpp"
#include "QuartzCore/CAFrameRenderer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ai_coach_chat_bench {

using Sender = AICoachChatItem::Sender;

void launch(const char* folder) {
    const auto root = std::filesystem::temp_directory_path() / folder;
    std::filesystem::remove_all(root);
    Foundation::ProcessOptions options;
    options.sandboxRoot = root;
    Foundation::Process::launch(options);
    Foundation::Console::shared().setEcho(false);
}

// A conversation of `count` lines, question and answer in turn.
std::vector<AICoachChatItem> conversation(int count) {
    std::vector<AICoachChatItem> items;
    for (int i = 0; i < count; ++i) {
        const bool question = i % 2 == 0;
        items.push_back({{1000.0 + i},
                         question ? Sender::user : Sender::bot,
                         question ? "How can I sleep better on work nights? " + std::to_string(i)
                                  : "Keep a steady bedtime, dim the lights an hour before and "
                                    "leave the phone outside the bedroom. " +
                                        std::to_string(i)});
    }
    return items;
}

void BM_AnswerIntoFiveHundredLines(benchmark::State& state) {
    launch("vitalune-bench-coach-view");
    {
        const auto window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
        const auto view = make<AICoachView::RootView>();
        window->addSubview(view);
        view->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
        auto before = conversation(500);
        before.push_back({{2000}, Sender::thinking, ""});
        auto after = conversation(501);
        view->reload(before);
        // The window's frames as the screen shows them (at the phone's 3x), the first one out of
        // the count.
        CAFrameRenderer frames(3);
        UIViewRendering::renderFrame(*window, frames);
        for (auto _ : state) {
            view->reload(after);
            benchmark::DoNotOptimize(UIViewRendering::renderFrame(*window, frames));
            state.PauseTiming();
            view->reload(before);
            state.ResumeTiming();
        }
        state.SetItemsProcessed(state.iterations());
    }
    Foundation::Process::terminate();
}
BENCHMARK(BM_AnswerIntoFiveHundredLines)->Unit(benchmark::kMillisecond);

void BM_LoadFiveThousandStoredLines(benchmark::State& state) {
    launch("vitalune-bench-coach-store");
    {
        const auto store = StorageService().open(StorageService::Kind::aiCoach);
        const auto& type = AICoachChatItemDB::objectType();
        (void)StorageService::performWrite(store, [&](ObjectStore::Transaction& transaction) {
            // Stored newest first, so the sort has work to do.
            const auto items = conversation(5000);
            for (auto line = items.rbegin(); line != items.rend(); ++line)
                transaction.add(type.toRecord(line->storageObject()));
        });
        Backend::RemoteConfig::Seams seams;
        seams.fetchError = Backend::RemoteConfigError{"offline"};
        Backend::RemoteConfig::shared()->setSeams(seams);
        const auto remote =
            RemoteConfigService::make(Foundation::makeShared<StandardRemoteConfigSession>());
        const auto users = Foundation::makeShared<UserService>();
        for (auto _ : state) {
            const auto service = AICoachService::make(users, remote, std::nullopt);
            std::size_t lines = 0;
            const auto subscription =
                service->_observeItems.asObservable().take(1).subscribe(
                    [&](const std::vector<AICoachChatItem>& items) { lines = items.size(); });
            Foundation::RunLoop::main().runUntilIdle();
            subscription.dispose();
            if (lines != 5000) state.SkipWithError("the history did not arrive whole");
            benchmark::DoNotOptimize(lines);
        }
        state.SetItemsProcessed(state.iterations() * 5000);
    }
    Foundation::Process::terminate();
}
BENCHMARK(BM_LoadFiveThousandStoredLines)->Unit(benchmark::kMillisecond);

} // namespace ai_coach_chat_bench
