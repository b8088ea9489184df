// The result screen, opened through the router over a host and the result screens' services,
// driven through the input driver on the simulated clock as a person uses it right after a
// measurement: taps on the tiles while and after the column is dragged, the close button, the
// coach alert, the health questionnaire and its close; and the retake banner's two buttons.

#include "ResultHostTestSupport.hpp"
#include "ResultMeasurementTestSupport.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Header/HRVResult+DetailView+Header.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/HRVResult+DetailViewViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireViewController.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIWindow.hpp"

namespace hrv_result_end_to_end_test {

using Launch = screen_host::ScreenHost;
using ResultApp = result_host::ResultHost;
using result_harness::measurement;
using result_host::pushOffers;

namespace {

int events(const std::string& part) { return screen_host::trackedEvents(part); }

std::shared_ptr<UIViewController> topOf(const std::shared_ptr<UINavigationController>& navigation) {
    return navigation->viewControllers().back();
}

TEST(HRVResultEndToEndTest, AFreshMeasurementFromTilesToTheQuestionnaire) {
    ResultApp app({{"chats_testing", "ai"},
                   {"onboarding_questionnaire", "after_results_long"},
                   {"push_perm_popup", true}});
    app.dependencies().sessionService->userDefaults->set(
        Foundation::Date::now().addingTimeInterval(-3 * 3600), "installDate");
    const int offersBefore = pushOffers();
    std::weak_ptr<HRVResultCoordinator> flow =
        app.open(measurement("e2e"), HRVResultSpot::afterMeasure);
    std::weak_ptr<HRVResultViewController> controller = ResultApp::screen();
    std::weak_ptr<HRVResultViewModel> model = controller.lock()->viewModel();
    ASSERT_FALSE(flow.expired());
    EXPECT_EQ(events("HRV_new_result_saved"), 1) << "saved once";

    auto screen = controller.lock();
    auto view = screen->rootView();
    auto navigation = screen->navigationController();
    const auto window = UIWindow::keyWindow();
    UIInput::scroll(view->scrollView, 300, {.decelerate = false});
    Launch::advance(0.5);
    auto tile = view->pulseTileView;
    const auto centre = tile->convert(CGPoint{tile->bounds().width() / 2, 40}, window.get());

    // The finger drags the column beside the tiles (so that no tile is pressed), stays still so
    // the content stops with it, and lifts.
    const auto dragBeside = [&] {
        auto finger = UIInput::touchDown(window, {4, centre.y});
        finger.drag({0, -60}, 0.2, 6);
        finger.hold(0.1);
        finger.lift();
    };
    const auto tileCentre = [&] {
        return tile->convert(CGPoint{tile->bounds().width() / 2, 40}, window.get());
    };
    dragBeside();
    UIInput::tap(window, tileCentre());
    EXPECT_EQ(events("full_report_pulse"), 0) << "a tap 50 ms after the drag is dropped";
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    // That tap pressed the tile, which shrinks and returns and takes no touches meanwhile: after
    // a second drag, a tap that lifts 101 ms after it.
    Launch::advance(1);
    dragBeside();
    Launch::advance(0.051);
    UIInput::tap(window, tileCentre());
    Launch::advance(1);
    EXPECT_EQ(events("full_report_pulse"), 1) << "a tap that ends 101 ms after the drag counts";
    const auto detail = std::dynamic_pointer_cast<HRVResult::DetailViewViewController>(topOf(navigation));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->type, HealthMonitor::InterpretationType::bpm);
    UIInput::tap(detail->rootView()->headerView->closeButton);
    Launch::advance(1);
    ASSERT_EQ(topOf(navigation), screen);

    UIInput::tap(view->headerView->closeButton);
    Launch::advance(1);
    const auto alert = std::dynamic_pointer_cast<UIAlertController>(ResultApp::top());
    ASSERT_NE(alert, nullptr) << "the coach alert first";
    ASSERT_TRUE(alert->tapAction("Go to Dashboard"));
    Launch::advance(2);
    const auto questionnaire =
        std::dynamic_pointer_cast<OnboardingQuestionnaireViewController>(topOf(navigation));
    ASSERT_NE(questionnaire, nullptr);
    EXPECT_EQ(pushOffers() - offersBefore, 1) << "the push offer once";

    UIInput::tap(questionnaire->rootView()->closeButton);
    tile.reset();
    view.reset();
    screen.reset();
    navigation.reset();
    Launch::advance(2);
    EXPECT_TRUE(app.passedResult());
    EXPECT_EQ(events("HRV_new_result_closed"), 1);
    EXPECT_EQ(pushOffers() - offersBefore, 1);
    EXPECT_TRUE(flow.expired());
    EXPECT_TRUE(controller.expired());
    EXPECT_TRUE(model.expired()) << "nothing of the flow stays alive";
}

} // namespace

namespace {

TEST(HRVResultEndToEndTest, TheRetakeBannersButtonsKeepOrDropTheMeasurement) {
    ResultApp app;
    auto doubtful = measurement("doubtful");
    doubtful.spectral.frequency.absolute.total = 15001;
    app.open(doubtful, HRVResultSpot::afterMeasure);
    auto view = ResultApp::screen()->rootView();
    const auto& arranged = view->stackView->arrangedSubviews();
    ASSERT_FALSE(arranged.empty());
    EXPECT_EQ(arranged.front(), view->retakeView) << "the banner tops the column";
    EXPECT_TRUE(view->headerView->closeButton->isHidden());
    // The banner is a card of the column: 16 pt in from either edge of the screen, as the
    // banner under it.
    view->layoutIfNeeded();
    const auto width = view->bounds().width();
    for (const auto& card : std::vector<std::shared_ptr<UIView>>{view->retakeView, view->bannerView}) {
        SCOPED_TRACE(card->className());
        const auto frame = card->convert(card->bounds(), view.get());
        EXPECT_DOUBLE_EQ(frame.minX(), 16);
        EXPECT_DOUBLE_EQ(frame.width(), width - 32);
    }

    UIInput::tap(view->retakeView->continueButton);
    Launch::advance(1);
    EXPECT_EQ(events("HRV_new_result_saved"), 1) << "continue keeps the measurement";
    EXPECT_EQ(app.storage()->healthVariabilityItems().size(), 1u);
    EXPECT_FALSE(view->headerView->closeButton->isHidden());
    EXPECT_EQ(view->retakeView->superview(), nullptr);
    view.reset();
    UIInput::tap(ResultApp::screen()->rootView()->headerView->closeButton);
    Launch::advance(2);

    std::vector<std::string> seen;
    Rx::DisposeBag bag;
    app.router().observers.result.retakeSubject.asObservable()
        .subscribe([&](const auto&) { seen.push_back("retake"); })
        .disposed(bag);
    app.router().observers.result.disappearedSubject.asObservable()
        .subscribe([&](const auto&) { seen.push_back("disappeared"); })
        .disposed(bag);
    auto second = measurement("second");
    second.spectral.frequency.absolute.total = 20000;
    std::weak_ptr<HRVResultCoordinator> flow = app.open(second, HRVResultSpot::afterMeasure);
    UIInput::tap(ResultApp::screen()->rootView()->retakeView->retakeButton);
    Launch::advance(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"retake"})) << "a retake reports no disappearance";
    EXPECT_EQ(events("HRV_new_result_saved"), 1) << "a retake saves nothing";
    EXPECT_TRUE(flow.expired());
}

} // namespace

} // namespace hrv_result_end_to_end_test
