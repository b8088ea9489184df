#pragma once
// The advertising kits: the mobile-ads kit (start, interstitial ads and their full-screen
// callbacks) and the first advertising network's start. Outside the phone nothing serves ads, so
// a load fails "not available" unless a test or the driver makes interstitials available; a
// presented ad stays until the driver dismisses it. Shared instances of the Process; main queue
// only: every answer comes on the main queue in a later turn.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIViewController;

namespace Ads {

struct AdError {
    std::string localizedDescription;
};

class InterstitialAd;

class FullScreenContentDelegate {
public:
    virtual ~FullScreenContentDelegate() = default;
    virtual void adDidRecordImpression(InterstitialAd& ad) = 0;
    virtual void adDidRecordClick(InterstitialAd& ad) = 0;
    virtual void didFailToPresentFullScreenContent(InterstitialAd& ad, const AdError& error) = 0;
    virtual void adWillPresentFullScreenContent(InterstitialAd& ad) = 0;
    virtual void adWillDismissFullScreenContent(InterstitialAd& ad) = 0;
    virtual void adDidDismissFullScreenContent(InterstitialAd& ad) = 0;
};

struct Request {};

class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
public:
    using LoadCompletion =
        std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;

    explicit InterstitialAd(std::string adUnitID) : adUnitID_(std::move(adUnitID)) {}

    // Answers on the main queue: an ad when interstitials are available, else "not available".
    static void load(const std::string& adUnitID, const Request& request,
                     LoadCompletion completion);

    [[nodiscard]] const std::string& adUnitID() const { return adUnitID_; }
    // Held weakly.
    void setFullScreenContentDelegate(const std::shared_ptr<FullScreenContentDelegate>& delegate) {
        delegate_ = delegate;
    }
    // Will-present and the impression at once, or the presentation failure the driver set.
    void present(const std::shared_ptr<UIViewController>& fromRootViewController);
    [[nodiscard]] bool isPresented() const { return presented_; }

    // The driver's side.
    void click();
    // Will-dismiss, then did-dismiss.
    void dismiss();

private:
    std::string adUnitID_;
    std::weak_ptr<FullScreenContentDelegate> delegate_;
    bool presented_ = false;
};

class MobileAds {
public:
    [[nodiscard]] static std::shared_ptr<MobileAds> shared();

    void start(std::function<void()> completion = {});
    [[nodiscard]] bool isStarted() const { return started_; }

    // The driver's side: whether loads succeed, and a failure for the next presentations.
    void setInterstitialsAvailable(bool available) { available_ = available; }
    [[nodiscard]] bool interstitialsAvailable() const { return available_; }
    void setPresentationError(std::optional<AdError> error) { presentationError_ = error; }
    [[nodiscard]] const std::optional<AdError>& presentationError() const {
        return presentationError_;
    }
    // The ad-unit ids asked for, oldest first.
    [[nodiscard]] const std::vector<std::string>& loads() const { return loads_; }

private:
    friend class InterstitialAd;
    bool started_ = false;
    bool available_ = false;
    std::optional<AdError> presentationError_;
    std::vector<std::string> loads_;
};

// The first advertising network's kit: started with the app's id and signature (settings).
class AdsNetwork {
public:
    [[nodiscard]] static std::shared_ptr<AdsNetwork> shared();

    // The completion runs on the main queue; the id and signature are kept only for the kit.
    void start(const std::string& appID, const std::string& appSignature,
               std::function<void()> completion = {});
    [[nodiscard]] bool isStarted() const { return started_; }

private:
    bool started_ = false;
    std::string appID_;
    std::string appSignature_;
};

} // namespace Ads
