/*
 * Starts the game, clears its title, options button and menu out of the way, and builds a canvas
 * with paper on it for tests to lay cards on. The constructor asks for the tooltip prefab and the
 * card elements atlas before a card is laid. A test then lays battle cards or plain cards through
 * the two forms of Lay, which place the view under the shared top node, and reads the result back
 * through Texts and ShownChildren.
 */
#pragma once

#include "app/atlas_cache.h"
#include "app/prefab_cache.h"
#include "battle/battle_card.h"
#include "battle/card_data.h"
#include "content/card.h"
#include "content/skills_manager.h"
#include "engine/text/label.h"
#include "persistence/game_settings.h"
#include "presentation/cards/mono_battle_card.h"
#include "presentation/cards/mono_card.h"
#include "support/game.h"

namespace ostrel {

/// The real game with its title put aside, and an empty sheet of paper on which to lay cards.
class CardTable : public Game {
public:
    explicit CardTable(PointerKind pointer = PointerKind::Touch, LOCALE language = LOCALE::EN)
        : Game({.pointer = pointer,
                .settings = [language](GameSettings& settings) { settings.SetLocale(language); }}) {
        Manager().optionsBtn->SetActive(false);
        Manager().menuManager = nullptr;
        Manager().ActiveScene()->SetActive(false);

        top = Build(R"({"name": "table", "Canvas": {"mode": "Camera"}, "CanvasScaler": {}})");
        Instantiate("UI/Paper", top);

        // Both loads get an empty callback, so nothing here is told when they end; the two steps
        // let frames pass before a test lays its first card.
        PrefabCache::LoadPrefabCallback("UI", "Tooltip", {});
        AtlasCache::LoadAtlasCallback(MonoCardCommon::ElementsKey, {});
        Step(2);
    }

    /// A card written as the skills' tables write theirs.
    BattleCardPtr Write(std::string_view json) {
        // The context lends the reader this game's assets, so a table must exist before a card can
        // be written.
        auto card = std::make_shared<BattleCard>();
        const engine::ReadContext context{.source = "test", .loader = &Assets()};
        card->Data = std::make_shared<CardData>(engine::FromJson<CardData>(json, context));
        return card;
    }

    static BattleCardPtr Plain() { return SkillsManager::getHeroSkillCards(Skill::Fire, 1).front(); }

    MonoBattleCard& Lay(const BattleCardPtr& card, engine::Vec2 place = {}) {
        auto* view = Instantiate<MonoBattleCard>("Battle/BattleCard", top);
        view->Self().SetLocalPosition(place);
        view->highlightenabled = true;
        card->SetViewCard(view);
        return *view;
    }

    MonoCard& Lay(std::shared_ptr<const ICard> data, engine::Vec2 place = {}) {
        auto* view = Instantiate<MonoCard>("Cards/Card", top);
        view->Self().SetLocalPosition(place);
        view->Show(std::move(data));
        return *view;
    }

    /// The texts that show at or below the node, from first to last.
    static std::vector<std::string> Texts(const engine::Node& node) {
        // Labels that are hidden or empty are left out, so an expected list holds just what can be
        // read on the card.
        std::vector<std::string> texts;
        for (const engine::Label* label : node.GetAllInChildren<engine::Label>()) {
            if (label->IsLive() && !label->Text().empty()) {
                texts.push_back(label->Text());
            }
        }
        return texts;
    }

    // Counts the node's direct children; one that is switched off is not counted, whatever lies
    // below it.
    static int ShownChildren(const engine::Node& node) {
        return static_cast<int>(std::ranges::count_if(node.Children(), &engine::Node::IsActive));
    }

    engine::Ref<engine::Node> top;
};

} // namespace ostrel
