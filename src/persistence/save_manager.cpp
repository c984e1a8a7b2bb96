#include "persistence/save_manager.h"

#include "app/game_manager.h"
#include "app/project_settings.h"
#include "app/widgets/message_scroll.h"
#include "content/locale/texts.h"
#include "content/quests/quest_manager.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/host.h"
#include "home/model/ostrel.h"
#include "interaction/audio/sound_manager.h"
#include "persistence/game_save_data.h"

namespace ostrel {

namespace {

constexpr const char* SavesDir = "GameSaves";
constexpr const char* LockName = "running.lock";
constexpr double SaveTickInterval = 1.0;
constexpr float EnterFadeSeconds = 1.0f;

// Long enough to be read, and seldom enough not to nag while a disk stays full.
constexpr float NoticeUnrollSeconds = 0.4f;
constexpr float NoticeSeconds = 6.0f;
constexpr double ReminderSeconds = 60.0;

engine::Host& Machine() {
    return engine::Engine::Current().GetHost();
}

/// Null when the file is missing or empty. Throws `engine::Error` when it is damaged. Fields that no record
/// knows are passed over, and listed in `unknownFields` when it is given.
template <class T>
std::unique_ptr<T> ReadRecord(const QorvFile& file, std::vector<std::string>* unknownFields = nullptr) {
    const std::string text = file.Read().value_or("");
    if (text.empty()) {
        return nullptr;
    }
    return std::make_unique<T>(engine::FromJson<T>(
        text, {.source = file.Path().filename(), .authored = false, .unknownFields = unknownFields}));
}

/// When the file was last written, or the first moment of the year 1 when that cannot be told.
engine::DateTime LastWritten(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, error);
    if (error) {
        return {};
    }
    const auto instant =
        std::chrono::floor<std::chrono::milliseconds>(std::chrono::file_clock::to_sys(written));
    return engine::DateTime::FromUnixMilliseconds(instant.time_since_epoch().count());
}

/// The text that tells the player why a write failed, in words that do not need the system's.
const char* NoticeFor(std::error_code reason) {
    const std::error_condition condition = reason.default_error_condition();
    if (condition == std::errc::no_space_on_device || condition == std::errc::file_too_large ||
        condition == std::error_condition(EDQUOT, std::generic_category())) {
        return "save_failed_full";
    }
    if (condition == std::errc::read_only_file_system || condition == std::errc::permission_denied ||
        condition == std::errc::operation_not_permitted) {
        return "save_failed_folder";
    }
    return "save_failed_disk";
}

/// The text that tells the player why this copy cannot take the lock.
const char* NoticeFor(const engine::FileLock& lock) {
    if (lock.IsHeldElsewhere()) {
        return "save_already_running";
    }
    return lock.IsClosed() ? "save_running_for_another_user" : NoticeFor(lock.Failure());
}

} // namespace

SaveManager::SaveManager() : settingsDef("gameSettings", "") {
    for (int slot = 0; slot < TotalSlots; ++slot) {
        slotDefs.emplace_back(fmt::format("Game_{}", slot), SavesDir);
    }

    if (!TakeLock() && (lock->IsHeldElsewhere() || lock->IsClosed())) {
        NoteFailure(NoticeFor(*lock));
        return;
    }

    // A folder that cannot be made shows as the failure of the first write. What stands in its place is moved
    // aside before the slots are read, so that they read as empty rather than damaged; never without the
    // lock.
    const std::filesystem::path saves = Machine().DataFolder() / SavesDir;
    if (lock->IsHeld() || lock->IsUnsupported()) {
        QorvFile::MakeFolder(saves);
    } else {
        std::error_code ignored;
        std::filesystem::create_directories(saves, ignored);
    }

    // A game killed in the middle of a save leaves its draft behind; the file itself is whole.
    const auto removeDrafts = [](const QorvFile& file) {
        engine::RemoveStaleDrafts(file.Path());
        for (const std::string_view suffix : {QorvFile::MismatchSuffix, QorvFile::PreviousSuffix}) {
            engine::RemoveStaleDrafts(file.Path().string() + std::string(suffix));
        }
    };
    removeDrafts(settingsDef);
    std::ranges::for_each(slotDefs, removeDrafts);
}

bool SaveManager::TakeLock() {
    const std::filesystem::path path = Machine().DataFolder() / LockName;
    lock.reset();
    lock.emplace(path);

    if (lock->SetAsideAs()) {
        engine::LogWarning("{} was no lock, and is kept as {}", path.string(), lock->SetAsideAs()->string());
    }
    if (lock->IsUnsupported() && !toldOfNoLocks) {
        toldOfNoLocks = true;
        engine::LogWarning("The file system of {} keeps no locks: this copy saves without one, and would not "
                           "keep a second copy from saving as well",
                           Machine().DataFolder().string());
    }

    // Its saves would write over the other copy's, which the player is playing.
    if (lock->IsHeldElsewhere()) {
        engine::LogError("The game is already running with the saves in {}: this copy saves nothing",
                         Machine().DataFolder().string());
    } else if (lock->IsClosed() && !toldOfLockFailure) {
        // Moved aside, it would let this copy save over the saves of another user's copy that holds it.
        toldOfLockFailure = true;
        engine::LogError(
            "Cannot open the lock {}: {}; the game may be running for another user, and this copy "
            "saves nothing until it can open it",
            path.string(), lock->Failure().message());
    } else if (!lock->IsHeld() && !lock->IsUnsupported() && !toldOfLockFailure) {
        toldOfLockFailure = true;
        engine::LogError("Cannot take the lock {}: {}; this copy saves nothing until it can", path.string(),
                         lock->Failure().message());
    }
    return lock->IsHeld() || lock->IsUnsupported();
}

