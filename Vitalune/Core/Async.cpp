#include "Vitalune/Core/Async.hpp"

#include "Foundation/DispatchQueue.hpp"

#include <utility>

void Async::main(Foundation::TimeInterval after, std::function<void()> execute) {
    using Foundation::DispatchQueue;
    using Foundation::DispatchTime;
    DispatchQueue::main().asyncAfter(DispatchTime::now() + after, std::move(execute));
}
