#pragma once

#include "content/card_face.h"
#include "content/card_type.h"
#include "engine/core/ref.h"

#include <memory>

namespace ostrel {

class HeroData;
class IViewCard;

/// Any card outside battle: what it shows, its view, and the locks that screens and tutorials put on it.
class Card : public engine::Object {
public:
    using Type = CardType;

    /// The type follows the data. Attach the view first, so that it is drawn.
    void SetCardData(std::shared_ptr<const ICard> shown);
    const std::shared_ptr<const ICard>& Data() const { return data; }

    template <class T>
    std::shared_ptr<const T> DataAs() const {
        return std::dynamic_pointer_cast<const T>(data);
    }

    /// Null unless the card shows a monster or a treasure.
    const ISkillCard* SkillData() const;

    /// The hero on a hero card: the one kind of data that its holder may change.
    std::shared_ptr<HeroData> ShownHero() const;

    IViewCard* ViewCard() const { return viewCard; }
    void SetViewCard(IViewCard* view);

    /// A screen and the tutorial each have a lock of their own, and either one disables the card.
    bool IsDisabled() const { return disabled || tut_disabled; }
    void SetDisabled(bool value);
    bool IsTutDisabled() const { return tut_disabled; }
    void SetTutDisabled(bool value);

    bool IsExamineDisabled() const { return examine_disabled; }
    void SetExamineDisabled(bool value);
    bool IsUnexamineDisabled() const { return unexamine_disabled; }
    void SetUnexamineDisabled(bool value);
    bool IsSubmitDisabled() const { return submit_disabled; }
    void SetSubmitDisabled(bool value) { submit_disabled = value; }

    void Destroy();

    Type type = Type::TILE;

private:
    void ShowDisabled() const;

    bool disabled = false;
    bool tut_disabled = false;
    bool examine_disabled = false;
    bool unexamine_disabled = false;
    bool submit_disabled = false;
    engine::Ref<IViewCard> viewCard;
    std::shared_ptr<const ICard> data;
};

} // namespace ostrel
