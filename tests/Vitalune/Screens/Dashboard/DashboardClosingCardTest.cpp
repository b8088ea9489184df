// The dashboard's closing card: each button opens its own network's page and nothing else.

#include "UIKit/UIApplication.hpp"
#include "UIKit/UIInput.hpp"
#include "Vitalune/Services/Dependencies/AppSettings.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/TotalMeasurements/Dashboard+TotalMeasurements.hpp"
#include "../../Reusable/ToolkitTestSupport.hpp"

namespace {

using DashboardView::TotalMeasurementsView;

// Places the card in a 375 by 420 frame, taps its three buttons and reads from the shared
// application what was opened. Each page address differs, so a button wired to another one's page
// is caught. The second test measures the logo against its holder.
class DashboardClosingCardTest : public ToolkitViewTest {};

TEST_F(DashboardClosingCardTest, EachButtonOpensItsOwnPage) {
    auto card = place(make<TotalMeasurementsView>(), {0, 0, 375, 420});
    AppSettings settings;
    settings.facebookPage = "https://one.example.com/app";
    settings.instagramPage = "https://two.example.com/app";
    settings.twitterPage = "https://three.example.com/app";
    card->pages = TotalMeasurementsView::Pages::from(settings);
    const auto app = UIApplication::shared();
    const std::pair<std::shared_ptr<UIButton>, std::string> cases[] = {
        {card->instagramButton, settings.instagramPage},
        {card->facebookButton, settings.facebookPage},
        {card->twitterButton, settings.twitterPage}};
    // The count starts at zero and must rise by one with each tap; the ASSERT also keeps back()
    // from reading an empty list.
    std::size_t opened = 0;
    for (const auto& [button, page] : cases) {
        SCOPED_TRACE(page);
        UIInput::tap(button);
        ASSERT_EQ(app->openedURLs().size(), ++opened);
        EXPECT_EQ(app->openedURLs().back().absoluteString(), page);
    }
    EXPECT_EQ(card->facebookButton->frame().size, (CGSize{48, 48}));
    EXPECT_EQ(card->twitterButton->frame().size, (CGSize{48, 48}));

    // Changed on the card after the earlier taps, so the button has to use the page as it stands
    // when tapped.
    card->pages.twitter = "not an address";
    UIInput::tap(card->twitterButton);
    EXPECT_EQ(app->openedURLs().size(), opened) << "an invalid address opens nothing";
}

TEST_F(DashboardClosingCardTest, TheLogoOverflowsItsHolderAndStaysVisible) {
    auto card = place(make<TotalMeasurementsView>(), {0, 0, 375, 420});
    // A 167 point wide image in a 68 point holder sticks out by 99 points, which clipping would
    // cut away.
    EXPECT_EQ(card->wrapperLogoView->frame().size, (CGSize{68, 68}));
    EXPECT_EQ(card->logoImageView->frame().size, (CGSize{167, 56}));
    EXPECT_FALSE(card->wrapperLogoView->clipsToBounds());
    EXPECT_FALSE(card->clipsToBounds());
}

} // namespace
