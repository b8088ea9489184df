// The two panels the media player shows for a podcast: their fixed looks, the orientation layout,
// and the podcast panel filled from the catalogue.

#include "CoreGraphics/CGImage.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Reusable/PodcasrPlaceholderView/OfflinePlaceholderView.hpp"
#include "Vitalune/Reusable/PodcasrPlaceholderView/PodcastPlaceholderView.hpp"
#include "ToolkitTestSupport.hpp"

#include "Support/TestPaths.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <unistd.h>
#include <fstream>

namespace {

// Checks the offline and podcast panels against figures for a 390 × 844 view and a catalogue built
// from JSON. A test places a panel, calls configure with a PodcastSource and an episode, and reads
// the labels and picture at once; where a cover is loaded it runs the loop and looks again. The
// episode's playlist id picks the playlist, whose name and cover fill the panel. Covers are files
// in a folder that TearDown removes.
Podcast episode(std::string playlistId, std::optional<std::string> title) {
    Podcast podcast;
    podcast.playlist_id = std::move(playlistId);
    podcast.podcast_title = std::move(title);
    return podcast;
}

class PodcastPanelsTest : public ToolkitViewTest {
protected:
    void TearDown() override {
        // The base class takes down its views before the folder with their cover is deleted.
        ToolkitViewTest::TearDown();
        std::filesystem::remove_all(folder);
    }
    // A 6 × 6 picture in a file of its own.
    std::string picture() {
        // Made when a cover is needed; a test without one leaves no folder, which remove_all
        // accepts.
        std::filesystem::create_directories(folder);
        CGImage::Layout layout;
        layout.width = layout.height = 6;
        layout.bytesPerRow = 24;
        // 6 pixels of 4 bytes make a row of 24, and 6 rows make the 144 bytes.
        const auto png = CGImage(layout, std::vector<std::uint8_t>(144, 200)).pngData();
        std::ofstream(folder / "cover.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return Foundation::URL::fileURL(folder / "cover.png").absoluteString();
    }
    // Whether the image view shows the named resource (by its pixels: each load is a new image).
    static bool shows(const UIImageView& view, const char* name) {
        const auto expected = UIImage::named(name);
        // A missing picture on either side counts as not shown, so a resource that fails to load
        // cannot pass as a match.
        return view.image() && expected &&
               view.image()->cgImage()->pngData() == expected->cgImage()->pngData();
    }
    // The catalogue of `playlists`, each given a position and a colour, which every playlist has.
    static PodcastSource source(nlohmann::json playlists) {
        // The parameter is a copy, so the added fields do not reach the caller's JSON; an empty
        // array goes through unchanged.
        for (auto& playlist : playlists) {
            playlist["position"] = 1;
            playlist["playlist_color"] = "#1A2B3C";
        }
        return PodcastSource::decode({{"is_podcast_available", true},
                                      {"is_podcast_collections", true},
                                      {"is_podcast_thumbnail_result", false},
                                      {"playlists", playlists},
                                      {"podcasts", nlohmann::json::array()}});
    }

    // A folder of this process's own: other test programs (and other checkouts) run beside it.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("podcast-panels-test-" + std::to_string(::getpid()));
};

TEST_F(PodcastPanelsTest, OfflinePanelIsFixedAndTurnsWithTheDevice) {
    auto panel = place(make<OfflinePlaceholderView>(), {0, 0, 390, 844});
    EXPECT_EQ(panel->backgroundColor(), UIColor::blackColor());
    EXPECT_EQ(panel->collectionTitleLabel->text(), "No Internet Connection");
    EXPECT_EQ(panel->podcastTitleLabel->text(), "Please check your connection to continue streaming");
    EXPECT_TRUE(shows(*panel->collectionImageView, "Podcast/offline_type_image"));
    // Centred across, (390 - 105) / 2 = 142.5. Its middle lies 95 above the view's middle of 422,
    // and half its height, 52.5, gives the top: 274.5.
    EXPECT_EQ(panel->collectionImageView->frame(), (CGRect{142.5, 422 - 95 - 52.5, 105, 105}));
    const auto portrait = panel->collectionTitleLabel->frame();
    EXPECT_EQ(portrait.midY(), 422 + 76);
    EXPECT_EQ(portrait.minX(), 24);
    EXPECT_EQ(panel->podcastTitleLabel->frame().minY(), portrait.maxY() + 12);

    panel->rotate(true);
    show();
    EXPECT_EQ(panel->collectionTitleLabel->frame().midY(), 422 + 46) << "30 points up";
    panel->rotate(false);
    show();
    // Turning back must restore the exact frame, so the 30 points may not add up over several
    // turns.
    EXPECT_EQ(panel->collectionTitleLabel->frame(), portrait);

    panel->configure(source(nlohmann::json::array({{{"playlist_id", "pl1"}, {"playlist_name", "A"}}})),
                     episode("pl1", "Title"));
    EXPECT_EQ(panel->collectionTitleLabel->text(), "No Internet Connection") << "changes nothing";
}

TEST_F(PodcastPanelsTest, PodcastPanelShowsItsPlaylistAndTitle) {
    // The three playlists cover a cover that loads, no cover at all, and a cover path where no
    // file is written; the last also has no name.
    const auto catalogue = source(nlohmann::json::array({
        {{"playlist_id", "pl1"}, {"playlist_name", "Breathing"}, {"playlist_image", picture()}},
        {{"playlist_id", "pl2"}, {"playlist_name", "Sleep"}},
        {{"playlist_id", "pl3"}, {"playlist_image", (folder / "missing.png").string()}},
    }));
    ASSERT_EQ(catalogue.playlists.size(), 3u);
    auto panel = place(make<PodcastPlaceholderView>(), {0, 0, 390, 844});

    panel->configure(catalogue, episode("pl2", "Night"));
    EXPECT_TRUE(shows(*panel->collectionImageView, "Podcast/yellow_type_image"))
        << "no cover: the type picture at once";
    EXPECT_EQ(panel->collectionTitleLabel->text(), "Sleep");
    EXPECT_EQ(panel->podcastTitleLabel->text(), "Night");

    panel->configure(catalogue, episode("pl1", std::nullopt));
    EXPECT_TRUE(shows(*panel->collectionImageView, "Podcast/blue_type_image"))
        << "the type picture stands in while the cover loads";
    EXPECT_EQ(panel->podcastTitleLabel->text(), "") << "no title clears the label";
    // Lets the cover's load finish, after which the 6 × 6 picture has replaced the type picture.
    run();
    ASSERT_TRUE(panel->collectionImageView->image());
    EXPECT_EQ(panel->collectionImageView->image()->size(), (CGSize{6, 6}));
    // Goes back to the playlist without a cover, so the picture written and the pixel check show a
    // type picture and a longer title.
    panel->configure(catalogue, episode("pl2", "Night breathing for a calmer heart"));
    UIViewRendering::writePNG(*panel, TestPaths::picture("PodcastPlaceholderView.png"), 1);
    const auto image = UIViewRendering::image(*panel);
    EXPECT_TRUE(pixelIs(*image, {10, 10}, UIColor::blackColor()));

    panel->configure(catalogue, episode("pl3", "Lost"));
    run();
    EXPECT_TRUE(shows(*panel->collectionImageView, "Podcast/blue_type_image"))
        << "a cover that does not load leaves the type picture";
    // pl3 has no name, so the title label is emptied and does not keep "Sleep" from the playlist
    // before.
    EXPECT_EQ(panel->collectionTitleLabel->text(), "");

    // No playlist has the id pl9. The panel then leaves even the episode's title alone, so "Lost"
    // stays from the call before.
    panel->configure(catalogue, episode("pl9", "Elsewhere"));
    EXPECT_EQ(panel->podcastTitleLabel->text(), "Lost") << "a playlist the source lacks changes nothing";
}

} // namespace
