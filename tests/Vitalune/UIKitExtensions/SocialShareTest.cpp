// The story-sticker hand-over's stories address: without a source application the bare address,
// with one the address naming it, and with an empty one no address at all (a printed line, nothing
// on the pasteboard, nothing opened). The pasteboard keys and the dialog are pinned by the share
// screen's and the story explorer's tests.

#include "Vitalune/Extensions/UIKit/SocialShare.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIPasteboard.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// Each test runs inside a launched process, with console echo switched off; printed lines are
// still recorded and can be read back later. The openable schemes are set during launch
// preparation, so a refused hand-over can't be put down to a phone that lacks the app.
class SocialShareTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        UIApplication::shared()->setOpenableSchemes({"instagram", "instagram-stories"});
    }
    void TearDown() override { Foundation::Process::terminate(); }

    // Builds a tiny real bitmap. The buffer must match the layout: 2 rows of 8 bytes make the 16
    // bytes allocated.
    static std::shared_ptr<UIImage> picture() {
        CGImage::Layout layout;
        layout.width = 2;
        layout.height = 2;
        layout.bytesPerRow = 8;
        std::vector<std::uint8_t> bytes(16, 255);
        return Foundation::makeShared<UIImage>(
            Foundation::makeShared<CGImage>(layout, std::move(bytes)));
    }
};

TEST_F(SocialShareTest, TheSourceApplicationMakesTheStoriesAddress) {
    struct Case {
        std::optional<std::string> source;
        std::optional<std::string> opened;
    };
    const std::vector<Case> cases{
        {std::nullopt, "instagram-stories://share"},
        {"100000000000000", "instagram-stories://share?source_application=100000000000000"},
        {"", std::nullopt},
    };
    for (const auto& [source, opened] : cases) {
        SCOPED_TRACE(source.value_or("(none)"));
        // The opened addresses, the pasteboard and the console lines are checked as totals, so
        // what an earlier case left behind would spoil the next one. Calling SetUp again also
        // restores the openable schemes for the new process.
        Foundation::Process::terminate();
        SetUp();
        // Empty means the completion was never called, which differs from being called with false.
        std::optional<bool> answered;
        const auto result = SocialShare::shareSticker(
            {.image = picture(), .sourceApplication = source}, [&](bool ok) { answered = ok; });
        Foundation::RunLoop::main().runUntilIdle();
        const auto& urls = UIApplication::shared()->openedURLs();
        if (opened) {
            EXPECT_EQ(result, SocialShare::StickerResult::opened);
            ASSERT_EQ(urls.size(), 1u);
            EXPECT_EQ(urls.front().absoluteString(), *opened);
            // Comparing the optional with true fails both for a missing answer and for a false
            // one.
            EXPECT_EQ(answered, true);
            EXPECT_EQ(UIPasteboard::general()->items().size(), 1u);
        } else {
            EXPECT_EQ(result, SocialShare::StickerResult::noStoriesURL);
            EXPECT_TRUE(urls.empty());
            // This tests the optional itself, so a refusal must leave the completion uncalled; the
            // caller learns of it from the returned result.
            EXPECT_FALSE(answered);
            EXPECT_TRUE(UIPasteboard::general()->items().empty());
            const auto lines = Foundation::Console::shared().lines();
            EXPECT_NE(std::find(lines.begin(), lines.end(),
                                "Cannot create the Instagram URL scheme."),
                      lines.end());
        }
    }
}

} // namespace
