#pragma once
// The way other code extends a transition: a plugin is both a preprocessor and an animator, and
// plugin types are switched on process-wide; every transition makes one fresh instance of each
// enabled type, in the order they were enabled. The base answers that it animates nothing.
// Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Components/Transitions/ZephAnimator.hpp"
#include "Vitalune/Components/Transitions/ZephPreprocessor.hpp"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

class ZephPlugin : public ZephPreprocessor, public ZephAnimator {
public:
    [[nodiscard]] std::shared_ptr<ZephTransition> zeph() const override { return zeph_.lock(); }
    void setZeph(std::weak_ptr<ZephTransition> transition) override { zeph_ = std::move(transition); }
    // The running transition's context; asking without a transition is a programming error.
    [[nodiscard]] std::shared_ptr<ZephContext> context() const;
    [[nodiscard]] bool requirePerFrameCallback() const { return requirePerFrameCallback_; }
    void setRequirePerFrameCallback(bool require) { requirePerFrameCallback_ = require; }

    void process(const std::vector<std::shared_ptr<UIView>>&,
                 const std::vector<std::shared_ptr<UIView>>&) override {}
    [[nodiscard]] bool canAnimate(const std::shared_ptr<UIView>&, bool) override { return false; }
    double animate(const std::vector<std::shared_ptr<UIView>>&,
                   const std::vector<std::shared_ptr<UIView>>&) override {
        return 0;
    }
    void clean() override {}
    void seekTo(double) override {}
    double resume(double, bool) override { return 0; }
    void apply(const ZephTargetState&, const std::shared_ptr<UIView>&) override {}
    void changeTarget(const ZephTargetState&, bool, const std::shared_ptr<UIView>&) override {}

    // Moves the type to the end of the enabled types (appending it when absent).
    template <class T> static void enable() {
        enableType(typeid(T), [] { return Foundation::makeShared<T>(); });
    }
    template <class T> static void disable() { disableType(typeid(T)); }
    template <class T> [[nodiscard]] static bool isEnabled() { return isTypeEnabled(typeid(T)); }
    [[nodiscard]] static std::vector<std::type_index> activePluginTypes();
    // One new instance of every enabled type, in order.
    [[nodiscard]] static std::vector<std::shared_ptr<ZephPlugin>> makeActivePlugins();

private:
    static void enableType(std::type_index type, std::function<std::shared_ptr<ZephPlugin>()> make);
    static void disableType(std::type_index type);
    [[nodiscard]] static bool isTypeEnabled(std::type_index type);

    std::weak_ptr<ZephTransition> zeph_;
    bool requirePerFrameCallback_ = false;
};
