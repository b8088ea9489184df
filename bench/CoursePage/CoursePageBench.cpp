// The course page's configure(course:lessons:favorites:) of a 60-lesson course with every third
// lesson viewed and one underway, as after every progress update: the rows rebuilt, the page laid
// out and the window's frame rendered at the phone's 3× (frames kept, so only the damage is drawn
// again). Reported per update.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/Insights+CourseView.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CAFrameRenderer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include <benchmark/benchmark.h>

namespace course_page_bench {

// A fixed course and its lesson reports are built once, then given to the same page again and
// again, with layout and rendering after each configure. The reports are appended to the caller's
// vector in lesson order, one per lesson and each with a copy of it. Everything done only once,
// such as the first layout, first frame and appearance, happens before the timed loop, which
// therefore measures updates of a page already on screen.
Course sixtyLessons(std::vector<LessonReport>& reports) {
    Course course;
    course.id = "c1";
    course.duration = "30 days";
    course.studentsCount = 125000;
    course.title = LocalizedString::english("Breathing for every day of two months");
    course.description = LocalizedString::english("Sixty short lessons, one a day.");
    for (int i = 1; i <= 60; ++i) {
        Course::Lesson lesson;
        lesson.id = "l" + std::to_string(i);
        lesson.order = i;
        lesson.durationSeconds = 120 + i;
        lesson.title = LocalizedString::english("Lesson number " + std::to_string(i));
        course._lessons.push_back(lesson);
        // Lessons 3, 6 and so on to 60 are viewed, 20 in all. Lesson 31 is not a multiple of
        // three, so the one underway is never also a viewed one.
        reports.push_back(
            {course.id, lesson.id, lesson, i == 31 ? 40.0 : 0.0, i % 3 == 0, i == 31});
    }
    return course;
}

void BM_CoursePageConfigureLayoutAndRenderAt3x(benchmark::State& state) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    UIDevice::current()->setProfile(UIDeviceProfile::iPhone13Pro());
    {
        // The window, page and renderer live in this inner block so that they are destroyed before
        // the process is terminated below.
        const auto window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
        const auto page = make<InsightsView::CourseView>();
        window->addSubview(page);
        page->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
        std::vector<LessonReport> reports;
        const auto course = sixtyLessons(reports);
        page->configure(course, reports, {"c1"});
        window->layoutIfNeeded();
        // One renderer serves all frames: what it keeps from one frame is what lets the next draw
        // only the damage.
        CAFrameRenderer frames(3);
        UIViewRendering::renderFrame(*window, frames);
        Foundation::RunLoop::main().advance(1); // the one-time appearance
        // Draws the state after the appearance into the kept frames, so that the first timed frame
        // does not pay for it.
        UIViewRendering::renderFrame(*window, frames);
        for (auto _ : state) {
            // The page's own favorites are passed back, so an update leaves them as they are.
            page->configure(course, reports, page->favorites);
            window->layoutIfNeeded();
            benchmark::DoNotOptimize(UIViewRendering::renderFrame(*window, frames));
        }
        // The rate divides iterations / 1000 by the measured seconds, and the inversion turns that
        // into milliseconds per update: 200 updates in 3 s give 0.2 / 3, inverted 15 ms.
        state.counters["ms per update"] =
            benchmark::Counter(static_cast<double>(state.iterations()) / 1000.0,
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    Foundation::Process::terminate();
}
BENCHMARK(BM_CoursePageConfigureLayoutAndRenderAt3x)->Unit(benchmark::kMillisecond);

} // namespace course_page_bench
