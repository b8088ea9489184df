// The dashboard's podcast strip: rows in position order with repeated rows left out, the card's
// session count, colour and type picture, taps, reconfiguration, and the panel drawn to PNG.

#include "UIKit/UIImage.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Podcasts/Dashboard+PodcastCollection+VitaluneTalkCell.hpp"
#include "../../Reusable/ToolkitTestSupport.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using DashboardView::PodcastCollectionView;
using DashboardView::PanelText::namedColor;
using TalkCell = DashboardView::PodcastCollectionView::VitaluneTalkCell;

// Builds podcast sources from small fixtures and checks them at two depths: first the view model's
// snapshot alone, then the whole panel placed in a window. The view tests share one path: place
// the panel, configure it with a source, call show() so the cards exist, then fetch a card by its
// index and read its labels, image or pixels. Cards are indexed by sorted position, so the order
// in which a test lists its playlists need not be the order of its items. The fixtures fill only
// the fields that a test reads or varies.
PodcastPlaylist playlist(std::string id, std::int64_t position, std::string color = "#3366CC") {
    PodcastPlaylist p;
    p.playlist_id = std::move(id);
    p.position = position;
    p.playlist_color = std::move(color);
    p.playlist_name = "Calm breathing";
    p.playlist_description = "Short sessions for the evening.";
    return p;
}

Podcast podcast(std::string playlistId) {
    Podcast p;
    p.playlist_id = std::move(playlistId);
    return p;
}

PodcastSource source(std::vector<PodcastPlaylist> playlists, std::vector<Podcast> podcasts = {}) {
    PodcastSource s;
    s.is_podcast_available = true;
    s.is_podcast_collections = true;
    s.playlists = std::move(playlists);
    s.podcasts = std::move(podcasts);
    return s;
}

// Flattens the single section into playlist ids in display order, so a case can state its expected
// rows as a plain list. The section count is checked first because only section 0 is read.
std::vector<std::string> rowIds(PodcastCollectionViewModel model) {
    std::vector<std::string> ids;
    const auto& snapshot = model.snapshot();
    EXPECT_EQ(snapshot.sectionIdentifiers().size(), 1u);
    for (const auto& row : snapshot.itemIdentifiers(0)) {
        // Because a row holds the source as well as its playlist, a change to the podcasts alone
        // makes the rows differ, even when the playlists stay the same.
        EXPECT_EQ(row.source, model.model) << "each row carries the whole source";
        ids.push_back(row.model.playlist_id);
    }
    return ids;
}

// Both images exist and have the same pixels.
bool sameImage(const std::shared_ptr<UIImage>& shown, const char* name) {
    const auto expected = UIImage::named(name);
    // Comparing the encoded bytes tells whether the pictures match even when they are two separate
    // UIImage objects. The null checks come first, so a card without an image, or a name that
    // loads nothing, gives false.
    return shown && expected && shown->pngData() == expected->pngData();
}

class DashboardPodcastCollectionTest : public ToolkitViewTest {
protected:
    std::shared_ptr<PodcastCollectionView> panel() {
        return place(make<PodcastCollectionView>(), {0, 0, 390, 316});
    }
    static std::shared_ptr<TalkCell> card(PodcastCollectionView& view, int item) {
        // The result is null when the item has no cell or the cell is of another type, so tests
        // assert it before reading labels.
        return std::dynamic_pointer_cast<TalkCell>(view.collectionView()->cellForItem({0, item}));
    }
};

TEST(PodcastCollectionViewModelTest, RowsFollowPositionAndARepeatedRowIsLeftOut) {
    // One object is used for both entries, so they are equal in every field. With d at position 0
    // between them, the list c, d, c becomes d, c.
    const auto repeated = playlist("c", 1);
    const struct {
        const char* name;
        std::vector<PodcastPlaylist> playlists;
        std::vector<std::string> ids;
    } cases[] = {
        {"no playlists", {}, {}},
        {"by position", {playlist("a", 3), playlist("b", 1), playlist("c", 2)}, {"b", "c", "a"}},
        {"equal positions keep the source order",
         {playlist("x", 2), playlist("y", 1), playlist("z", 2)},
         {"y", "x", "z"}},
        {"an entry given twice is one card", {repeated, playlist("d", 0), repeated}, {"d", "c"}},
        {"same id, another colour: two cards",
         {playlist("e", 1, "#111111"), playlist("e", 1, "#222222")},
         {"e", "e"}},
    };
    // The equal-position case needs a stable sort: x and z both have position 2 and must stay in
    // that order behind y at 1. The last case shows that the id alone does not make a duplicate,
    // since two entries named e with different colours both stay.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rowIds(PodcastCollectionViewModel(source(c.playlists))), c.ids);
    }
}

