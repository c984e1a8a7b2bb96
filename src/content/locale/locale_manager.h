#pragma once

#include "battle/damage_type.h"
#include "content/locale/text_tables.h"

namespace ostrel {

class HeroData;
class ObitData;
struct LocaleFontRegistry;
struct TranslationCatalog;
struct UIStrings;

/// What the language service needs of the application around it.
class ILocaleHost {
public:
    /// The language in the player's settings; English until they have been read.
    virtual LOCALE StoredLocale() const = 0;

    /// Changes the settings, which then call `LoadTranslation`.
    virtual void StoreLocale(LOCALE locale) = 0;

    /// The class name of the run's hero while the dungeon takes input, and null at all other times.
    virtual const QorvString* ActiveDungeonClassName() const = 0;

protected:
    ~ILocaleHost() = default;
};

/// The language service: it holds the text tables, the fonts and the catalogues of the languages used so far.
/// A lookup answers null until its table has loaded. See also the shorthands in texts.h.
class LocaleManager : public engine::Object {
public:
    explicit LocaleManager(ILocaleHost& localeHost);
    LocaleManager(const LocaleManager&) = delete;
    LocaleManager& operator=(const LocaleManager&) = delete;
    ~LocaleManager() override;

    /// Null before start-up has made the service.
    static LocaleManager* Instance() { return instance; }

    /// Whether the service exists and all its tables have loaded.
    static bool IsReady() { return instance != nullptr && instance->ui && instance->assetsToLoad == 0; }

    /// Starts loading the tables. One that cannot be loaded ends the game with a message.
    void Init();

    LOCALE CurrentLocale() const { return host.StoredLocale(); }
    void SetCurrentLocale(LOCALE locale) { host.StoreLocale(locale); }
    bool IsAsian() const { return ostrel::IsAsian(CurrentLocale()); }

    /// Calls back once the catalogue is held or has failed to load: inside this call when it is held already.
    /// A switch then fires `OnLocaleChanged`.
    void LoadTranslation(LOCALE locale, bool switched, engine::Event<> callback = {});
    const TranslationCatalog* GetTranslationCatalog(LOCALE locale) const;

    /// Null when there is no translation, or a blank one.
    const std::string* GetTranslation(std::string_view id, std::optional<LOCALE> locale = {}) const;

    /// A missing string is logged as an error.
    std::optional<std::string> GetUIString(std::string_view id) const;
    const QorvString* GetUIStringObj(std::string_view id) const;

    const TraitLocale* GetTraitLocale(Trait trait) const;
    const FountainLocale* GetFountainLocale(FountainData::Name fountain) const;
    std::string GetDamageType(DamageType damageType) const;
    std::optional<std::string> GetRandomGameOverString(VictoryState outcome) const;
    std::optional<std::string> GetRandomWendrakeName(Gender gender) const;
    std::string GetRandomObitId(const HeroData& hero) const;
    std::string GetObit(HeroData& hero) const;

    const LocaleFontRegistry* FontRegistry() const { return fontRegistry.get(); }

    /// Fires once, when every table has loaded.
    engine::Event<> AssetsLoadedCallback;

    static inline engine::Event<> OnLocaleChanged;

private:
    template <class T>
    void LoadTable(std::string_view key, std::shared_ptr<const T>& table);
    void AssetLoaded();

    static inline LocaleManager* instance = nullptr;

    ILocaleHost& host;
    int assetsToLoad = 0;
    std::shared_ptr<const TraitStrings> traits;
    std::shared_ptr<const FountainStrings> fountains;
    std::shared_ptr<const GameOverStrings> gameOver;
    std::shared_ptr<const UIStrings> ui;
    std::shared_ptr<const ObitData> obits;
    std::map<LOCALE, std::shared_ptr<const NameStrings>> names;
    std::shared_ptr<const LocaleFontRegistry> fontRegistry;
    std::map<LOCALE, std::shared_ptr<const TranslationCatalog>> translations;
};

} // namespace ostrel
