// Table cells and header-footer views registered and dequeued under their plain type names.

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UITableView.hpp"
#include "UIKit/UITableViewCell.hpp"
#include "Vitalune/Extensions/UIKit/UITableView+Registration.hpp"

#include <gtest/gtest.h>

namespace TableViewRegistrationTestFile {

namespace SettingsScreen {
// The nesting matters: the identifier must come out as the bare "RowCell", without the enclosing
// namespace or struct.
struct View {
    class RowCell : public UITableViewCell {};
};
} // namespace SettingsScreen
class ACell : public UITableViewCell {};
class BCell : public UITableViewCell {};
class AHeader : public UITableViewHeaderFooterView {};
class BHeader : public UITableViewHeaderFooterView {};

// The table is made after the launch and released before the process ends, so it never outlives
// the process it was created in.
class TableViewRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        table = Foundation::makeShared<UITableView>(CGRect{0, 0, 320, 480});
    }
    void TearDown() override {
        table.reset();
        Foundation::Process::terminate();
    }
    std::shared_ptr<UITableView> table;
};

TEST_F(TableViewRegistrationTest, RegisteredClassesComeBackTyped) {
    registerCell<SettingsScreen::View::RowCell>(*table);
    registerHeaderFooter<AHeader>(*table);
    const auto cell = dequeueCell<SettingsScreen::View::RowCell>(*table, {0, 0});
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->reuseIdentifier(), "RowCell");
    // The second dequeue function is tried with another index path while the first cell is still
    // held, so one registration has to serve both.
    EXPECT_TRUE(dequeueReusableCell<SettingsScreen::View::RowCell>(*table, {0, 1}));
    EXPECT_TRUE(dequeueHeaderFooter<AHeader>(*table));
}

using TableViewRegistrationDeathTest = TableViewRegistrationTest;

// The names are crossed on purpose: an ACell is registered as "BCell" and an AHeader as "BHeader".
// The lookup by name then succeeds, and it is the conversion to the requested type that has to
// stop the program.
TEST_F(TableViewRegistrationDeathTest, AnotherClassUnderTheNameStopsWithItsMessage) {
    table->registerClass<ACell>("BCell");
    table->registerHeaderFooter<AHeader>("BHeader");
    // EXPECT_DEATH runs its statement in a child process, so the test survives and can check all
    // three functions in turn. The message is matched as a pattern against the child's error
    // output.
    EXPECT_DEATH(static_cast<void>(dequeueCell<BCell>(*table, {0, 0})),
                 "Could not dequeue cell with identifier: BCell");
    EXPECT_DEATH(static_cast<void>(dequeueReusableCell<BCell>(*table, {0, 0})),
                 "Could not dequeue reusable cell with BCell reuse identifier.");
    EXPECT_DEATH(static_cast<void>(dequeueHeaderFooter<BHeader>(*table)),
                 "Could not dequeue header with identifier: BHeader");
}

} // namespace TableViewRegistrationTestFile
