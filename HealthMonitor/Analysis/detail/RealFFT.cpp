#include "HealthMonitor/Analysis/detail/RealFFT.hpp"

#include <map>
#include <mutex>

namespace HMHealthMonitor::Private::detail {
namespace {

// One plan per size, made on first use with scratch buffers of FFTW's own alignment; transforms
// run it on their own buffers, allocated the same way. Plans live until the process ends, when the
// cache destroys them (so a leak checker at exit finds none).
std::mutex plannerMutex;

struct PlanCache {
    std::map<std::size_t, fftw_plan> plans;
    PlanCache() = default;
    PlanCache(const PlanCache&) = delete;
    PlanCache& operator=(const PlanCache&) = delete;
    ~PlanCache() {
        for (const auto& [size, plan] : plans)
            fftw_destroy_plan(plan);
    }
};

fftw_plan planFor(std::size_t n) {
    static PlanCache cache;
    auto& plans = cache.plans;
    const std::lock_guard lock(plannerMutex);
    if (const auto found = plans.find(n); found != plans.end()) return found->second;
    auto* in = static_cast<double*>(fftw_malloc(sizeof(double) * n));
    auto* out = static_cast<fftw_complex*>(fftw_malloc(sizeof(fftw_complex) * (n / 2 + 1)));
    fftw_plan plan = nullptr;
    if (in && out) plan = fftw_plan_dft_r2c_1d(static_cast<int>(n), in, out, FFTW_ESTIMATE);
    fftw_free(in);
    fftw_free(out);
    if (plan) plans.emplace(n, plan);
    return plan;
}

} // namespace

RealFFT::RealFFT(std::size_t n) : n_(n) {
    if (n == 0 || n > (1u << 30)) return;
    input_ = static_cast<double*>(fftw_malloc(sizeof(double) * n));
    output_ = static_cast<fftw_complex*>(fftw_malloc(sizeof(fftw_complex) * (n / 2 + 1)));
    if (input_ && output_) plan_ = planFor(n);
}

RealFFT::~RealFFT() {
    fftw_free(input_);
    fftw_free(output_);
}

void RealFFT::execute() {
    fftw_execute_dft_r2c(plan_, input_, output_);
}

} // namespace HMHealthMonitor::Private::detail
