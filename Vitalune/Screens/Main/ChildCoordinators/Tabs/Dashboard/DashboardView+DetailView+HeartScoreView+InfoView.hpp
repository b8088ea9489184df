#pragma once
// The info panel of the dashboard's heart-score detail page: the latest score, a sentence naming
// its band in the band's colour, the date of the latest score, a marker on the four-band scale,
// and a band-and-trend verdict with its explanation. Made with make<InfoView>(); main queue only.

#include "Foundation/Date.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/MulticolorLineView.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace DashboardView::DetailView::HeartScoreView {

class InfoView : public AppSubView {
public:
    using Score = std::pair<Foundation::Date, int>;

    // What configure(scores:) reads from a history: the band and trend of its latest score and
    // where the marker goes (a fraction of the scale's width).
    struct Verdict {
        int score;
        Foundation::Date date;
        std::size_t band;
        std::string bandName;
        std::string trend;
        double markerPosition;
    };

    InfoView();
    explicit InfoView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "InfoView"; }

    const std::shared_ptr<UILabel> heartScoreLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> titleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = std::make_shared<UILabel>();
    const std::shared_ptr<MulticolorLineView> scaleView = std::make_shared<MulticolorLineView>();
    const std::shared_ptr<UIView> markerView = std::make_shared<UIView>();
    const std::shared_ptr<UILabel> resultTitleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> resultDescriptionLabel = std::make_shared<UILabel>();

    // `scores` in time order; scores outside 0-100 count as the nearest end of the range.
    void configure(const std::vector<Score>& scores);
    [[nodiscard]] Verdict verdict(const std::vector<Score>& scores) const;

protected:
    void setupViews() override;
    void setup() override;

private:
    void placeMarker(double position);
};

} // namespace DashboardView::DetailView::HeartScoreView
