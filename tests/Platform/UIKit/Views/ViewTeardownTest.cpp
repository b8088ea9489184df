// Tearing down laid-out view trees whose constraints tie subviews to their superview and to its
// guides: every release order must leave no pointer into a view that is gone. Run under valgrind
// or AddressSanitizer, these tests are what catch a teardown that writes into freed memory.

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSLayoutConstraint.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIWindow.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <string>

namespace {

class ViewTeardownTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Foundation::Process::terminate(); }
};

// Allocated apart from its control block, so that a view's memory is freed the moment its last
// owner lets go: with make_shared the memory stays until the last weak reference (constraints and
// the layout hold many) is gone, and a memory checker would see nothing.
template <class T, class... Args> std::shared_ptr<T> separately(Args&&... args) {
    return std::shared_ptr<T>(new T(std::forward<Args>(args)...));
}

void pinEdgesToSuperview(UIView& view) {
    view.makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

// window > container > content > button; content fills the container's safe area, the button
// fills the content, and a badge sits in the container's margins. The last layout pass has run.
struct Tree {
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIView> container;
    std::shared_ptr<UIView> content;
    std::shared_ptr<UIView> button;
    std::shared_ptr<UILayoutGuide> safeArea;
    std::shared_ptr<UILayoutGuide> margins;

    static Tree make() {
        Tree t;
        t.window = separately<UIWindow>(CGRect(0, 0, 200, 300));
        t.window->setWindowSafeAreaInsets({20, 0, 10, 0});
        t.container = separately<UIView>(CGRect(0, 0, 200, 300));
        t.content = separately<UIView>();
        t.button = separately<UIView>();
        auto badge = separately<UIView>();
        t.window->addSubview(t.container);
        t.container->addSubview(t.content);
        t.container->addSubview(badge);
        t.content->addSubview(t.button);
        t.safeArea = t.container->safeAreaLayoutGuide();
        t.margins = t.container->layoutMarginsGuide();
        t.content->makeConstraints(
            [&](ConstraintMaker& make) { make.edges().equalTo(t.safeArea); });
        badge->makeConstraints([&](ConstraintMaker& make) {
            make.top().left().equalTo(t.margins);
            make.size().equalTo(10);
        });
        pinEdgesToSuperview(*t.button);
        Foundation::RunLoop::main().runUntilIdle();
        return t;
    }
};

TEST_F(ViewTeardownTest, EveryReleaseOrderOfALaidOutTreeIsSafe) {
    // Each holder may be the last one to let go; the guides stand for layout code that kept a
    // superview's guide, the button for a controller that kept its control.
    enum Holder { window, container, content, button, guides, holderCount };
    const std::array<const char*, holderCount> names{"window", "container", "content", "button",
                                                     "guides"};
    std::array<int, holderCount> order{window, container, content, button, guides};
    int orders = 0;
    do {
        ++orders;
        std::string released;
        for (const int h : order)
            released += std::string(" ") + names[static_cast<std::size_t>(h)];
        SCOPED_TRACE("released in the order" + released);
        auto t = Tree::make();
        ASSERT_EQ(t.content->frame(), CGRect(0, 20, 200, 270));
        ASSERT_EQ(t.button->frame(), CGRect(0, 0, 200, 270));
        const std::weak_ptr<UIView> weakContainer = t.container;
        const std::weak_ptr<UIView> weakButton = t.button;
        const std::weak_ptr<UILayoutGuide> weakSafeArea = t.safeArea;

        for (const int h : order) {
            switch (h) {
            case window:
                t.window.reset();
                break;
            case container:
                // Taken out of the window first, so it can go before the window does.
                t.container->removeFromSuperview();
                t.container.reset();
                break;
            case content:
                t.content.reset();
                break;
            case button:
                t.button.reset();
                break;
            case guides:
                t.safeArea.reset();
                t.margins.reset();
                break;
            }
            Foundation::RunLoop::main().runUntilIdle();
            if (weakContainer.expired()) {
                // What outlives the container no longer knows it.
                if (t.safeArea) {
                    EXPECT_EQ(t.safeArea->owningView(), nullptr);
                }
                if (t.margins) {
                    EXPECT_EQ(t.margins->layoutFrame(), CGRect());
                }
                if (t.content) {
                    EXPECT_EQ(t.content->superview(), nullptr);
                }
            }
            if (t.button && !t.content) {
                // A survivor can still be laid out and placed in a new tree.
                t.button->layoutIfNeeded();
                auto other = separately<UIView>(CGRect(0, 0, 50, 40));
                other->addSubview(t.button);
                t.button->remakeConstraints(
                    [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
                other->layoutIfNeeded();
                EXPECT_EQ(t.button->frame(), CGRect(0, 0, 50, 40));
                t.button->removeFromSuperview();
            }
        }
        EXPECT_TRUE(weakContainer.expired());
        EXPECT_TRUE(weakButton.expired());
        EXPECT_TRUE(weakSafeArea.expired());
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 120);
}

TEST_F(ViewTeardownTest, AConstraintKeptAfterItsItemsGoDescribesThemAsGone) {
    std::shared_ptr<NSLayoutConstraint> inactive;
    std::shared_ptr<NSLayoutConstraint> active;
    {
        auto superview = separately<UIView>(CGRect(0, 0, 100, 100));
        auto view = separately<UIView>();
        superview->addSubview(view);
        inactive = view->widthAnchor().constraintEqualTo(superview->widthAnchor(), 0.5, 0);
        active = view->leftAnchor().constraintEqualTo(superview->leftAnchor(), 4);
        active->setActive(true);
        superview->layoutIfNeeded();
        inactive->setActive(true);
        inactive->setActive(false);
    }
    for (const auto& c : {inactive, active}) {
        std::ostringstream line;
        line << *c;
        EXPECT_EQ(line.str().find("UIView"), std::string::npos) << line.str();
        EXPECT_EQ(c->firstItem(), nullptr);
        EXPECT_EQ(c->secondItem(), nullptr);
        EXPECT_FALSE(c->isActive());
        c->setActive(true);
        EXPECT_FALSE(c->isActive()) << "a constraint whose items are gone cannot come back";
    }
}

} // namespace
