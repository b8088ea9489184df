#pragma once
// UIResponder: an object that can take part in event handling. Each responder names the next one
// up the chain (a view's next responder is its superview); unhandled touches travel along it.
// Responders live on the main queue and are shared as std::shared_ptr.

#include "Foundation/Shared.hpp"

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

class UITouch;
class UIEvent;

// The touches of one phase of an event, in the order they were delivered.
using UITouchSet = std::vector<std::shared_ptr<UITouch>>;

// The commands of the system's edit menu.
enum class UIEditAction { cut, copy, paste, select, selectAll, delete_ };

class UIResponder : public std::enable_shared_from_this<UIResponder> {
public:
    UIResponder() = default;
    UIResponder(const UIResponder&) = delete;
    UIResponder& operator=(const UIResponder&) = delete;
    virtual ~UIResponder();

    // The responder that gets what this one does not handle; null at the end of the chain.
    [[nodiscard]] virtual std::shared_ptr<UIResponder> next() const { return nullptr; }

    // The first responder of the process receives typing; at most one responder is it at a time.
    [[nodiscard]] virtual bool canBecomeFirstResponder() const { return false; }
    [[nodiscard]] virtual bool canResignFirstResponder() const { return true; }
    // True when this responder is the first responder afterwards.
    virtual bool becomeFirstResponder();
    // True when this responder is not the first responder afterwards.
    virtual bool resignFirstResponder();
    [[nodiscard]] bool isFirstResponder() const;
    // The current first responder of the process, if any.
    [[nodiscard]] static std::shared_ptr<UIResponder> currentFirstResponder();

    // Whether the edit menu offers `action` for this responder (asked once per command each time
    // the menu shows); none here.
    [[nodiscard]] virtual bool canPerformAction(UIEditAction action) {
        (void)action;
        return false;
    }
    // Carries out a command chosen in the edit menu; nothing here.
    virtual void performEditAction(UIEditAction action) { (void)action; }

    // Touch phases. The defaults pass the touches to the next responder.
    virtual void touchesBegan(const UITouchSet& touches, const UIEvent* event);
    virtual void touchesMoved(const UITouchSet& touches, const UIEvent* event);
    virtual void touchesEnded(const UITouchSet& touches, const UIEvent* event);
    virtual void touchesCancelled(const UITouchSet& touches, const UIEvent* event);

    // A settings record of type T that other code attaches to this object: made (value-
    // initialised) on the first call, kept for the object's life, one per type.
    template <class T> T& settings() {
        if (auto* found = settingsIfAny<T>()) return *found;
        auto made = Foundation::makeShared<T>();
        auto& record = *made;
        settings_.emplace_back(typeid(T), std::move(made));
        return record;
    }
    // The record of type T when one was made, else null.
    template <class T> [[nodiscard]] T* settingsIfAny() const {
        for (const auto& [type, record] : settings_)
            if (type == typeid(T)) return static_cast<T*>(record.get());
        return nullptr;
    }

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> settings_;
};
