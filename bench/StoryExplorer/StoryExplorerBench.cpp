// The story explorer over ten story cards of three picture slides each, presented full screen on
// the phone, in three parts: one 16-ms progress tick of the running card (the bar's fill, the
// layout pass and the run loop's turn); one scroll event of the cube pager a hundredth of a page
// along, recomputing the turn, anchor and shading of all twelve faces; and the first frame of a
// five-second video slide from bytes in memory (the player set up and its first frame drawn).

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/ChildViews/Card/Slides/Insights+InstaStoryExplorer+Content+Card+Slides.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/Insights+InstaStoryExplorerViewController.hpp"

#include "AVFoundation/AVMediaRegistry.hpp"
#include "AVFoundation/AVPlayerItem.hpp"
#include "CoreGraphics/CGContext.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "ImageLoader/DataLoader.hpp"
#include "ImageLoader/ImageLoaderError.hpp"
#include "ImageLoader/ImagePipeline.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace story_explorer_bench {

using nlohmann::json;
using namespace InsightsView::InstaStoryExplorerParts;

std::vector<InstaStory::Item> tenStories() {
    std::vector<InstaStory::Item> stories;
    for (int s = 0; s < 10; ++s) {
        json slides = json::array();
        for (int k = 0; k < 3; ++k)
            slides.push_back({{"id", std::to_string(s) + "-" + std::to_string(k)},
                              {"url", "https://cdn.test/" + std::to_string(k) + ".jpg"},
                              {"duration", 86400}});
        stories.push_back(InstaStory::Item::decode({{"id", "s" + std::to_string(s)},
                                                    {"title", {{"en", "Story"}}},
                                                    {"thumbnail", "t.png"},
                                                    {"slides", slides}}));
    }
    return stories;
}

// Answers every picture at once with a failure, which a slide counts as loaded.
class NoPictures : public ImageLoader::DataLoader {
public:
    void loadData(const Foundation::URL&, Foundation::DispatchQueue queue,
                  Completion completion) override {
        queue.async([completion] {
            completion(Network::Result<Foundation::Data>::failure(
                std::make_exception_ptr(ImageLoader::DataLoadingError("offline"))));
        });
    }
};

struct Explorer {
    Explorer() {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        ImageLoader::ImagePipeline::setShared(Foundation::makeShared<ImageLoader::ImagePipeline>(
            ImageLoader::ImagePipeline::Configuration{Foundation::makeShared<NoPictures>(), nullptr,
                                                      nullptr}));
        UIDevice::current()->setProfile(UIDeviceProfile::iPhone13Pro());
        window = Foundation::makeShared<UIWindow>();
        window->setRootViewController(make<UIViewController>());
        window->makeKeyAndVisible();
        explorer = make<InstaStoryExplorerViewController>(
            tenStories(), 4, std::vector<std::string>{},
            Rx::Observable<std::vector<Foundation::URL>>::never(),
            Rx::Observable<std::monostate>::never());
        explorer->bind();
        window->rootViewController()->present(explorer, false);
        Foundation::RunLoop::main().advance(1);
    }
    ~Explorer() {
        explorer.reset();
        window.reset();
        Foundation::Process::terminate();
    }
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<InstaStoryExplorerViewController> explorer;
};

void BM_StoryProgressTickWithTenCards(benchmark::State& state) {
    Explorer scene;
    const auto running = scene.explorer->contentView()->currentCard();
    // A slide lasts a day: the card keeps its first slide's timer for the whole run.
    for (auto _ : state)
        Foundation::RunLoop::main().advance(0.016);
    state.counters["timer running"] = running->progressTimerDuration() ? 1 : 0;
    state.counters["ticks per s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StoryProgressTickWithTenCards)->Unit(benchmark::kMicrosecond);

void BM_StoryCubeScrollEvent(benchmark::State& state) {
    Explorer scene;
    const auto cube = scene.explorer->contentView()->cubeView;
    const double width = cube->frame().width();
    double step = 0;
    for (auto _ : state) {
        step = step >= 99 ? 1 : step + 1;
        cube->setContentOffset({width * (5 + step / 100), 0}, false);
    }
    state.counters["events per s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StoryCubeScrollEvent)->Unit(benchmark::kMicrosecond);

// Bytes in memory whose player item plays five seconds of registered frames.
class MemoryVideoSource : public StoryVideoSource {
public:
    void entry(const std::string&,
               std::function<void(std::optional<Foundation::Data>)> completion) override {
        completion(Foundation::Data{'c', 'l', 'i', 'p'});
    }
    std::shared_ptr<AVPlayerItem> playerItem(const Foundation::Data&, const std::string&,
                                             const std::string&) override {
        return Foundation::makeShared<AVPlayerItem>(
            *Foundation::URL::make("file:///bench/story.mp4"));
    }
};

void BM_StoryVideoSlideFirstFrame(benchmark::State& state) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    AVMediaInfo clip;
    clip.duration = 5;
    auto context = CGContext::makeBitmap(390, 694);
    context->setFillColor({0.3, 0.5, 0.7, 1});
    context->fill({0, 0, 390, 694});
    clip.frames = {context->makeImage()};
    AVMediaRegistry::registerMedia("/bench/story.mp4", clip);
    StoryVideoSource::setShared(Foundation::makeShared<MemoryVideoSource>());
    const auto slide = InstaStory::Item::Slide::decode(
        {{"id", "v"}, {"url", "https://cdn.test/v.mp4"}, {"duration", 5}});
    Rx::ReplaySubject<std::vector<Foundation::URL>> stored(1);
    stored.onNext({*Foundation::URL::make("https://cdn.test/v.mp4")});
    {
        const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 694});
        window->makeKeyAndVisible();
        for (auto _ : state) {
            auto cell = Foundation::makeShared<VideoSlideCell>(CGRect{0, 0, 390, 694});
            window->addSubview(cell);
            cell->configure(slide, stored.asObservable());
            Foundation::RunLoop::main().runUntilIdle();
            cell->play();
            Foundation::RunLoop::main().runUntilIdle();
            cell->play();
            benchmark::DoNotOptimize(UIViewRendering::image(*window, 1));
            cell->removeFromSuperview();
        }
    }
    Foundation::Process::terminate();
}
BENCHMARK(BM_StoryVideoSlideFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace story_explorer_bench
