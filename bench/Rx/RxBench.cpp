// Rx emission cost: one value sent into a publish subject with 1 and with 100 subscribers, and one
// value through a five-operator chain (map, filter, scan, distinctUntilChanged, map) as screens
// build them. Inputs are consecutive integers; "per_value" is the time per value sent.

#include "Rx/Rx.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace rx_bench {

void setPerValue(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations());
    state.counters["per_value"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void subjectEmission(benchmark::State& state) {
    Rx::PublishSubject<int> subject;
    long long sum = 0;
    std::vector<Rx::Disposable> subscriptions;
    for (int i = 0; i < state.range(0); ++i) {
        subscriptions.push_back(subject.subscribe([&sum](int x) { sum += x; }));
    }
    int value = 0;
    for (auto _ : state) {
        subject.onNext(++value);
    }
    benchmark::DoNotOptimize(sum);
    for (const auto& s : subscriptions)
        s.dispose();
    setPerValue(state);
}
BENCHMARK(subjectEmission)->Arg(1)->Arg(100);

void fiveOperatorChain(benchmark::State& state) {
    Rx::PublishSubject<int> subject;
    long long sum = 0;
    auto subscription = subject.map([](int x) { return x * 3; })
                            .filter([](int x) { return x % 2 == 0; })
                            .scan(0LL, [](long long acc, int x) { return acc + x; })
                            .distinctUntilChanged()
                            .map([](long long x) { return x / 2; })
                            .subscribe([&sum](long long x) { sum += x; });
    int value = 0;
    for (auto _ : state) {
        subject.onNext(++value);
    }
    benchmark::DoNotOptimize(sum);
    subscription.dispose();
    setPerValue(state);
}
BENCHMARK(fiveOperatorChain);

} // namespace rx_bench
