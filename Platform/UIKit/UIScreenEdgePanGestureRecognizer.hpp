#pragma once
// A pan that starts at an edge of the screen: it follows a finger that touches down within
// edgeZone points of one of its edges (in the touch's window) and moves away from that edge, more
// across it than along it. A finger that lands further in, or one whose first move of the pan
// threshold runs along the edge or back towards it, fails it, so that what lies under the finger
// (a list that scrolls up and down) keeps the drag. Main queue only.

#include "UIKit/UIPanGestureRecognizer.hpp"

// A set of a rectangle's edges; raw values as the platform gives them.
struct UIRectEdge {
    unsigned rawValue = 0;
    static constexpr unsigned top = 1, left = 2, bottom = 4, right = 8, all = 15;
    [[nodiscard]] bool contains(unsigned edge) const { return (rawValue & edge) != 0; }
    bool operator==(const UIRectEdge&) const = default;
};

class UIScreenEdgePanGestureRecognizer : public UIPanGestureRecognizer {
public:
    // Points from the screen's edge within which a touch may start the pan.
    static constexpr CGFloat edgeZone = 20;

    // None by default: the recogniser then never begins.
    [[nodiscard]] UIRectEdge edges() const { return edges_; }
    void setEdges(UIRectEdge edges) { edges_ = edges; }

    void touchesBegan(const std::vector<std::shared_ptr<UITouch>>& touches,
                      const UIEvent& event) override;
    void touchesMoved(const std::vector<std::shared_ptr<UITouch>>& touches,
                      const UIEvent& event) override;

protected:
    void reset() override;

private:
    // Whether a move of `moved` from the touch-down point runs away from the edge it began at.
    [[nodiscard]] bool leavesEdge(CGPoint moved) const;

    UIRectEdge edges_;
    // The edge the touch began at (one of UIRectEdge's values; 0 before a touch).
    unsigned startEdge_ = 0;
    CGPoint start_;
};
