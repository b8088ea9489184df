#pragma once
// Loads and shows one full-screen interstitial ad and tells whoever asked when the ad has gone.
// It keeps at most one loaded ad. One instance per process (`shared()`), whose ad unit the
// application delegate sets from the settings at launch. Main queue, where the ads kit answers.
//
// States: empty -> loading -> loaded -> presented -> dismissed (empty again). A failed load
// leaves the state as it was; a failed presentation empties it.

#include "Ads/MobileAds.hpp"

#include <functional>
#include <memory>
#include <string>

class UIViewController;

class AdCoordinator : public Ads::FullScreenContentDelegate,
                      public std::enable_shared_from_this<AdCoordinator> {
public:
    [[nodiscard]] static std::shared_ptr<AdCoordinator> shared();

    // Never logged.
    void setAdUnitID(std::string adUnitID) { adUnitID_ = std::move(adUnitID); }

    [[nodiscard]] const std::shared_ptr<Ads::InterstitialAd>& interstitial() const {
        return interstitial_;
    }
    [[nodiscard]] bool hasCompletion() const { return static_cast<bool>(completion_); }

    // `completion` gets whether an ad was loaded; it runs later, never inside the call.
    void loadInterstitial(std::function<void(bool)> completion);
    // Presents the loaded ad, or loads one and presents it; `completion` runs once when the ad is
    // about to go, fails to present, or could not be loaded.
    void showInterstitial(const std::shared_ptr<UIViewController>& from,
                          std::function<void()> completion);

    void adDidRecordImpression(Ads::InterstitialAd& ad) override;
    void adDidRecordClick(Ads::InterstitialAd& ad) override;
    void didFailToPresentFullScreenContent(Ads::InterstitialAd& ad,
                                           const Ads::AdError& error) override;
    void adWillPresentFullScreenContent(Ads::InterstitialAd& ad) override;
    void adWillDismissFullScreenContent(Ads::InterstitialAd& ad) override;
    void adDidDismissFullScreenContent(Ads::InterstitialAd& ad) override;

private:
    // Runs the waiting completion at most once.
    void runCompletion();

    std::shared_ptr<Ads::InterstitialAd> interstitial_;
    std::function<void()> completion_;
    std::string adUnitID_;
};
