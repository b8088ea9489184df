#pragma once
// The dashboard's view model over a container of the services it reads (the user, HealthKit,
// the session, the engine, the stories and the remote settings, made as the app makes them, in a
// fresh process), with every content emission kept, and story builders for the personalised
// cards. Test support for the view model's tests.

#include "../HRVResult/ResultMeasurementTestSupport.hpp"
#include "../ScreenHostTestSupport.hpp"
#include "DashboardServicesTestSupport.hpp"

#include "Foundation/Shared.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewModel.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dashboard_model_harness {

using result_harness::measurement;

using Launch = screen_host::ScreenServices;

// The services the dashboard's model reads, made as the app makes them.
inline std::function<Dependencies::Services()> modelServices(nlohmann::json organic) {
    return dashboard_services::dashboardServices(std::move(organic));
}

class DashboardModel {
public:
    explicit DashboardModel(nlohmann::json organic = nlohmann::json::object(),
                            Foundation::ClockMode clockMode = Foundation::ClockMode::simulated)
        : app(modelServices(std::move(organic)), screen_host::engineService, clockMode) {}

    std::shared_ptr<DashboardViewModel> make() {
        auto& d = app.dependencies();
        model = DashboardViewModel::make(d.userService, d.healthKitService, d.sessionService,
                                         d.healthMonitorService, d.instaContentService,
                                         d.remoteConfigService->settings()->mediaSource(),
                                         d.remoteConfigService);
        model->refreshWithContentSubject.asObservable()
            .subscribe(
                [this](const DashboardViewModel::Content& content) { contents.push_back(content); })
            .disposed(bag);
        return model;
    }
    void save(const HealthVariability& item) {
        EXPECT_TRUE(app.storage()->save(item));
        Launch::runUntilIdle();
    }
    void saveMany(int count, double spacing = 3600) {
        for (int i = 0; i < count; ++i)
            save(measurement("m" + std::to_string(i), spacing * (count - i)));
    }

    screen_host::ScreenServices app;
    std::shared_ptr<DashboardViewModel> model;
    std::vector<DashboardViewModel::Content> contents;
    Rx::DisposeBag bag;
};

inline std::shared_ptr<Foundation::UserDefaults> standard() {
    return Foundation::UserDefaults::standard();
}

inline InstaStory story(const std::string& id, std::vector<std::string> tags,
                        std::vector<InstaStory::Category> categories = {{"c", 0}}) {
    InstaStory result;
    result.item.id = id;
    result.item._slides = std::vector<InstaStory::Item::Slide>{{}};
    for (auto& tag : tags)
        result.tags.push_back({std::move(tag), 0});
    result.categories = std::move(categories);
    return result;
}

inline std::vector<std::string>
ids(const std::vector<DashboardViewModel::PersonalizedCard>& cards) {
    std::vector<std::string> result;
    for (const auto& card : cards)
        result.push_back(card.story.item.id);
    return result;
}

} // namespace dashboard_model_harness
