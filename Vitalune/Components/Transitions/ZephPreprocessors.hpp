#pragma once
// The built-in preprocessors besides the default animation, in the order a transition runs them:
// dropping subviews' states, applying conditional modifiers, (the default animation,) pairing
// views by id, taking a paired view's geometry, and staggering subviews. New instances per
// transition; main queue only.

#include "Vitalune/Components/Transitions/ZephPreprocessor.hpp"

#include <memory>
#include <vector>

class IgnoreSubviewModifiersPreprocessor : public BasePreprocessor {
public:
    void process(const std::vector<std::shared_ptr<UIView>>& fromViews,
                 const std::vector<std::shared_ptr<UIView>>& toViews) override;
    virtual void clearSubviewStates(const std::vector<std::shared_ptr<UIView>>& views);
    virtual void clearDescendantStates(const std::shared_ptr<UIView>& view);
};

class ConditionalPreprocessor : public BasePreprocessor {
public:
    void process(const std::vector<std::shared_ptr<UIView>>& fromViews,
                 const std::vector<std::shared_ptr<UIView>>& toViews) override;
    virtual void applyConditions(const std::vector<std::shared_ptr<UIView>>& views, bool isAppearing);
};

// Pairs destination views with the source views of the same id: both take each other as their
// source, the source side takes the destination's timing, and the pair cross-fades or keeps one
// shadow.
class MatchPreprocessor : public BasePreprocessor {
public:
    void process(const std::vector<std::shared_ptr<UIView>>& fromViews,
                 const std::vector<std::shared_ptr<UIView>>& toViews) override;
};

// A view with a `source` takes that view's place, transform, size, corner and shadow as its
// target, placed globally.
class SourcePreprocessor : public BasePreprocessor {
public:
    void process(const std::vector<std::shared_ptr<UIView>>& fromViews,
                 const std::vector<std::shared_ptr<UIView>>& toViews) override;
    virtual void takeSourceGeometry(const std::shared_ptr<UIView>& view,
                                    const std::shared_ptr<UIView>& sourceView);
};

class CascadePreprocessor : public BasePreprocessor {
public:
    void process(const std::vector<std::shared_ptr<UIView>>& fromViews,
                 const std::vector<std::shared_ptr<UIView>>& toViews) override;
    virtual void applyCascade(const std::vector<std::shared_ptr<UIView>>& views);

private:
    void setCascadeDelay(const std::shared_ptr<UIView>& view, bool delayMatchedViews, double delay,
                         double finalDelay);
};
