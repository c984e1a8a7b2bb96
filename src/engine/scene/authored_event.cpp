/*
 * Binds a call written as text to an object and one of its described operations. Read takes off
 * the node prefix, and Bind splits the rest, searches for the target and settles the argument. All
 * this happens once, so a mistake in the text shows up on reading, and Invoke only has to make the
 * call.
 */
#include "engine/scene/authored_event.h"

namespace engine {

namespace {

// Views into the parsed text, which must outlive them.
struct CallText {
    std::string_view type;
    std::string_view operation;
    std::optional<std::string_view> argument;
};

CallText ParseCall(std::string_view text) {
    CallText call;
    // The argument is cut off first, or the dot in "Dim(0.5)" would pass for the one after a
    // class. Empty parentheses give an empty argument, which is not the same as none: it is still
    // parsed, and replaces the offered one.
    if (const auto open = text.find('('); open != text.npos && text.ends_with(')')) {
        call.argument = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }

    if (const auto dot = text.find('.'); dot != text.npos) {
        call.type = text.substr(0, dot);
        text.remove_prefix(dot + 1);
    }

    call.operation = text;
    return call;
}

// Static because bound calls keep pointers to the operations in it.
const TypeInfo& NodeOperations() {
    static const TypeInfo type = [] {
        TypeInfo described;
        Schema<Node> schema(described);
        schema.Operation("SetActive", &Node::SetActive);
        schema.Operation("Destroy", &Node::Destroy);
        return described;
    }();
    return type;
}

std::pair<Object*, const OperationInfo*> FindOperation(const CallText& call, Node& start, bool upwards) {
    // Without a class, the node's own operations come before those of its components, and they
    // apply to the starting node alone, never to one above it.
    if (const OperationInfo* own = NodeOperations().FindOperation(call.operation); own && call.type.empty()) {
        return {&start, own};
    }

    for (Node* node = &start; node != nullptr; node = upwards ? node->Parent() : nullptr) {
        for (const auto& component : node->Components()) {
            const OperationInfo* operation = component->Type().FindOperation(call.operation);
            if (operation != nullptr && (call.type.empty() || component->Type().Is(call.type))) {
                return {component.get(), operation};
            }
        }
    }

    throw Error("no {} on {}{} has the operation {}", call.type.empty() ? "component" : call.type,
                upwards ? "or above " : "", start.Path(), call.operation);
}

} // namespace

AuthoredCall AuthoredCall::Bind(std::string_view text, Node& node, bool upwards, const Argument& offered) {
    const CallText parsed = ParseCall(text);
    const auto [target, operation] = FindOperation(parsed, node, upwards);

    AuthoredCall call;
    call.target = target;
    call.operation = operation;

    // Only the kind of the offered argument is compared, not its value, so a default-made one will
    // do for binding. An argument in the text takes precedence over it.
    const bool takesArgument = !std::holds_alternative<std::monostate>(operation->parameter);
    if (parsed.argument) {
        call.argument = operation->ParseArgument(*parsed.argument);
    } else if (takesArgument && operation->parameter.index() != offered.index()) {
        throw Error("{} needs an argument", operation->name);
    }
    return call;
}

AuthoredCall AuthoredCall::Read(const DataReader& reader, const Argument& offered) {
    const NodeScope& scope = NodeScope::Of(reader);
    std::string_view text = reader.String();

    // A node that is named is the only one searched. Without a name, the search starts at the
    // scope's own node and climbs.
    const bool namesNode = text.starts_with('$');
    Node* node = scope.self;
    if (namesNode) {
        const auto colon = text.find(':');
        node = &scope.Resolve(text.substr(0, colon), reader);
        text.remove_prefix(colon + 1);
    }

    try {
        return Bind(text, *node, !namesNode, offered);
    } catch (const Error& error) {
        reader.Fail("{}", error.what());
    }
}

void AuthoredCall::Invoke(const Argument& offered) const {
    if (Object* object = target) {
        // The cast gives the address of the whole object, which may differ from that of its Object
        // base.
        operation->call(dynamic_cast<void*>(object), argument ? *argument : offered);
    }
}

} // namespace engine
