/*
 * Builds the untyped owner that makeShared aliases to a typed pointer.
 */
#include "Foundation/Shared.hpp"

namespace Foundation::detail {

std::shared_ptr<void> ownObject(void* object, void (*destroy)(void*)) {
    return std::shared_ptr<void>(object, destroy);
}

} // namespace Foundation::detail
