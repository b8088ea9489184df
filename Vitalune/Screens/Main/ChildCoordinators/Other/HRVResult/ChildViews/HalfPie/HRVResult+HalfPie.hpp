#pragma once
// The half-pie block: the brain-body balance card on the left and the harmony card on the right,
// 240 pt high with 10 pt between them. Each card shows its index as a percentage inside the upper
// half of a thin ring, its band in the band's colour, a legend and a more row; taps on a card give
// its parameter. The brain-body ring is the index (at least 3) against a pale rest; the harmony
// ring the VLF, HF and LF shares of the spectral power. Every value goes to the ring halved, so
// 100 fills the visible half. Made with make<HalfPieView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/Observable.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/Circular.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"

#include <memory>
#include <vector>

namespace HRVResult {

class HalfPieView : public AppSubView {
public:
    class CardView;
    class BrainBodyBalanceView;
    class HarmonyView;

    HalfPieView();

    [[nodiscard]] std::string className() const override { return "HalfPieView"; }

    void configure(const HealthVariability& item, const Interpreter& interpreter);
    // New tap recognisers on both cards; the brain-body card's taps first.
    [[nodiscard]] Rx::Observable<HealthMonitor::InterpretationType> tappedObservable();

    const std::shared_ptr<BrainBodyBalanceView> brainBodyBalanceContentView;
    const std::shared_ptr<HarmonyView> harmonyContentView;

protected:
    void setupViews() override;
    void setup() override;
};

// What both cards share: icon, title, line, value, state, more row and the ring.
class HalfPieView::CardView : public AppSubView {
public:
    [[nodiscard]] std::string className() const override { return "HalfPieCardView"; }

    // The ring's segments for the card's value; the brain-body floor and the halving applied.
    [[nodiscard]] static std::vector<CGFloat> brainBodySegments(double value);
    [[nodiscard]] static std::vector<CGFloat> harmonySegments(double vlf, double hf);

    const HealthMonitor::InterpretationType type;
    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> separateLineImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> stateLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> moreLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> arrowImageView = Foundation::makeShared<UIImageView>();

    // The ring of the last configure, inside its clipping container; null before.
    [[nodiscard]] const std::shared_ptr<Circular>& ring() const { return ring_; }

protected:
    explicit CardView(HealthMonitor::InterpretationType type);
    void setupViews() override;
    void setup() override;
    // Adds the card's own views between the state line and the more row.
    virtual void addLegendViews() = 0;
    virtual void layoutLegend() = 0;
    // Value text, state and a new ring of `segments` in `colors` (replacing an earlier one).
    void show(const std::string& state, const UIColor& stateColor, double value,
              std::vector<CGFloat> segments, std::vector<UIColor> colors);

private:
    std::shared_ptr<Circular> ring_;
    std::shared_ptr<UIView> ringContainer_;
};

class HalfPieView::BrainBodyBalanceView : public HalfPieView::CardView {
public:
    explicit BrainBodyBalanceView(HealthMonitor::InterpretationType type);
    [[nodiscard]] std::string className() const override { return "BrainBodyBalanceView"; }

    void configure(const std::string& state, const UIColor& stateColor, double value);

    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();

protected:
    void addLegendViews() override;
    void layoutLegend() override;
};

class HalfPieView::HarmonyView : public HalfPieView::CardView {
public:
    explicit HarmonyView(HealthMonitor::InterpretationType type);
    [[nodiscard]] std::string className() const override { return "HarmonyView"; }

    void configure(const std::string& state, const UIColor& stateColor, double value, double vlf,
                   double hf);

    const std::shared_ptr<UIImageView> vlfIconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> vlfLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> leftSeparatorLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> hfIconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> hfLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> rightSeparatorLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> lfIconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> lfLabel = Foundation::makeShared<UILabel>();

protected:
    void addLegendViews() override;
    void layoutLegend() override;
};

} // namespace HRVResult
