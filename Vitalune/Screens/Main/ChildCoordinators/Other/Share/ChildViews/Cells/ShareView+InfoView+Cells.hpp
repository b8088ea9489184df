#pragma once
// The pages of the share pager, one cell class per card kind: the measurement card, the stress
// card (stress, tension and energy as summary circles with the band's sentence) and the heart-score
// card (the score on a four-level scale with its marker, the level and the trend texts). The light
// cards have a rounded border and a footer logo. Each cell builds its views once, right after it
// is made; configuring it again rewrites what it sets. Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/ShareView+InfoView.hpp"

#include "Rx/DisposeBag.hpp"
#include "UIKit/UICollectionReusableView.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Reusable/MulticolorLineView.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A share card cell, built in two phases so that its views go in once it exists.
class ShareCardCell : public UICollectionViewCell {
public:
    using TwoPhaseRoot = ShareCardCell;
    using UICollectionViewCell::UICollectionViewCell;

protected:
    friend struct TwoPhaseConstruction;
    virtual void didConstruct() { build(); }
    virtual void build() = 0;
    // Corner radius 15, clipped, a 2-pt border of "#CDD1D7" at 25 %.
    void setupCardBorder();
};

class ShareView::InfoView::ScoreCollectionViewCell : public ShareCardCell {
public:
    ScoreCollectionViewCell();
    [[nodiscard]] std::string className() const override { return "ScoreCollectionViewCell"; }

    const std::shared_ptr<CardView> cardView;

protected:
    void build() override;
};

class ShareView::InfoView::StressCollectionViewCell : public ShareCardCell {
public:
    StressCollectionViewCell();
    [[nodiscard]] std::string className() const override { return "StressCollectionViewCell"; }

    // Without a measurement nothing changes.
    void configure(const std::optional<HealthVariability>& with,
                   const Interpretation& interpretation);

    const std::shared_ptr<GradientView> mainView;
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> dateLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIView> titleSeparatorView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIStackView> circlesStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UIView> circlesSeparatorView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<GradientView> footerView;
    const std::shared_ptr<UIImageView> footerLogoImageView = Foundation::makeShared<UIImageView>();

protected:
    void build() override;
};

class ShareView::InfoView::HeartAgeCollectionViewCell : public ShareCardCell {
public:
    // The four levels of the scale: upper bound of score / 100, level word, label key, colour.
    struct Level {
        double valuePercent;
        const char* word;
        const char* labelKey;
        const char* color;
    };
    static const std::vector<Level>& levels();
    // The level of t = score / 100: the first bound with t <= bound; 0 past every bound.
    [[nodiscard]] static std::size_t level(double t);
    // Where on the scale (0 ... 1 of its width) the marker of t stands, each level a quarter.
    [[nodiscard]] static double markerPosition(double t);
    // "negative", "positive" or "neutral": the sign of last minus first.
    [[nodiscard]] static std::string trendWord(const std::vector<std::int64_t>& heartScores);

    HeartAgeCollectionViewCell();
    [[nodiscard]] std::string className() const override { return "HeartAgeCollectionViewCell"; }

    // The latest score last; an empty list shows 40.
    void configure(const std::vector<std::int64_t>& heartScores);

    const std::shared_ptr<GradientView> mainView;
    const std::shared_ptr<UIImageView> backgroundImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> heartScoreLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<MulticolorLineView> scaleView =
        Foundation::makeShared<MulticolorLineView>();
    const std::shared_ptr<UIView> markerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> resultTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> resultDescriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<GradientView> footerView;
    const std::shared_ptr<UIImageView> footerLogoImageView = Foundation::makeShared<UIImageView>();

protected:
    void build() override;

private:
    void setupScale();
    void layoutParts();
    void moveMarker(double position);
};
