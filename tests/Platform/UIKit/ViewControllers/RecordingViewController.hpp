#pragma once
// A view controller that writes each life-cycle callback it hears, with its name and the clock's
// time since the log began, into a shared log.

#include "Foundation/Clock.hpp"
#include "Foundation/Process.hpp"
#include "UIKit/UIViewController.hpp"

#include <memory>
#include <string>
#include <vector>

struct CallLog {
    std::vector<std::string> calls;
    double start = Foundation::Process::current().clock().mediaTime();

    void add(const std::string& call) { calls.push_back(call); }
    // The calls since the last take.
    std::vector<std::string> take() { return std::exchange(calls, {}); }
    [[nodiscard]] double elapsed() const {
        return Foundation::Process::current().clock().mediaTime() - start;
    }
};

class RecordingViewController : public UIViewController {
public:
    RecordingViewController(std::string name, std::shared_ptr<CallLog> log)
        : name_(std::move(name)), log_(std::move(log)) {}

    void viewDidLoad() override { log_->add(name_ + " didLoad"); }
    void viewWillAppear(bool) override { log_->add(name_ + " willAppear"); }
    void viewDidAppear(bool) override { log_->add(name_ + " didAppear"); }
    void viewWillDisappear(bool) override { log_->add(name_ + " willDisappear"); }
    void viewDidDisappear(bool) override { log_->add(name_ + " didDisappear"); }

protected:
    void didMoveToParentViewController(const std::shared_ptr<UIViewController>& parent) override {
        log_->add(name_ + " didMove " + (parent ? parent->className() : std::string("none")));
    }

private:
    std::string name_;
    std::shared_ptr<CallLog> log_;
};