bool SaveManager::MaySave() {
    // A lock that could not be taken, as in a folder that could not be written, or opened, as when its
    // permissions were taken away, is tried again; one that another copy holds is not, since the player is
    // playing that one.
    if (lock->IsHeld() || lock->IsUnsupported() || (!lock->IsHeldElsewhere() && TakeLock())) {
        return true;
    }
    NoteFailure(NoticeFor(*lock));
    return false;
}

void SaveManager::GetSaves() {
    ReadSettings();
    settings->SaveCallback.Add(this, &SaveManager::SaveSettings);

    SoundManager& sound = *GameManager::instance->Sound();
    sound.SetEffectsVolume(settings->SFXVolume(), false);
    sound.SetBackgroundVolume(settings->MusicVolume(), false);
    sound.SetDialogueVolume(settings->BardVolume(), false);
    settings->TrySave();

    for (int slot = 0; slot < TotalSlots; ++slot) {
        slots[slot] = ReadSlot(slot);
    }
    ActiveGame = GetSlot(settings->LastSlot());

    SavesLoadedCallback.FireAndClear();
}

void SaveManager::ReadSettings() {
    settings.reset();
    try {
        settings = ReadRecord<GameSettings>(settingsDef);
        settingsDef.KeepAsFound();
    } catch (const std::exception& error) {
        engine::LogWarning("The settings cannot be read and start afresh: {}", error.what());
        settingsDef.MarkDamaged();
    }

    if (!settings) {
        settings = std::make_unique<GameSettings>();
        settings->SetLocale(LocaleFromSystemLanguage());
        if (ProjectSettings::CurrentPlatform() == Platform::MOBILE) {
            settings->SetJournalSize(1);
        }
    }
}

std::shared_ptr<GameSaveData> SaveManager::ReadSlot(int index) {
    try {
        // A field whose name was damaged leaves its part to the defaults, which the checksum may not cover.
        std::vector<std::string> unknownFields;
        std::shared_ptr<GameSaveData> data = ReadRecord<GameSaveData>(slotDefs[index], &unknownFields);
        if (!data) {
            return nullptr;
        }

        // The file was last written when it was last saved.
        if (!data->KnowsWhenItWasSaved()) {
            data->timestamp = Machine().ToLocal(LastWritten(slotDefs[index].Path()));
        }

        // It is played, since most of it may be sound, but it is kept as it was before anything replaces it.
        if (!data->MatchedItsChecksum() || !unknownFields.empty()) {
            const std::string why = !data->KnowsWhenItWasSaved() ? ": its time of saving cannot be read"
                                    : unknownFields.empty()
                                        ? ""
                                        : ": it holds " + engine::Join(unknownFields, ", ");
            engine::LogWarning("{} is not what was saved, and is copied aside before it is saved again{}",
                               slotDefs[index].Path().string(), why);
            slotDefs[index].MarkMismatched();
        }
        slotDefs[index].KeepAsFound();

        // A file that was copied from another slot must not save over that one.
        data->slot = index;
        return data;
    } catch (const std::exception& error) {
        engine::LogWarning("{} cannot be read and counts as empty: {}", slotDefs[index].Path().string(),
                           error.what());
        slotDefs[index].MarkDamaged();
        return nullptr;
    }
}

std::shared_ptr<GameSaveData> SaveManager::GetSlot(int index) const {
    return index >= 0 && index < TotalSlots ? slots[index] : nullptr;
}

bool SaveManager::IsSetAside(int index) const {
    return index >= 0 && index < TotalSlots && slotDefs[index].IsMarkedDamaged();
}

int SaveManager::NumValidSlots() const {
    return TotalSlots - static_cast<int>(std::ranges::count(slots, nullptr));
}

std::shared_ptr<GameSaveData> SaveManager::NewGame(int slot, std::shared_ptr<OstrelSaveData> ostrelData,
                                                   bool ironman) {
    if (!ostrelData) {
        const int quests = GameManager::instance->Quests()->NumQuestsInAdvenutre(1);
        ostrelData = std::make_shared<OstrelSaveData>(
            OstrelSaveData::ForNewGame(quests, ironman ? OstrelMode::Ironman : OstrelMode::Standard));
    }

    auto data = std::make_shared<GameSaveData>();
    data->slot = slot;
    data->ostrelData = std::move(ostrelData);
    if (slot >= 0 && slot < TotalSlots) {
        slots[slot] = data;
    }

    SaveGame(*data);
    return data;
}

