/*
 * Starts the migrations, then waits for their reports and a timer before asking the model to
 * close.
 */
#include "Vitalune/Screens/Entry/Update/UpdateViewController.hpp"

#include "Rx/MainScheduler.hpp"
#include "Rx/Operators/Combining.hpp"

void UpdateViewController::bind() {
    const auto model = viewModel();
    model->migrateHRV();
    model->migrateBloodPressure();
    model->migrateUser();
    const std::weak_ptr<UpdateViewModel> weak = model;
    // A step may report before this subscription exists; its replaying subject keeps the event.
    // The timer starts here, so a quick migration still shows the screen for 3 s.
    Rx::zip(model->hrvCompletedSubject.asObservable(),
            model->bloodPressureCompletedSubject.asObservable(),
            model->userCompletedSubject.asObservable(),
            Rx::Observable<std::int64_t>::timer(3.0, Rx::MainScheduler::instance()))
        .take(1)
        .subscribe([weak](const auto&) {
            if (const auto viewModel = weak.lock()) viewModel->closeSubject.onNext({});
        })
        .disposed(disposeBag);
}
