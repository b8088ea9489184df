/*
 * Answers ad loads and plays out an ad's presentation from settings held in the shared MobileAds.
 * Load and start completions go through the main queue, whereas the delegate is called directly
 * inside present, click and dismiss.
 */
#include "Ads/MobileAds.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

namespace Ads {

std::shared_ptr<MobileAds> MobileAds::shared() {
    return Foundation::Process::current().shared<MobileAds>();
}

void MobileAds::start(std::function<void()> completion) {
    started_ = true;
    if (completion) Foundation::DispatchQueue::main().async(std::move(completion));
}

void InterstitialAd::load(const std::string& adUnitID, const Request&, LoadCompletion completion) {
    const auto kit = MobileAds::shared();
    // Recorded before the outcome is known, so failed loads are listed too.
    kit->loads_.push_back(adUnitID);
    // Read at the call: changing the setting before the queued answer runs does not alter this
    // load.
    const bool available = kit->available_;
    Foundation::DispatchQueue::main().async([adUnitID, available, completion] {
        if (!completion) return;
        if (!available) {
            completion(nullptr, AdError{"Interstitial ads are not available."});
            return;
        }
        completion(Foundation::makeShared<InterstitialAd>(adUnitID), std::nullopt);
    });
}

void InterstitialAd::present(const std::shared_ptr<UIViewController>&) {
    const auto delegate = delegate_.lock();
    // The error is not used up: each presentation fails, leaving presented_ as it was, until the
    // setting is cleared.
    if (const auto& error = MobileAds::shared()->presentationError()) {
        if (delegate) delegate->didFailToPresentFullScreenContent(*this, *error);
        return;
    }
    // Set before the delegate hears of it, and without a delegate too, so dismiss works either
    // way.
    presented_ = true;
    if (!delegate) return;
    delegate->adWillPresentFullScreenContent(*this);
    delegate->adDidRecordImpression(*this);
}

void InterstitialAd::click() {
    if (const auto delegate = delegate_.lock()) delegate->adDidRecordClick(*this);
}

void InterstitialAd::dismiss() {
    if (!presented_) return;
    // Cleared before the callbacks, so a dismiss made from one of them sends nothing twice.
    presented_ = false;
    const auto delegate = delegate_.lock();
    if (!delegate) return;
    delegate->adWillDismissFullScreenContent(*this);
    delegate->adDidDismissFullScreenContent(*this);
}

std::shared_ptr<AdsNetwork> AdsNetwork::shared() {
    return Foundation::Process::current().shared<AdsNetwork>();
}

void AdsNetwork::start(const std::string& appID, const std::string& appSignature,
                       std::function<void()> completion) {
    started_ = true;
    appID_ = appID;
    appSignature_ = appSignature;
    if (completion) Foundation::DispatchQueue::main().async(std::move(completion));
}

} // namespace Ads
