#pragma once

#include "content/locale/qorv_string.h"
#include "interaction/audio/sfx_events.h"

namespace ostrel {

/// One page of the journal. Its number, which also names its picture, is its place in the list.
struct JournalData {
    static void Describe(engine::Schema<JournalData>& schema);

    QorvText text;
    SFXEventBard bard = SFXEventBard::None;
};

class JournalList : public engine::Record {
public:
    static void Describe(engine::Schema<JournalList>& schema);

    std::vector<JournalData> journalPages;
};

} // namespace ostrel
