#pragma once
// A real-to-complex discrete Fourier transform of one size, out[k] = sum x[j] e^(-2 pi i j k / n)
// for k = 0..n/2, through FFTW. Plans are made once per size and kept for the process (FFTW's
// planner is not thread-safe; making one is serialised here, executing one is safe on any thread),
// and each transform owns its aligned buffers, so concurrent transforms share nothing else.

#include <fftw3.h>

#include <cstddef>
#include <memory>

namespace HMHealthMonitor::Private::detail {

class RealFFT {
public:
    explicit RealFFT(std::size_t n);
    RealFFT(const RealFFT&) = delete;
    RealFFT& operator=(const RealFFT&) = delete;
    ~RealFFT();

    // False when FFTW could not allocate or plan; input() and output() are then unusable.
    [[nodiscard]] bool isReady() const { return plan_ != nullptr; }
    [[nodiscard]] std::size_t size() const { return n_; }
    [[nodiscard]] double* input() { return input_; }
    [[nodiscard]] const fftw_complex* output() const { return output_; }
    void execute();

private:
    std::size_t n_;
    double* input_ = nullptr;
    fftw_complex* output_ = nullptr;
    fftw_plan plan_ = nullptr; // shared, owned by the plan cache
};

} // namespace HMHealthMonitor::Private::detail
