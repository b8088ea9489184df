#pragma once
// The info card of the heart-score page: the latest score, a sentence naming its band in the
// band's colour, the date of the latest score ("MM.dd.yyyy"), a marker on the four-band scale, and
// a band-and-direction verdict with its explanation. Made with make<InfoView>(); main queue only.

#include "Foundation/Date.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/MulticolorLineView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace DashboardView::DetailView {

class HeartScoreView::InfoView : public AppSubView {
public:
    using Score = std::pair<Foundation::Date, int>;

    // What configure(heartScores:) reads from a history: the band and trend of its latest score and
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

    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> heartScoreLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<MulticolorLineView> scaleView =
        Foundation::makeShared<MulticolorLineView>();
    const std::shared_ptr<UIView> markerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> resultTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> resultDescriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> shareButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::custom);

    // `heartScores` in time order (at most the last two are read). The band and the marker take a
    // score outside 0-100 as the nearest end of the range; the number shows it as it is.
    void configure(const std::vector<Score>& heartScores);
    [[nodiscard]] Verdict verdict(const std::vector<Score>& scores) const;

protected:
    void setupViews() override;
    void setup() override;

private:
    void placeMarker(double position);
};

} // namespace DashboardView::DetailView
