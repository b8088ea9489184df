// The settings' profile editor on the phone at 3×. First: the editor opened over a stored profile
// (150 lb, 5.5 ft, 41, female) to its first laid-out frame: the controller and its page built,
// the five rows filled, laid out and the window rendered; reported per opening. Second: a fling
// across the weight row's 451-row pound wheel, open in the page: every row from 50 to 500 lb
// passes the middle of the wheel once, the wheel laid out at each (rows that leave hand their
// views back for reuse), the page rendered at the start and the end; reported per row passed.

#include "bench/Support/StoredHistory.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Profile/ChildViews/Pickers/Reusable/SettingsView+ProfileView+BaseRowPicker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Profile/SettingsViewController+ProfileViewController.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CAFrameRenderer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include <benchmark/benchmark.h>

namespace settings_profile_editor_bench {

std::shared_ptr<UserService> storedProfile() {
    auto users = Foundation::makeShared<UserService>();
    users->loadOrCreateUser();
    VitaluneUser user;
    user.weight = "150";
    user.height = "5.5";
    user.age = 41;
    user.gender = Gender::female;
    bench_support::mustStore(users->save(user));
    return users;
}

void launch() {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    UIDevice::current()->setProfile(UIDeviceProfile::iPhone13Pro());
}

void BM_ProfileEditorOpenedToItsFirstLaidOutFrameAt3x(benchmark::State& state) {
    launch();
    {
        const auto users = storedProfile();
        const auto window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
        CAFrameRenderer frames(3);
        for (auto _ : state) {
            const auto editor = make<SettingsViewControllerProfileViewController>(users);
            window->setRootViewController(editor);
            window->layoutIfNeeded();
            benchmark::DoNotOptimize(UIViewRendering::renderFrame(*window, frames));
            state.PauseTiming();
            window->setRootViewController(nullptr);
            Foundation::RunLoop::main().runUntilIdle();
            state.ResumeTiming();
        }
        state.counters["ms per opening"] =
            benchmark::Counter(static_cast<double>(state.iterations()) / 1000.0,
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    Foundation::Process::terminate();
}
BENCHMARK(BM_ProfileEditorOpenedToItsFirstLaidOutFrameAt3x)->Unit(benchmark::kMillisecond);

void BM_FlingAcrossThePoundWheelWithReusedRows(benchmark::State& state) {
    launch();
    {
        const auto users = storedProfile();
        const auto window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
        const auto editor = make<SettingsViewControllerProfileViewController>(users);
        window->setRootViewController(editor);
        window->layoutIfNeeded();
        const auto row = editor->rootView()->weightView;
        row->headerButton->sendActions(UIControlEvents::touchUpInside);
        Foundation::RunLoop::main().advance(1);
        window->layoutIfNeeded();
        const auto& wheel = row->pickerView->pickerView;
        const int rows = wheel->numberOfRows(0);
        CAFrameRenderer frames(3);
        for (auto _ : state) {
            benchmark::DoNotOptimize(UIViewRendering::renderFrame(*window, frames));
            for (int passed = 0; passed < rows; ++passed) {
                wheel->selectRow(passed, 0, false);
                wheel->layoutIfNeeded();
            }
            benchmark::DoNotOptimize(UIViewRendering::renderFrame(*window, frames));
        }
        state.SetItemsProcessed(state.iterations() * rows);
        state.counters["rows"] = rows;
    }
    Foundation::Process::terminate();
}
BENCHMARK(BM_FlingAcrossThePoundWheelWithReusedRows)->Unit(benchmark::kMillisecond);

} // namespace settings_profile_editor_bench
