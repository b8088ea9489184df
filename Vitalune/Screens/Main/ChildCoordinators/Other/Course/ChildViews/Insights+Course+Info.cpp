/*
 * Builds a course's text block from three labels whose constraints form one chain from the block's
 * top to its bottom. Setup creates the labels with sizes picked by device, and configuring fills
 * them from a course. Setup has to come first: the summary line takes its font and base colour
 * back from its own label.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/ChildViews/Insights+Course+Info.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/String+Ranges.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UILabel.hpp"

namespace InsightsView::CourseViewParts {

namespace {

constexpr const char* bullet = "\u2022";

// An unknown colour name falls back to grey and an unknown font to the system font of the same
// size. A line count of 0 means no limit, so such a label wraps as far as its text needs.
std::shared_ptr<UILabel> label(int lines, const char* color, const char* font, CGFloat size) {
    auto made = Foundation::makeShared<UILabel>();
    made->setNumberOfLines(lines);
    made->setTextColor(UIColor::named(color).value_or(UIColor::grayColor()));
    made->setFont(UIFont::make(font, size).value_or(UIFont::systemFont(size)));
    return made;
}

// Compact, small (not compact) and other devices.
CGFloat bySize(CGFloat compact, CGFloat small, CGFloat other) {
    // Compact is tested first, so a device that is both compact and small takes the compact value:
    // bySize(13, 15, 15) gives 13 there.
    if (Device::isCompactLayout()) return compact;
    return Device::isSmallScreen() ? small : other;
}

} // namespace

std::string InfoView::infoText(const Course& course) {
    const std::string separator = std::string(" ") + bullet + " ";
    return course.duration + separator + std::to_string(course._lessons.size()) + " Lessons" +
           separator + abbreviatedCountString(course.studentsCount) + " Enrolled";
}

void InfoView::setup() {
    AppSubView::setup();
    titleLabel = label(0, "primary_medium_black", "SFProDisplay-Bold", bySize(22, 22, 28));
    infoLabel = label(1, "primary_gray", "SFProText-Semibold", bySize(13, 15, 15));
    descriptionLabel = label(0, "primary_gray", "SFProDisplay-Regular", bySize(15, 17, 17));
    setBackgroundColor(UIColor::clearColor());
    addSubview(titleLabel);
    addSubview(infoLabel);
    addSubview(descriptionLabel);
    const CGFloat inset = Device::isSmallScreen() ? 12 : 16;
    const CGFloat top = Device::isSmallScreen() ? 14 : 18;
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(top);
        make.left().right().equalToSuperview().inset(inset);
    });
    infoLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(8);
        make.left().equalToSuperview().offset(inset);
        make.right().lessThanOrEqualToSuperview().offset(-inset);
    });
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(infoLabel->bottomAnchor()).offset(14);
        make.left().right().equalToSuperview().inset(inset);
        // Closes the chain of constraints. Without it the texts would no longer set the block's
        // height.
        make.bottom().equalToSuperview().offset(-3);
    });
}

void InfoView::configure(const Course& course) {
    titleLabel->setText(course.title.current());
    const auto text = infoText(course);
    infoLabel->setText(text);
    const auto attributed = NSMutableAttributedString::make(text);
    // The range is measured on the attributed string, not with text.size(), which counts bytes: a
    // bullet alone takes three in UTF-8.
    attributed->addAttribute(NSAttributedString::Key::font, infoLabel->font(),
                             {0, attributed->length()});
    attributed->addAttribute(NSAttributedString::Key::foregroundColor, infoLabel->textColor(),
                             {0, attributed->length()});
    const auto light = UIColor::named("secondary_light_gray").value_or(UIColor::lightGrayColor());
    // The bullets come after the base colour because a later value for the same key replaces the
    // earlier one in its range; the other way round they would end up in the base colour.
    for (const auto& range : ranges(text, bullet))
        attributed->addAttribute(NSAttributedString::Key::foregroundColor, light, range);
    infoLabel->setAttributedText(attributed);
    descriptionLabel->setText(course.description.current());
}

} // namespace InsightsView::CourseViewParts
