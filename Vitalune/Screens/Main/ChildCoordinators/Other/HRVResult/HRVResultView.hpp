#pragma once
// The root view of the result screen: one scrolling column of the screen's parts under a fixed
// header, filled once from a measurement by configure(...), with the retake banner on top for a
// doubtful fresh measurement and the AI-coach panel at the bottom when the chat is on. It turns
// gestures into outputs (a tapped parameter, a share request, the coach, a podcast) and decides
// nothing about navigation. Owned by the result view controller. Main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/Coordinators/Background/BackgroundView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/PodcastSource.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/AICoachBanner/HRVResult+AICoachBanner.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Banner/HRVResult+Banner.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HalfPie/HRVResult+HalfPie.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Header/HRVResult+Header.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/PodcastBanner/HRVResult+PodcastBanner.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Retake/HRVResult+Retake.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Statistical/HRVResult+StatisticalItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+HealthBalanceTile.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+IndexTiles.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+PulseTile.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+SummaryTile.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultViewModel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Shared/Dashboard+InsightsCollection.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+InterpretationType.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>
#include "Vitalune/Extensions/UIKit/UIScrollView+DragTapGate.hpp"

class HRVResultView : public AppView {
public:
    using Interpreter = HRVResultViewModel::Interpreter;
    using Trend = HRVResultViewModel::Trend;

