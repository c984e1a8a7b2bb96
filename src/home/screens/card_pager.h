#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class ICard;
class MonoCard;

/// A pile of cards of which one shows, between two arrows. The world map has one for heroes and one for
/// blessings.
class CardPager : public engine::Component {
public:
    static void Describe(engine::Schema<CardPager>& schema);

    const std::vector<engine::Ref<MonoCard>>& Cards() const { return cards; }
    MonoCard& Add(std::shared_ptr<const ICard> data);

    /// Null on the empty page.
    MonoCard* Current() const { return At(index); }

    /// Where the page's card stands.
    engine::Node* CardPosition() const { return cardPos.Get(); }

    /// By its place in `Cards`.
    void TurnTo(int card);

    /// Of the requests made while a page turns, the last is carried out afterwards.
    void Page(int dir);
    void PageComplete();
    void HideArrows();

private:
    MonoCard* At(int place) const;

    /// The first page shows no card.
    bool emptyPage = false;

    /// Says that there is no card; it is shown only where no card covers it.
    engine::Ref<engine::Node> emptyLabel;
    engine::Ref<engine::Node> cardPos;

    /// Where the card that is paged away stands meanwhile.
    engine::Ref<engine::Node> cardSubPos;
    engine::Ref<engine::Node> cardPool;
    engine::Ref<engine::Node> pageLeftBtn;
    engine::Ref<engine::Node> pageRightBtn;

    std::vector<engine::Ref<MonoCard>> cards;

    /// -1 is the empty page.
    int index = 0;
    bool paging = false;
    int cachedPage = 0;
};

} // namespace ostrel
