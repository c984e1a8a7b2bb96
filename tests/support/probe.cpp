/*
 * Registers Probe and describes its fields and its Note operation under the names used in its
 * schema.
 */
#include "support/probe.h"

namespace engine {

static const Registration<Probe> registration;

void Probe::Describe(Schema<Probe>& schema) {
    // The word is a keyword in C++, so the member needs another name.
    schema.Field("friend", &Probe::friendNode);
    schema.Field("poked", &Probe::poked);
    schema.Field("level", &Probe::level);
    schema.Field("word", &Probe::word);
    schema.Operation("Note", &Probe::Note);
}

} // namespace engine
