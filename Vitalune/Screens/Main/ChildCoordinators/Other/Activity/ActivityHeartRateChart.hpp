#pragma once
// The heart-rate chart of the sleep and workout screens: a rounded panel with a header giving the
// mean heart rate ("Avg HR"), a 180-pt graph and a 24-pt strip under it; under the panel the start
// and end times and a centred colour legend. In the compact form the panel is the strip alone.
// The sleep and workout charts derive from it, bring their graph, strip, time views and legend,
// and choose the form when they are filled (once). Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>
#include <string>
#include <vector>

class ActivityHeartRateChart : public AppSubView {
public:
    const std::shared_ptr<UIView> chartContent = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIView> headerContent = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIImageView> headerLineImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> pulseIconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> pulseValuelabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> pulseTitlelabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> tipsStackView = Foundation::makeShared<UIStackView>();

    // "57 bpm": the mean of `samples` rounded (halves away from zero; no samples, or a mean that
    // is not a number, give 0), one space and the localised unit.
    [[nodiscard]] static std::string meanText(const std::vector<double>& samples);

protected:
    // The views a subclass brings; all are made with the subclass and live as long as it.
    struct Parts {
        std::shared_ptr<UIView> graph;
        std::shared_ptr<UIView> strip;
        std::shared_ptr<UIImageView> startIcon;
        std::shared_ptr<UIImageView> endIcon;
        std::shared_ptr<UILabel> startLabel;
        std::shared_ptr<UILabel> endLabel;
    };

    ActivityHeartRateChart();
    [[nodiscard]] virtual Parts parts() const = 0;

    // Styles the views and builds the tree; subclasses add their legend and icons after it.
    void setupViews() override;

    // The panel 230 pt high with the header, the graph down to 24 pt above the panel's bottom and
    // the strip under it; the times 10 pt under the panel and the legend 20 pt under the times.
    void layoutFullForm();
    // The panel as the strip alone, 24 pt high; the header and the graph keep no size.
    void layoutCompactForm();
    // The parts of both forms: the panel's place and height, the header's inside, the times, and
    // the legend with the chart's bottom on its bottom edge (or, for `bottomOnLegendTop`, its top).
    void layoutPanel(double height);
    void layoutHeader();
    void layoutTimes();
    void layoutLegend(bool bottomOnLegendTop);
};
