#pragma once
// The summary tile: stress, tension and energy side by side as summary items (a percentage in a
// ring of the band's colour, with the band's name), and the overall summary text below. Also the
// summary item itself, which the detail pages and the share card use too. Made with
// make<SummaryTileView>(type) and make<SummaryItemView>(...); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Reusable/Circular.hpp"
#include "Vitalune/Reusable/CountingLabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+Tile.hpp"

namespace HRVResult {

class SummaryItemView : public AppSubView {
public:
    // `value` is a whole percentage. With `isLarge` the value counts up from 0 over 1 s and the
    // ring sweeps in; without, both show at once.
    SummaryItemView(std::string title, std::int64_t value, std::string state, UIColor color,
                    bool isLarge);

    [[nodiscard]] std::string className() const override { return "SummaryItemView"; }

    // The text of one counting step: the whole number toward zero, then "%".
    [[nodiscard]] static std::string stepText(double value);

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<CountingLabel> valueLabel = Foundation::makeShared<CountingLabel>();
    const std::shared_ptr<UILabel> stateLabel = Foundation::makeShared<UILabel>();
    // The pale full ring and the value ring drawn over it (at least 2 %).
    const std::shared_ptr<Circular> backgroundRing;
    const std::shared_ptr<Circular> valueRing;

protected:
    void didConstruct() override;
    void setupViews() override;
    void setup() override;

private:
    std::int64_t value_;
    bool isLarge_;
};

class SummaryTileView : public TileView {
public:
    explicit SummaryTileView(HealthMonitor::InterpretationType type);

    [[nodiscard]] std::string className() const override { return "SummaryTileView"; }

    void configure(const HealthVariability& item, const Interpreter& interpreter,
                   const Trend& trend, std::int64_t age, bool isMale,
                   const std::vector<HealthVariability>& prevHealthVariabilityItems,
                   bool isCompact) override;

    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UIImageView> separateLineImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace HRVResult
