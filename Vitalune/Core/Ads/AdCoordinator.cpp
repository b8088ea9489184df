/*
 * Keeps one interstitial ready and ties the caller's completion to the ad's life.
 * showInterstitial() parks the completion, then presents the held ad or loads one first; the ad's
 * delegate callbacks later run the completion and empty the slot. Load callbacks hold the
 * coordinator weakly, so a pending load does not keep it alive.
 */
#include "Vitalune/Core/Ads/AdCoordinator.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"

namespace {
void print(const std::string& line) { Foundation::Console::shared().print(line); }
} // namespace

std::shared_ptr<AdCoordinator> AdCoordinator::shared() {
    return Foundation::Process::current().shared<AdCoordinator>();
}

void AdCoordinator::loadInterstitial(std::function<void(bool)> completion) {
    const std::weak_ptr<AdCoordinator> weak = shared_from_this();
    Ads::InterstitialAd::load(
        adUnitID_, Ads::Request{},
        [weak, completion](std::shared_ptr<Ads::InterstitialAd> ad,
                           std::optional<Ads::AdError> error) {
            // An answer that arrives after the coordinator has gone is dropped, and its completion
            // is not called.
            const auto self = weak.lock();
            if (!self) return;
            if (!ad) {
                if (completion) completion(false);
                print("❌ Failed to load interstitial: " +
                      (error ? error->localizedDescription : std::string()));
                return;
            }
            print("✅ Interstitial loaded");
            self->interstitial_ = std::move(ad);
            // The delegate is set before the completion runs, because the completion given by
            // showInterstitial() presents the ad at once and its callbacks must reach this object.
            self->interstitial_->setFullScreenContentDelegate(self);
            if (completion) completion(true);
        });
}

void AdCoordinator::showInterstitial(const std::shared_ptr<UIViewController>& from,
                                     std::function<void()> completion) {
    // Stored before presenting, since it is the ad's callbacks that run it.
    completion_ = std::move(completion);
    if (interstitial_) {
        interstitial_->present(from);
        return;
    }
    const std::weak_ptr<AdCoordinator> weak = shared_from_this();
    const std::weak_ptr<UIViewController> presenter = from;
    loadInterstitial([weak, presenter](bool loaded) {
        const auto self = weak.lock();
        if (!self) return;
        if (loaded && self->interstitial_) {
            self->interstitial_->present(presenter.lock());
            return;
        }
        self->runCompletion();
    });
}

void AdCoordinator::runCompletion() {
    // Cleared before it runs, so a later callback of this ad cannot run it again.
    auto completion = std::move(completion_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly;
    // hasCompletion() relies on that.
    completion_ = nullptr;
    if (completion) completion();
}

void AdCoordinator::adDidRecordImpression(Ads::InterstitialAd&) {
    print("AdCoordinator adDidRecordImpression(_:) called");
}

void AdCoordinator::adDidRecordClick(Ads::InterstitialAd&) {
    print("AdCoordinator adDidRecordClick(_:) called");
}

void AdCoordinator::didFailToPresentFullScreenContent(Ads::InterstitialAd&,
                                                      const Ads::AdError& error) {
    print("AdCoordinator ad(_:didFailToPresentFullScreenContentWithError:) called with error: " +
          error.localizedDescription);
    runCompletion();
    interstitial_.reset();
}

void AdCoordinator::adWillPresentFullScreenContent(Ads::InterstitialAd&) {
    print("AdCoordinator adWillPresentFullScreenContent(_:) called");
}

void AdCoordinator::adWillDismissFullScreenContent(Ads::InterstitialAd&) {
    print("AdCoordinator adWillDismissFullScreenContent(_:) called");
    // The caller goes on while the ad is still closing. The ad itself is held until the dismissal
    // has finished.
    runCompletion();
}

void AdCoordinator::adDidDismissFullScreenContent(Ads::InterstitialAd&) {
    print("AdCoordinator adDidDismissFullScreenContent(_:) called");
    // With the slot empty, the next showInterstitial() loads a new ad.
    interstitial_.reset();
}
