/*
 * Builds the summary's green box: a centred column with a heading and one row each for stress,
 * tension and energy. setupViews() styles the parts and puts them into the stack, taking each
 * range from TrendHelpType, and setup() then places the stack in the box. styleRow() and rowText()
 * give the three rows one common look, so a change there reaches all of them.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/TrendHelp/Dashboard+TrendHelp+SummaryNormalStateView.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

namespace {

void styleRow(ImageLabelView& row, const char* swatch, const std::string& title,
              const std::string& range) {
    row.layer()->setCornerRadius(6);
    row.setClipsToBounds(true);
    row.setImageSize(12);
    row.stackView->setSpacing(4);
    // The image view serves as a plain colour swatch: it carries no image, only a background
    // colour with rounded corners.
    row.imageView->setImage(std::shared_ptr<UIImage>());
    row.imageView->setBackgroundColor(PanelText::namedColor(swatch));
    row.imageView->layer()->setCornerRadius(2);
    row.imageView->setClipsToBounds(true);
    row.titleLabel->setAttributedText(TrendHelpView::SummaryNormalStateView::rowText(title, range));
}

} // namespace

TrendHelpView::SummaryNormalStateView::SummaryNormalStateView()
    : SummaryNormalStateView(CGRect::zero()) {}

TrendHelpView::SummaryNormalStateView::SummaryNormalStateView(const CGRect& frame)
    : AppSubView(frame), stressView(make<ImageLabelView>()), energyView(make<ImageLabelView>()),
      tensionView(make<ImageLabelView>()) {}

// Colours the title part by position and the range part by its text.
std::shared_ptr<NSAttributedString>
TrendHelpView::SummaryNormalStateView::rowText(const std::string& title, const std::string& range) {
    const auto lead = title + ": ";
    auto text = NSMutableAttributedString::make(lead + range);
    // The length is taken from an attributed string because NSRange counts UTF-16 units, while
    // std::string counts bytes: "Énergie: " is 9 units but 10 bytes in UTF-8, so a byte count
    // would run into the range.
    text->addAttribute(NSAttributedString::Key::foregroundColor, PanelText::namedColor("primary_gray"),
                       NSRange{0, NSAttributedString::make(lead)->length()});
    applyLineHeight(*text, TextStyle::regular17, NSTextAlignment::natural, std::nullopt, false,
                    NSRange{0, NSAttributedString::make(lead)->length()});
    // An empty range has nothing to style, and the row then ends after the colon and space.
    if (!range.empty())
        applyParagraphStyle(*text, range, PanelText::namedColor("secondary_green"),
                            TextStyle::semibold17, NSTextAlignment::natural, std::nullopt, true);
    return text;
}

void TrendHelpView::SummaryNormalStateView::setupViews() {
    layer()->setCornerRadius(6);
    setClipsToBounds(true);
    setBackgroundColor(PanelText::namedColor("secondary_light_green"));
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(4);
    stackView->setAlignment(UIStackView::Alignment::center);
    normalLabel->setTextColor(PanelText::namedColor("primary_gray"));
    PanelText::setStyledText(*normalLabel, PanelText::localized("common_words_normal"),
                             TextStyle::semibold17);
    // A type without a standard range yields an empty string, which rowText() accepts.
    const auto range = [](TrendHelpType type) { return type.standardRange().value_or(""); };
    styleRow(*stressView, "secondary_red", PanelText::localized("stress_title"),
             range(TrendHelpType::stress));
    styleRow(*tensionView, "secondary_orange", PanelText::localized("tension_title"),
             range(TrendHelpType::tension));
    styleRow(*energyView, "secondary_green", PanelText::localized("energy_title"),
             range(TrendHelpType::energy));
    addSubview(stackView);
    // The element type is spelled out because a label and the rows are different pointer types,
    // from which no common list type can be deduced. This order is the one shown, with tension
    // before energy.
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{
             normalLabel, stressView, tensionView, energyView})
        stackView->addArrangedSubview(view);
}

// The stack must already be inside the box when these constraints are made, because they refer to
// its superview; setupViews() puts it there.
void TrendHelpView::SummaryNormalStateView::setup() {
    AppSubView::setup();
    stackView->makeConstraints([](ConstraintMaker& make) {
        // The inequalities keep at least 24 points free on every side while the centre rule places
        // the stack. A 100-point-high stack needs a box of at least 148, and in a 343-point-wide
        // box a 200-point-wide stack has 71.5 points on either side.
        make.top().left().greaterThanOrEqualToSuperview().offset(24);
        make.bottom().right().lessThanOrEqualToSuperview().offset(-24);
        make.center().equalToSuperview();
    });
}

} // namespace DashboardView
