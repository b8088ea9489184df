/*
 * Keeps the items, their options and a change count under one mutex. No timer runs for expiry: the
 * readers call expireLocked first, so outdated items are dropped when somebody next looks.
 */
#include "UIKit/UIPasteboard.hpp"

#include "Foundation/Process.hpp"

#include <utility>

std::shared_ptr<UIPasteboard> UIPasteboard::general() {
    return Foundation::Process::current().shared<UIPasteboard>();
}

void UIPasteboard::expireLocked() const {
    if (items_.empty() || !options_.expirationDate) return;
    // The date itself already counts as expired. Clearing the items makes later calls return
    // early, so one expiry raises the count once.
    if (Foundation::Date::now() < *options_.expirationDate) return;
    items_.clear();
    options_ = {};
    ++changeCount_;
}

std::vector<UIPasteboard::Item> UIPasteboard::items() const {
    const std::lock_guard lock(mutex_);
    expireLocked();
    return items_;
}

void UIPasteboard::setItems(std::vector<Item> items, Options options) {
    const std::lock_guard lock(mutex_);
    items_ = std::move(items);
    options_ = items_.empty() ? Options{} : options;
    ++changeCount_;
}

UIPasteboard::Options UIPasteboard::options() const {
    const std::lock_guard lock(mutex_);
    expireLocked();
    return options_;
}

std::optional<std::string> UIPasteboard::string() const {
    const std::lock_guard lock(mutex_);
    expireLocked();
    for (const auto& item : items_) {
        const auto found = item.find(plainTextType);
        // An item whose plain text entry holds another kind of value is passed over too.
        if (found == item.end()) continue;
        if (const auto* text = found->second.getIf<std::string>()) return *text;
    }
    return std::nullopt;
}

void UIPasteboard::setString(std::optional<std::string> text) {
    std::vector<Item> items;
    if (text) items.push_back({{plainTextType, std::move(*text)}});
    // No lock is taken here, because setItems locks the same non-recursive mutex.
    setItems(std::move(items));
}

long UIPasteboard::changeCount() const {
    const std::lock_guard lock(mutex_);
    expireLocked();
    return changeCount_;
}
