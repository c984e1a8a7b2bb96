#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace engine {

/// Base of whatever a `Ref` can point at or an event handler can belong to. Main thread only.
/// Interfaces do not derive from it; the classes that implement them do.
class Object {
public:
    Object() = default;
    Object(const Object&) {}
    // Copies nothing, so it needs no guard against itself.
    Object& operator=(const Object&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object();

protected:
    /// Makes every reference to this object read as null ahead of its destructor.
    void Expire();

private:
    friend class LifeWatch;

    struct Life {
        int holders = 1;
        bool alive = true;
    };

    Life* SharedLife() const;

    mutable Life* life = nullptr;
};

/// Knows whether an object still exists.
class LifeWatch {
public:
    LifeWatch() = default;
    explicit LifeWatch(const Object* object);
    LifeWatch(const LifeWatch& other) : life(other.life) { Hold(); }
    LifeWatch(LifeWatch&& other) noexcept : life(std::exchange(other.life, nullptr)) {}
    ~LifeWatch();

    LifeWatch& operator=(LifeWatch other) noexcept {
        std::swap(life, other.life);
        return *this;
    }

    bool IsAlive() const { return life != nullptr && life->alive; }
    bool HasDied() const { return life != nullptr && !life->alive; }
    bool operator==(const LifeWatch&) const = default;

private:
    void Hold() {
        if (life != nullptr) {
            ++life->holders;
        }
    }

    Object::Life* life = nullptr;
};

namespace detail {

[[noreturn]] void FailOnNullRef();
[[noreturn]] void FailOnUnwatchable(const std::type_info& type);

/// The object behind a pointer, which may be to one of its interfaces.
template <class T>
const Object* AsObject(const T* pointer) {
    if constexpr (std::derived_from<T, Object>) {
        return pointer;
    } else {
        const auto* object = dynamic_cast<const Object*>(pointer);
        if (pointer != nullptr && object == nullptr) {
            FailOnUnwatchable(typeid(*pointer));
        }
        return object;
    }
}

} // namespace detail

/// A pointer that reads as null once its object is destroyed. `T` is an `Object` or an interface of one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : pointer(object), watch(detail::AsObject(object)) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : pointer(other.Get()), watch(other.watch) {}

    T* Get() const { return watch.IsAlive() ? pointer : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!watch.IsAlive()) {
            detail::FailOnNullRef();
        }
        return pointer;
    }

    /// The same object as another class, or null.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    template <class U>
    friend class Ref;

    T* pointer = nullptr;
    LifeWatch watch;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace engine
