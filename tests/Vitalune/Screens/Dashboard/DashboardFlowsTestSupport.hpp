#pragma once
// What the tests of the dashboard coordinator's flows read, on the dashboard's flow alone or on
// the launched app's main screen (any `app` whose dashboard() is the coordinator): its running
// children by type, how many of them are heart-age, challenge and activity flows, the analytics
// lines naming an event, a subject's event followed until the window has settled, and stored
// measurements the dashboard has counted.

#include "Foundation/Console.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ActivitySleepCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ActivityWorkoutCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/EndChallenge/FinishChallengeCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAge/Tutorial/HeartAgeTutorialCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeCalculatingTimer/HeartAgeCalculatingTimerCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeLeftMeasurements/HeartAgeLeftMeasurementsCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/StartChallengeCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/Progress/ChallengeProgressCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardCoordinator.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace dashboard_flows {

// The dashboard's running children of type T.
template <class T, class App> std::vector<std::shared_ptr<T>> children(const App& app) {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& [id, child] : app.dashboard()->childCoordinators())
        if (auto typed = std::dynamic_pointer_cast<T>(child)) found.push_back(typed);
    return found;
}

// The number of dashboard children of any of the heart-age, challenge and activity flows.
template <class App> int flowChildren(const App& app) {
    return static_cast<int>(children<HeartAgeCalculatingTimerCoordinator>(app).size() +
                            children<HeartAgeLeftMeasurementsCoordinator>(app).size() +
                            children<HeartAgeTutorialCoordinator>(app).size() +
                            children<StartChallengeCoordinator>(app).size() +
                            children<ChallengeProgressCoordinator>(app).size() +
                            children<FinishChallengeCoordinator>(app).size() +
                            children<ActivitySleepCoordinator>(app).size() +
                            children<ActivityWorkoutCoordinator>(app).size());
}

// Every "[TRACK EVENT]: " line naming `name`.
inline std::vector<std::string> eventLines(const std::string& name) {
    std::vector<std::string> found;
    for (const auto& line : Foundation::Console::shared().lines())
        if (line.rfind("[TRACK EVENT]: " + name + " ", 0) == 0) found.push_back(line);
    return found;
}

// Runs what is due and lays the window out.
inline void settle() {
    Foundation::RunLoop::main().runUntilIdle();
    UIWindow::keyWindow()->layoutIfNeeded();
}

// Sends an event on `subject` and settles.
inline void emit(Rx::PublishSubject<std::monostate>& subject) {
    subject.onNext({});
    settle();
}

// Stores `count` measurements "m0", "m1", ... an hour apart in the container's engine, the last an
// hour ago, and settles once the dashboard's model has recomputed each history on the store's
// queue.
inline void storeMeasurements(const Dependencies& container, int count) {
    const auto& storage = container.healthMonitorService->storageService();
    for (int i = 0; i < count; ++i) {
        HealthVariability item;
        item.id = "m" + std::to_string(i);
        item.date = Foundation::Date::now().addingTimeInterval(-3600.0 * (count - i));
        EXPECT_TRUE(storage->save(item));
    }
    Foundation::RunLoop::main().advance(0.5);
    settle();
}

inline Foundation::UserDefaults& defaults() {
    return *Foundation::UserDefaults::standard();
}

} // namespace dashboard_flows
