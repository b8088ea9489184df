/*
 * Lays out the share cards and fills the stress and heart-score ones from health data.
 * Constructors create and style the views, build() adds them and their constraints, and
 * configure() can then run repeatedly to rewrite the content. The heart-score card rests on one
 * table, levels(), which gives the scale its colours, bounds and labels and also turns a score
 * into a level, a marker position and text keys. Its marker is placed in a separate step, because
 * the offset depends on the width of the scale.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/Cells/ShareView+InfoView+Cells.hpp"

#include "Foundation/Characters.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/String+Ranges.hpp"
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+SummaryTile.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/ShareView+InfoView+CardView.hpp"

#include <cmath>

using HRVResult::uppercased;
using Info = ShareView::InfoView;

namespace {

// White at the top to "#F3FAFD" at the bottom.
std::shared_ptr<GradientView> cardGradient() {
    auto view = make<GradientView>();
    // Both points share x = 0.5, so the colours change only from top to bottom.
    view->setStartPoint({0.5, 0});
    view->setEndPoint({0.5, 1});
    view->setColors({UIColor::whiteColor(), HRVResult::hexColor("#F3FAFD")});
    return view;
}

// The footer bar at the bottom of `mainView` with the dark logo centred in it.
void layOutFooter(UIView& footer, UIView& logo) {
    // Height and bottom edge are fixed here, which already settles where the footer's top lies.
    // The logo must be inside the footer before this runs, since it is centred in its superview.
    footer.makeConstraints([](ConstraintMaker& make) {
        make.height().equalTo(58);
        make.left().bottom().right().equalToSuperview();
    });
    logo.makeConstraints([](ConstraintMaker& make) {
        make.width().equalTo(105);
        make.height().equalTo(31);
        make.center().equalToSuperview();
    });
}

void insetSixteen(ConstraintMaker& make) {
    make.left().equalToSuperview().offset(16);
    // Offsets count towards the right, so an inset from the right edge is negative.
    make.right().equalToSuperview().offset(-16);
}

// The text of `key` in a typography style that keeps the label's alignment and line breaking.
void setCellStyledText(UILabel& label, const std::string& text, TextStyle style) {
    const auto string = NSMutableAttributedString::make(text);
    // Alignment and line breaking are read from the label at this moment, so they have to be set
    // on it before the text is.
    applyLineHeight(*string, style, label.textAlignment(), label.lineBreakMode());
    label.setAttributedText(string);
}

} // namespace

void ShareCardCell::setupCardBorder() {
    const auto& layer = contentView()->layer();
    layer->setCornerRadius(15);
    // The gradient views reach the card's edges with square corners; without clipping they would
    // show outside the rounded ones.
    layer->setMasksToBounds(true);
    layer->setBorderColor(HRVResult::hexColor("#CDD1D7", 0.25).cgColor());
    layer->setBorderWidth(2);
}

// ---- The measurement card.

Info::ScoreCollectionViewCell::ScoreCollectionViewCell() : cardView(make<CardView>()) {}

// This card has no configure() and does not call setupCardBorder(); its content is reached through
// the public cardView, which fills the whole cell.
void Info::ScoreCollectionViewCell::build() {
    contentView()->addSubview(cardView);
    cardView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

// ---- The stress card.

Info::StressCollectionViewCell::StressCollectionViewCell()
    : mainView(cardGradient()), footerView(cardGradient()) {
    titleLabel->setTextAlignment(NSTextAlignment::left);
    titleLabel->setTextColor(HRVResult::namedColor("primary_medium_black"));
    titleLabel->setFont(HRVResult::font("SFProDisplay-Semibold", 18));
    titleLabel->setText(localized("share_heart_health"));
    // Priority 1000 is the required level: the title keeps to the height of its text, so spare
    // height in the column goes to the description instead.
    titleLabel->setContentHuggingPriority(1000, UILayoutConstraintAxis::vertical);
    dateLabel->setTextAlignment(NSTextAlignment::right);
    dateLabel->setTextColor(HRVResult::namedColor("primary_gray"));
    dateLabel->setFont(HRVResult::font("SFProDisplay-Medium", 12));
    const auto separator = HRVResult::hexColor("#CDD1D7", 0.25);
    titleSeparatorView->setBackgroundColor(separator);
    circlesSeparatorView->setBackgroundColor(separator);
    circlesStackView->setAxis(UILayoutConstraintAxis::horizontal);
    circlesStackView->setDistribution(UIStackView::Distribution::fillEqually);
    circlesStackView->setSpacing(8);
    descriptionLabel->setTextAlignment(NSTextAlignment::center);
    descriptionLabel->setNumberOfLines(3);
    descriptionLabel->setTextColor(HRVResult::namedColor("primary_medium_black"));
    descriptionLabel->setFont(HRVResult::font("SFProDisplay-Medium", 14));
    footerLogoImageView->setImage(UIImage::named("Share/share_app_black_logo"));
    footerLogoImageView->setContentMode(UIViewContentMode::scaleAspectFit);
}

void Info::StressCollectionViewCell::build() {
    setupCardBorder();
    contentView()->addSubview(mainView);
    // All siblings go in before any constraint is made, because constraints between two views need
    // a common ancestor.
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             titleLabel, dateLabel, titleSeparatorView, circlesStackView, circlesSeparatorView,
             descriptionLabel, footerView})
        mainView->addSubview(view);
    footerView->addSubview(footerLogoImageView);
    mainView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().left().equalToSuperview().offset(16);
    });
    dateLabel->makeConstraints([this](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalTo(titleLabel->centerYAnchor());
    });
    titleSeparatorView->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.top().equalTo(titleLabel->bottomAnchor()).offset(14);
        insetSixteen(make);
    });
    circlesStackView->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(110);
        make.top().equalTo(titleSeparatorView->bottomAnchor()).offset(14);
        insetSixteen(make);
    });
    circlesSeparatorView->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.top().equalTo(circlesStackView->bottomAnchor()).offset(13);
        insetSixteen(make);
    });
    // The description starts 173 pt plus the title's height below the card's top: 16 + 14 + 1 + 14
    // + 110 + 13 + 1 + 4. Changing one of the gaps above moves it by the same amount.
    descriptionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(circlesSeparatorView->bottomAnchor()).offset(4);
        insetSixteen(make);
    });
    // Together with the fixed height and bottom edge from layOutFooter(), this ties the
    // description's lower end to 4 pt above the footer, so the description takes whatever height
    // is left between the circles and the footer.
    footerView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(4);
    });
    layOutFooter(*footerView, *footerLogoImageView);
}

void Info::StressCollectionViewCell::configure(const std::optional<HealthVariability>& with,
                                               const Interpretation& interpretation) {
    // Leaves before the first write, so the date, circles and sentence on the card continue to
    // belong to one measurement.
    if (!with) return;
    dateLabel->setText(CardView::cardDateText(with->date));
    // The circles are made anew on each call; without clearing the old ones a second call would
    // show six instead of three.
    removeAllArrangedSubviewsAndConstraints(*circlesStackView);
    using Type = HealthMonitor::InterpretationType;
    for (const auto& [type, value] : {std::pair{Type::stress, with->bio.stress},
                                      std::pair{Type::tension, with->bio.tension},
                                      std::pair{Type::energy, with->bio.energy}}) {
        // The interpreter may be unset. The empty interpretation then supplies title and range,
        // while the circle still gets the measured value.
        const auto result = interpretation ? interpretation(type, *with)
                                           : ShareView::emptyInterpretation();
        circlesStackView->addArrangedSubview(make<HRVResult::SummaryItemView>(
            uppercased(result.title), roundedInt(value), result.range.first, result.range.second,
            false));
    }
    // The sentence follows the overall health balance, not the three values in the circles. The
    // balance is rounded before the band is looked up, so the band matches the whole number.
    descriptionLabel->setText(
        localized(CardView::shareBand(roundedInt(with->bio.balance.health)).interpretationKey));
}

// ---- The heart-score card.

const std::vector<Info::HeartAgeCollectionViewCell::Level>&
Info::HeartAgeCollectionViewCell::levels() {
    // The bounds must rise strictly: level() takes the first one that fits, and markerPosition()
    // uses the preceding entry as the lower edge and divides by the difference. The word becomes
    // part of the text keys. A colour beginning with '#' is read as hex, any other as a named
    // colour. The table is static, so references to its entries stay valid.
    static const std::vector<Level> table{
        {0.4, "low", "hrv_veryLow", "secondary_red"},
        {0.6, "borderline", "heart_score_borderline", "secondary_orange"},
        {0.8, "good", "energy_good", "#94BD3B"},
        {1.0, "excellent", "bpm_state_excellent", "secondary_green"}};
    return table;
}

// A bound belongs to the level it closes: a score of 60 gives 0.6 and index 1, "borderline", while
// 61 gives 0.61 and index 2, "good". Anything at or below 0.4, including a negative value, gives
// index 0.
std::size_t Info::HeartAgeCollectionViewCell::level(double t) {
    const auto& all = levels();
    for (std::size_t index = 0; index < all.size(); ++index)
        if (t <= all[index].valuePercent) return index;
    return 0;
}

// Interpolates within the level, because the first level covers 0.4 of the score range and the
// others 0.2, yet each takes a quarter of the width. For t = 0.7 the index is 2, the start 0.5 and
// the result 0.5 + 0.1 * 0.25 / 0.2 = 0.625; for t = 0.2 it is 0.2 * 0.25 / 0.4 = 0.125.
double Info::HeartAgeCollectionViewCell::markerPosition(double t) {
    const auto index = level(t);
    const double lower = index == 0 ? 0 : levels()[index - 1].valuePercent;
    const double upper = levels()[index].valuePercent;
    const double share = 1.0 / static_cast<double>(levels().size());
    const double start = static_cast<double>(index) * share;
    return start + (t - lower) * share / (upper - lower);
}

std::string Info::HeartAgeCollectionViewCell::trendWord(const std::vector<std::int64_t>& scores) {
    // Only the two ends count: 70, 55, 72 gives +2 and "positive" despite the dip. A single score
    // is compared with itself and gives "neutral". The empty check must come first, since front()
    // and back() are undefined on an empty vector.
    const auto change = scores.empty() ? 0 : scores.back() - scores.front();
    if (change < 0) return "negative";
    if (change > 0) return "positive";
    return "neutral";
}

Info::HeartAgeCollectionViewCell::HeartAgeCollectionViewCell()
    : mainView(cardGradient()), footerView(cardGradient()) {
    backgroundImageView->setImage(UIImage::named("Dashboard/HeartHealth/img_heart_score_background"));
    backgroundImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    const auto gray = HRVResult::namedColor("primary_gray");
    // configure() reads this colour back for the attributed score text, which carries its own
    // 60-pt font in place of the 64-pt one set below.
    heartScoreLabel->setTextColor(gray);
    heartScoreLabel->setFont(HRVResult::font("SFProDisplay-Semibold", 64));
    titleLabel->setTextColor(gray);
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setNumberOfLines(2);
    markerView->layer()->setBorderColor(HRVResult::namedColor("secondary_bg_gray").cgColor());
    markerView->layer()->setBorderWidth(2);
    // Half of the marker's width of 9, which rounds its ends into semicircles.
    markerView->layer()->setCornerRadius(4.5);
    markerView->setBackgroundColor(gray);
    resultTitleLabel->setNumberOfLines(2);
    resultTitleLabel->setAdjustsFontSizeToFitWidth(true);
    resultTitleLabel->setMinimumScaleFactor(0.5);
    resultTitleLabel->setTextAlignment(NSTextAlignment::center);
    resultTitleLabel->setTextColor(gray);
    // Zero means no line limit, so the description wraps onto as many lines as it needs.
    resultDescriptionLabel->setNumberOfLines(0);
    resultDescriptionLabel->setTextAlignment(NSTextAlignment::center);
    resultDescriptionLabel->setTextColor(gray);
    footerLogoImageView->setImage(UIImage::named("Share/share_app_black_logo"));
    footerLogoImageView->setContentMode(UIViewContentMode::scaleAspectFit);
}

void Info::HeartAgeCollectionViewCell::setupScale() {
    scaleView->layer()->setOpacity(0.9F);
    scaleView->layer()->setCornerRadius(6);
    scaleView->layer()->setMasksToBounds(true);
    scaleView->setBackgroundColor(UIColor::clearColor());
    std::vector<UIColor> colors;
    std::vector<CGFloat> bounds;
    std::vector<std::string> labels;
    // One loop fills all three lists, so the same index means the same level in each; configure()
    // relies on this when it picks a label by level(t).
    for (const auto& entry : levels()) {
        const std::string color = entry.color;
        colors.push_back(color.front() == '#' ? HRVResult::hexColor(color)
                                              : HRVResult::namedColor(color));
        bounds.push_back(entry.valuePercent);
        // Only the first label is capitalised. The test compares addresses, so `entry` has to
        // remain a reference into the table; a copy would never match.
        labels.push_back(&entry == &levels().front() ? Foundation::capitalized(localized(entry.labelKey))
                                                     : localized(entry.labelKey));
    }
    scaleView->setColors(std::move(colors));
    scaleView->setValuePercents(std::move(bounds));
    scaleView->setColorLabels(std::move(labels));
    scaleView->setSpacing(1);
}

void Info::HeartAgeCollectionViewCell::build() {
    setupCardBorder();
    // Gives the scale its labels, which configure() reads back by index, so it has to run before
    // the first configure().
    setupScale();
    contentView()->addSubview(mainView);
    // Later subviews are drawn over earlier ones: the background image comes first, and the marker
    // follows the scale so that it stays visible on top of it.
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             backgroundImageView, heartScoreLabel, titleLabel, scaleView, markerView,
             resultTitleLabel, resultDescriptionLabel, footerView})
        mainView->addSubview(view);
    footerView->addSubview(footerLogoImageView);
    layoutParts();
}

void Info::HeartAgeCollectionViewCell::layoutParts() {
    mainView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    backgroundImageView->makeConstraints([](ConstraintMaker& make) {
        make.height().equalTo(123);
        make.top().left().right().equalToSuperview();
    });
    heartScoreLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(22);
        make.centerX().equalToSuperview();
    });
    // The title sits above the scale but borrows its left and right edges, while the scale takes
    // its top from the title. The two depend on each other along different axes, so there is no
    // cycle.
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(heartScoreLabel->bottomAnchor()).offset(8);
        make.left().equalTo(scaleView->leftAnchor());
        make.right().equalTo(scaleView->rightAnchor());
    });
    scaleView->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(14);
        make.top().equalTo(titleLabel->bottomAnchor()).offset(12);
        insetSixteen(make);
    });
    // The marker extends 5 pt beyond the scale on both sides, making it 14 + 10 = 24 pt tall. The
    // offset of 50 is only a starting place until moveMarker() sets the real one.
    markerView->makeConstraints([this](ConstraintMaker& make) {
        make.width().equalTo(9);
        make.top().equalTo(scaleView->topAnchor()).offset(-5);
        make.bottom().equalTo(scaleView->bottomAnchor()).offset(5);
        make.centerX().equalTo(scaleView->leftAnchor()).offset(50);
    });
    resultTitleLabel->makeConstraints([this](ConstraintMaker& make) {
        // Measured from the marker, not the scale, so the text begins 5 + 8 = 13 pt below the
        // scale and clears the marker's overhang.
        make.top().equalTo(markerView->bottomAnchor()).offset(8);
        insetSixteen(make);
    });
    resultDescriptionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(resultTitleLabel->bottomAnchor()).offset(4);
        make.left().equalToSuperview().offset(13);
        make.right().equalToSuperview().offset(-13);
    });
    layOutFooter(*footerView, *footerLogoImageView);
}

void Info::HeartAgeCollectionViewCell::configure(const std::vector<std::int64_t>& heartScores) {
    const std::int64_t score = heartScores.empty() ? 40 : heartScores.back();
    const auto trend = trendWord(heartScores);
    const double t = static_cast<double>(score) / 100;
    const auto& entry = levels()[level(t)];
    // Taken from the scale, not localized again, so the word in the title is spelled exactly as on
    // the scale, including the capital of the first level.
    const auto label = scaleView->colorLabels()[level(t)];
    const std::string color = entry.color;
    const auto levelColor =
        color.front() == '#' ? HRVResult::hexColor(color) : HRVResult::namedColor(color);

    const auto scoreFont = HRVResult::font("SFProDisplay-Semibold", 60);
    heartScoreLabel->setAttributedText(NSAttributedString::make(
        std::to_string(score), {{NSAttributedString::Key::font, scoreFont},
                                {NSAttributedString::Key::foregroundColor, heartScoreLabel->textColor()}}));
    const auto title = NSMutableAttributedString::make(localized("heart_score_your_score_is") + " " + label);
    applyLineHeight(*title, TextStyle::semibold17, NSTextAlignment::center);
    // Searches the finished title for the label, so the colouring does not depend on where the
    // word stands; every range found gets the level's colour.
    for (const auto& range : ranges(title->string(), label))
        title->addAttribute(NSAttributedString::Key::foregroundColor, levelColor, range);
    titleLabel->setAttributedText(title);

    const auto position = markerPosition(t);
    // The marker's offset needs the scale's real width, which may not be known yet, so the move is
    // left to the scale's redraw callback. The cell owns the scale and the scale holds the
    // callback; a strong capture would keep the cell alive forever. Each configure() replaces the
    // callback, and with it the position. shared_from_this() requires that the cell is already
    // held by a shared_ptr.
    scaleView->viewIsRedraw = [weak = std::weak_ptr<HeartAgeCollectionViewCell>(
                                   std::static_pointer_cast<HeartAgeCollectionViewCell>(
                                       shared_from_this())),
                               position] {
        if (const auto self = weak.lock()) self->moveMarker(position);
    };
    // Requested after the callback is in place. A cell that is filled again at an unchanged size
    // might otherwise not redraw, and the marker would stay at the old score.
    scaleView->setNeedsDisplay();

    // Scores 70 then 85 give "heart_score_excellent_positive", to which "_title" and
    // "_description" are added. Four words, three trends and two endings make 24 keys, so a new
    // level in the table needs six more texts.
    const auto key = std::string("heart_score_") + entry.word + "_" + trend;
    setCellStyledText(*resultTitleLabel, localized(key + "_title"), TextStyle::semibold17);
    setCellStyledText(*resultDescriptionLabel, localized(key + "_description"), TextStyle::medium13);
}

void Info::HeartAgeCollectionViewCell::moveMarker(double position) {
    // Turns the share into points: on a scale 328 pt wide, 0.625 becomes 205. The width is read at
    // the time of the call, so the scale must have its final frame by then.
    const CGFloat offset = scaleView->frame().size.width * position;
    markerView->updateConstraints([&](ConstraintMaker& make) {
        // Uses the same pair of anchors as the centerX constraint in layoutParts(), so that one
        // gets a new offset and no second, conflicting constraint is needed.
        make.centerX().equalTo(scaleView->leftAnchor()).offset(offset);
    });
}
