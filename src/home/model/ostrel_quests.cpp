/*
 * Tracks which adventures are open and which of their quests are won, using the quest log's flags
 * together with the quest catalogue. Winning a quest sets its flag, retries the adventures that
 * are waiting and, once the whole adventure is complete, follows its unlock texts. What cannot
 * open yet goes into the pending list for a later win. Progress is read back as the unbroken run
 * of wins, which also decides whether a stored run still fits the home.
 */
#include "content/game_context.h"
#include "content/hero.h"
#include "content/quests/quest_data.h"
#include "content/quests/quest_manager.h"
#include "content/quests/region_data.h"
#include "engine/core/strings.h"
#include "home/model/ostrel.h"
#include "run/dunegeon_session.h"

#include <regex>

namespace ostrel {

namespace {

/// Opens as soon as its prerequisites hold, also in a game that was saved without it.
constexpr int AlwaysOfferedAdventure = 7;
constexpr int PiratesAdventure = 21;

/// Stands in the pending list for a choice of which no adventure could open.
constexpr int NoAdventure = -1;

const QuestManager& Catalogue() {
    // An empty catalogue stands in while the context has none, so callers can use the reference
    // without a null test.
    static const QuestManager empty;
    const QuestManager* quests = GameContext::Current().Quests();
    return quests != nullptr ? *quests : empty;
}

} // namespace

int Ostrel::AdventureProgress(int advIndex) const {
    const std::vector<int>* flags = questLog.Find(advIndex);
    if (flags == nullptr) {
        return -1;
    }
    // The position of the first flag that is not 1 is the length of the unbroken run: 1,1,0,1
    // gives 2, and 1,1,1 gives 3.
    return static_cast<int>(std::ranges::find_if(*flags, [](int flag) { return flag != 1; }) -
                            flags->begin());
}

bool Ostrel::UnlockAdventure(int index) {
    const auto adventure = Catalogue().getAdventureByIndex(index);
    // Refusing an adventure that is already open keeps the lists below free of a second entry for
    // it. Prerequisites are not checked here; the callers ask CanUnlock first.
    if (!adventure || questLog.Contains(index)) {
        return false;
    }

    questLog[index].resize(adventure->quests.size());
    bonusUnlocked.push_back(index);
    mapAdventuresToReveal.push_back(index);
    dirt();
    return true;
}

void Ostrel::VerifyAdventureProgress() {
    if (Catalogue().CanUnlock(AlwaysOfferedAdventure)) {
        UnlockAdventure(AlwaysOfferedAdventure);
    }
}

void Ostrel::QuestComplete(const QuestData& quest) {
    const std::vector<std::string> pieces = engine::Split(quest.AssetName(), '-');
    const std::optional<int> adventure = engine::ParseInt(pieces.front());
    const std::size_t index = AdvantureData::QuestLetters.find(pieces.back()[0]);
    if (pieces.size() < 3 || !adventure || !questLog.Contains(*adventure) ||
        index == std::string_view::npos) {
        return;
    }

    std::vector<int>& flags = questLog[*adventure];
    // Only ever grows the list: with one flag stored and index 2 won, it becomes three long and
    // the gap is filled with 0.
    flags.resize(std::max(flags.size(), index + 1));
    flags[index] = 1;
    dirt();

    RetryPendingUnlocks();
    if (Catalogue().IsCompleted(*adventure)) {
        for (const std::string& text : Catalogue().getAdventureByIndex(*adventure)->questUnlocks) {
            FollowUnlock(text);
        }
    }
}

void Ostrel::RetryPendingUnlocks() {
    // Walks backwards so that erasing skips nothing. If 12 opens in 9, 12, 14, erase returns the
    // place of 14 and the next step back lands on 9. UnlockAdventure must not touch this list, or
    // the iterator would be lost.
    for (auto pending = adventuresToTryToUnlock.end(); pending != adventuresToTryToUnlock.begin();) {
        if (Catalogue().CanUnlock(*--pending)) {
            UnlockAdventure(*pending);
            pending = adventuresToTryToUnlock.erase(pending);
        }
    }
}

/// "9" names one adventure, which waits until it can open; "5|6" opens the first of them that can.
void Ostrel::FollowUnlock(const std::string& text) {
    // Every piece is parsed before anything opens, so one bad number makes the whole text do
    // nothing.
    std::vector<int> choices;
    for (const std::string& piece : engine::Split(text, '|')) {
        const std::optional<int> index = engine::ParseInt(piece);
        if (!index) {
            return;
        }
        choices.push_back(*index);
    }

    for (const int index : choices) {
        if (!questLog.Contains(index) && Catalogue().CanUnlock(index)) {
            UnlockAdventure(index);
            return;
        }
    }

    // A choice does not wait for its own adventures: if neither half of "5|6" can open, only the
    // marker is stored. A single adventure is stored by its index and retried after later wins.
    if (choices.size() > 1) {
        adventuresToTryToUnlock.push_back(NoAdventure);
    } else if (!questLog.Contains(choices.front())) {
        adventuresToTryToUnlock.push_back(choices.front());
    }
}

std::vector<int> Ostrel::CompleteQuests() const {
    std::vector<int> complete;
    for (const int index : questLog.Keys()) {
        const auto adventure = Catalogue().getAdventureByIndex(index);
        if (adventure && AdventureProgress(index) == std::ssize(adventure->quests)) {
            complete.push_back(index);
        }
    }
    return complete;
}

int Ostrel::NumCompleteRegionRuns(Region region) const {
    int runs = 0;
    if (const auto data = Catalogue().getRegion(region)) {
        for (const auto& adventure : data->adventures) {
            // An adventure that is not open answers -1, which must not lower the sum: 3, -1 and 2
            // give 5.
            runs += std::max(AdventureProgress(adventure->Id()), 0);
        }
    }
    return runs;
}

bool Ostrel::PiratesUnlocked() const {
    return questLog.Contains(PiratesAdventure);
}

QuestSetup Ostrel::GetValidQuestSetupFromSession(const DunegeonSession& session) const {
    QuestSetup setup{.blessing = GetGroupBlessing(session.blessingGrp)};

    const auto hero = std::ranges::find_if(
        wendrakes, [&](const auto& living) { return living->heroData()->IdName() == session.heroId; });
    if (hero != wendrakes.end()) {
        setup.hero = *hero;
    }

    std::smatch match;
    if (std::regex_search(session.questId, match, std::regex(R"((\d+)([A-CR]))"))) {
        const int id = engine::ParseInt(match.str(1)).value_or(NoAdventure);
        // A, B and C give 0, 1 and 2; R is capped to C and so gives 2 as well.
        const int index = std::min(match.str(2).front(), 'C') - 'A';
        // Only the next unwon quest is accepted. The second test guards the array: in a finished
        // adventure of two quests, progress 2 equals the index of C, but there is no third quest
        // to fetch.
        if (index == AdventureProgress(id) && index < Catalogue().NumQuestsInAdvenutre(id)) {
            setup.quest = Catalogue().getAdventureByIndex(id)->quests[index];
        }
    }
    return setup;
}

} // namespace ostrel
