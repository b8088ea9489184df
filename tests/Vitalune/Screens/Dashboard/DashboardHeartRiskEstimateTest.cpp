// The dashboard's heart-risk panels before and after a heart-risk test result is stored: every
// profile shows its estimate until then, and none overwrites the stored result after.

#include "DashboardHostTestSupport.hpp"

#include "Vitalune/Models/HeartRisk/HeartRiskEstimate.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartRisk/Dashboard+HeartRisk+Value.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartRisk/Dashboard+HeartRisk.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Unblock/Dashboard+UnblockContent.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardView+RootView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"
#include "Vitalune/Services/Session/SessionHeartRiskTestResultConfig.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/User/UserService.hpp"
#include "UIKit/UILabel.hpp"

#include <gtest/gtest.h>

using dashboard_host::DashboardApp;

namespace dashboard_heart_risk_estimate_test {

// What the second value tile of each design's panel shows.
std::vector<std::string> optimalTexts(DashboardViewController& screen) {
    std::vector<std::string> texts;
    for (const auto& design : screen.rootView()->designs())
        texts.push_back(design->heartRiskView->optimalRiskView->valueLabel->text());
    return texts;
}

void saveProfile(const DashboardApp& app, Gender gender, std::int64_t age) {
    VitaluneUser user;
    user.gender = gender;
    user.age = age;
    ASSERT_TRUE(app.container->userService->save(user));
    DashboardApp::settle();
}

TEST(DashboardHeartRiskEstimateTest, EachProfileShowsItsEstimateUntilATestResultIsStored) {
    const DashboardApp app;
    const auto screen = app.dashboardScreen();
    ASSERT_TRUE(screen);
    Foundation::UserDefaults::standard()->removeObject("date");

    // A woman of 50 and a man of 60: the optimal risk of each, on both designs' panels.
    for (const auto& [gender, age] :
         std::vector<std::pair<Gender, int>>{{Gender::female, 50}, {Gender::male, 60}}) {
        saveProfile(app, gender, age);
        VitaluneUser user;
        user.gender = gender;
        user.age = age;
        const auto estimate = estimateOptimalHeartRisk(user);
        ASSERT_TRUE(estimate);
        const auto expected = DashboardView::HeartRiskView::ValueView::riskText(*estimate);
        EXPECT_EQ(optimalTexts(*screen), std::vector<std::string>(2, expected)) << age;
    }

    // Once a result is stored, the panels keep it through later profile changes.
    VitaluneRisk::UserParameters parameters{Gender::male, Race::white, 55,
                                            {210, 45, 140, false, SmokerStatus::never, false}};
    VitaluneRisk::RiskParameters risk{12.5, 3.0, 40.0, 31.0};
    app.container->sessionService->heartRiskTestResultConfig->save(
        parameters, {}, 0, false, false, Foundation::Date::now(), risk);
    DashboardApp::settle();
    const auto stored = DashboardView::HeartRiskView::ValueView::riskText(3.0);
    EXPECT_EQ(optimalTexts(*screen), std::vector<std::string>(2, stored));
    saveProfile(app, Gender::female, 30);
    EXPECT_EQ(optimalTexts(*screen), std::vector<std::string>(2, stored))
        << "a profile change leaves the stored result";
}

} // namespace dashboard_heart_risk_estimate_test
