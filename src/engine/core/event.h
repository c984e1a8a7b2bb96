#pragma once

#include "engine/core/ref.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Names one added handler, so that a lambda can be removed again.
enum class Listener : std::uint64_t { None = 0 };

namespace detail {
Listener NextListener();
}

/// An ordered list of handlers. It copies as a value and fires from a snapshot: a handler added or removed
/// during a firing counts from the next one. A handler with an owner is dropped when the owner is destroyed.
template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    Event() = default;

    /// These two let a parameter of this type take `[] { ... }` or `{this, &Door::Open}`.
    template <std::invocable<Args...> F>
    Event(F function) {
        Add(std::move(function));
    }

    template <class Owner, class F>
    Event(const Owner& owner, F function) {
        Add(owner, std::move(function));
    }

    /// An empty function adds nothing.
    Listener Add(Function function) { return Add(nullptr, std::move(function)); }

    Listener Add(const Object* owner, Function function) {
        if (!function) {
            return Listener::None;
        }
        return Push({.owner = LifeWatch(owner), .function = std::move(function)});
    }

    template <class Owner, class Class>
    Listener Add(const Owner& owner, void (Class::*method)(Args...)) {
        return Push(Bind<Class>(owner, method));
    }

    /// Adds all the handlers of another event.
    void Append(const Event& other) {
        if (const auto added = other.handlers) {
            std::vector<Handler>& own = Edit();
            own.insert(own.end(), added->begin(), added->end());
        }
    }

    void Remove(Listener listener) {
        RemoveLast([&](const Handler& handler) { return handler.id == listener; });
    }

    /// Removes one handler: the last that was added with this owner and method.
    template <class Owner, class Class>
    void Remove(const Owner& owner, void (Class::*method)(Args...)) {
        const Handler wanted = Bind<Class>(owner, method);
        RemoveLast([&](const Handler& handler) {
            return handler.owner == wanted.owner && handler.method == wanted.method;
        });
    }

    void RemoveAll(const Object* owner) {
        if (handlers) {
            const LifeWatch watch(owner);
            std::erase_if(Edit(), [&](const Handler& handler) { return handler.owner == watch; });
        }
    }

    void Clear() { handlers.reset(); }

    bool IsArmed() const {
        return handlers && std::any_of(handlers->begin(), handlers->end(),
                                       [](const Handler& handler) { return !handler.owner.HasDied(); });
    }

    /// Fires and keeps the handlers.
    void Fire(Args... args) const { Call(handlers, args...); }

    /// Empties the event first, so that a handler can arm it again for the next time.
    void TakeAndFire(Args... args) { Call(std::move(handlers), args...); }

    /// Empties the event afterwards, also of handlers added meanwhile. The event must outlive the call.
    void FireAndClear(Args... args) {
        Fire(args...);
        Clear();
    }

private:
    using MethodBytes = std::array<std::byte, 2 * sizeof(void*)>;

    struct Handler {
        Listener id = Listener::None;
        LifeWatch owner;
        Function function;

        // A method is kept unwrapped: that allocates nothing and leaves it comparable.
        void* target = nullptr;
        MethodBytes method{};
        void (*callMethod)(const Handler&, Args...) = nullptr;
    };

    template <class Class>
    static Handler Bind(Class* target, void (Class::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(MethodBytes));

        Handler handler{.owner = LifeWatch(detail::AsObject(target)), .target = target};
        std::memcpy(handler.method.data(), &method, sizeof(method));
        handler.callMethod = [](const Handler& bound, Args... args) {
            void (Class::*stored)(Args...) = nullptr;
            std::memcpy(&stored, bound.method.data(), sizeof(stored));
            (static_cast<Class*>(bound.target)->*stored)(args...);
        };
        return handler;
    }

    static void Call(std::shared_ptr<std::vector<Handler>> snapshot, Args... args) {
        if (!snapshot) {
            return;
        }

        for (const Handler& handler : *snapshot) {
            if (handler.owner.HasDied()) {
                continue;
            }

            if (handler.target != nullptr) {
                handler.callMethod(handler, args...);
            } else if (handler.function) {
                handler.function(args...);
            }
        }
    }

    /// The list is shared with copies and running firings until someone changes it.
    std::vector<Handler>& Edit() {
        if (!handlers) {
            handlers = std::make_shared<std::vector<Handler>>();
        } else if (handlers.use_count() > 1) {
            handlers = std::make_shared<std::vector<Handler>>(*handlers);
        }
        return *handlers;
    }

    Listener Push(Handler handler) {
        std::vector<Handler>& own = Edit();
        std::erase_if(own, [](const Handler& old) { return old.owner.HasDied(); });

        handler.id = detail::NextListener();
        return own.emplace_back(std::move(handler)).id;
    }

    template <class Matches>
    void RemoveLast(Matches matches) {
        if (!handlers) {
            return;
        }

        std::vector<Handler>& own = Edit();
        const auto found = std::find_if(own.rbegin(), own.rend(), matches);
        if (found != own.rend()) {
            own.erase(std::next(found).base());
        }
    }

    std::shared_ptr<std::vector<Handler>> handlers;
};

extern template class Event<>;

} // namespace engine
