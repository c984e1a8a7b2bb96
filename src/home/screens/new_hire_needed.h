#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace ostrel {

/// The notice that a class has lost its hero. It goes away by itself, or with the home at rest that it is
/// shown over.
class NewHireNeeded : public engine::Component {
public:
    static void Describe(engine::Schema<NewHireNeeded>& schema);

    void Show(const std::string& className);
    void Hide();

private:
    engine::Ref<engine::Label> textObject;
    float showTime = 7.0f;
};

} // namespace ostrel
