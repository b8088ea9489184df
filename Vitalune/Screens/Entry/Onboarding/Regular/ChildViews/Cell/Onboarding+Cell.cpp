/*
 * Shows a regular onboarding card made of a looping image sequence above a highlighted title. The
 * constructor sets the styling that doesn't depend on size, and the layout waits until the cell
 * first gets a parent. configure then loads the frames and builds the title for a page, and may
 * run again when the cell is reused.
 */
#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/Cell/Onboarding+Cell.hpp"

#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/Cell/OnboardingView+Title.hpp"

#include "CoreGraphics/CGAffineTransform.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSParagraphStyle.hpp"
#include "UIKit/UIImage.hpp"

#include <cctype>

namespace {

struct Frames {
    const char* stem;
    // Inclusive, with numbering from 0: 52 stands for 53 frames.
    int last;
};

std::optional<Frames> frames(OnboardingViewPage page) {
    switch (page) {
    case OnboardingViewPage::heartRate: return Frames{"Onboarding/Pulse/img_pulse", 52};
    case OnboardingViewPage::sync: return Frames{"Onboarding/Sync/img_sync", 75};
    case OnboardingViewPage::sharePdf: return Frames{"Onboarding/Pdf/img_pdf", 75};
    // Pages without a sequence make configure return early, leaving the cell's present picture and
    // title as they are.
    default: return std::nullopt;
    }
}

// A compact device or a 4.7-inch phone with a home button.
bool isCompactCase() { return Device::isSmallScreen(); }

} // namespace

OnboardingViewCell::OnboardingViewCell() : OnboardingViewCell(CGRect::zero()) {}

OnboardingViewCell::OnboardingViewCell(const CGRect& frame) : UICollectionViewCell(frame) {
    imageView->setContentMode(UIViewContentMode::scaleAspectFit);
    const CGFloat scale = Device::hasNotch() ? 0.8 : 0.9;
    imageView->setTransform(CGAffineTransform::scale(scale, scale));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setNumberOfLines(3);
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.75);
    setBackgroundColor(UIColor::clearColor());
    setClipsToBounds(true);
}

void OnboardingViewCell::willMoveToSuperview(UIView* newSuperview) {
    UICollectionViewCell::willMoveToSuperview(newSuperview);
    // The parent is null on removal, and a reused cell can be added again; built_ keeps the
    // subviews and constraints from being added twice.
    if (newSuperview && !built_) build();
}

void OnboardingViewCell::build() {
    built_ = true;
    addSubview(imageView);
    addSubview(titleLabel);
    // Read once, so the picture height and title gap are fixed numbers that don't follow a later
    // change of the cell's size.
    const CGFloat height = bounds().size.height;
    imageView->makeConstraints([height](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalToSuperview().offset(Device::hasNotch() ? 70 : 50);
        make.height().equalTo(0.4 * height);
    });
    layoutIfNeeded();
    const bool compact = isCompactCase();
    const CGFloat d = compact ? 220 : 260;
    const CGFloat f = compact ? 0.25 : 1.0 / 3.0;
    const auto insets = safeAreaInsets();
    // Shares out the height left after the picture, the reserve d and the safe area. With height
    // 844, insets 47 and 34 and no compact case: 844 - 337.6 - 260 - 81 = 165.4, and a third of it
    // puts the title about 55 points below the picture.
    const CGFloat m = (height - 0.4 * height - d - insets.top - insets.bottom) * f;
    titleLabel->makeConstraints([this, m](ConstraintMaker& make) {
        make.top().equalTo(imageView->bottomAnchor()).offset(m);
        make.left().right().equalToSuperview().inset(36);
    });
}

std::string OnboardingViewCell::titleCased(const std::string& text) {
    std::string out = text;
    bool wordStart = true;
    for (auto& c : out) {
        // The character functions are undefined for negative values, which a plain char may hold
        // for non-ASCII text.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalpha(byte)) {
            c = static_cast<char>(wordStart ? std::toupper(byte) : std::tolower(byte));
            wordStart = false;
        } else {
            wordStart = !(std::isdigit(byte) || byte == '\'' || byte >= 0x80);
        }
    }
    return out;
}

void OnboardingViewCell::configure(OnboardingViewPage page) {
    const auto pageFrames = frames(page);
    if (!pageFrames) return;
    std::vector<std::shared_ptr<UIImage>> images;
    for (int i = 0; i <= pageFrames->last; ++i)
        if (auto image = UIImage::named(std::string(pageFrames->stem) + "_" + std::to_string(i)))
            images.push_back(std::move(image));
    imageView->stopAnimating();
    imageView->setAnimationImages(images);
    imageView->setImage(images.empty() ? nullptr : images.front());
    imageView->setAnimationDuration(2.0);
    imageView->looped = true;

    // Casing is changed before the marks are read, so the plain title and the phrases to highlight
    // have the same letters.
    const auto marked = titleCased(text(page));
    const auto title = NSMutableAttributedString::make(OnboardingTitle::withoutMarks(marked));
    title->addAttributes(
        {{NSAttributedString::Key::foregroundColor, EntryStyle::color("primary_gray")},
         {NSAttributedString::Key::font, EntryStyle::font("Poppins-SemiBold", 40)}},
        {0, title->length()});
    // Comes after the base attributes, which cover the whole title and would otherwise overwrite
    // the highlight.
    OnboardingTitle::highlight(*title, OnboardingTitle::markedPhrases(marked));
    titleLabel->setAttributedText(title);
}
