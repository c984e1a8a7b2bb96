/*
 * Registers the journal's page list as a record and names what is read for it: a page must have a
 * text, while its bard may be left out and then stays None.
 */
#include "home/records/journal_list.h"

namespace ostrel {

static const engine::Registration<JournalList> registration;

void JournalData::Describe(engine::Schema<JournalData>& schema) {
    schema.Required("text", &JournalData::text);
    schema.Field("bard", &JournalData::bard);
}

void JournalList::Describe(engine::Schema<JournalList>& schema) {
    schema.Required("journalPages", &JournalList::journalPages);
}

} // namespace ostrel
