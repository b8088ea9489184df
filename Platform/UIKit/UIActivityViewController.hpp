#pragma once
// UIActivityViewController: the system share sheet. Here it records what it was given (the items
// and the activities) and is finished by whoever plays the user: complete() dismisses it and
// reports the chosen activity (none when cancelled) to the completion handler once it has gone.
// Shown, it draws a sheet over the screen naming its items, with "Save" (save()) and "Cancel"
// (complete without an activity), so that a person or a script can finish it too. Main queue only.

#include "Foundation/URL.hpp"
#include "UIKit/UIViewController.hpp"

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class UIImage;

class UIActivityViewController : public UIViewController {
public:
    // What can be shared: a text, an address (a file's or a web page's) or an image.
    using Item = std::variant<std::string, Foundation::URL, std::shared_ptr<UIImage>>;
    // An activity's identifier ("mail", "copyToPasteboard", ...).
    using ActivityType = std::string;
    // The chosen activity (none when cancelled), whether it completed, the items it returned and
    // its error.
    using CompletionWithItemsHandler =
        std::function<void(std::optional<ActivityType> activityType, bool completed,
                           const std::vector<Item>& returnedItems, std::exception_ptr error)>;

    explicit UIActivityViewController(std::vector<Item> activityItems,
                                      std::vector<ActivityType> applicationActivities = {});

    [[nodiscard]] const std::vector<Item>& activityItems() const { return items_; }
    [[nodiscard]] const std::vector<ActivityType>& applicationActivities() const {
        return activities_;
    }
    [[nodiscard]] const std::vector<ActivityType>& excludedActivityTypes() const {
        return excluded_;
    }
    void setExcludedActivityTypes(std::vector<ActivityType> types) { excluded_ = std::move(types); }
    void setCompletionWithItemsHandler(CompletionWithItemsHandler handler) {
        completion_ = std::move(handler);
    }

    // The user picks `activityType` (none: cancels). Only while presented; the handler runs
    // once, after the sheet has been dismissed. False when not presented or already finished.
    bool complete(std::optional<ActivityType> activityType, bool completed = true);

    // The activity of "Save": each item written into the sandbox's "Shared" folder (a file copied
    // under its own name, an image as "Image.png", "Image 2.png", ..., a text as "Text.txt"),
    // then complete("save"), not completed when an item could not be written.
    static constexpr const char* saveActivityType = "save";
    bool save();
    // The folder "Save" writes into: "Shared" in the current process's sandbox.
    [[nodiscard]] static std::filesystem::path sharedFolder();

    void viewDidLoad() override;

private:
    std::vector<Item> items_;
    std::vector<ActivityType> activities_;
    std::vector<ActivityType> excluded_;
    CompletionWithItemsHandler completion_;
    bool finished_ = false;
};
