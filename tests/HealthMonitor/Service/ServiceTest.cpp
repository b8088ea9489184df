/*
 * Drives the health monitor service through its calls, with a fake camera permission and a colour
 * helper that recognises nothing, and checks the calendar helpers beside it. The tracking tests
 * turn the main run loop before comparing state, while analysis, trend and interpretation results
 * are read straight after the call. The fixture launches a process with Berlin time, a resource
 * path and the standard capture devices, and keeps subscriptions in a bag that is emptied before
 * the process ends. A test must call makeService before it touches the permission, since that call
 * creates the fake.
 */
#include "HealthMonitor/Service/HMHealthMonitor+Calendar.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+Service.hpp"

#include "AVFoundation/AVCaptureDevice.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/TimeZone.hpp"
#include "Rx/BehaviorSubject.hpp"
#include "Rx/DisposeBag.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace service_test {

using namespace HMHealthMonitor;
using Foundation::Date;
using Foundation::RunLoop;

namespace {

// A camera permission whose status and answer to the question the test sets.
class FakePermission : public HMCameraPermissionService {
public:
    explicit FakePermission(AVAuthorizationStatus status) : status_(status) {}

    TrackerResponse permission() const override {
        // Reads the subject's current value, so an answer published by requestAuthorization shows
        // here at once.
        switch (status_.value()) {
        case AVAuthorizationStatus::authorized: return TrackerResponse::track;
        case AVAuthorizationStatus::denied:
        case AVAuthorizationStatus::restricted: return TrackerResponse::permissionDenied;
        default: return TrackerResponse::permissionNotDetermined;
        }
    }
    Rx::Observable<AVAuthorizationStatus> isAuthorizedObservable() const override { return status_; }
    // Acts when called, not when subscribed to: the request is counted and the answer reaches the
    // status observers before the observable is returned. The returned value carries no verdict,
    // so the caller has to read the status.
    Rx::Observable<Private::Empty> requestAuthorization() override {
        ++requests;
        status_.onNext(answer);
        return Rx::Observable<Private::Empty>::just(Private::Empty{});
    }

    // Read at the moment of the request, so a test must set it after makeService and before
    // tracking starts.
    AVAuthorizationStatus answer = AVAuthorizationStatus::denied;
    int requests = 0;

private:
    // A behaviour subject repeats its latest value to a new subscriber, so a late one still learns
    // the status.
    Rx::BehaviorSubject<AVAuthorizationStatus> status_;
};

// Frames never reach it in these tests.
class NoColor : public HMHealthMonitorColorHelper {
public:
    std::optional<UIColor> calculateMeanColor(const std::shared_ptr<UIImage>&) override { return {}; }
    bool isEnoughRedColorFrom(const std::shared_ptr<UIImage>&) override { return false; }
    bool matchImage(const std::shared_ptr<UIImage>&) override { return false; }
};

class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::TimeZone::setCurrent(*Foundation::TimeZone::make("Europe/Berlin"));
        Foundation::Bundle::main()->setResourcePath(Foundation::Process::current().sandboxRoot());
        AVCaptureDevice::setDevices(AVCaptureDevice::makeStandardDevices());
    }
    void TearDown() override {
        // Assigning a fresh bag disposes the subscriptions while the process is still running,
        // before terminate ends it.
        bag = Rx::DisposeBag();
        Foundation::Process::terminate();
    }

    std::unique_ptr<Service> makeService(AVAuthorizationStatus status) {
        // The test keeps a share of the fake, to set the answer and count requests while the
        // service uses it. A further call replaces it, so the count starts again at 0.
        permission = std::make_shared<FakePermission>(status);
        return std::make_unique<Service>(std::make_shared<NoColor>(), permission);
    }

    std::shared_ptr<FakePermission> permission;
    Rx::DisposeBag bag;
};