TEST_F(DashboardPodcastCollectionTest, CardsShowCountColourAndTypePicture) {
    auto view = panel();
    // The podcasts are counted by playlist id: pl1 appears twice, pl2 once, and pl9 belongs to no
    // listed playlist, so it adds to no card. The text "not a colour" must leave pl2 without a
    // background rather than keep its card from appearing.
    view->configure(source({playlist("pl1", 1), playlist("pl2", 2, "not a colour"),
                            playlist("pl3", 3, "12345")},
                           {podcast("pl1"), podcast("pl9"), podcast("pl1"), podcast("pl2")}));
    show();
    ASSERT_EQ(view->collectionView()->numberOfItems(0), 3);
    const struct {
        int item;
        const char* sessions;
        bool coloured;
        const char* typeImage;
    } cases[] = {
        {0, "2 SESSIONS", true, "Podcast/blue_type_image"},
        {1, "1 SESSION", false, "Podcast/yellow_type_image"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const auto cell = card(*view, c.item);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->sessionsLabel->text(), c.sessions);
        EXPECT_EQ(cell->contentView()->backgroundColor().has_value(), c.coloured);
        EXPECT_EQ(cell->titleLabel->text(), "Calm breathing");
        EXPECT_TRUE(sameImage(cell->collectionImageView->image(), c.typeImage))
            << "no picture address shows the type picture";
    }
    // The wording for zero is asked of the static function directly. Together with the cards it
    // pins the plural: 0 and 2 take SESSIONS, 1 takes SESSION.
    EXPECT_EQ(TalkCell::sessionsText(0), "0 SESSIONS");
    const auto first = card(*view, 0);
    EXPECT_EQ(first->collectionImageView->frame(), (CGRect{16, 16, 105, 105}));
    // The width follows the screen and the height is fixed: a screen 390 points wide would give a
    // card of 334 by 271, which leaves room for the edge of the next card.
    EXPECT_EQ(first->frame().size,
              (CGSize{UIScreen::mainScreen()->bounds().size.width - 56, 271}));
    EXPECT_EQ(first->playLabel->text(), "Listen now");
}

TEST_F(DashboardPodcastCollectionTest, AFailedPictureLoadShowsTheTypePicture) {
    auto view = panel();
    auto list = playlist("pl2", 1);
    // The address is well formed but names no file, so the load starts and then fails. The run()
    // and advance(1) below give that failure time to arrive before the image is read.
    list.playlist_image = "file:///nonexistent/podcast-cover.png";
    view->configure(source({list}));
    show();
    run();
    advance(1);
    const auto cell = card(*view, 0);
    ASSERT_TRUE(cell);
    // Here pl2 stands in row 0 at position 1, where pl1 showed the blue picture in the test above,
    // and yellow is still expected. The picture therefore follows neither the row nor the
    // position.
    EXPECT_TRUE(sameImage(cell->collectionImageView->image(), "Podcast/yellow_type_image"));
}

TEST_F(DashboardPodcastCollectionTest, ATapSendsTheCardsPlaylistAndEqualSourcesKeepTheCards) {
    auto view = panel();
    std::vector<std::string> tapped;
    // Declared after the vector that the handler captures by reference, the bag is destroyed first
    // and ends the subscription while the vector still exists.
    Rx::DisposeBag bag;
    view->podcastCollectionRelay.asObservable()
        .subscribe([&](const PodcastPlaylist& p) { tapped.push_back(p.playlist_id); })
        .disposed(bag);
    const auto shown = source({playlist("a", 2), playlist("b", 1)});
    view->configure(shown);
    show();
    UIInput::tap(card(*view, 0));
    // The second card shows only its left edge beside the first.
    const auto second = card(*view, 1)->convert(CGPoint{12, 100}, nullptr);
    // If the point lay beyond the panel's 390-point width, the tap would miss the card and the
    // list of taps would fail for a misleading reason.
    ASSERT_LT(second.x, 390);
    UIInput::tap(window, second);
    // Playlist b has position 1 and so is the first card, which is why its id comes before a.
    EXPECT_EQ(tapped, (std::vector<std::string>{"b", "a"}));

    const auto before = card(*view, 0);
    view->configure(shown);
    show();
    // This compares pointers, so a new cell with the same content would fail.
    EXPECT_EQ(card(*view, 0), before) << "an equal source keeps the card";
    auto changed = shown;
    // Only the podcasts change, not the playlists. The card must still pick up the new count, and
    // its view model must hold the new source rather than the one it was first given.
    changed.podcasts.push_back(podcast("b"));
    view->configure(changed);
    show();
    EXPECT_EQ(card(*view, 0)->sessionsLabel->text(), "1 SESSION");
    EXPECT_EQ(card(*view, 0)->viewModel->source, changed);
}

TEST_F(DashboardPodcastCollectionTest, ThePanelRendersItsTitleAndColouredCard) {
    auto view = panel();
    view->configure(source({playlist("pl1", 1, "#3366CC"), playlist("pl2", 2, "#CC6633")},
                           {podcast("pl1")}));
    show();
    EXPECT_EQ(view->titleLabel->text(), "Vitalune Talks");
    const auto dir = std::filesystem::path(::testing::TempDir());
    // The file is only for looking at; the checks below read a second rendering kept in memory.
    UIViewRendering::writePNG(*window, dir / "dashboard_podcasts.png");
    const auto image = UIViewRendering::image(*window);
    const auto cell = card(*view, 0);
    const auto width = cell->bounds().size.width;
    // Points are converted to window coordinates because the image shows the whole window. The two
    // cards have different colours, so a pixel of the neighbouring card could not pass for this
    // one.
    EXPECT_TRUE(pixelIs(*image, cell->convert(CGPoint{width - 6, 6}, nullptr),
                        *UIColor::make("#3366CC")));
    // The picture spans 16 to 121 points from the card's top, so y = 160 lies clear of it.
    EXPECT_TRUE(pixelIs(*image, cell->convert(CGPoint{20, 130 + 30}, nullptr),
                        *UIColor::make("#3366CC")))
        << "below the picture, left of the description's text";
    EXPECT_TRUE(pixelIs(*image, view->convert(CGPoint{8, 100}, nullptr), UIColor::whiteColor()))
        << "the strip's 16-point left inset is clear";
}

} // namespace
