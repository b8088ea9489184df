#pragma once
// The road into the heart-risk test that the dashboard and the insights tab share: the start is
// tracked ("Risk_test_start" with the opening place), a profile without an age or a gender asks
// for it first, and a complete one opens the test. Main queue only.

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Services/Session/SessionHeartRiskTestResultConfig.hpp"

#include <memory>
#include <optional>
#include <string>

class UIViewController;
class UserService;

// No stored profile, or one without an age or a gender.
[[nodiscard]] bool isProfileIncomplete(const UserService& users);

// Opens, as children of `coordinator` presented from `parent`: for an incomplete profile the
// health-data connection when no answer about health data is stored ("AH_shown" tracked), else
// the profile questions over the full screen (both with the heart-risk spot, whose closing
// fires the router's profileScreenDisappearedSubject); for a complete one the test with
// `previous`. The stream is the child's coordinate() stream.
[[nodiscard]] Rx::Observable<BaseCoordinator::Event>
openHeartRiskTestRoute(BaseCoordinator& coordinator,
                       const std::shared_ptr<Dependencies>& dependencies,
                       const std::shared_ptr<UIViewController>& parent, const std::string& source,
                       std::optional<HeartRiskTestResult> previous);
