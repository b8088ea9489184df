/*
 * Creates the model from the flow's services and binds it before returning it, so the flow
 * receives a model that is already bound.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/Progress/ChallengeProgressViewModel.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"

#include <cassert>

std::shared_ptr<ChallengeProgressViewModel> ChallengeProgressViewModel::make(const Dependencies& dependencies) {
    // The check disappears when NDEBUG is defined, so whoever builds the dependencies has to
    // provide this service.
    assert(dependencies.healthMonitorService && "the challenge flows need the engine service");
    auto model = Foundation::makeShared<ChallengeProgressViewModel>(
        dependencies.sessionService, dependencies.healthMonitorService,
        dependencies.instaContentService,
        dependencies.remoteConfigService->settings()->mediaSource());
    model->bind();
    return model;
}
