/*
 * Tells whether the build has its cheats, and puts a node, or all that Visit reaches from it, on a
 * layer.
 */
#include "app/qorv_util.h"

#include "engine/scene/component.h"

namespace ostrel {

bool QorvUtil::CheatsEnabled() {
    return OSTREL_CHEATS != 0;
}

void QorvUtil::ChangeLayer(engine::Node* node, const std::string& layer, bool doChildren) {
    if (node == nullptr) {
        return;
    }

    if (doChildren) {
        node->Visit([&](engine::Node& below) { below.SetLayer(layer); });
    } else {
        node->SetLayer(layer);
    }
}

} // namespace ostrel
