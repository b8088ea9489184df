/*
 * Builds the share sheet and carries its outcome back to whoever presented it. Both buttons end in
 * complete(), which lets one outcome through, dismisses the sheet and calls the handler
 * afterwards; "Save" first writes the items to disk. The items given at construction serve both
 * the names shown on the sheet and the files written.
 */
#include "UIKit/UIActivityViewController.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILabel.hpp"

#include <fstream>
#include <system_error>

UIActivityViewController::UIActivityViewController(std::vector<Item> activityItems,
                                                   std::vector<ActivityType> applicationActivities)
    : items_(std::move(activityItems)), activities_(std::move(applicationActivities)) {
    // The sheet covers the lower part; the screen it was opened from stays in sight behind it.
    setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
}

// Refuses while the sheet isn't presented or is already going away. Nothing resets `finished_`, so
// a controller reports one outcome in its life, even if it is presented again.
bool UIActivityViewController::complete(std::optional<ActivityType> activityType, bool completed) {
    if (finished_ || !presentingViewController() || isBeingDismissed()) return false;
    // Set before the dismissal starts, so a second tap during the animation gets false.
    finished_ = true;
    // The closure holds its own copy, so the report needs neither this controller alive nor its
    // handler unchanged by then.
    auto handler = completion_;
    dismiss(true, [handler, activityType = std::move(activityType), completed] {
        // A cancel reports false whatever `completed` says, since that parameter defaults to true
        // and the Cancel button leaves it out.
        if (handler) handler(activityType, activityType ? completed : false, {}, nullptr);
    });
    return true;
}

std::filesystem::path UIActivityViewController::sharedFolder() {
    return Foundation::Process::current().sandboxRoot() / "Shared";
}

// Goes through all the items even after one fails, and reports a single result for the lot.
bool UIActivityViewController::save() {
    // The same test as in complete(), made here first so that a refused save leaves no files
    // behind.
    if (finished_ || !presentingViewController() || isBeingDismissed()) return false;
    bool written = true;
    std::error_code error;
    const auto folder = sharedFolder();
    // An error here isn't checked on its own: without the folder, the writes below fail and clear
    // `written`.
    std::filesystem::create_directories(folder, error);
    int images = 0;
    for (const auto& item : items_) {
        std::filesystem::path target;
        std::vector<std::uint8_t> bytes;
        if (const auto* url = std::get_if<Foundation::URL>(&item)) {
            // A web address has no file to copy; it is passed over and doesn't count as a failure.
            if (!url->isFileURL()) continue;
            const std::filesystem::path source = url->path();
            target = folder / source.filename();
            std::filesystem::copy_file(source, target,
                                       std::filesystem::copy_options::overwrite_existing, error);
            if (error) written = false;
            continue;
        }
        if (const auto* image = std::get_if<std::shared_ptr<UIImage>>(&item)) {
            // Counted before the image is known to be usable, so a failed one still uses up its
            // number: if the second of three fails, the files are "Image.png" and "Image 3.png".
            ++images;
            const auto png = *image ? (*image)->pngData() : std::nullopt;
            if (!png) {
                written = false;
                continue;
            }
            bytes = *png;
            target = folder / (images == 1 ? std::string("Image.png")
                                           : "Image " + std::to_string(images) + ".png");
        } else {
            const auto& text = std::get<std::string>(item);
            bytes.assign(text.begin(), text.end());
            target = folder / "Text.txt";
        }
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) written = false;
    }
    return complete(std::string(saveActivityType), written);
}

void UIActivityViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    const auto root = view();
    root->setBackgroundColor(UIColor(0, 0, 0, 0.4));
    const auto sheet = Foundation::makeShared<UIView>();
    sheet->setBackgroundColor(UIColor::whiteColor());
    sheet->layer()->setCornerRadius(16);
    root->addSubview(sheet);
    std::string names;
    // One line per item in the order given: a text and then a file a.pdf give "Text" above
    // "a.pdf".
    for (const auto& item : items_) {
        std::string name = "Text";
        if (const auto* url = std::get_if<Foundation::URL>(&item)) name = url->lastPathComponent();
        if (std::holds_alternative<std::shared_ptr<UIImage>>(item)) name = "Image";
        names += (names.empty() ? "" : "\n") + name;
    }
    const auto title = Foundation::makeShared<UILabel>();
    title->setText(names);
    // Zero lifts the limit on lines, so the label grows with the number of items.
    title->setNumberOfLines(0);
    title->setTextAlignment(NSTextAlignment::center);
    title->setFont(UIFont::systemFont(17, UIFont::Weight::semibold));
    title->setAccessibilityIdentifier("share.items");
    sheet->addSubview(title);
    const auto makeButton = [&](const char* text, const char* identifier, UIColor background,
                                UIColor foreground) {
        auto button = Foundation::makeShared<UIButton>(UIButton::ButtonType::custom);
        button->setTitle(std::string(text));
        button->setTitleColor(foreground);
        button->setBackgroundColor(background);
        button->layer()->setCornerRadius(12);
        button->titleLabel()->setFont(UIFont::systemFont(17, UIFont::Weight::semibold));
        button->setAccessibilityIdentifier(identifier);
        sheet->addSubview(button);
        return button;
    };
    const auto saveButton = makeButton("Save", "share.save", UIColor::systemBlueColor(),
                                       UIColor::whiteColor());
    const auto cancelButton = makeButton("Cancel", "share.cancel", UIColor::systemGray5Color(),
                                         UIColor::blackColor());
    // The buttons belong to this controller's own view, so a strong pointer in their callbacks
    // would keep the controller alive in a cycle.
    const auto weak = std::weak_ptr<UIActivityViewController>(
        std::static_pointer_cast<UIActivityViewController>(shared_from_this()));
    saveButton->addTarget(UIControl::Event::touchUpInside, [weak] {
        if (const auto self = weak.lock()) (void)self->save();
    });
    cancelButton->addTarget(UIControl::Event::touchUpInside, [weak] {
        if (const auto self = weak.lock()) (void)self->complete(std::nullopt);
    });
    // No top or height is set here; the chain of constraints from the title down to the Cancel
    // button decides how tall the sheet is.
    sheet->makeConstraints([](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
    });
    title->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(24);
        make.left().equalToSuperview().offset(24);
        make.right().equalToSuperview().offset(-24);
    });
    saveButton->makeConstraints([title](ConstraintMaker& make) {
        make.top().equalTo(title->bottomAnchor()).offset(20);
        make.left().equalToSuperview().offset(24);
        make.right().equalToSuperview().offset(-24);
        make.height().equalTo(52);
    });
    cancelButton->makeConstraints([saveButton](ConstraintMaker& make) {
        make.top().equalTo(saveButton->bottomAnchor()).offset(12);
        make.left().right().equalTo(saveButton);
        make.height().equalTo(52);
        // Closes the chain and so fixes the sheet's height: 24 + title + 20 + 52 + 12 + 52 + 44,
        // which is 204 points plus the title's height.
        make.bottom().equalToSuperview().offset(-44);
    });
}
