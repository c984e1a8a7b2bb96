/*
 * Adds to Selectable an authored event for clicks, public so that others can attach handlers.
 */
#pragma once

#include "engine/scene/authored_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
public:
    static void Describe(Schema<Button>& schema);

    void OnPointerClick(const PointerEvent& event) override;

    AuthoredEvent<> onClick;
};

} // namespace engine
