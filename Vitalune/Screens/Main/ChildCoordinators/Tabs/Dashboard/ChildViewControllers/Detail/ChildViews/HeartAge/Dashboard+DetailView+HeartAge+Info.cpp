/*
 * Turns a list of dated scores into the score card. verdict() changes nothing and derives score,
 * trend, band and marker position; configure() writes them into the views. The scale view is the
 * state they share: setupViews() gives it the bounds, widths, colours and labels that both read
 * later, so it has to run first. The marker is placed from the scale's redraw callback, because
 * its offset depends on the width the scale has by then.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge+Info.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/DateFormatter.hpp"
#include "Foundation/Locale.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/String+Ranges.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

#include <algorithm>
#include <cctype>

namespace DashboardView::DetailView {

using InfoView = HeartScoreView::InfoView;
using PanelText::capitalized;
using PanelText::localized;
using PanelText::setStyledText;

namespace {

// Parts of the localization keys built in configure(), lowest band first. The index is the band's
// index in the scale's colours and labels too, so the order must match setupViews().
const char* const bandNames[] = {"low", "borderline", "good", "excellent"};

} // namespace

InfoView::InfoView() : InfoView(CGRect::zero()) {}

InfoView::InfoView(const CGRect& frame) : AppSubView(frame) {}

void InfoView::setupViews() {
    std::vector<UIColor> colors;
    for (const auto* name : {"secondary_red", "secondary_orange"}) {
        // A colour that is not found becomes clear instead of being dropped, which keeps each
        // colour at its band's index.
        colors.push_back(UIColor::named(name).value_or(UIColor::clearColor()));
    }
    colors.push_back(UIColor::make("#94BD3B").value_or(UIColor::clearColor()));
    colors.push_back(UIColor::named("secondary_green").value_or(UIColor::clearColor()));
    // The bands get equal widths but cover unequal ranges: the value percents are ascending upper
    // bounds, so whole scores fall into 0-40, 41-60, 61-80 and 81-100. verdict() converts between
    // the two scales and needs both lists to be of equal length.
    scaleView->setColorPercents({0.25, 0.25, 0.25, 0.25});
    scaleView->setColors(std::move(colors));
    scaleView->setValuePercents({0.4, 0.6, 0.8, 1.0});
    scaleView->setColorLabels({capitalized(localized("hrv_veryLow")), localized("heart_score_borderline"),
                               localized("energy_good"), localized("bpm_state_excellent")});
    scaleView->setSpacing(1);
    scaleView->layer()->setCornerRadius(6);
    scaleView->layer()->setOpacity(0.9);
    scaleView->setClipsToBounds(true);

    markerView->setBackgroundColor(UIColor::named("primary_gray"));
    markerView->layer()->setBorderColor(UIColor::named("secondary_bg_gray").value_or(UIColor::clearColor()).cgColor());
    markerView->layer()->setBorderWidth(2);
    // Half of the 9-point width set in setup(), so the marker's ends are round.
    markerView->layer()->setCornerRadius(4.5);
    heartScoreLabel->setFont(UIFont::make("SFProDisplay-Bold", 44).value_or(UIFont::boldSystemFont(44)));
    heartScoreLabel->setTextAlignment(NSTextAlignment::center);
    for (const auto& label : {titleLabel, descriptionLabel, resultTitleLabel, resultDescriptionLabel}) {
        label->setNumberOfLines(0);
        label->setTextAlignment(NSTextAlignment::center);
    }
    contentView->setBackgroundColor(UIColor::whiteColor());
    contentView->layer()->setCornerRadius(16);
    contentView->setClipsToBounds(true);
    shareButton->layer()->setCornerRadius(6);
    shareButton->setBackgroundColor(UIColor::named("secondary_bg_gray"));
    // Template mode draws the image in the tint colour set below instead of its own colours.
    if (const auto image = UIImage::named("Share/share_button"))
        shareButton->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    shareButton->setTintColor(UIColor::named("primary_gray"));
    shareButton->setTitle(localized("share_title"));
    shareButton->setTitleColor(UIColor::named("primary_gray"));
    // Image and title move 4 points apart in opposite directions, which opens an 8-point gap
    // without changing their sizes; the content insets add the 4 points this takes on each side.
    shareButton->setImageEdgeInsets({0, -4, 0, 4});
    shareButton->setTitleEdgeInsets({0, 4, 0, -4});
    shareButton->setContentEdgeInsets({0, 4, 0, 4});
    if (const auto font = UIFont::make("SFProDisplay-Medium", 17)) shareButton->titleLabel()->setFont(*font);
    addSubview(contentView);
    // Later views lie on top, so the marker has to come after the scale.
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             heartScoreLabel, titleLabel, descriptionLabel, scaleView, markerView, resultTitleLabel,
             resultDescriptionLabel, shareButton}) {
        contentView->addSubview(view);
    }
}

void InfoView::setup() {
    AppSubView::setup();
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    heartScoreLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(16);
        make.left().right().equalToSuperview().inset(16);
    });
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(heartScoreLabel->bottomAnchor()).offset(4);
        make.left().right().equalToSuperview().inset(16);
    });
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(4);
        make.left().right().equalToSuperview().inset(16);
    });
    scaleView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(20);
        make.left().right().equalToSuperview().inset(16);
        make.height().equalTo(12);
    });
    markerView->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(scaleView);
        make.width().equalTo(9);
        make.height().equalTo(22);
        // Only a starting place at the left edge. placeMarker() updates this very constraint, so
        // both must relate the same two anchors.
        make.centerX().equalTo(scaleView->leftAnchor());
    });
    resultTitleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(scaleView->bottomAnchor()).offset(24);
        make.left().right().equalToSuperview().inset(16);
    });
    resultDescriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(resultTitleLabel->bottomAnchor()).offset(8);
        make.left().right().equalToSuperview().inset(16);
    });
    shareButton->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(resultDescriptionLabel->bottomAnchor()).offset(16);
        make.left().right().equalToSuperview().inset(16);
        make.height().equalTo(48);
        make.bottom().equalToSuperview().offset(-18);
    });
}

// Expects the scores oldest first: the last is the current one, the first the baseline. With no
// scores it keeps 40 and a default date, which gives band 0, a neutral trend and the marker at
// 0.25, the end of the first band.
InfoView::Verdict InfoView::verdict(const std::vector<Score>& scores) const {
    const auto clamp = [](int score) { return std::clamp(score, 0, 100); };
    Verdict result{40, Foundation::Date(), 0, "", "neutral", 0};
    int difference = 0;
    if (!scores.empty()) {
        result.score = scores.back().second;
        result.date = scores.back().first;
        // Compares the two ends of the list, not the last two scores: 70, 50, 72 gives +2 and so
        // "positive". A single score gives 0, "neutral".
        difference = result.score - scores.front().second;
    }
    result.trend = difference < 0 ? "negative" : difference > 0 ? "positive" : "neutral";

    const auto& bounds = scaleView->valuePercents();
    const auto& shares = scaleView->colorPercents();
    // Only band and marker use the limited value; `result.score` keeps the number as it came.
    const double g = clamp(result.score) / 100.0;
    // An upper bound belongs to its own band: 60 stays in band 1, 61 moves to band 2. The loop
    // stops at the last bound, so the index stays valid for a list that is not empty.
    std::size_t k = 0;
    while (k + 1 < bounds.size() && g > bounds[k]) ++k;
    result.band = k;
    // A scale with more bands than names reuses the last name instead of reading past the array.
    result.bandName = k < std::size(bandNames) ? bandNames[k] : bandNames[std::size(bandNames) - 1];
    if (k < bounds.size() && k < shares.size()) {
        const double lower = k == 0 ? 0 : bounds[k - 1];
        const double upper = bounds[k];
        double before = 0;
        for (std::size_t i = 0; i < k; ++i) before += shares[i];
        const double after = before + shares[k];
        // Interpolates within the band. Score 70 lies in band 2, from 0.6 to 0.8, drawn from 0.5
        // to 0.75: 0.5 + 0.1 * 0.25 / 0.2 = 0.625. A band without extent puts the marker at its
        // start and avoids a division by zero.
        result.markerPosition =
            upper > lower ? before + (g - lower) * (after - before) / (upper - lower) : before;
    }
    return result;
}

void InfoView::configure(const std::vector<Score>& heartScores) {
    const auto v = verdict(heartScores);
    heartScoreLabel->setText(std::to_string(v.score));

    const auto& labels = scaleView->colorLabels();
    // A band without a label leaves the word empty, and below, one without a colour leaves the
    // title uncoloured.
    const std::string band = v.band < labels.size() ? labels[v.band] : "";
    const std::string title = localized("heart_score_your_score_is") + " " + band;
    auto attributed = NSMutableAttributedString::make(title);
    applyLineHeight(*attributed, TextStyle::semibold17, NSTextAlignment::center);
    if (v.band < scaleView->colors().size()) {
        for (const auto& range : ranges(title, band)) {
            attributed->addAttribute(NSAttributedString::Key::foregroundColor,
                                     scaleView->colors()[v.band], range);
        }
    }
    titleLabel->setAttributedText(attributed);

    Foundation::DateFormatter formatter;
    formatter.setLocale(Foundation::Locale::current());
    // The pattern is fixed, so the month comes first in every locale: 5 March 2024 reads
    // "03.05.2024" with Latin digits.
    formatter.setDateFormat("MM.dd.yyyy");
    const auto description = PanelText::replacing(localized("heart_score_based_on_measurements_date"),
                                                  "{date}", formatter.string(v.date));
    setStyledText(*descriptionLabel, description, TextStyle::regular12);

    std::weak_ptr<InfoView> weak = std::static_pointer_cast<InfoView>(shared_from_this());
    const double position = v.markerPosition;
    // Replaces the callback of the previous call, so the latest position counts. The number is
    // copied because the callback outlives this call, and the view is held weakly because it owns
    // the scale that stores the callback.
    scaleView->viewIsRedraw = [weak, position] {
        if (const auto self = weak.lock()) self->placeMarker(position);
    };
    // Asks for a redraw even when the size is unchanged; otherwise a new score would not by itself
    // move the marker.
    scaleView->setNeedsDisplay();

    // Scores 50 and then 70 give "heart_score_good_positive", so each pair of band and trend needs
    // a title and a description in the string tables.
    const std::string key = "heart_score_" + v.bandName + "_" + v.trend;
    setStyledText(*resultTitleLabel, localized(key + "_title"), TextStyle::semibold17);
    setStyledText(*resultDescriptionLabel, localized(key + "_description"), TextStyle::regular17);
}

void InfoView::placeMarker(double position) {
    // `position` is a fraction of the scale's width: 0.625 on 320 points gives 200. Before layout
    // the width is 0 and the marker stays at the left edge.
    const CGFloat offset = position * scaleView->bounds().size.width;
    markerView->updateConstraints([&](ConstraintMaker& make) {
        make.centerX().equalTo(scaleView->leftAnchor()).offset(offset);
    });
}

} // namespace DashboardView::DetailView
