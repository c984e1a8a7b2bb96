#pragma once

#include "engine/platform/date_time.h"
#include "engine/platform/files.h"
#include "persistence/game_settings.h"
#include "persistence/qorv_file.h"

#include <deque>

namespace ostrel {

class GameSaveData;
struct OstrelSaveData;

/// The owner of the player's files: the settings, the three slots, and the queue that writes them.
class SaveManager : public engine::Object {
public:
    static constexpr int TotalSlots = 3;

    SaveManager();

    /// Reads the settings and the slots. A file that cannot be read counts as missing.
    void GetSaves();

    /// Null before `GetSaves`.
    GameSettings* Settings() const { return settings.get(); }

    /// Null for an empty slot.
    std::shared_ptr<GameSaveData> GetSlot(int index) const;
    int NumValidSlots() const;

    /// Whether the slot's file could not be read, and is kept aside when the slot is next saved.
    bool IsSetAside(int index) const;

    /// Replaces whatever the slot held. Without `ostrelData` the game starts from the beginning.
    std::shared_ptr<GameSaveData> NewGame(int slot, std::shared_ptr<OstrelSaveData> ostrelData, bool ironman);

    /// Fades to white and enters that slot's home.
    void PlayGame(std::shared_ptr<GameSaveData> data);
    void PlayGame(int slot);

    /// A save that fails is told on screen, and again at most once a minute by the clock while saves keep
    /// failing. A game that another copy is running on saves nothing, and says so; so does one that finds a
    /// lock that it may not open, which another user's copy may hold, and one that cannot take the lock, each
    /// until it can. Settings that could not be written are written again with the next save of a slot, and
    /// when the game quits.
    void SaveGame(GameSaveData& data);
    void SaveSettings();

    /// Starts at most one write a second.
    void Update();

    /// Finishes every queued write before it returns, for when the game is quitting.
    void Flush();
    bool IsWriting() const { return !saveQueue.empty(); }

    static LOCALE LocaleFromSystemLanguage();

    /// The slot being played, or offered for continuing.
    std::shared_ptr<GameSaveData> ActiveGame;

    engine::Event<> SavesLoadedCallback;

private:
    void ReadSettings();
    std::shared_ptr<GameSaveData> ReadSlot(int index);
    void SaveActiveGame();
    void EnterActiveGame();
    void Enqueue(QorvFile& file);
    bool IsQueued(const QorvFile& file) const;
    void NoteOutcome(const QorvFile& file);
    void NoteFailure(const char* notice);
    void TellOfFailure();

    /// Takes the lock anew, and tells the log what came of it. True when this copy may save.
    bool TakeLock();
    bool MaySave();

    // Taken before any file is touched, and held for as long as the game runs. Only a file system that keeps
    // no locks lets a copy save without it.
    std::optional<engine::FileLock> lock;
    bool toldOfNoLocks = false;
    bool toldOfLockFailure = false;

    std::unique_ptr<GameSettings> settings;
    /// A change of the settings that has not been written, because the lock could not be had or the write
    /// failed. It is written with the next save of a slot, or when the game quits.
    bool settingsUnwritten = false;
    std::array<std::shared_ptr<GameSaveData>, TotalSlots> slots;
    QorvFile settingsDef;
    std::deque<QorvFile> slotDefs;
    std::vector<QorvFile*> saveQueue;
    double last_save_tick = 0.0;

    /// The id of the text that tells of a failure, until the screen is clear to show it.
    const char* untoldFailure = nullptr;
    std::optional<engine::DateTime> lastToldAt;
};

} // namespace ostrel
