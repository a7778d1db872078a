#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace quorrix {

template <class T>
class Ptr;
template <class T>
class Weak;

/// Base of the counted objects. They are made with `make`, owned through `Ptr` and used on the frame thread only.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    int referenceCount() const { return count_; }

protected:
    Ref() = default;

private:
    template <class T>
    friend class Ptr;
    template <class T>
    friend class Weak;

    void retain() const { ++count_; }
    void release() const;
    const std::shared_ptr<bool>& aliveFlag() const;

    mutable int count_ = 0;
    mutable std::shared_ptr<bool> alive_;
};

/// An owning pointer to a counted object. Any raw pointer to a live one converts to it, and it converts back.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* object) : object_(object), counted_(object) { retain(); }
    Ptr(const Ptr& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    Ptr(Ptr&& other) noexcept { swap(other); }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ptr(const Ptr<U>& other) : Ptr(other.get()) {}
    ~Ptr() {
        if (counted_) counted_->release();
    }

    Ptr& operator=(Ptr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }
    void reset() { *this = nullptr; }

private:
    void retain() {
        if (counted_) counted_->retain();
    }
    void swap(Ptr& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    const Ref* counted_ =
        nullptr;  // Kept beside the object, so that a member may point at a type that is only declared.
};

/// A pointer that does not keep its object alive and reads as null once the object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : Weak(object, object) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Weak(const Ptr<U>& object) : Weak(object.get()) {}
    /// For an interface or a member of `owner`, which is not counted itself.
    Weak(T* part, const Ref* owner) : object_(part), alive_(owner ? owner->aliveFlag() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    Ptr<T> lock() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Weak(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

/// Makes a counted object. Its constructor must not let a `Ptr` to itself come and go: that would end its life.
template <class T, class... Args>
Ptr<T> make(Args&&... args) {
    return Ptr<T>(new T(std::forward<Args>(args)...));
}

/// Keeps objects alive until the end of the frame.
class ReleasePool {
public:
    static void add(Ptr<const Ref> object);
    static void drain();
};

/// Gives a pointer that stays good until the end of the frame, even if nobody takes ownership.
template <class T>
T* autorelease(const Ptr<T>& object) {
    ReleasePool::add(object.get());
    return object.get();
}

/// Wraps a closure so that it does nothing once `owner` is gone, and keeps `owner` alive while it runs.
template <class Function>
auto whileAlive(const Ref* owner, Function function) {
    return [owner = Weak<const Ref>(owner), function = std::move(function)](auto&&... args) mutable {
        using Result = decltype(function(std::forward<decltype(args)>(args)...));
        const Ptr<const Ref> held = owner.lock();
        return held ? function(std::forward<decltype(args)>(args)...) : Result();
    };
}

}  // namespace quorrix