void SaveManager::PlayGame(std::shared_ptr<GameSaveData> data) {
    ActiveGame = std::move(data);
    if (!ActiveGame) {
        return;
    }

    settings->SetLastSlot(ActiveGame->slot);
    ActiveGame->SaveCallback = {this, &SaveManager::SaveActiveGame};

    GameManager& game = *GameManager::instance;
    game.whiteoutCallback.RemoveAll(this);
    game.whiteoutCallback.Add(this, &SaveManager::EnterActiveGame);
    game.Sound()->StopMusic(false);
    game.WhiteIn(EnterFadeSeconds);
    settings->TrySave();
}

void SaveManager::PlayGame(int slot) {
    if (auto data = GetSlot(slot)) {
        PlayGame(std::move(data));
    }
}

void SaveManager::SaveActiveGame() {
    SaveGame(*ActiveGame);
}

void SaveManager::EnterActiveGame() {
    auto home = std::make_shared<Ostrel>(ActiveGame->ostrelData.get());
    GameManager::instance->SetOstrel(home);
    home->SaveCallback.Add(ActiveGame.get(), &GameSaveData::Save);
    GameManager::instance->EnterOstrel();
}

void SaveManager::SaveGame(GameSaveData& data) {
    data.timestamp = Machine().Now();
    if (data.slot < 0 || data.slot >= TotalSlots) {
        return;
    }

    if (!MaySave()) {
        return;
    }
    if (settingsUnwritten && !IsQueued(settingsDef)) {
        SaveSettings();
    }

    QorvFile& file = slotDefs[data.slot];
    engine::Node* label = GameManager::instance->savingLabel;
    file.WriteComplete.Add(label, [label] { label->SetActive(false); });
    label->SetActive(true);

    file.Write(engine::ToJson(data));
    Enqueue(file);
}

void SaveManager::SaveSettings() {
    // Until it is written, as when the game next saves or quits.
    settingsUnwritten = true;
    if (!MaySave()) {
        return;
    }

    settingsDef.Write(engine::ToJson(*settings));
    Enqueue(settingsDef);
}

bool SaveManager::IsQueued(const QorvFile& file) const {
    return std::ranges::count(saveQueue, &file) > 0;
}

void SaveManager::Enqueue(QorvFile& file) {
    if (!IsQueued(file)) {
        file.WriteComplete.Add([this, &file] {
            std::erase(saveQueue, &file);
            NoteOutcome(file);
        });
        saveQueue.push_back(&file);
    }
}

void SaveManager::NoteOutcome(const QorvFile& file) {
    if (&file == &settingsDef) {
        settingsUnwritten = file.Failure().has_value();
    }
    if (file.Failure()) {
        NoteFailure(NoticeFor(*file.Failure()));
        return;
    }

    // Once no file's last write has failed, the next failure is news again.
    const auto fails = [](const QorvFile& each) { return each.Failure().has_value(); };
    if (!fails(settingsDef) && std::ranges::none_of(slotDefs, fails)) {
        lastToldAt.reset();
    }
}

void SaveManager::NoteFailure(const char* notice) {
    // By the clock on the wall: on a busy machine the game's own time falls far behind it. A clock that was
    // set back counts as one that has moved on.
    const auto elapsed = [this] {
        return static_cast<double>(Machine().Now().UnixMilliseconds() - lastToldAt->UnixMilliseconds()) /
               1000.0;
    };
    if (!lastToldAt || elapsed() >= ReminderSeconds || elapsed() < 0.0) {
        untoldFailure = notice;
    }
}

void SaveManager::TellOfFailure() {
    // Behind the white of a change of screen, nobody would see it.
    GameManager& game = *GameManager::instance;
    if (untoldFailure == nullptr || game.WhitingOut()) {
        return;
    }

    game.saveNotice->SetMessageClearOfText(UIText(std::exchange(untoldFailure, nullptr)), NoticeUnrollSeconds,
                                           NoticeSeconds);
    lastToldAt = Machine().Now();
}

void SaveManager::Update() {
    TellOfFailure();
    if (engine::Now() - last_save_tick <= SaveTickInterval) {
        return;
    }

    last_save_tick = engine::Now();
    if (!saveQueue.empty() && !saveQueue.front()->Processing()) {
        GameManager::instance->DelayedFunctionCall(saveQueue.front()->Process());
    }
}

void SaveManager::Flush() {
    if (settingsUnwritten && !IsQueued(settingsDef)) {
        SaveSettings();
    }
    while (!saveQueue.empty()) {
        QorvFile& file = *saveQueue.front();
        file.Flush();
        file.WriteComplete.FireAndClear();
    }
}

LOCALE SaveManager::LocaleFromSystemLanguage() {
    switch (Machine().SystemLanguage()) {
    case engine::Language::ChineseSimplified:
        return LOCALE::ZHHANS;
    case engine::Language::ChineseTraditional:
        return LOCALE::ZHHANT;
    case engine::Language::Japanese:
        return LOCALE::JA;
    case engine::Language::Korean:
        return LOCALE::KO;
    default:
        return GameSettings::DefaultLanguage;
    }
}

} // namespace ostrel
