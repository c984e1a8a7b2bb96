/*
 * Loads the text tables and the font registry, then answers lookups in them; translation
 * catalogues are fetched one language at a time, as they are asked for. Init starts the requests
 * and counts them in assetsToLoad, the count falls as tables arrive, and at zero
 * AssetsLoadedCallback fires. The current language is read from the host at each lookup rather
 * than kept here. A lookup whose table is absent gives null, nullopt, an empty string or a plain
 * fallback name.
 */
#include "content/locale/locale_manager.h"

#include "content/locale/locale_font.h"
#include "content/locale/translation_catalog.h"
#include "content/locale/ui_strings.h"
#include "engine/assets/loader.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "home/records/obit_data.h"

namespace ostrel {

namespace {

constexpr std::string_view TraitsPath = "Assets/Data/Locale/TraitStrings.asset";
constexpr std::string_view FountainsPath = "Assets/Data/Locale/FountainStrings.asset";
constexpr std::string_view GameOverPath = "Assets/Data/Locale/GameOverStrings.asset";
constexpr std::string_view UiPath = "Assets/Data/Locale/UIStrings.asset";
constexpr std::string_view ObitPath = "Assets/Data/Locale/ObitData.asset";
// Filled with the enum's name for the language, whereas TranslationsPath takes the code from
// LocaleCode.
constexpr std::string_view NamesPath = "Assets/Data/Locale/NameStrings_{0}.asset";
constexpr std::string_view TranslationsPath = "Assets/Data/Locale/Translations/{0}.asset";
constexpr std::string_view FontRegistryPath = "Assets/Data/Locale/Fonts/LocaleFontRegistry.asset";

} // namespace

LocaleManager::LocaleManager(ILocaleHost& localeHost) : host(localeHost) {
    instance = this;
}

// Clears the shared pointer only while it still refers to this object, so destroying an older
// service leaves a newer one registered.
LocaleManager::~LocaleManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

// Raises the count before the request goes out and lowers it only once the result is stored, so a
// failed table keeps it above zero. The callback writes through a reference, so `table` must stay
// in place until the load completes.
template <class T>
void LocaleManager::LoadTable(std::string_view key, std::shared_ptr<const T>& table) {
    ++assetsToLoad;
    engine::Loader::Current().Request<T>(key)->completed.Add(this, [this, &table](const engine::Load& load) {
        if (!load.Succeeded()) {
            throw engine::Error("{}", load.Failure());
        }

        table = load.Result<T>();
        AssetLoaded();
    });
}

void LocaleManager::Init() {
    LoadTable(TraitsPath, traits);
    LoadTable(FountainsPath, fountains);
    LoadTable(GameOverPath, gameOver);
    LoadTable(UiPath, ui);
    LoadTable(ObitPath, obits);
    for (const LOCALE locale : AllLocales) {
        // Indexing makes an empty slot for the language at once. Map nodes do not move when later
        // languages are added, so the reference that LoadTable keeps stays valid.
        LoadTable(fmt::format(NamesPath, engine::EnumName(locale)), names[locale]);
    }
    LoadTable(FontRegistryPath, fontRegistry);
}

void LocaleManager::AssetLoaded() {
    if (--assetsToLoad == 0) {
        AssetsLoadedCallback.FireAndClear();
    }
}

void LocaleManager::LoadTranslation(LOCALE locale, bool switched, engine::Event<> callback) {
    // The caller's callback runs before the general event, so its work is done when listeners
    // rewrite their texts. The load handler holds its own copy of this closure, which therefore
    // outlives the call.
    const auto finish = [switched, callback = std::move(callback)] {
        callback.Fire();
        if (switched) {
            OnLocaleChanged.Fire();
        }
    };

    if (translations.contains(locale)) {
        finish();
        return;
    }

    const std::string key = fmt::format(TranslationsPath, LocaleCode(locale));
    const auto request = engine::Loader::Current().Request<TranslationCatalog>(key);
    request->completed.Add(this, [this, locale, finish](const engine::Load& load) {
        if (load.Succeeded()) {
            translations.emplace(locale, load.Result<TranslationCatalog>());
        } else {
            // Nothing is stored on failure, so texts stay in English and a later call for the same
            // language requests the catalogue again.
            engine::LogWarning("{}", load.Failure());
        }
        finish();
    });
}

const TranslationCatalog* LocaleManager::GetTranslationCatalog(LOCALE locale) const {
    const auto found = translations.find(locale);
    return found != translations.end() ? found->second.get() : nullptr;
}

const std::string* LocaleManager::GetTranslation(std::string_view id, std::optional<LOCALE> locale) const {
    const TranslationCatalog* catalog = GetTranslationCatalog(locale.value_or(CurrentLocale()));
    return catalog != nullptr ? catalog->Find(id) : nullptr;
}

std::optional<std::string> LocaleManager::GetUIString(std::string_view id) const {
    const QorvString* string = GetUIStringObj(id);
    if (string == nullptr) {
        engine::LogError("can not find UI string {0}", id);
        return std::nullopt;
    }

    // With the class name Mage, "Choose a {CLASS}" becomes "Choose a Mage"; when the host gives no
    // name, the placeholder stays in the text.
    const QorvString* className = host.ActiveDungeonClassName();
    return className != nullptr ? engine::ReplaceAll(string->Text(), "{CLASS}", className->Text())
                                : string->Text();
}

const QorvString* LocaleManager::GetUIStringObj(std::string_view id) const {
    const UIString* entry = ui ? ui->GetString(id) : nullptr;
    return entry != nullptr ? &entry->text : nullptr;
}

const TraitLocale* LocaleManager::GetTraitLocale(Trait trait) const {
    return traits ? traits->GetTraitLocale(trait) : nullptr;
}

const FountainLocale* LocaleManager::GetFountainLocale(FountainData::Name fountain) const {
    return fountains ? fountains->GetFountainLocale(fountain) : nullptr;
}

std::string LocaleManager::GetDamageType(DamageType damageType) const {
    const QorvString* name = nullptr;
    if (damageType == DamageType::Physical) {
        name = GetUIStringObj("dmg_physical");
    } else if (damageType == DamageType::Magical) {
        name = GetUIStringObj("dmg_magical");
    } else if (damageType == DamageType::Any) {
        name = GetUIStringObj("dmg_any");
    }
    // The enum's own name stands in for a type not listed above, and also when the UI table or its
    // entry is absent.
    return name != nullptr ? name->Text() : std::string(engine::EnumName(damageType));
}

std::optional<std::string> LocaleManager::GetRandomGameOverString(VictoryState outcome) const {
    const QorvText* line = gameOver ? gameOver->GetRandom(outcome) : nullptr;
    return line != nullptr ? std::optional(line->Text()) : std::nullopt;
}

std::optional<std::string> LocaleManager::GetRandomWendrakeName(Gender gender) const {
    const auto found = names.find(CurrentLocale());
    // Before Init there is no slot for the language, and while its table is loading the slot holds
    // null.
    if (found == names.end() || !found->second) {
        return std::nullopt;
    }
    return found->second->GetRandomName(gender);
}

std::string LocaleManager::GetRandomObitId(const HeroData& hero) const {
    return obits ? obits->GetRandomObitId(hero) : std::string();
}

std::string LocaleManager::GetObit(HeroData& hero) const {
    return obits ? obits->GetObitForHero(hero) : std::string();
}

} // namespace ostrel
