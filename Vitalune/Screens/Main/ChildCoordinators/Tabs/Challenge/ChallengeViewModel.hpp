#pragma once
// The challenge tab's view model: the requests the screen makes of its flow (the measurement,
// the heart-risk test, the explainer video, the finish screen), the stories whose media the
// screen asks to fetch ahead, and the services the screen reads. The progress screen's view
// model extends it with its close request. Made with ChallengeViewModel::make(...) by the flow;
// main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/Insights/InstaStory.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"

#include "Rx/DisposeBag.hpp"
#include "Rx/PublishSubject.hpp"

#include <memory>
#include <variant>

class InstaContentService;
class SessionService;

namespace HealthMonitor {
class Service;
}

class ChallengeViewModel : public AppViewModelProtocol,
                           public std::enable_shared_from_this<ChallengeViewModel> {
public:
    using Void = std::monostate;

    [[nodiscard]] static std::shared_ptr<ChallengeViewModel>
    make(std::shared_ptr<SessionService> sessionService,
         std::shared_ptr<HealthMonitor::Service> healthMonitorService,
         std::shared_ptr<InstaContentService> instaStoryService, MediaSourceSettings mediaSourceSettings);

    ChallengeViewModel(std::shared_ptr<SessionService> sessionService,
                       std::shared_ptr<HealthMonitor::Service> healthMonitorService,
                       std::shared_ptr<InstaContentService> instaStoryService,
                       MediaSourceSettings mediaSourceSettings);

    Rx::PublishSubject<Void> openMeasurementScreen;
    Rx::PublishSubject<Void> openRiskTestScreen;
    Rx::PublishSubject<Void> openHowHrvWorksScreen;
    Rx::PublishSubject<Void> openFinishScreenSubject;
    Rx::PublishSubject<InstaStory::Item> requestDownloadStory;
    const std::shared_ptr<SessionService> sessionService;
    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;
    const std::shared_ptr<InstaContentService> instaStoryService;
    // The remote settings as they were when the flow was built.
    const MediaSourceSettings mediaSourceSettings;

    // Today's day index of the running challenge (0 on the start day and without a challenge).
    [[nodiscard]] int daysPassed() const;

protected:
    // Prefetches the images and then the videos of each story asked for.
    void bind();

    Rx::DisposeBag disposeBag;
};
