#pragma once
// SharedPtr<T> is the reference-counted pointer behind the cheap handles (Variable, Constraint).
// Its count is a plain integer, not an atomic: a solver and the handles it holds are used from one
// thread (the main queue), so paying for atomic increments on every copy would buy nothing.

#include <cstddef>
#include <utility>

namespace Layout::detail {

template <typename T> class SharedPtr {
public:
    SharedPtr() noexcept = default;
    template <typename... Args> static SharedPtr make(Args&&... args) {
        SharedPtr p;
        p.node_ = new Node{std::forward<Args>(args)..., 1};
        return p;
    }
    SharedPtr(const SharedPtr& other) noexcept : node_(other.node_) { retain(); }
    SharedPtr(SharedPtr&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    SharedPtr& operator=(const SharedPtr& other) noexcept {
        SharedPtr copy(other);
        std::swap(node_, copy.node_);
        return *this;
    }
    SharedPtr& operator=(SharedPtr&& other) noexcept {
        SharedPtr moved(std::move(other));
        std::swap(node_, moved.node_);
        return *this;
    }
    ~SharedPtr() { release(); }

    [[nodiscard]] T* get() const noexcept { return node_ ? &node_->value : nullptr; }
    [[nodiscard]] T* operator->() const noexcept { return get(); }
    [[nodiscard]] T& operator*() const noexcept { return node_->value; }
    [[nodiscard]] explicit operator bool() const noexcept { return node_ != nullptr; }
    [[nodiscard]] std::size_t useCount() const noexcept { return node_ ? node_->count : 0; }

private:
    struct Node {
        T value;
        std::size_t count;
    };
    void retain() const noexcept {
        if (node_) ++node_->count;
    }
    void release() noexcept {
        Node* node = std::exchange(node_, nullptr);
        if (node && --node->count == 0) destroy(node);
    }
    // Kept out of line: with the delete inlined, GCC's -Wuse-after-free cannot see that a second
    // handle's count was above one and warns about every pair of handles to one node.
    [[gnu::noinline]] static void destroy(Node* node) noexcept { delete node; }
    Node* node_ = nullptr;
};

} // namespace Layout::detail
