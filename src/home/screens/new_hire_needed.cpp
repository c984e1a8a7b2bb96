/*
 * Fills a label with a localised text that names a class and sets an animator flag to bring the
 * notice up, then clears that flag once showTime has passed, or sooner if Hide is called.
 */
#include "home/screens/new_hire_needed.h"

#include "content/locale/texts.h"
#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "engine/text/label.h"

namespace ostrel {

static const engine::Registration<NewHireNeeded> registration;

void NewHireNeeded::Describe(engine::Schema<NewHireNeeded>& schema) {
    schema.Required("textObject", &NewHireNeeded::textObject);
    schema.Field("showTime", &NewHireNeeded::showTime);
}

void NewHireNeeded::Show(const std::string& className) {
    textObject->SetText(engine::ReplaceAll(UIText("new_hire_needed"), "{CLASS_NAME}", className));
    Self().Get<engine::Animator>()->SetBool("showing", true);
    After(showTime, [this] { Hide(); });
}

// Only the flag changes, so the label keeps its text.
void NewHireNeeded::Hide() {
    Self().Get<engine::Animator>()->SetBool("showing", false);
}

} // namespace ostrel
