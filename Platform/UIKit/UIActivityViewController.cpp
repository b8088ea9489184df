#include "UIKit/UIActivityViewController.hpp"

#include "UIKit/UIImage.hpp"

UIActivityViewController::UIActivityViewController(std::vector<Item> activityItems,
                                                   std::vector<ActivityType> applicationActivities)
    : items_(std::move(activityItems)), activities_(std::move(applicationActivities)) {}

bool UIActivityViewController::complete(std::optional<ActivityType> activityType, bool completed) {
    if (finished_ || !presentingViewController() || isBeingDismissed()) return false;
    finished_ = true;
    auto handler = completion_;
    dismiss(true, [handler, activityType = std::move(activityType), completed] {
        if (handler) handler(activityType, activityType ? completed : false, {}, nullptr);
    });
    return true;
}
