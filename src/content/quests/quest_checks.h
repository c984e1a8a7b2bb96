#pragma once

namespace ostrel {

class QuestData;

/// Throws `Error` for a quest whose parts do not fit together, most often because it could not be won.
void CheckQuest(const QuestData& quest);

} // namespace ostrel
