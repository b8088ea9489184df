#pragma once
// makeShared<T>(args...): a new T held by a std::shared_ptr, as std::make_shared makes it, for the
// reference types of the whole code base (views, view models, services, stream stages).
//
// std::make_shared puts the object and its reference counts in one block whose type depends on T,
// so every file compiles that block's machinery again for every type it makes, about a tenth of a
// screen file's compile time. Here the counts live in one block type shared by all types, made in
// Shared.cpp, and only T's construction and deletion depend on T. An object that derives from
// std::enable_shared_from_this<B> is owned through B, so shared_from_this() and weak_from_this()
// work as with std::make_shared; blocks of the few such bases are the only typed ones. The object
// and its counts are two allocations, not one.

#include <memory>
#include <utility>

namespace Foundation {

namespace detail {

// A shared owner of `object` that calls `destroy(object)` when the last owner goes; calls it at
// once when the owner cannot be made.
[[nodiscard]] std::shared_ptr<void> ownObject(void* object, void (*destroy)(void*));

template <class T> void destroyObject(void* object) noexcept {
    delete static_cast<T*>(object);
}

template <class T, class Base> void destroyObjectFrom(Base* object) noexcept {
    delete static_cast<T*>(object);
}

} // namespace detail

template <class T, class... Args> [[nodiscard]] std::shared_ptr<T> makeShared(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    if constexpr (requires { object->weak_from_this(); }) {
        using Base = typename decltype(object->weak_from_this())::element_type;
        return std::shared_ptr<T>(
            std::shared_ptr<Base>(static_cast<Base*>(object), &detail::destroyObjectFrom<T, Base>),
            object);
    } else {
        return std::shared_ptr<T>(
            detail::ownObject(const_cast<void*>(static_cast<const void*>(object)),
                              &detail::destroyObject<T>),
            object);
    }
}

} // namespace Foundation