TEST_F(ServiceTest, StartAnswersOnceAndCompletes) {
    struct Case {
        const char* name;
        AVAuthorizationStatus status;
        AVAuthorizationStatus answer;
        TrackerResponse response;
        bool tracking;
        int requests;
    };
    using S = AVAuthorizationStatus;
    // An authorised camera is not asked for again, while a denied one still leads to one request,
    // here denied once more. From undetermined, a granted request leads to tracking within the
    // same subscription.
    const Case cases[] = {
        {"authorised", S::authorized, S::authorized, TrackerResponse::track, true, 0},
        {"denied", S::denied, S::denied, TrackerResponse::permissionDenied, false, 1},
        {"asked and granted", S::notDetermined, S::authorized, TrackerResponse::track, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto service = makeService(c.status);
        permission->answer = c.answer;
        std::vector<TrackerResponse> answers;
        bool completed = false;
        service->trackStart()
            .subscribe([&](const TrackerResponse& r) { answers.push_back(r); }, nullptr,
                       [&] { completed = true; })
            .disposed(bag);
        // Lets queued work and timers due within half a second run before the results are
        // compared.
        RunLoop::main().advance(0.5);
        // Comparing the whole list also catches a second answer.
        EXPECT_EQ(answers, std::vector<TrackerResponse>{c.response});
        EXPECT_TRUE(completed);
        EXPECT_EQ(service->isTracking(), c.tracking);
        EXPECT_EQ(permission->requests, c.requests);
        service->trackCancel();
        // The observers hold references to answers and completed, which end with this pass of the
        // loop, so the subscriptions must go first.
        bag = Rx::DisposeBag();
    }
}

TEST_F(ServiceTest, FinishWithoutACaptureIsIgnored) {
    auto service = makeService(AVAuthorizationStatus::authorized);
    service->trackFinish();
    // Runs work that trackFinish may have queued, so that a late change of state would show too.
    RunLoop::main().runUntilIdle();
    EXPECT_FALSE(service->isTracking());
}

TEST_F(ServiceTest, AnalyzeRunsAtTheCallAndEmitsOneValueToEachSubscriber) {
    auto service = makeService(AVAuthorizationStatus::authorized);
    std::vector<double> rr;
    // 120 intervals swinging between about 760 and 840 ms, around the 800 ms that match 75 bpm
    // (60000 / 800).
    for (int i = 0; i < 120; ++i) rr.push_back(800 + 40 * std::sin(i * 0.7));
    const auto analysis =
        service->analyze({rr, rr, 75}, {15000}, HMHealthVariability::Source::Monitor::ppg);
    std::vector<std::string> ids;
    int completions = 0;
    for (int s = 0; s < 2; ++s) {
        // The run loop is not turned in this test, so both values must arrive during subscribe.
        analysis
            .subscribe([&](const std::optional<HMHealthVariability>& r) { ids.push_back(r ? r->id : ""); },
                       nullptr, [&] { ++completions; })
            .disposed(bag);
    }
    ASSERT_EQ(ids.size(), 2u);
    // An absent result is recorded as an empty id, and two of those would be equal as well, so the
    // comparison below needs this check.
    EXPECT_FALSE(ids[0].empty());
    EXPECT_EQ(ids[0], ids[1]); // one analysis, at the call
    EXPECT_EQ(completions, 2);

    int absent = 0;
    bool failed = false;
    // A single interval gives the subscriber one empty optional, not an error.
    service->analyze({{800}, {800}, 75}, {15000}, HMHealthVariability::Source::Monitor::ppg)
        .subscribe([&](const std::optional<HMHealthVariability>& r) { absent += !r; },
                   [&](std::exception_ptr) { failed = true; }, [] {})
        .disposed(bag);
    EXPECT_EQ(absent, 1);
    EXPECT_FALSE(failed);
}

TEST_F(ServiceTest, ValidityTrendAndInterpretationForwarding) {
    auto service = makeService(AVAuthorizationStatus::authorized);
    HMHealthVariability record;
    // The limit of 15000 is itself valid. NaN is not, although a check written as total > limit
    // would let it through.
    const struct {
        double total;
        bool valid;
    } totals[] = {{15000, true}, {15001, false}, {std::numeric_limits<double>::quiet_NaN(), false}};
    for (const auto& t : totals) {
        record.spectral.frequency.absolute.total = t.total;
        EXPECT_EQ(service->isValidMeasurement(record, {15000}), t.valid) << t.total;
    }

    EXPECT_EQ(service->findTrend({}), std::make_pair(0.0, TrendDirection::noChanged));
    // The points fall by 2 per step. The test asks for the sign alone and leaves the scale of the
    // number open.
    const auto falling = service->findTrend({{0, 5}, {1, 3}, {2, 1}});
    EXPECT_LT(falling.first, 0);
    EXPECT_EQ(falling.second, TrendDirection::decreased);

    record.bio.stress = 85;
    const HMHealthVariability::Profile profile{30, HMHealthVariability::Profile::Gender::male};
    // The record still has the NaN total from the loop above, which must not disturb the stress
    // texts.
    const auto result = service->interpret(InterpretationType::stress, record, profile, {15000});
    EXPECT_EQ(result.title, "stress_title");
    EXPECT_EQ(result.description, "stress_description");
    EXPECT_EQ(result.unit, "stress_unit");
    EXPECT_EQ(result.standard, "stress_standard_range");
    EXPECT_EQ(result.range.first, "stress_high");
    EXPECT_EQ(result.interpretation, "stress_index10");
}

TEST_F(ServiceTest, CalendarHelpersFollowTheCurrentZone) {
    // 2025-03-10 23:59 in Berlin (UTC+1) is 22:59 UTC.
    const Date lateEvening{763257600 + 22 * 3600 + 59 * 60};
    // Midnight in Berlin is 23:00 UTC on the 9th, hence the 3600 seconds subtracted.
    EXPECT_EQ(Calendar::startOfDay(lateEvening), Date{763257600 - 3600});
    const Date first{763257600 - 3600};
    const auto third = Calendar::addingDays(2, first);
    ASSERT_TRUE(third.has_value());
    // Both ends count, so the midnights of 10, 11 and 12 March make three. An absent end gives no
    // days, which lets the optional from addingDays be passed on unopened.
    EXPECT_EQ(Calendar::daySequence(first, third).size(), 3u);
    EXPECT_TRUE(Calendar::daySequence(first, std::nullopt).empty());
    EXPECT_EQ(Calendar::hour(lateEvening), 23);
}

} // namespace

} // namespace service_test
