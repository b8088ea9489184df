#pragma once
// The tutorial's tile pages, one family: the pulse page, the stress page and the statistical page
// each show under their header a copy of one result block filled with the user's measurement,
// taking no touches, and under it the card with one explanation. Light, the header is a centred
// title and the card carries Skip and Next; dark, the header is a row of a grey Skip, the title
// and an orange Next, the card's buttons are hidden and the card ends 20 pt under its text. The
// dark title is placed by frame between the header buttons at each drawing. Made with
// make<T>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/Observable.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/HRVResult+TutorialView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ReusableViews/HRVResult+TutorialView+InfoView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Statistical/HRVResult+StatisticalItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+IndexTiles.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+PulseTile.hpp"

#include <variant>

namespace HRVResult {

class TutorialView::TilePageView : public AppSubView {
public:
    const std::shared_ptr<UIButton> skipButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    const std::shared_ptr<UIButton> nextButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    const std::shared_ptr<UILabel> blackTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<InfoView> contentView = make<InfoView>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();

    // The touch-up-inside events of the card's and the header's Skip (Next) buttons.
    [[nodiscard]] Rx::Observable<std::monostate> skipTap() const;
    [[nodiscard]] Rx::Observable<std::monostate> nextTap() const;

    void draw(const CGRect& rect) override;

protected:
    TilePageView(const char* headerKey, const char* textKey);
    // The copied result block shown under the header.
    [[nodiscard]] virtual std::shared_ptr<UIView> blockView() const = 0;
    // Shows the buttons and header of the variant; the dark one, once set, stays.
    void applyVariant(bool blackStyleEnabled);
    void setupViews() override;
    void setup() override;
};

class TutorialView::PulseView : public TilePageView {
public:
    PulseView();
    [[nodiscard]] std::string className() const override { return "PulseView"; }
    void configure(bool blackStyleEnabled, const HealthVariability& item,
                   const Interpreter& interpreter, const Trend& trend,
                   const HealthVariability::Profile& profile);

    const std::shared_ptr<PulseTileView> pulseTileView =
        make<PulseTileView>(HealthMonitor::InterpretationType::bpm);

protected:
    [[nodiscard]] std::shared_ptr<UIView> blockView() const override { return pulseTileView; }
};

class TutorialView::StressView : public TilePageView {
public:
    StressView();
    [[nodiscard]] std::string className() const override { return "StressView"; }
    void configure(bool blackStyleEnabled, const HealthVariability& item,
                   const Interpreter& interpreter, const Trend& trend,
                   const std::vector<HealthVariability>& prevHealthVariabilityItems);

    const std::shared_ptr<StressTileView> stressTileView =
        make<StressTileView>(HealthMonitor::InterpretationType::stress);

protected:
    [[nodiscard]] std::shared_ptr<UIView> blockView() const override { return stressTileView; }
};

class TutorialView::AvrrView : public TilePageView {
public:
    AvrrView();
    [[nodiscard]] std::string className() const override { return "AvrrView"; }
    void configure(bool blackStyleEnabled, const HealthVariability& item,
                   const Interpreter& interpreter, const HealthVariability::Profile& profile);

    const std::shared_ptr<StatisticalItemView> statisticalItemView =
        make<StatisticalItemView>(HealthMonitor::InterpretationType::avrr);

protected:
    [[nodiscard]] std::shared_ptr<UIView> blockView() const override { return statisticalItemView; }
};

} // namespace HRVResult