    HRVResultView();
    explicit HRVResultView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "HRVResultView"; }

    // 96 pt with a notch, else 80; the gap under it is 20 pt.
    [[nodiscard]] static CGFloat headerHeight();
    static constexpr CGFloat headerSpacing = 20;
    static constexpr CGFloat aiCoachBannerInset = 166;

    // The panel's move for the last two vertical offsets: show (true), hide (false) or no
    // decision. `headerHeight` is the threshold at or below which it always shows.
    [[nodiscard]] static std::optional<bool>
    aiCoachBannerVisibility(std::optional<CGFloat> previous, CGFloat current,
                            CGFloat headerHeight);

    Rx::PublishSubject<HealthMonitor::InterpretationType> tappedSubject;
    Rx::PublishSubject<HealthVariability> openShareSubject;
    Rx::PublishSubject<HealthVariability> shareButtonTappedSubject;
    Rx::PublishSubject<std::monostate> askAICoachSubject;
    // The podcast banner's streams: an episode tapped on the card, an episode's sources asked for
    // with its info button. The first is made on first use and kept.
    [[nodiscard]] Rx::Observable<Podcast> tappedPodcastObservable();
    [[nodiscard]] Rx::Observable<std::vector<std::string>> tappedSourcePodcastObservable() const;

    // The measurement last configured; none until then.
    [[nodiscard]] const std::optional<HealthVariability>& healthVariability() const {
        return healthVariability_;
    }
    [[nodiscard]] bool withRetakeBanner() const { return withRetakeBanner_; }
    // Whether parameter taps are dropped now (a pan of the column and 100 ms after it).
    [[nodiscard]] bool isPanning() const { return dragGate_.isDragging(); }

    using Type = HealthMonitor::InterpretationType;
    const std::shared_ptr<BackgroundView> loadingView = make<BackgroundView>();
    const std::shared_ptr<UIView> containerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<HRVResult::HeaderView> headerView = make<HRVResult::HeaderView>();
    const std::shared_ptr<OneTouchScrollView> scrollView =
        Foundation::makeShared<OneTouchScrollView>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<HRVResult::RetakeView> retakeView = make<HRVResult::RetakeView>();
    const std::shared_ptr<HRVResult::SummaryView> summaryView = make<HRVResult::SummaryView>();
    const std::shared_ptr<HRVResult::BannerView> bannerView = make<HRVResult::BannerView>();
    const std::shared_ptr<HRVResult::SummaryTileView> summaryTileView =
        make<HRVResult::SummaryTileView>(Type::summary);
    const std::shared_ptr<DashboardView::PersonalizedInsights::InsightsCollectionView>
        personalizedInsightsView =
            make<DashboardView::PersonalizedInsights::InsightsCollectionView>(
                AnalyticsInsightsEvent::OpenSpot::results);
    const std::shared_ptr<HRVResult::PulseTileView> pulseTileView =
        make<HRVResult::PulseTileView>(Type::bpm);
    const std::shared_ptr<HRVResult::StressTileView> stressTileView =
        make<HRVResult::StressTileView>(Type::stress);
    const std::shared_ptr<HRVResult::EnergyTileView> energyTileView =
        make<HRVResult::EnergyTileView>(Type::energy);
    const std::shared_ptr<HRVResult::TensionTileView> tensionTileView =
        make<HRVResult::TensionTileView>(Type::tension);
    const std::shared_ptr<HRVResult::HealthBalanceTileView> healthBalanceTileView =
        make<HRVResult::HealthBalanceTileView>(Type::healthBalance);
    const std::shared_ptr<HRVResult::HrvTileView> hrvTileView =
        make<HRVResult::HrvTileView>(Type::hrv);
    const std::shared_ptr<HRVResult::PodcastBanner> podcastBanner = make<HRVResult::PodcastBanner>();
    const std::shared_ptr<HRVResult::HalfPieView> halfPieView = make<HRVResult::HalfPieView>();
    const std::shared_ptr<UILabel> statisticalTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<HRVResult::StatisticalItemView> avrrStatisticalItemView =
        make<HRVResult::StatisticalItemView>(Type::avrr);
    const std::shared_ptr<HRVResult::StatisticalItemView> sdnnStatisticalItemView =
        make<HRVResult::StatisticalItemView>(Type::sdnn);
    const std::shared_ptr<HRVResult::StatisticalItemView> rmssdStatisticalItemView =
        make<HRVResult::StatisticalItemView>(Type::rmssd);
    const std::shared_ptr<HRVResult::StatisticalItemView> pnn50StatisticalItemView =
        make<HRVResult::StatisticalItemView>(Type::pnn50);
    const std::shared_ptr<HRVResult::StatisticalItemView> cvStatisticalItemView =
        make<HRVResult::StatisticalItemView>(Type::cv);
    const std::shared_ptr<HRVResult::StatisticalItemView> respiratoryStatisticalItemView =
        make<HRVResult::StatisticalItemView>(Type::respiratoryRate);
    const std::shared_ptr<UILabel> disclamerLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<HRVResult::AICoarchBannerView> aiCoarchBannerView =
        make<HRVResult::AICoarchBannerView>();

    void configure(const HealthVariability& item, const Interpreter& interpreter,
                   const Trend& trend, std::int64_t age, bool isMale,
                   const std::vector<HealthVariability>& prevHealthVariabilityItems,
                   bool withRetakeBanner, bool isNewResultCard,
                   const std::optional<PodcastSource>& podcastSource);
    // The shown state: visible, scrolled to the top, final insets, the column interactive.
    void showContent();
    // Adds the AI-coach panel at the bottom and 166 pt of bottom inset.
    void attachAICoachBanner();
    void startBannerAnimation();

    // A parameter tap from a part of the column: dropped while panning.
    void parameterTapped(HealthMonitor::InterpretationType type);

    void layoutSubviews() override;

protected:
    void setup() override;

private:
    [[nodiscard]] std::weak_ptr<HRVResultView> weakSelf();
    void styleScrollView();
    void applyHeaderStyle(bool atTop);
    void bindParameterTaps();
    void bindControls();
    void setCloseButtonHidden(bool hidden);
    // Puts the retake banner at the top of the column, as wide as the cards around it.
    void insertRetakeBanner();
    [[nodiscard]] std::vector<std::shared_ptr<HRVResult::StatisticalItemView>> statisticalRows() const;
    void makeConstraints();
    void bindScrolling();

    std::optional<HealthVariability> healthVariability_;
    std::optional<Rx::Observable<Podcast>> tappedPodcast_;
    bool withRetakeBanner_ = false;
    DragTapGate dragGate_;
};
