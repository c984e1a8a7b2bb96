/*
 * Shows one card of a pile and turns to its neighbours with an animation. Add puts a card into the
 * pool, and TurnTo or Page moves the current one to `cardPos` and brings the arrows up to date.
 * While `paging` is set, Page only notes the request, and PageComplete carries it out.
 * PageComplete must therefore follow each animated turn, or Page would go on noting requests
 * without acting on them.
 */
#include "home/screens/card_pager.h"

#include "app/prefab_cache.h"
#include "engine/animation/animator.h"
#include "interaction/audio/sound_manager.h"
#include "presentation/cards/mono_card.h"

namespace ostrel {

static const engine::Registration<CardPager> registration;

namespace {

void Stand(MonoCard* card, engine::Node* holder) {
    // There is no card on the empty page, so null is simply passed over.
    if (card != nullptr) {
        card->Self().SetParent(holder, engine::Keep::LocalPose);
        card->Self().ResetLocalPose();
    }
}

} // namespace

void CardPager::Describe(engine::Schema<CardPager>& schema) {
    schema.Field("emptyPage", &CardPager::emptyPage);
    schema.Field("emptyLabel", &CardPager::emptyLabel);
    schema.Required("cardPos", &CardPager::cardPos);
    schema.Required("cardSubPos", &CardPager::cardSubPos);
    schema.Required("cardPool", &CardPager::cardPool);
    schema.Required("pageLeftBtn", &CardPager::pageLeftBtn);
    schema.Required("pageRightBtn", &CardPager::pageRightBtn);
    schema.Operation("Page", &CardPager::Page);
    schema.AwaitedOperation("PageComplete", &CardPager::PageComplete);
}

MonoCard& CardPager::Add(std::shared_ptr<const ICard> data) {
    auto* view = PrefabCache::Instantiate<MonoCard>("Card", cardPool);
    view->Show(std::move(data));
    cards.emplace_back(view);
    return *view;
}

MonoCard* CardPager::At(int place) const {
    return place >= 0 && place < std::ssize(cards) ? cards[place].Get() : nullptr;
}

void CardPager::TurnTo(int card) {
    index = card;
    // A turn under way and its waiting request are dropped first, since Page would otherwise only
    // take note. Page(0) then places the card without an animation.
    paging = false;
    cachedPage = 0;
    Page(0);
}

void CardPager::Page(int dir) {
    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
    if (paging) {
        cachedPage = dir;
        return;
    }

    // With an empty page and three cards, the index runs from -1 to 2; without one, from 0 to 2.
    const int first = emptyPage ? -1 : 0;
    const int last = static_cast<int>(cards.size()) - 1;
    if (!cards.empty() && index + dir >= first && index + dir <= last) {
        // The old card has to be fetched before the index moves, for it stands at `cardSubPos`
        // during the animation.
        MonoCard* old = Current();
        index += dir;

        // Sending the whole pile back first also clears away the card that the previous turn left
        // at `cardSubPos`.
        for (MonoCard* card : cards) {
            Stand(card, cardPool);
        }
        Stand(Current(), cardPos);
        if (dir != 0) {
            Stand(old, cardSubPos);
            paging = true;
            Self().Get<engine::Animator>()->SetTrigger(dir < 0 ? "pageleft" : "pageright");
        }
    }

    if (emptyLabel) {
        emptyLabel->SetActive(Current() == nullptr);
    }
    pageLeftBtn->SetActive(!cards.empty() && index > first);
    pageRightBtn->SetActive(index < last);
}

void CardPager::PageComplete() {
    paging = false;
    if (cachedPage != 0) {
        // `paging` is already cleared here, or the request would be noted again instead of carried
        // out. A request past either end turns nothing and leaves `paging` unset.
        Page(std::exchange(cachedPage, 0));
    }
}

void CardPager::HideArrows() {
    // A waiting turn would bring the arrows back through Page, so it is forgotten too.
    cachedPage = 0;
    pageLeftBtn->SetActive(false);
    pageRightBtn->SetActive(false);
}

} // namespace ostrel
