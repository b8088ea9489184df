#pragma once
// A step that fills and combines the target states of a transition's views before they are
// animated. The transition makes its preprocessors anew for every transition and runs them in a
// fixed order; each reaches the transition through a weak reference. Main queue only.

#include <memory>
#include <vector>

class UIView;
class ZephContext;
class ZephTransition;

class ZephPreprocessor {
public:
    virtual ~ZephPreprocessor() = default;

    [[nodiscard]] virtual std::shared_ptr<ZephTransition> zeph() const = 0;
    virtual void setZeph(std::weak_ptr<ZephTransition> transition) = 0;
    virtual void process(const std::vector<std::shared_ptr<UIView>>& fromViews,
                         const std::vector<std::shared_ptr<UIView>>& toViews) = 0;
};

class BasePreprocessor : public ZephPreprocessor {
public:
    [[nodiscard]] std::shared_ptr<ZephTransition> zeph() const override { return zeph_.lock(); }
    void setZeph(std::weak_ptr<ZephTransition> transition) override { zeph_ = std::move(transition); }
    void process(const std::vector<std::shared_ptr<UIView>>& fromViews,
                 const std::vector<std::shared_ptr<UIView>>& toViews) override;

protected:
    // The running transition's context; none once the transition is gone.
    [[nodiscard]] virtual std::shared_ptr<ZephContext> context() const;

private:
    std::weak_ptr<ZephTransition> zeph_;
};
