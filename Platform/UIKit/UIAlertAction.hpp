#pragma once
// UIAlertAction: one button of an alert — its title, its style and what it does. Shared as
// std::shared_ptr; main queue only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

class UIAlertAction;

enum class UIAlertActionStyle { default_, cancel, destructive };

class UIAlertAction {
public:
    using Handler = std::function<void(UIAlertAction&)>;

    UIAlertAction(std::optional<std::string> title, UIAlertActionStyle style, Handler handler = {});
    UIAlertAction(const UIAlertAction&) = delete;
    UIAlertAction& operator=(const UIAlertAction&) = delete;

    [[nodiscard]] const std::optional<std::string>& title() const { return title_; }
    [[nodiscard]] UIAlertActionStyle style() const { return style_; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] const Handler& handler() const { return handler_; }

private:
    std::optional<std::string> title_;
    Handler handler_;
    UIAlertActionStyle style_;
    bool enabled_ = true;
};
