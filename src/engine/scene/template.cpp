/*
 * Builds a template's node tree from data in two passes. ReadNode creates the nodes, sets their
 * properties, attaches components and enters ids in a NodeScope; ReadComponents then walks the
 * same data again and fills the components' fields. The scope is a local of Template::Read and
 * reaches field readers through the context's `nodes` pointer, so it can be used only during that
 * read. The second pass finds components and children by position, so both passes must walk
 * members and children in the same order.
 */
#include "engine/scene/template.h"

#include <cctype>

namespace engine {

static const Registration<Template> registration;

namespace {

// A capital first letter marks a component. A null member counts as none in both passes, which
// keeps their positions in step. The cast is needed because std::isupper is undefined for negative
// values.
bool NamesComponent(const DataReader& member) {
    return !member.IsNull() && std::isupper(static_cast<unsigned char>(member.Key()[0])) != 0;
}

/// Fills the parent, less a margin: true, one number, [across, up] or [left, bottom, right, top].
void Stretch(Node& node, const DataReader& reader) {
    Vec4 margins{};
    if (reader.IsList() && reader.Value().items.size() == 2) {
        // Two numbers serve both sides: [10, 5] becomes left 10, bottom 5, right 10, top 5.
        margins = Vec4(reader.As<Vec2>(), reader.As<Vec2>());
    } else if (reader.IsList() || reader.IsNumber()) {
        margins = reader.As<Vec4>();
    } else if (!reader.Bool()) {
        // False leaves the node as it was, while true goes on with margins of zero.
        return;
    }

    const Vec2 low(margins.x, margins.y);
    const Vec2 high(margins.z, margins.w);
    node.SetAnchors(Vec2(0.0f), Vec2(1.0f));
    node.SetSizeDelta(-low - high);
    // With margins of 10 left and 30 right, a pivot of 0.5 and a parent 100 wide, the size delta
    // is -40 and the shift 10 - 40 * 0.5 = -10, so the node spans 10 to 70. Adding to the old
    // position keeps an offset given by "position".
    node.SetAnchoredPosition(node.AnchoredPosition() + low - (low + high) * node.Pivot());
}

} // namespace

const NodeScope& NodeScope::Of(const DataReader& reader) {
    if (reader.Context().nodes == nullptr) {
        reader.Fail("only a template can name nodes");
    }
    return *reader.Context().nodes;
}

Node& NodeScope::Resolve(std::string_view reference, const DataReader& reader) const {
    // Tested before the ids, so a node whose id is "self" cannot be reached by it.
    if (reference == "$self") {
        return *self;
    }

    const auto found = reference.starts_with('$') ? ids.find(std::string(reference.substr(1))) : ids.end();
    if (found == ids.end()) {
        reader.Fail("expected \"$\" and the id of a node of this template");
    }
    return *found->second;
}

/// Fields are read once the whole tree stands, since they may name any part of it.
void Template::Read(const DataReader& reader) {
    NodeScope scope;
    ReadContext context = reader.Context();
    context.nodes = &scope;
    const DataReader scoped(reader.Value(), context);

    root.reset(new Node);
    // Set before the properties are read, so an id on the root does not replace a name that is
    // already there.
    root->SetName(AssetName());
    ReadNode(*root, scoped, scope);
    ReadComponents(*root, scoped, scope);
}

void Template::ReadNode(Node& node, const DataReader& reader, NodeScope& scope) {
    for (const DataReader& member : reader.Members()) {
        if (NamesComponent(member)) {
            const TypeInfo* type = FindType(member.Key());
            if (type == nullptr) {
                member.Fail("no component is registered under this name");
            }
            node.Attach(*type);
        } else if (!member.IsNull()) {
            ReadProperty(node, member, scope);
        }
    }

    // Waits until all members are read, because it uses the pivot and position whatever their
    // order in the data. It overrides any anchors and size set there.
    if (const auto stretch = reader.Find("stretch"); stretch && !stretch->IsNull()) {
        Stretch(node, *stretch);
    }

    if (const auto children = reader.Find("children")) {
        for (const DataReader& child : children->Items()) {
            ReadNode(*node.CreateChild({}), child, scope);
        }
    }
}

void Template::ReadProperty(Node& node, const DataReader& property, NodeScope& scope) {
    const std::string& key = property.Key();
    if (key == "id") {
        // One map serves the whole tree, so an id must be unique in the template and not just
        // among siblings.
        if (!scope.ids.emplace(property.String(), &node).second) {
            property.Fail("another node has this id");
        }
        if (node.Name().empty()) {
            node.SetName(property.String());
        }
    } else if (key == "name") {
        node.SetName(property.String());
    } else if (key == "tag") {
        node.SetTag(property.String());
    } else if (key == "layer") {
        node.SetLayer(property.String());
    } else if (key == "active") {
        node.activeSelf = property.Bool();
    } else if (key == "position") {
        node.offset = property.As<Vec3>();
    } else if (key == "rotation") {
        // A single number turns the node about z, the axis that matters in two dimensions.
        node.SetLocalRotation(property.IsNumber() ? Vec3(0, 0, property.Float()) : property.As<Vec3>());
    } else if (key == "scale") {
        Codec<Vec3>::Read(node.scale, property);
    } else if (key == "size") {
        node.SetSizeDelta(property.As<Vec2>());
    } else if (key == "pivot") {
        node.SetPivot(property.As<Vec2>());
    } else if (key == "anchor") {
        node.SetAnchors(property.As<Vec2>(), property.As<Vec2>());
    } else if (key == "anchorMin") {
        node.SetAnchors(property.As<Vec2>(), node.AnchorMax());
    } else if (key == "anchorMax") {
        // Changes one corner and keeps the other, so "anchorMin" and "anchorMax" can come in
        // either order.
        node.SetAnchors(node.AnchorMin(), property.As<Vec2>());
    } else if (key != "children" && key != "stretch" && !(key == "type" && property.String() == "Template")) {
        property.Fail("a node has no such property");
    }
}

void Template::ReadComponents(Node& node, const DataReader& reader, NodeScope& scope) {
    // Must be set before this node's fields are read, and the children must come after them, since
    // each recursive call points "$self" at another node.
    scope.self = &node;

    auto next = node.Components().begin();
    for (const DataReader& member : reader.Members()) {
        if (NamesComponent(member)) {
            // Counts on ReadNode having attached exactly one component for each such member, in
            // this order.
            Component& component = **next++;
            if (const auto enabled = member.Find("enabled")) {
                component.enabled = enabled->Bool();
            }
            // The cast gives the address of the complete object, even where Component is not its
            // first base.
            component.Type().Read(dynamic_cast<void*>(&component), member, "enabled");
        }
    }

    if (const auto children = reader.Find("children")) {
        int index = 0;
        for (const DataReader& child : children->Items()) {
            ReadComponents(*node.Child(index++), child, scope);
        }
    }
}

} // namespace engine
