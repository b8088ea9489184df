// The survey page: its link built from "survey_url" and the user's id, age and gender, and the
// page opened from the dashboard's survey card over the full screen, tracked once per opening and
// dismissed by its close button.

#include "DashboardHostTestSupport.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Survey/SurveyCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Survey/Dashboard+Survey.hpp"
#include "Vitalune/Services/User/UserService.hpp"
#include "WebKit/WKWebView.hpp"

#include <cstdio>

namespace {

using Launch = screen_host::ScreenHost;
using dashboard_host::DashboardApp;
using dashboard_host::DashboardOptions;

// Checks first how the survey link is put together from the settings and the user, then how the
// page opens, looks and closes over the dashboard. The link test needs no screen: for each row of
// a table it launches a process, prepares a user service and reads the view model's link. The page
// tests launch the dashboard with a "survey_url", open the page through openFromTheCard(), find it
// with surveyOnTop() and leave it with closeSurvey(). Both acting helpers let the transition
// finish, so the checks after them see a settled screen.
TEST(SurveyPageTest, TheLinkCarriesTheUserAfterOneHash) {
    struct Case {
        const char* name;
        // No value means the setting is missing, which is a different case from text that is not
        // an address. Both give a link made of the fragment alone.
        std::optional<std::string> surveyURL;
        std::string userId;
        // When false nothing is saved, and the age and gender of the row are not used.
        bool storedProfile;
        std::optional<std::int64_t> age;
        std::optional<Gender> gender;
        const char* expected;
    };
    // The pairs follow a single hash: an address that already ends in one gets no second. Missing
    // values drop their whole pair, but the user's id is written even when empty. In the id
    // "U&1=x#y" the characters &, = and # become %26, %3D and %23, so it stays one value.
    const Case cases[] = {
        {"full", "https://survey.test/f", "U1", true, 41, Gender::female,
         "https://survey.test/f#user_id=U1&age=41&gender=female"},
        {"ends with a hash", "https://survey.test/f#", "U1", true, 41, Gender::male,
         "https://survey.test/f#user_id=U1&age=41&gender=male"},
        {"no survey_url", std::nullopt, "U1", false, std::nullopt, std::nullopt, "#user_id=U1"},
        {"no address", "not an address", "U1", false, std::nullopt, std::nullopt, "#user_id=U1"},
        {"no profile", "https://survey.test/f", "U1", false, std::nullopt, std::nullopt,
         "https://survey.test/f#user_id=U1"},
        {"gender without age", "https://survey.test/f", "U1", true, std::nullopt, Gender::male,
         "https://survey.test/f#user_id=U1&gender=male"},
        {"empty id", "https://survey.test/f", "", false, std::nullopt, std::nullopt,
         "https://survey.test/f#user_id="},
        {"an id that would forge pairs", "https://survey.test/f", "U&1=x#y", false, std::nullopt,
         std::nullopt, "https://survey.test/f#user_id=U%261%3Dx%23y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row has its own launch and termination, because some rows save a profile and
        // others depend on there being none.
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        const auto users = Foundation::makeShared<UserService>();
        // The first of the pair is the id that goes into the link. It is set directly, with no
        // sign-in.
        users->authentication = {c.userId, "D1"};
        if (c.storedProfile) {
            users->loadOrCreateUser();
            VitaluneUser user;
            // Assigned even when empty, so the row with a gender but no age stores a profile that
            // really lacks the age.
            user.age = c.age;
            user.gender = c.gender;
            ASSERT_TRUE(users->save(user));
        }
        auto settings = MediaSourceSettings::builtInDefaults();
        // Replaces the built-in value even with none, so a default address cannot slip into the
        // row without a "survey_url".
        settings._surveyURL = c.surveyURL;
        EXPECT_EQ(SurveyViewModel(users, settings).surveyLink, c.expected);
        Foundation::Process::terminate();
    }
}

// The dashboard's survey card, shown whatever decides it, with its start button tapped.
void openFromTheCard(const DashboardApp& app) {
    const auto card = app.dashboardScreen()->rootView()->visibleDesign()->surveyView;
    // Without this the test would depend on the conditions under which the dashboard offers the
    // survey.
    card->setHidden(false);
    DashboardApp::settle();
    card->openServeyButton->sendActions(UIControlEvents::touchUpInside);
    // Work queued by the tap runs before the time advances, and work queued during the transition
    // runs after it, before a test looks at the screen.
    DashboardApp::settle();
    Launch::advance(1);
    DashboardApp::settle();
}

// Null when another screen is on top. The caller shares ownership of the page, which matters to
// the release check below.
std::shared_ptr<SurveyViewController> surveyOnTop() {
    return std::dynamic_pointer_cast<SurveyViewController>(DashboardApp::top());
}

// The survey must be on top, since the result is dereferenced unchecked. The temporary pointer
// ends with the tap, so this helper does not prolong the page's life.
void closeSurvey() {
    UIInput::tap(surveyOnTop()->rootView()->closeButton);
    DashboardApp::settle();
    Launch::advance(1);
    DashboardApp::settle();
}

TEST(SurveyPageTest, TheCardOpensThePageFullScreenTrackedOncePerOpening) {
    auto options = DashboardOptions{};
    options.organic["survey_url"] = "https://survey.test/f";
    const DashboardApp app(options);
    // Set before the page opens, because loading starts with the opening. The address given here
    // is only the beginning of the one loaded, which goes on with "f#user_id=" and the id.
    WKWebView::Outcomes::shared()->set(
        "https://survey.test/", {WKWebView::Outcome::Kind::finish, "<title>Tell us</title>"});
    // Lives outside the loop so that it can be asked after the last pass has let go of its own
    // strong pointer.
    std::weak_ptr<SurveyViewController> lastClosed;
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        openFromTheCard(app);
        const auto survey = surveyOnTop();
        ASSERT_TRUE(survey);
        EXPECT_EQ(DashboardApp::events("dashboard_survey_tapped"), opening);
        const auto& view = *survey->rootView();
        EXPECT_EQ(view.titleLabel->text(), localized("dashboard_survey_name"));
        // The line above would accept whatever text the key gives; this one fixes the English
        // wording.
        EXPECT_EQ(view.titleLabel->text(), "Survey");
        EXPECT_TRUE(view.closeButton->currentImage()) << "FeatureTimer/ico_close";
        EXPECT_FALSE(view.webView->navigationDelegate()) << "the survey has no delegate";
        // Still one on the second opening, since a web view counts its own requests and the new
        // page loads once. Asserted because the first request is read next.
        ASSERT_EQ(view.webView->requests().size(), 1u);
        EXPECT_EQ(view.webView->requests()[0].url.absoluteString(),
                  "https://survey.test/f#user_id=" + app.container->userService->authentication.first);
        EXPECT_EQ(view.webView->requests()[0].timeoutInterval, 60);
        EXPECT_EQ(view.webView->title(), "Tell us");

        EXPECT_EQ(view.closeButton->frame().size, (CGSize{28, 28}));
        EXPECT_EQ(view.closeButton->frame().maxX(), view.bounds().width() - 14);
        const auto title = view.titleLabel->frame();
        // The title has 13 points above it, below the top safe area, and 13 under it; the web view
        // takes the rest, down to the screen's bottom edge.
        EXPECT_EQ(title.minY(), view.safeAreaInsets().top + 13);
        EXPECT_EQ(view.headerView->frame().maxY(), title.maxY() + 13);
        EXPECT_EQ(view.webView->frame().minY(), view.headerView->frame().maxY());
        EXPECT_EQ(view.webView->frame().maxY(), view.bounds().height());
        if (opening == 1) {
            const auto shot = UIViewRendering::image(*survey->view());
            // Two points above the header's lower edge lies in the 13-point strip under the title,
            // so no letter can colour the sample.
            const auto header = shot->pixelColor({5, view.headerView->frame().maxY() - 2});
            ASSERT_TRUE(header);
            EXPECT_GT(header->red(), 0.97) << "a white header";
            EXPECT_GT(header->blue(), 0.97);
            const auto path = ::testing::TempDir() + "survey.png";
            UIWindow::writeScreenPNG(path);
            std::printf("survey: %s\n", path.c_str());
        }

        // Read after the opening has been tracked, so that an equal count later speaks of the
        // closing alone.
        const int tracked = DashboardApp::events("[TRACK EVENT]");
        lastClosed = survey;
        closeSurvey();
        EXPECT_TRUE(std::dynamic_pointer_cast<DashboardViewController>(DashboardApp::top()));
        EXPECT_EQ(DashboardApp::events("[TRACK EVENT]"), tracked) << "closing sends nothing";
    }
    DashboardApp::settle();
    EXPECT_TRUE(lastClosed.expired()) << "a closed survey page is released";
}

TEST(SurveyPageTest, ASurveyURLThatIsNoAddressLoadsNothingAndStillCloses) {
    auto options = DashboardOptions{};
    options.organic["survey_url"] = "not an address";
    const DashboardApp app(options);
    openFromTheCard(app);
    const auto survey = surveyOnTop();
    ASSERT_TRUE(survey);
    // The page still opens, but its link is only a fragment, as in the "no address" row above, and
    // no request is made from it.
    EXPECT_TRUE(survey->rootView()->webView->requests().empty())
        << survey->viewModel()->surveyLink;
    closeSurvey();
    EXPECT_TRUE(std::dynamic_pointer_cast<DashboardViewController>(DashboardApp::top()));
}

} // namespace
