/*
 * Holds the services and subjects the challenge screens use, and turns each story published on
 * requestDownloadStory into media prefetches. make() builds the object and then connects that
 * subject, and the subscription lives as long as the model's bag. Today's index is read from the
 * session on each call and not cached.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeViewModel.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

std::shared_ptr<ChallengeViewModel>
ChallengeViewModel::make(std::shared_ptr<SessionService> sessionService,
                         std::shared_ptr<HealthMonitor::Service> healthMonitorService,
                         std::shared_ptr<InstaContentService> instaStoryService,
                         MediaSourceSettings mediaSourceSettings) {
    auto model = Foundation::makeShared<ChallengeViewModel>(
        std::move(sessionService), std::move(healthMonitorService), std::move(instaStoryService),
        std::move(mediaSourceSettings));
    // This has to wait until the shared_ptr exists: inside the constructor weak_from_this() is
    // empty, and each story request would then be dropped at the lock.
    model->bind();
    return model;
}

ChallengeViewModel::ChallengeViewModel(std::shared_ptr<SessionService> session,
                                       std::shared_ptr<HealthMonitor::Service> healthMonitor,
                                       std::shared_ptr<InstaContentService> instaContent,
                                       MediaSourceSettings settings)
    : sessionService(std::move(session)), healthMonitorService(std::move(healthMonitor)),
      instaStoryService(std::move(instaContent)), mediaSourceSettings(std::move(settings)) {}

void ChallengeViewModel::bind() {
    requestDownloadStory.asObservable()
        .subscribe([weak = weak_from_this()](const InstaStory::Item& item) {
            const auto self = weak.lock();
            // Without a content service the request is dropped silently.
            if (!self || !self->instaStoryService) return;
            self->instaStoryService->prefetchImages(item);
            self->instaStoryService->prefetchVideos(item);
        })
        .disposed(disposeBag);
}

// A missing session service gives 0 as well, so 0 alone doesn't show that a challenge is running.
int ChallengeViewModel::daysPassed() const {
    return sessionService && sessionService->challengeConfig ? sessionService->challengeConfig->daysPassed()
                                                             : 0;
}
