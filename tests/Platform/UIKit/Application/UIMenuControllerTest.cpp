// The edit menu: it offers what the first responder (else the view it is shown from) answers
// true for, in the standard order; choosing an offered command hides it and has the target carry
// it out; a command not offered does nothing.

#include "UIKit/UIMenuController.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Stands in for an editable control: a test fills `answers`, and the view logs what it was asked
// and told to do. `asked` keeps order and repeats, so a command queried twice would show.
class EditableView : public UIView {
public:
    std::set<UIEditAction> answers;
    std::vector<UIEditAction> asked;
    std::vector<UIEditAction> performed;

    [[nodiscard]] bool canBecomeFirstResponder() const override { return true; }
    bool canPerformAction(UIEditAction action) override {
        asked.push_back(action);
        return answers.count(action) > 0;
    }
    void performEditAction(UIEditAction action) override { performed.push_back(action); }
};

class UIMenuControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
        // Both views are made with the fixture object, before SetUp() launches the process; the
        // window is made after the launch and released before the process ends.
        window->addSubview(view);
        window->addSubview(other);
    }
    void TearDown() override {
        window.reset();
        Foundation::Process::terminate();
    }
    std::shared_ptr<UIWindow> window;
    const std::shared_ptr<EditableView> view = Foundation::makeShared<EditableView>();
    const std::shared_ptr<EditableView> other = Foundation::makeShared<EditableView>();
};

TEST_F(UIMenuControllerTest, OffersWhatTheFirstResponderAnswersAndCarriesOutTheChoice) {
    const auto menu = UIMenuController::shared();
    view->answers = {UIEditAction::selectAll, UIEditAction::copy};
    ASSERT_TRUE(view->becomeFirstResponder());
    // The menu is shown from `other` while `view` is first responder, so the test can tell which
    // of the two is consulted.
    menu->showMenu(other, {1, 2, 3, 4});
    EXPECT_EQ(view->asked, (std::vector<UIEditAction>{UIEditAction::cut, UIEditAction::copy,
                                                      UIEditAction::paste, UIEditAction::select,
                                                      UIEditAction::selectAll,
                                                      UIEditAction::delete_}));
    // With a first responder present, the view the menu is shown from is not asked, though it
    // stays the menu's target view.
    EXPECT_TRUE(other->asked.empty());
    EXPECT_TRUE(menu->isMenuVisible());
    EXPECT_EQ(menu->menuItems(), (std::vector<UIEditAction>{UIEditAction::copy,
                                                            UIEditAction::selectAll}));
    EXPECT_EQ(menu->targetView(), other);
    // Refusing a command that is not on offer leaves the menu open, so a valid choice can still
    // follow.
    EXPECT_FALSE(menu->choose(UIEditAction::paste));
    EXPECT_TRUE(menu->isMenuVisible());
    EXPECT_TRUE(menu->choose(UIEditAction::copy));
    EXPECT_FALSE(menu->isMenuVisible());
    EXPECT_EQ(view->performed, std::vector<UIEditAction>{UIEditAction::copy});
    // The same command is refused now because the choice above closed the menu.
    EXPECT_FALSE(menu->choose(UIEditAction::copy));
}

TEST_F(UIMenuControllerTest, AMenuWithNothingToOfferDoesNotShow) {
    const auto menu = UIMenuController::shared();
    menu->showMenu(other, {});
    // No view became first responder here, so `other` is asked about the six standard commands. It
    // answers false to each, which leaves the menu empty and hidden.
    EXPECT_EQ(other->asked.size(), 6u);
    EXPECT_FALSE(menu->isMenuVisible());
    EXPECT_TRUE(menu->menuItems().empty());
}

} // namespace
