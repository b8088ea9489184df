#pragma once
// The root view of the readiness screen: one scrolling page over a looping background clip of
// the time of day. Top to bottom: the time of the newest reading, the gauge, the accuracy strip
// and texts by level and time of day, the see-details button, the contributors (pulse and HRV
// tiles, stress and energy rows), the day's timeline and a disclaimer with a link. The screen's
// controller fills it through configure(), supplies the energy computation and attaches the
// taps; the view emits only the link tap. The clip follows the clock (chosen at set-up and at
// each loop end), the texts follow the newest reading. Made with make<ReadinessView>(frame);
// main queue only.

#include "AVFoundation/AVPlayerLayer.hpp"
#include "Foundation/ObservationToken.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Components/Controls/KXHyperLabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ChildViews/Readiness+PropertyLevelView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ChildViews/Readiness+TimelineProgressView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ChildViews/ReadinessAccuracyView/ReadinessAccuracyView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ChildViews/ReadinessProgressView/ReadinessProgressView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ReadinessView+VideoType.hpp"

#include <functional>
#include <optional>
#include <variant>
#include <vector>

class ReadinessView : public AppSubView, public UIScrollViewDelegate {
public:
    using VideoType = ReadinessVideoType;
    using TimelineProgressView = ReadinessTimelineProgressView;
    using PropertyLevelView = ReadinessPropertyLevelView;

    ReadinessView();
    explicit ReadinessView(const CGRect& frame);
    ~ReadinessView() override;

    [[nodiscard]] std::string className() const override { return "ReadinessView"; }

    // One event per tap on the disclaimer's link.
    Rx::PublishSubject<std::monostate> openLinkSubject;
    std::optional<VideoType> currentVideoType;
    // The energy index of a total spectral power; 0 until the controller sets it.
    std::function<double(double)> calculateEnergy = [](double) { return 0.0; };

    const std::shared_ptr<OneTouchScrollView> scrollView =
        Foundation::makeShared<OneTouchScrollView>();
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIView> backgroundVideoView = Foundation::makeShared<UIView>();
    const std::shared_ptr<AVPlayerLayer> backgroundVideoLayer;
    const std::shared_ptr<UILabel> latestReadingLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> mainContentStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<ReadinessProgressView> circleProgressView;
    const std::shared_ptr<ReadinessAccuracyView> accuracyView;
    const std::shared_ptr<TitleDescriptionView> descriptionView;
    const std::shared_ptr<UIButton> seeDetailsButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<UIView> contributorSeparatorView = Foundation::makeShared<UIView>();
    const std::shared_ptr<ImageLabelView> contributorTitleView;
    const std::shared_ptr<UIStackView> bpmHrvStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<TitleDescriptionView> pulseView;
    const std::shared_ptr<TitleDescriptionView> hrvView;
    const std::shared_ptr<PropertyLevelView> stressView;
    const std::shared_ptr<PropertyLevelView> energyView;
    const std::shared_ptr<UIView> timelineSeparatorView = Foundation::makeShared<UIView>();
    const std::shared_ptr<ImageLabelView> timelineTitleView;
    const std::shared_ptr<TimelineProgressView> timelineChartView;
    const std::shared_ptr<UIView> bottomSeparatorView = Foundation::makeShared<UIView>();
    const std::shared_ptr<KXHyperLabel> disclaimerLabel;

    // Fills every part for the measurement and the history (newest first); with no measurement
    // or an empty history nothing changes.
    void configure(const std::optional<HealthVariability>& healthVariability,
                   const std::vector<ReadinessEntry>& readinesses,
                   std::optional<Foundation::Date> selectedDate);
    // Plays the clip of the current time of day unless it is the one loaded.
    void updateVideo();
    // The latest-reading line for a reading at `date`.
    [[nodiscard]] static std::string latestReadingText(Foundation::Date date);
    // The background clip's top offset for a content offset and a top safe-area inset: pinned to
    // the visible top when pulled down past it, else moving at half the scrolling speed.
    [[nodiscard]] static CGFloat parallaxOffset(CGFloat contentOffset, CGFloat topInset);

    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void layoutSubviews() override;

protected:
    void setup() override;

private:
    void styleParts();
    void addParts();
    void layoutParts();
    void bindParts();
    void loopEnded();

    Foundation::ObservationToken endObservation_;
    Foundation::ObservationToken foregroundObservation_;
    bool missingClipLogged_ = false;
    // The resting offset last laid out; the page follows a new one until it is scrolled.
    std::optional<CGPoint> restingOffset_;
};
