/*
 * Shows the help for one trend: a header, a box with the normal range, and an explanation below
 * it. setupViews() and setup() build a neutral page, and configure() then fits it to a trend type,
 * choosing between the single-range box and the summary box. The explanation comes from
 * interpreting the last stored measurement, and its passages in angle brackets are emphasised by
 * subtitleText(). For heart rate the range also follows a stream of samples, each of which
 * replaces the shown text.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/TrendHelp/Dashboard+TrendHelpView.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "Vitalune/Extensions/String+Regex.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/TrendHelp/Dashboard+TrendHelp+SummaryNormalStateView.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include <vector>

namespace DashboardView {

namespace {

// Colours are matched to marked passages by position, the first passage taking the first colour.
// Types other than these two get an empty list, so their text loses its marks but gains no
// emphasis.
std::vector<const char*> passageColors(TrendHelpType type) {
    if (type == TrendHelpType::healthBalance) return {"primary_medium_black", "#37B155", "#F25568"};
    if (type == TrendHelpType::harmony)
        return {"primary_medium_black", "#59339A", "#6DC6E4", "#F68189"};
    return {};
}

UIColor passageColor(const char* name) {
    // A leading '#' means a hex colour, anything else a named one. A hex string that cannot be
    // read falls back to gray rather than failing.
    if (name[0] == '#') return UIColor::make(name, 1).value_or(PanelText::namedColor("primary_gray"));
    return PanelText::namedColor(name);
}

// Drops every angle bracket, paired or not: "a <b> c" becomes "a b c". The parameter is a copy, so
// the caller's string keeps its marks.
std::string withoutMarks(std::string text) {
    std::erase_if(text, [](char c) { return c == '<' || c == '>'; });
    return text;
}

} // namespace

TrendHelpView::TrendHelpView() : TrendHelpView(CGRect::zero()) {}

TrendHelpView::TrendHelpView(const CGRect& frame)
    : AppView(frame), closeButton(Foundation::makeShared<UIButton>(UIButton::ButtonType::system)),
      normalStateView(make<TitleDescriptionView>()),
      summaryNormalStateView(make<SummaryNormalStateView>()) {}

// Turns a description with <...> marks into styled text. For healthBalance, "Your <pulse> is
// <fine>" is shown as "Your pulse is fine", with "pulse" in primary_medium_black and "fine" in
// #37B155; the third colour goes unused.
std::shared_ptr<NSAttributedString> TrendHelpView::subtitleText(const std::string& description,
                                                                TrendHelpType type) {
    std::vector<std::string> passages;
    try {
        // The pattern admits no bracket inside a passage, so "<a<b>" yields only "b". An empty
        // pair "<>" also matches and gives an empty passage.
        for (const auto& match : matches(description, "<[^<>]*>"))
            passages.push_back(withoutMarks(match.text));
    } catch (const RegexError& error) {
        // A failing pattern costs only the emphasis: the text is still built and shown below.
        Foundation::Console::shared().print(std::string("invalid regex: ") + error.what());
    }
    // Cleaned with the same function as the passages, so that each passage occurs word for word in
    // the shown text, which is how it is named to applyParagraphStyle().
    const auto shown = withoutMarks(description);
    auto text = NSMutableAttributedString::make(
        shown, {{NSAttributedString::Key::foregroundColor, PanelText::namedColor("primary_gray")}});
    // The base style covers the whole text and so has to come before the passages; applied
    // afterwards it would overwrite their emphasis.
    applyLineHeight(*text, TextStyle::regular17, NSTextAlignment::natural);
    const auto colors = passageColors(type);
    // Stops at the shorter of the two lists, so passages beyond the last colour keep the base
    // style.
    for (std::size_t i = 0; i < passages.size() && i < colors.size(); ++i) {
        // An empty passage is skipped but still uses up its colour: in "<> <x>" the passage "x"
        // takes the second one.
        if (passages[i].empty()) continue;
        applyParagraphStyle(*text, passages[i], passageColor(colors[i]), TextStyle::semibold17,
                            NSTextAlignment::natural, std::nullopt, true);
    }
    return text;
}

// Sets everything that does not depend on the trend type. The header title and range set here are
// starting values that configure() replaces, whereas the title under the box stays as it is.
void TrendHelpView::setupViews() {
    setBackgroundColor(UIColor::whiteColor());
    headerTitleLabel->setTextColor(PanelText::namedColor("primary_medium_black"));
    PanelText::setStyledText(*headerTitleLabel, PanelText::localized("dashboard_trend_summary"),
                             TextStyle::semibold20);
    if (const auto image = UIImage::named("NavigationItem/ico_close"))
        closeButton->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate),
                              UIControlState::normal);
    closeButton->setTintColor(PanelText::namedColor("primary_medium_black"));
    closeButton->setAccessibilityIdentifier("trendHelp.close");
    separatorView->setBackgroundColor(UIColor::blackColor().withAlphaComponent(0.1));

    normalStateSctackView->setAxis(UILayoutConstraintAxis::vertical);
    normalStateView->layer()->setCornerRadius(6);
    normalStateView->setClipsToBounds(true);
    normalStateView->setBackgroundColor(PanelText::namedColor("secondary_light_green"));
    normalStateView->setContentInsets({24, 16, 24, 16});
    normalStateView->updateAlignment();
    normalStateView->setTitleLocation(TitleDescriptionView::TitleLocation::top);
    normalStateView->updateTitleLocation();
    normalStateView->setStackAlignment(UIStackView::Alignment::center);
    normalStateView->stackView->setAlignment(UIStackView::Alignment::center);
    normalStateView->stackView->setSpacing(4);
    const auto& normalTitle = normalStateView->titleLabel;
    normalTitle->setTextColor(PanelText::namedColor("primary_gray"));
    normalTitle->setTextAlignment(NSTextAlignment::center);
    PanelText::setStyledText(*normalTitle, PanelText::localized("common_words_normal"),
                             TextStyle::semibold17);
    const auto& normalRange = normalStateView->descriptionLabel;
    normalRange->setTextColor(PanelText::namedColor("secondary_green"));
    normalRange->setTextAlignment(NSTextAlignment::center);
    normalRange->setNumberOfLines(0);
    // Stands in the box until configure() supplies a range.
    setNormalRange(PanelText::localized("comparison_take_measurement"));

    titleLabel->setTextColor(PanelText::namedColor("primary_medium_black"));
    titleLabel->setNumberOfLines(0);
    PanelText::setStyledText(*titleLabel, PanelText::localized("dashboard_data_shows_normal_range"),
                             TextStyle::semibold17);
    subtitleLabel->setTextColor(PanelText::namedColor("primary_gray"));
    subtitleLabel->setNumberOfLines(0);

    addSubview(headerTitleLabel);
    addSubview(closeButton);
    addSubview(separatorView);
    addSubview(normalStateSctackView);
    addSubview(titleLabel);
    addSubview(subtitleLabel);
    // Both boxes share one stack, where a hidden arranged view takes up no room. Hiding one of
    // them in configure() thus closes the gap without touching any constraint.
    normalStateSctackView->addArrangedSubview(normalStateView);
    normalStateSctackView->addArrangedSubview(summaryNormalStateView);
}

// Chains the page from top to bottom, each part hanging from the one above, so a header title or
// box that grows pushes the rest down.
void TrendHelpView::setup() {
    AppView::setup();
    headerTitleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor()).offset(13);
        make.centerX().equalToSuperview();
    });
    closeButton->makeConstraints([&](ConstraintMaker& make) {
        make.size().equalTo(44);
        // Centred on the title rather than pinned to the top, so the button follows the title if
        // that moves.
        make.centerY().equalTo(headerTitleLabel);
        make.right().equalToSuperview().offset(-6);
    });
    separatorView->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.top().equalTo(headerTitleLabel->bottomAnchor()).offset(15);
        make.left().right().equalToSuperview();
    });
    normalStateSctackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(separatorView->bottomAnchor()).offset(16);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
    });
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(normalStateSctackView->bottomAnchor()).offset(16);
        // The texts take their sides from the stack, so the 16-point margins are set in one place.
        make.left().right().equalTo(normalStateSctackView);
    });
    subtitleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(8);
        make.left().right().equalTo(normalStateSctackView);
    });
}

// The common path for the starting text, the standard range and the live heart-rate range, which
// keeps the size the same in all three. It writes to the single-range box only.
void TrendHelpView::setNormalRange(const std::string& text) {
    PanelText::setStyledText(*normalStateView->descriptionLabel, text, TextStyle::bold28);
}

// Runs in a fixed order: header and standard range, choice of box, heart-rate subscription, then
// the explanation. The subscription comes before the early returns, so the heart-rate range is
// kept up to date even when there is no stored measurement to explain.
void TrendHelpView::configure(TrendHelpType type, const Interpreter& interpreter,
                              const std::shared_ptr<HealthMonitor::Service>& healthMonitorService,
                              const Rx::Observable<std::optional<HealthVariability>>& sample) {
    PanelText::setStyledText(*headerTitleLabel, type.title(), TextStyle::semibold20);
    // A type without a standard range clears the starting text instead of leaving it in the box.
    // This must precede the subscription below, since a sample delivered at once would otherwise
    // be overwritten.
    setNormalRange(type.standardRange().value_or(""));
    const bool isSummary = type == TrendHelpType::summary;
    normalStateView->setHidden(isSummary);
    summaryNormalStateView->setHidden(!isSummary);

    if (type == TrendHelpType::heartRate && interpreter) {
        // The view owns the disposeBag that keeps the handler alive, so the handler may hold the
        // view only weakly.
        std::weak_ptr<TrendHelpView> weak = std::static_pointer_cast<TrendHelpView>(shared_from_this());
        sample
            .subscribe([weak, interpreter](const std::optional<HealthVariability>& item) {
                const auto self = weak.lock();
                // An empty sample leaves the range shown before it in place.
                if (!self || !item) return;
                const auto standard =
                    interpreter(HealthMonitor::InterpretationType::bpm, *item).standard;
                self->setNormalRange(TrendHelpType::heartRateRange(standard));
            })
            .disposed(disposeBag);
    }

    // The summary has a fixed explanation and needs no measurement, so it ends here.
    if (isSummary) {
        PanelText::setStyledText(*subtitleLabel,
                                 PanelText::localized("dashboard_trends_help_checking_feelings"),
                                 TextStyle::regular17);
        return;
    }
    // A missing service or storage counts the same as having no measurement.
    const auto latest = healthMonitorService && healthMonitorService->storageService()
                            ? healthMonitorService->storageService()->lastHealthVariabilityItem()
                            : std::nullopt;
    const auto parameter = type.interpretationType();
    // Without a measurement, a parameter to interpret or an interpreter, the subtitle stays as it
    // was, which is empty on a new view.
    if (!latest || !parameter || !interpreter) return;
    // Read once per call: later samples change the heart-rate range but not this text.
    subtitleLabel->setAttributedText(subtitleText(interpreter(*parameter, *latest).description, type));
}

} // namespace DashboardView
