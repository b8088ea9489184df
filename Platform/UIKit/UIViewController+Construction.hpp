#pragma once
// Two-phase construction of objects whose base classes must reach the most-derived hooks (view
// controllers, coordinators, the app's views): make<T>(args...) constructs the object with
// Foundation::makeShared and then calls its did-construct hook, where virtual calls and
// shared_from_this work. A class takes part by naming its root in `TwoPhaseRoot`, declaring
// `friend struct TwoPhaseConstruction;` and overriding `didConstruct()` (calling the base first).

#include "Foundation/Shared.hpp"

#include <memory>
#include <utility>

struct TwoPhaseConstruction {
    template <class T> static void finish(T& object) {
        static_cast<typename T::TwoPhaseRoot&>(object).didConstruct();
    }
};

template <class T, class... Args> [[nodiscard]] std::shared_ptr<T> make(Args&&... args) {
    auto object = Foundation::makeShared<T>(std::forward<Args>(args)...);
    TwoPhaseConstruction::finish(*object);
    return object;
}
