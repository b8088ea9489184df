// The blood-pressure entry opened by the dashboard, by where it was opened and how it ends: a save
// stores one reading, tracks "Stats_BP_added" and, from the history page only, sends the
// app-wide saved signal while the entry is still shown; a close stores and tracks nothing; either
// way the entry's coordinator is gone afterwards. A store that refuses the write still closes the
// entry, logs, tracks and signals nothing and keeps the readings already stored. Without the
// engine service the entry does not open.

#include "DashboardHostTestSupport.hpp"

#include "../../Storage/StorageTestSupport.hpp"

#include "Rx/DisposeBag.hpp"
#include "UIKit/UIInput.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/AddBloodPressureCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/AddBloodPressureViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/ChildViews/AddBloodPressure+Header.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardCoordinator.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include <gtest/gtest.h>

namespace add_blood_pressure_flow_test {

using Launch = screen_host::ScreenHost;
using dashboard_host::DashboardOptions;
using dashboard_host::DashboardApp;

// What one pass through the entry leaves behind. The counts are differences taken over that pass,
// so readings and events from before it don't show. The defaults are also what run returns when
// the entry fails to open.
struct Outcome {
    std::size_t stored = 0;
    int added = 0;
    int signals = 0;
    // The part of signals that arrived while the entry's controller was still on top. It equals
    // signals when the signal precedes the dismissal and falls short of it otherwise.
    int signalsWhileShown = 0;
    bool released = false;
};

std::shared_ptr<HealthMonitor::Private::StorageSystemService> storage(const DashboardApp& app) {
    return app.container->healthMonitorService->storageService();
}

// Asks for the entry through the dashboard view model's subject, then gives the run loop and one
// second of clock time to the presentation. The coordinator is found by its type among the
// dashboard's children; null means that none was opened.
std::shared_ptr<AddBloodPressureCoordinator> openEntry(const DashboardApp& app,
                                                       AddBloodPressureSpot spot) {
    app.dashboard()->viewModel->addBloodPressureSubject.onNext(spot);
    DashboardApp::settle();
    Launch::advance(1);
    for (const auto& [id, child] : app.dashboard()->childCoordinators())
        if (auto entry = std::dynamic_pointer_cast<AddBloodPressureCoordinator>(child))
            return entry;
    return nullptr;
}

// Opens the entry from `spot`, then saves 118/75 or closes.
Outcome run(const DashboardApp& app, AddBloodPressureSpot spot, bool save) {
    Outcome outcome;
    Rx::DisposeBag bag;
    const auto before = storage(app)->bloodPressureItems().size();
    const int addedBefore = DashboardApp::events("Stats_BP_added");
    // Held weakly, since a strong pointer kept here would itself keep the coordinator alive and
    // make released false.
    std::weak_ptr<AddBloodPressureCoordinator> weakEntry;
    {
        const auto entry = openEntry(app, spot);
        EXPECT_TRUE(entry);
        // EXPECT_TRUE records the failure but goes on, so this return keeps the lines below from
        // using a null entry.
        if (!entry) return outcome;
        weakEntry = entry;
        app.router()
            .observers.addBloodPressure.savedSubject.asObservable()
            .subscribe([&](const auto&) {
                ++outcome.signals;
                if (std::dynamic_pointer_cast<AddBloodPressureViewController>(DashboardApp::top()))
                    ++outcome.signalsWhileShown;
            })
            .disposed(bag);
        const auto root = entry->viewController->rootView();
        if (save) {
            UIInput::type(root->systolicTextField, "118");
            Launch::advance(0.1);
            UIInput::type(root->diastolicTextField, "75");
            Launch::advance(1);
            DashboardApp::settle();
            UIInput::tap(root->saveButton);
        } else {
            UIInput::tap(root->headerView->closeButton);
        }
    }
    // The strong entry pointer went with the block above, so after this time for the close
    // expired() tells whether anyone else still holds the coordinator.
    Launch::advance(2);
    DashboardApp::settle();
    // Unsigned subtraction: a store that lost readings would give a huge number rather than a
    // negative one, which matches no expected count.
    outcome.stored = storage(app)->bloodPressureItems().size() - before;
    outcome.added = DashboardApp::events("Stats_BP_added") - addedBefore;
    outcome.released = weakEntry.expired();
    return outcome;
}

TEST(AddBloodPressureFlowTest, WhatASaveOrACloseLeavesByWhereTheEntryWasOpened) {
    struct Case {
        const char* name;
        AddBloodPressureSpot spot;
        bool save;
        std::size_t stored;
        int added;
        int signals;
    };
    const Case cases[] = {
        {"dashboard card, save", AddBloodPressureSpot::fromMain, true, 1, 1, 0},
        {"history page, save", AddBloodPressureSpot::fromBloodPressure, true, 1, 1, 1},
        {"dashboard card, close", AddBloodPressureSpot::fromMain, false, 0, 0, 0},
        {"history page, close", AddBloodPressureSpot::fromBloodPressure, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DashboardApp app(DashboardOptions{});
        const auto outcome = run(app, c.spot, c.save);
        EXPECT_EQ(outcome.stored, c.stored);
        EXPECT_EQ(outcome.added, c.added);
        EXPECT_EQ(outcome.signals, c.signals);
        EXPECT_EQ(outcome.signalsWhileShown, c.signals) << "the signal comes before the dismissal";
        EXPECT_TRUE(outcome.released) << "no entry coordinator is left";
        if (c.save) {
            const auto last = storage(app)->lastBloodPressureItem();
            ASSERT_TRUE(last);
            EXPECT_EQ(last->systolic, 118);
            EXPECT_EQ(last->diastolic, 75);
        }
    }
}

TEST(AddBloodPressureFlowTest, ARefusedWriteClosesLogsAndSendsNothing) {
    const DashboardApp app(DashboardOptions{});
    // Written while the store still accepts writes. It makes the count before the run 1, so a
    // refused save gives 1 - 1 = 0, and the 120 checked at the end is this reading, not the 118
    // typed during the run.
    ASSERT_TRUE(storage(app)->saveBloodPressure(Foundation::Date::now().addingTimeInterval(-3600),
                                                120, 80));
    Launch::runUntilIdle();
    StorageTesting::makeWritesFail(StorageService(), StorageService::Kind::bloodPressureMeasurement,
                                   "BloodPressureDB");
    // Cleared after the setup, so that a "failed" found later was logged during the run.
    Foundation::Console::shared().clear();
    const auto outcome = run(app, AddBloodPressureSpot::fromBloodPressure, true);
    EXPECT_EQ(outcome.stored, 0u);
    EXPECT_EQ(outcome.added, 0);
    EXPECT_EQ(outcome.signals, 0);
    EXPECT_TRUE(outcome.released) << "the entry closes in any case";
    EXPECT_TRUE(Foundation::Console::shared().contains("failed")) << "the store logs the refusal";
    const auto kept = storage(app)->bloodPressureItems();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].systolic, 120);
}

// Needs no app: canOpen is asked directly with a null service and must both refuse and log why.
// The process is started and ended by hand, and the checks are EXPECT, so a failed one still
// reaches terminate.
TEST(AddBloodPressureFlowTest, WithoutTheEngineServiceTheEntryDoesNotOpen) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    EXPECT_FALSE(AddBloodPressureCoordinator::canOpen(nullptr));
    EXPECT_TRUE(Foundation::Console::shared().contains(
        "AddBloodPressureCoordinator: no engine service, the entry is not opened"));
    Foundation::Process::terminate();
}

} // namespace add_blood_pressure_flow_test
