// The remote-image view over the shared pipeline, with pictures read from file addresses.

#include "Vitalune/Reusable/NukeImageView.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "ImageLoader/ImageCache.hpp"
#include "ImageLoader/ImagePipeline.hpp"
#include "UIKit/UIImage.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace NukeImageViewTestFile {

// Exercises NukeImageView with small PNG files written to a temporary folder, so that loads go
// through the shared pipeline without a network. A test starts loads with setImage, which returns
// before a picture is shown, then drains the main run loop with run() and checks the view's image,
// its task and the completion calls. SetUp launches the process before it makes the view, and
// TearDown lets the view go before it terminates the process and deletes the folder.
class NukeImageViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        // The running test's name is part of the path, so two tests do not share a folder.
        folder = std::filesystem::temp_directory_path() /
                 (std::string("nuke-image-view-") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        // The sides differ, 4 and 6, so a size is enough to tell which picture is shown.
        a = picture("a.png", 4);
        b = picture("b.png", 6);
        view = Foundation::makeShared<NukeImageView>();
    }
    void TearDown() override {
        view.reset();
        Foundation::Process::terminate();
        std::filesystem::remove_all(folder);
    }
    Foundation::URL picture(const std::string& name, std::size_t side) {
        CGImage::Layout layout;
        layout.width = layout.height = side;
        layout.bytesPerRow = side * 4;
        const auto png = CGImage(layout, std::vector<std::uint8_t>(side * side * 4, 200)).pngData();
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its address is returned.
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return Foundation::URL::fileURL(folder / name);
    }
    static void run() { Foundation::RunLoop::main().runUntilIdle(); }
    [[nodiscard]] CGSize shownSize() const { return view->image() ? view->image()->size() : CGSize{}; }

    std::filesystem::path folder;
    Foundation::URL a = Foundation::URL::fileURL("/");
    Foundation::URL b = Foundation::URL::fileURL("/");
    std::shared_ptr<NukeImageView> view;
};

TEST_F(NukeImageViewTest, LoadsShowAfterTheTurnAndMemoryHitsToo) {
    std::vector<CGSize> reported;
    view->setImage(a, [&](const auto& image) { reported.push_back(image ? image->size() : CGSize{}); });
    EXPECT_TRUE(view->imageTask());
    run();
    EXPECT_EQ(shownSize(), (CGSize{4, 4}));
    EXPECT_FALSE(view->imageTask());

    // The first load left a in memory, so this view gets it without a task, but still not within
    // the call.
    const auto other = Foundation::makeShared<NukeImageView>();
    other->setImage(a, [&](const auto& image) { reported.push_back(image->size()); });
    EXPECT_FALSE(other->image()) << "a memory hit is shown in a later turn";
    EXPECT_FALSE(other->imageTask());
    run();
    EXPECT_TRUE(other->image());
    EXPECT_EQ(reported, (std::vector<CGSize>{{4, 4}, {4, 4}}));
}

TEST_F(NukeImageViewTest, AStaleResultNeverReachesAReusedView) {
    struct Case {
        const char* name;
        bool warm; // a already in memory
    };
    for (const Case c : {Case{"queued memory hit", true}, Case{"running load", false}}) {
        SCOPED_TRACE(c.name);
        // Both cases start with an empty memory cache; the warm one then loads a again.
        ImageLoader::ImagePipeline::shared()->imageCache()->removeAll();
        if (c.warm) {
            view->setImage(a);
            run();
        }
        // Shows b first, so that clearing the view has something to clear.
        view->setImage(b);
        run();
        int staleCalls = 0;
        view->setImage(a, [&](const auto&) { ++staleCalls; });
        view->setImage(std::nullopt, [&](const auto&) { ++staleCalls; });
        EXPECT_FALSE(view->image()) << "no address clears at once";
        run();
        EXPECT_FALSE(view->image());
        EXPECT_EQ(staleCalls, 0);
    }
}

TEST_F(NukeImageViewTest, TheLaterOfTwoQuickCallsWinsAndFailuresClear) {
    int firstCalls = 0;
    view->setImage(a, [&](const auto&) { ++firstCalls; });
    view->setImage(b);
    run();
    EXPECT_EQ(shownSize(), (CGSize{6, 6}));
    EXPECT_EQ(firstCalls, 0);

    // Empty until the completion runs, which tells a call with no image from no call.
    std::optional<bool> failedWithNothing;
    view->setImage(Foundation::URL::fileURL(folder / "missing.png"),
                   [&](const auto& image) { failedWithNothing = image == nullptr; });
    run();
    EXPECT_FALSE(view->image());
    EXPECT_EQ(failedWithNothing, true);
}

TEST_F(NukeImageViewTest, TeardownCancelsTheLoad) {
    int calls = 0;
    view->setImage(a, [&](const auto&) { ++calls; });
    // Holds the task itself, so its state can be read once the view is gone.
    const auto task = view->imageTask();
    EXPECT_EQ(task->priority(), ImageLoader::ImageRequestPriority::high);
    view.reset();
    run();
    EXPECT_TRUE(task->isCancelled());
    EXPECT_EQ(calls, 0);
}

} // namespace NukeImageViewTestFile
