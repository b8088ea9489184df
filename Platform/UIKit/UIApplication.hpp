#pragma once
// The application object: a shared instance of the Process, touched on the main queue only. It
// holds what the app sets on it (for now the idle timer: a measurement keeps the screen awake).

#include <memory>

class UIApplication {
public:
    // `UIApplication.shared`.
    [[nodiscard]] static std::shared_ptr<UIApplication> shared();

    [[nodiscard]] bool isIdleTimerDisabled() const { return idleTimerDisabled_; }
    void setIdleTimerDisabled(bool disabled);

private:
    bool idleTimerDisabled_ = false;
};
