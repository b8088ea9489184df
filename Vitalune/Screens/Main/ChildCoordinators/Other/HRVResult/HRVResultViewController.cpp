/*
 * Connects the result view to its model. bind() decides whether the retake banner is needed, fills
 * and shows the view, then subscribes to its appearance and its outputs. From there a tap either
 * becomes an event on one of the model's subjects (share, close, retake, coach) or opens something
 * from here, such as a parameter's detail, a story or a podcast. A measurement shown with the
 * retake banner is handed to saveIfNeeded() when Continue is tapped, any other one during bind().
 * Favourites edited in the story screens return through the delegate methods, which save a list
 * that differs from the stored one.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastSource/PodcastSourceViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InsightsInfo/Dashboard+InsightsInfoViewController.hpp"

#include "Vitalune/Extensions/UIKit/AVAudioSession+Playback.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/HRVResult+TutorialViewController.hpp"
#include "Vitalune/Core/UI/AppWindows.hpp"
#include "Vitalune/Reusable/MediaPlayer/MediaPlayer.hpp"
#include "Vitalune/Reusable/MediaPlayer/PodcastPlayback.hpp"
#include "Vitalune/Reusable/PodcasrPlaceholderView/OfflinePlaceholderView.hpp"
#include "Vitalune/Reusable/PodcasrPlaceholderView/PodcastPlaceholderView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/HRVResult+DetailViewViewController.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Connection/ConnectionService.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Vitalune/Services/RateUs/RateUsService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UINavigationController.hpp"

#include <algorithm>

namespace {

using Type = HealthMonitor::InterpretationType;

} // namespace

// Gives the analytics action for a parameter's detail screen. The frequency-domain types have
// none, and the caller then opens the screen without logging. The switch has no default, so
// compiler warnings can point out a newly added type; the last return covers a value outside the
// enumerators.
std::optional<std::string> fullReportAction(HealthMonitor::InterpretationType type) {
    switch (type) {
    case Type::summary: return "full_report_summary";
    case Type::bpm: return "full_report_pulse";
    case Type::stress: return "full_report_stress";
    case Type::energy: return "full_report_energy";
    case Type::tension: return "full_report_tension";
    case Type::healthBalance: return "full_report_health_balance";
    case Type::harmony: return "full_report_harmony";
    case Type::brainBodySynthesis: return "full_report_brain_body_synthesis";
    case Type::avrr: return "full_report_avrr";
    case Type::sdnn: return "full_report_sdnn";
    case Type::rmssd: return "full_report_rmssd";
    case Type::pnn50: return "full_report_pnn50";
    case Type::hrv: return "full_report_hrv";
    case Type::cv: return "full_report_cv";
    case Type::respiratoryRate: return "full_report_respiratory_rate";
    case Type::relativeFrequency:
    case Type::totalPower:
    case Type::lf:
    case Type::hf:
    case Type::vlf: return std::nullopt;
    }
    return std::nullopt;
}

// The closures below are held by the controller's dispose bag. Capturing a weak pointer keeps them
// from holding the controller that owns them.
std::weak_ptr<HRVResultViewController> HRVResultViewController::weakController() {
    return std::static_pointer_cast<HRVResultViewController>(shared_from_this());
}

// Needs a shared pointer to the controller, because the subscriptions start from weakController().
// Outputs are bound last, when the view is already filled.
void HRVResultViewController::bind() {
    const auto model = viewModel();
    const auto view = rootView();
    // Read once and reused, so the save decision and the banner handed to the view always agree.
    const bool withRetakeBanner = model->isRetakeBannerNeeded();
    if (withRetakeBanner) {
        AnalyticsService::shared()->track(
            AnalyticsEvent::newResult(AnalyticsNewResultEvent::shownRetakeBanner()));
    } else {
        // Without the banner there is no question to answer, so the save is requested at once.
        // With it, the request waits for continueWithMeasurement(), and choosing Retake does not
        // ask for a save from here.
        model->saveIfNeeded();
    }
    const auto profile = model->userProfile();
    // A missing new-card setting counts as off, which gives the older summary tile and banner.
    view->configure(model->item, model->interpreter, model->trend, profile.age, profile.isMale,
                    model->prevHealthVariabilityItems, withRetakeBanner,
                    model->mediaSourceSettings._newResultCard.value_or(false),
                    model->podcastSource);
    showRecommendedStories();
    view->showContent();
    // Has to follow showContent(), which replaces all the insets and would wipe out the room this
    // call adds at the bottom.
    if (model->mediaSourceSettings.isAIChatEnabled()) view->attachAICoachBanner();
    bindAppearance();
    bindOutputs();
}

// Replaces the visibility chosen during the view's setup. When the stories are off, the row is
// hidden and its items are left untouched.
void HRVResultViewController::showRecommendedStories() {
    const auto& row = rootView()->personalizedInsightsView;
    const bool enabled = viewModel()->isRecommendedStoriesEnabled();
    row->setHidden(!enabled);
    if (!enabled) return;
    row->items.clear();
    for (auto& story : viewModel()->recommendedStories())
        row->items.emplace_back(std::move(story.label), std::move(story.story));
    // The collection view does not watch the items, so it is told to read them again once the list
    // is complete.
    row->collectionView()->reloadData();
}

void HRVResultViewController::bindAppearance() {
    const auto weak = weakController();
    // Only the first appearance fades the content in and checks the tutorial. Coming back from a
    // pushed detail screen does not repeat either.
    viewDidAppearInvoked()
        .take(1)
        .subscribe([weak](bool) {
            const auto self = weak.lock();
            if (!self) return;
            // The animation block gets just the container, and weakly, so a fade in progress does
            // not keep the screen alive.
            const std::weak_ptr<UIView> container = self->rootView()->containerView;
            UIView::animate(
                0.1,
                [container] {
                    if (const auto view = container.lock()) view->setAlpha(1);
                },
                [weak](bool) {
                    // Runs from the completion, so the tutorial is presented over content that is
                    // already visible. The finished flag is ignored: an interrupted fade still
                    // leads to the check.
                    if (const auto controller = weak.lock()) controller->runTutorialCheck();
                });
        })
        .disposed(disposeBag);
    // Has no take(1), so the banner's animation is started again on each return to the screen.
    viewDidAppearInvoked()
        .observeOn(Rx::MainScheduler::instance())
        .subscribe([weak](bool) {
            if (const auto self = weak.lock()) self->rootView()->startBannerAnimation();
        })
        .disposed(disposeBag);
}

void HRVResultViewController::bindOutputs() {
    const auto weak = weakController();
    const auto view = rootView();
    view->personalizedInsightsView->openStorySubject.asObservable()
        .subscribe([weak](const std::pair<int, std::vector<InstaStory>>& opened) {
            const auto self = weak.lock();
            // The index arrives signed. A negative one, cast to size_t, would become a huge
            // number, so it is dropped before the cast.
            if (!self || opened.first < 0) return;
            self->openStoryExplorer(static_cast<std::size_t>(opened.first), opened.second);
        })
        .disposed(disposeBag);
    view->personalizedInsightsView->openArticleSubject.asObservable()
        .subscribe([weak](const std::string& storyId) {
            if (const auto self = weak.lock()) self->openInsightSheet(storyId);
        })
        .disposed(disposeBag);
    tap(view->headerView->closeButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->closeStep();
        })
        .disposed(disposeBag);
    tap(view->retakeView->retakeButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->retake();
        })
        .disposed(disposeBag);
    // The view has its own subscription to this button, which removes the banner and restores the
    // close button; this one deals only with the save.
    tap(view->retakeView->continueButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->continueWithMeasurement();
        })
        .disposed(disposeBag);
    view->tappedSubject.asObservable()
        .subscribe([weak](const Type& type) {
            if (const auto self = weak.lock()) self->openParameterDetail(type);
        })
        .disposed(disposeBag);
    view->openShareSubject.asObservable()
        .subscribe([weak](const HealthVariability& item) {
            if (const auto self = weak.lock())
                self->viewModel()->openShareSubject.onNext({item, true});
        })
        .disposed(disposeBag);
    // Separate from the share request above, so opening the share flow and logging the tap do not
    // depend on each other. The logged value is the spot the result was opened from.
    view->shareButtonTappedSubject.asObservable()
        .subscribe([weak](const HealthVariability&) {
            const auto self = weak.lock();
            if (!self) return;
            AnalyticsService::shared()->track(
                AnalyticsEvent::share(AnalyticsShareEvent::shareButtonTapped(
                    std::string(rawValue(self->viewModel()->spot)))));
        })
        .disposed(disposeBag);
    view->tappedPodcastObservable()
        .subscribe([weak](const Podcast& podcast) {
            if (const auto self = weak.lock()) self->playPodcast(podcast);
        })
        .disposed(disposeBag);
    view->tappedSourcePodcastObservable()
        .subscribe([weak](const std::vector<std::string>& sources) {
            if (const auto self = weak.lock()) self->openPodcastSources(sources);
        })
        .disposed(disposeBag);
    view->askAICoachSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            AnalyticsService::shared()->track(
                AnalyticsEvent::aicoach(AnalyticsAICoachEvent::tapped("card_ask")));
            // The coach is requested before the close, in the same order as in the alert's action
            // below.
            self->viewModel()->showAICoachScreenSubject.onNext({});
            self->viewModel()->closeButtonTapped.onNext({});
        })
        .disposed(disposeBag);
}

// The close button does not close directly. With the chat off, or once the alert has been shown,
// it passes straight on to the questionnaire step. Otherwise the alert comes first, and its
// buttons decide: on a first tap the alert appears, on a second tap it is skipped.
void HRVResultViewController::closeStep() {
    const auto model = viewModel();
    if (!model->mediaSourceSettings.isAIChatEnabled() ||
        Foundation::UserDefaults::standard()->boolForKey("isAiCoachAlertShown")) {
        model->openQestionnaireIfNeededSubject.onNext({});
        return;
    }
    AnalyticsService::shared()->track(AnalyticsEvent::aicoach(AnalyticsAICoachEvent::alertShown()));
    const auto alert = Foundation::makeShared<UIAlertController>(
        "Have you seen everything?",
        "You can also ask our AI Coach about ways to improve your measurements.",
        UIAlertControllerStyle::alert);
    // The actions hold the model weakly, so an open alert does not extend its life; if the model
    // is gone, the buttons do nothing more than dismiss the alert.
    const std::weak_ptr<HRVResultViewModel> weakModel = model;
    // Although it has the cancel style, this action goes on: it asks for the coach and then for
    // the result to close.
    alert->addAction(Foundation::makeShared<UIAlertAction>(
        "Ask AI Coach", UIAlertActionStyle::cancel, [weakModel](UIAlertAction&) {
            const auto viewModel = weakModel.lock();
            if (!viewModel) return;
            AnalyticsService::shared()->track(
                AnalyticsEvent::aicoach(AnalyticsAICoachEvent::tapped("alert")));
            viewModel->showAICoachScreenSubject.onNext({});
            viewModel->closeButtonTapped.onNext({});
        }));
    // Takes the same route as a close without the alert.
    alert->addAction(Foundation::makeShared<UIAlertAction>(
        "Go to Dashboard", UIAlertActionStyle::default_, [weakModel](UIAlertAction&) {
            if (const auto viewModel = weakModel.lock())
                viewModel->openQestionnaireIfNeededSubject.onNext({});
        }));
    present(alert, true);
    // Stored as soon as the alert is presented and not in its actions, so it counts as shown
    // whichever button is tapped.
    Foundation::UserDefaults::standard()->set(true, "isAiCoachAlertShown");
}

void HRVResultViewController::retake() {
    viewModel()->retakeButtonTapped.onNext({});
}

// This is the save that bind() put off for a measurement with the retake banner.
void HRVResultViewController::continueWithMeasurement() {
    viewModel()->saveIfNeeded();
}

void HRVResultViewController::runTutorialCheck() {
    const auto model = viewModel();
    const auto& defaults = model->sessionService->hrvResultConfig->userDefaults;
    // A missing value and a stored false both go on; only a stored true stops here.
    if (defaults->optionalBool("passedTutorial") == std::optional(true)) return;
    const auto& settings = model->mediaSourceSettings;
    const bool newCard = settings._newResultCard.value_or(false);
    // The older layout needs just _resultTutor. The new card needs _newResultCardTutor as well, so
    // with the new card on and that setting missing no tutorial is presented.
    const bool allowed = settings._resultTutor.value_or(false) &&
                         (!newCard || settings._newResultCardTutor.value_or(false));
    if (allowed) {
        auto tutorial = make<HRVResult::TutorialViewController>(
            newCard, model->item, model->interpreter, model->trend, model->profile(),
            model->prevHealthVariabilityItems);
        // Closing the tutorial is the moment to ask for a rating. The service is held weakly, and
        // if it has gone the request is skipped.
        const std::weak_ptr<RateUsService> rateUs = model->rateUsService;
        tutorial->closedSubject.asObservable()
            .subscribe([rateUs](const std::monostate&) {
                if (const auto service = rateUs.lock())
                    service->requestReviewIfNeeded(
                        RateUsConfigSettings::CodingKeys::afterResultTutorialPassed);
            })
            .disposed(disposeBag);
        present(tutorial, true);
    }
    // Stored whether or not the tutorial was allowed, so the first check settles the matter for
    // this defaults store and later results return at the top.
    defaults->set(true, "passedTutorial");
}

void HRVResultViewController::openParameterDetail(HealthMonitor::InterpretationType type) {
    // Logged before the navigation check, so the tap is counted even when there is no navigation
    // controller to push onto.
    if (const auto action = fullReportAction(type))
        AnalyticsService::shared()->track(
            AnalyticsEvent::newResult(AnalyticsNewResultEvent::interaction(*action)));
    const auto navigation = navigationController();
    if (!navigation) return;
    const auto model = viewModel();
    auto detail = make<HRVResult::DetailViewViewController>(model->item, model->healthMonitorService,
                                                            type, model->profile());
    detail->bind();
    navigation->pushViewController(detail, true);
}

// The list is sorted because favoritesChanged() compares position by position, and the order in
// which the store returns the ids should not look like an edit.
std::vector<std::string> HRVResultViewController::sortedFavorites() const {
    auto favorites = viewModel()->instaContentService->favoriteStoryIds();
    std::sort(favorites.begin(), favorites.end());
    return favorites;
}

// The index refers to the full row, but the explorer gets only stories with slides, so the start
// is found again by id. With A, B without slides and C, index 2 selects C; the kept list is A, C
// and the start becomes 1.
void HRVResultViewController::openStoryExplorer(std::size_t index,
                                                const std::vector<InstaStory>& stories) {
    if (index >= stories.size()) return;
    const auto& selected = stories[index].item;
    std::vector<InstaStory::Item> kept;
    for (const auto& story : stories)
        if (!story.item.slides().empty()) kept.push_back(story.item);
    const auto found = std::find_if(kept.begin(), kept.end(),
                                    [&](const auto& item) { return item.id == selected.id; });
    // The tapped story itself has no slides, so there is nothing to open.
    if (found == kept.end()) return;
    const auto start = static_cast<std::size_t>(found - kept.begin());
    const auto& content = viewModel()->instaContentService;
    auto explorer = make<InstaStoryExplorerViewController>(
        std::move(kept), start, sortedFavorites(), content->videoPrefetchedSubject.asObservable(),
        Rx::Observable<std::monostate>::empty());
    // The delegate is set before the explorer is bound and presented, so its open and close
    // reports can reach this controller from the beginning.
    explorer->delegate = std::static_pointer_cast<HRVResultViewController>(shared_from_this());
    explorer->bind();
    present(explorer, false);
}

void HRVResultViewController::openInsightSheet(const std::string& storyId) {
    auto sheet = make<DashboardView::InsightsInfoViewController>(storyId, sortedFavorites());
    sheet->delegate = std::static_pointer_cast<HRVResultViewController>(shared_from_this());
    sheet->bind();
    present(sheet, true);
}

// Both story screens end here. An unchanged list costs no write, while the same ids in another
// order than the sorted one count as a change.
void HRVResultViewController::favoritesChanged(const std::vector<std::string>& favorites) {
    // A failed save is logged; the favourites shown are read back from the store.
    if (sortedFavorites() != favorites) (void)viewModel()->instaContentService->saveFavorites(favorites);
}

void HRVResultViewController::insightsInfoDidClose(const std::vector<std::string>& favorites) {
    favoritesChanged(favorites);
}

void HRVResultViewController::storyExplorerDidClose(const std::vector<std::string>& favorites) {
    favoritesChanged(favorites);
}

// Opening a story in the explorer asks the model to download it.
void HRVResultViewController::storyExplorerDidOpen(const InstaStory::Item& story) {
    viewModel()->requestDownloadStory.onNext(story);
}

void HRVResultViewController::playPodcast(const Podcast& podcast) {
    const auto model = viewModel();
    // A returned panel is kept in placeholder_ and replaces the one from an earlier tap. When none
    // is returned, the earlier panel stays as it is.
    if (auto panel = playPodcastEpisode(podcast, model->podcastSource, model->connectionService,
                                        PodcastSpot::result, std::nullopt))
        placeholder_ = std::move(panel);
}

void HRVResultViewController::openPodcastSources(const std::vector<std::string>& sources) {
    PodcastSourceViewController::open(*this, sources, viewModel()->dependencies);
}
