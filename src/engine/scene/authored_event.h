#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A call of a described operation, as data writes it:
///
///     Torch.Snuff             on the nearest Torch, on this node or above it
///     $door:Lock.Turn(2)      on the Lock of the node "door"
///     $flame:SetActive(true)  on the node itself
///
/// Without a class, any component there that has the operation will do.
class AuthoredCall {
public:
    /// Finds what `text`, which has no node prefix, names on `node` or, with `upwards`, above it.
    /// `offered` is the argument that the caller can supply when the text has none. Throws `Error`.
    static AuthoredCall Bind(std::string_view text, Node& node, bool upwards, const Argument& offered = {});

    static AuthoredCall Read(const DataReader& reader, const Argument& offered);

    void Invoke(const Argument& offered = {}) const;
    void Remap(const CopyMap& copies) { Codec<Ref<Object>>::Remap(target, copies); }
    const std::string& OperationName() const { return operation->name; }

private:
    Ref<Object> target;
    const OperationInfo* operation = nullptr;
    std::optional<Argument> argument;
};

/// An event whose first listeners are written in a template, as one call or a list of calls.
/// An operation that is given no argument there receives the event's own.
template <class... Args>
class AuthoredEvent : private Event<Args...> {
public:
    static_assert(sizeof...(Args) <= 1);

    using Event<Args...>::Add;
    using Event<Args...>::Remove;
    using Event<Args...>::RemoveAll;

    /// Keeps the authored listeners.
    using Event<Args...>::Clear;

    bool IsArmed() const { return !calls.empty() || Event<Args...>::IsArmed(); }

    void Fire(Args... args) const {
        for (const AuthoredCall& call : calls) {
            call.Invoke(Argument(args...));
        }
        Event<Args...>::Fire(args...);
    }

private:
    friend struct Codec<AuthoredEvent>;

    std::vector<AuthoredCall> calls;
};

template <class... Args>
struct Codec<AuthoredEvent<Args...>> {
    static void Read(AuthoredEvent<Args...>& event, const DataReader& reader) {
        for (const DataReader& call : reader.OneOrMore()) {
            event.calls.push_back(AuthoredCall::Read(call, Argument(std::remove_cvref_t<Args>{}...)));
        }
    }

    /// What code added to the original is not the copy's to call.
    static void Remap(AuthoredEvent<Args...>& event, const CopyMap& copies) {
        event.Clear();
        for (AuthoredCall& call : event.calls) {
            call.Remap(copies);
        }
    }
};

} // namespace engine
