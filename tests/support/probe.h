#pragma once

#include "engine/scene/authored_event.h"

namespace engine {

/// Writes down what happens to it.
class Probe : public Component {
public:
    static void Describe(Schema<Probe>& schema);

    void Note(const std::string& what) { notes += what + ' '; }

    /// What has been noted since the last call.
    std::string Heard() { return std::exchange(notes, {}); }

    Ref<Node> friendNode;
    AuthoredEvent<> poked;
    float level = 0.0f;
    std::string word;

private:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnDisabled() override { Note("disabled"); }

    std::string notes;
};

} // namespace engine
