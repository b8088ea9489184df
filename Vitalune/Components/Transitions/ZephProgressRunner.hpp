#pragma once
// Moves a transition's progress by time: on every display frame it adds (or, reversed, takes
// away) the frame interval and reports the share of the duration, completing within 1/120 s of
// either end. It drives no animation itself. Owned by its transition; main queue only.

#include <memory>

class CADisplayLink;

class ZephProgressRunnerDelegate {
public:
    virtual ~ZephProgressRunnerDelegate() = default;
    virtual void runnerDidAdvance(double progress) = 0;
    virtual void complete(bool finished) = 0;
};

class ZephProgressRunner {
public:
    explicit ZephProgressRunner(std::weak_ptr<ZephProgressRunnerDelegate> delegate)
        : delegate_(std::move(delegate)) {}
    ~ZephProgressRunner();
    ZephProgressRunner(const ZephProgressRunner&) = delete;
    ZephProgressRunner& operator=(const ZephProgressRunner&) = delete;

    // Seconds.
    void run(double timePassed, double duration, bool reversed);
    void stop();
    [[nodiscard]] bool isRunning() const { return displayLink_ != nullptr; }
    [[nodiscard]] double timePassed() const { return timePassed_; }
    [[nodiscard]] double duration() const { return duration_; }
    [[nodiscard]] bool isReversed() const { return isReversed_; }

private:
    void displayUpdate(CADisplayLink& link);

    std::weak_ptr<ZephProgressRunnerDelegate> delegate_;
    double timePassed_ = 0;
    double duration_ = 0;
    bool isReversed_ = false;
    std::shared_ptr<CADisplayLink> displayLink_;
};
