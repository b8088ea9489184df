#pragma once
// What the two dashboard readiness cards share: the dark card body over a looping background
// video of the time of day, the gauge, the accuracy strip and the level texts, and the switch to
// the check-in state when the newest reading is not current for the day shown. The cards differ
// in their header and date line. Every end of any player's item rewinds and restarts the card's
// video, refreshes the hours-ago text and re-checks the state (so a card left on screen falls to
// check-in at the first loop end after 05:00); a return to the foreground resumes the video. Both
// handlers hold the card weakly. Main queue only.
//
// States: reading (date line, accuracy and the period's video shown, level texts) and empty
// (check-in gauge, empty texts, the "empty" video).

#include "AVFoundation/AVPlayerLayer.hpp"
#include "Foundation/ObservationToken.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/Observable.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ChildViews/ReadinessAccuracyView/ReadinessAccuracyView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ChildViews/ReadinessProgressView/ReadinessProgressView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ReadinessView+VideoType.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+ZoomInOut.hpp"

#include <optional>
#include <vector>

class AVPlayer;

namespace DashboardView {

class ReadinessCardBase : public ZoomInOutView {
public:
    ~ReadinessCardBase() override;

    bool isEmptyState = false;
    std::optional<ReadinessVideoType> currentVideoType;
    std::optional<Foundation::Date> newestReadinessDate;
    std::optional<Foundation::Date> selectedDate;

    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<AVPlayerLayer> backgroundVideoLayer;
    const std::shared_ptr<ImageLabelView> titleView;
    const std::shared_ptr<UILabel> dateLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIView> separatorView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIStackView> mainContentStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<ReadinessProgressView> circleProgressView;
    const std::shared_ptr<ReadinessAccuracyView> accuracyView;
    const std::shared_ptr<TitleDescriptionView> descriptionView;

    // `isEmptyState` at each recognised tap on `contentView`.
    [[nodiscard]] Rx::Observable<bool> tapObservable();

    void setEmptyState(bool isEmpty);
    // Loads the wanted period's video when it is not the one loaded.
    void updateBackgroundVideo();
    void draw(const CGRect& rect) override;

    // The description view's look, shared by both cards.
    static void styleDescriptionView(TitleDescriptionView& view);

protected:
    ReadinessCardBase();
    // Fills the card; the cards' configure operations call it with their own date line.
    void fill(const std::vector<ReadinessEntry>& readinesses, std::optional<Foundation::Date> day);
    // The date line of the newest entry.
    virtual void writeDateLine(Foundation::Date date) = 0;
    // The views hidden in the empty state besides the date line and the accuracy strip.
    virtual void setEmptyHeaderHidden(bool hidden) { (void)hidden; }
    // Adds and lays out the header (title, date line and anything else above the separator).
    virtual void layoutHeader() = 0;
    // Places the separator (already added) under the header.
    virtual void layoutSeparator() = 0;
    void setup() override;

private:
    void loopEnded();

    Foundation::ObservationToken endObservation_;
    Foundation::ObservationToken foregroundObservation_;
};

class ReadinessBlackCardView : public ReadinessCardBase {
public:
    ReadinessBlackCardView() = default;
    [[nodiscard]] std::string className() const override { return "ReadinessBlackCardView"; }

    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();

    void configure(const std::vector<ReadinessEntry>& readinesses,
                   std::optional<Foundation::Date> selectedDate);
    // "TODAY, 10:14 AM" or "DEC. 14, 9:02 PM": the day (month dots kept), the short time,
    // upper-cased.
    [[nodiscard]] static std::string dateLine(Foundation::Date date);

    static void styleTitleView(ImageLabelView& view);
    static void styleDateLabel(UILabel& label);
    static void styleArrowIcon(UIImageView& view);

protected:
    void writeDateLine(Foundation::Date date) override;
    void setEmptyHeaderHidden(bool hidden) override;
    void layoutHeader() override;
    void layoutSeparator() override;
};

class ReadinessCardView : public ReadinessCardBase {
public:
    ReadinessCardView() = default;
    [[nodiscard]] std::string className() const override { return "ReadinessCardView"; }

    void configure(const std::vector<ReadinessEntry>& readiness, std::optional<Foundation::Date> date);
    // "dashboard_date_at_time" with the day (no dots) and the short time as the phone writes it.
    [[nodiscard]] static std::string dateLine(Foundation::Date date);

protected:
    void writeDateLine(Foundation::Date date) override;
    void layoutHeader() override;
    void layoutSeparator() override;
};

} // namespace DashboardView
