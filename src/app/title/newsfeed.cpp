/*
 * Rotates through the news items that pass a filter, showing each for a set time and opening the
 * current one's link on request. Enabling rebuilds the filtered list and starts the Rotate
 * sequence, and disabling stops it. Rotate and ActionCurrent share current_news, an index into the
 * filtered list and not into the authored one.
 */
#include "app/title/newsfeed.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/platform/host.h"

namespace ostrel {

static const engine::Registration<NewsData, Newsfeed> registration;

namespace {

// The wait before the first item after each enabling; later items follow at news_delay.
constexpr float FirstItemSeconds = 1.0f;

// Gets the Animator without a check, relying on the one made after reading in NewsData::Describe.
void SetShowing(const NewsData& item, bool showing) {
    item.Self().Get<engine::Animator>()->SetBool("showing", showing);
}

} // namespace

void NewsData::Describe(engine::Schema<NewsData>& schema) {
    schema.Field("steamURL", &NewsData::steamURL);
    schema.Field("gogURL", &NewsData::gogURL);
    schema.Field("epicURL", &NewsData::epicURL);
    schema.Field("epicAndroidURL", &NewsData::epicAndroidURL);
    schema.Field("epicIOSURL", &NewsData::epicIOSURL);
    schema.Field("switchURL", &NewsData::switchURL);
    schema.Field("androidURL", &NewsData::androidURL);
    schema.Field("iOSURL", &NewsData::iOSURL);
    schema.Field("standaloneURL", &NewsData::standaloneURL);

    // Rejects an item without an Animator as it is read, so that SetShowing can use it directly.
    schema.AfterRead([](const NewsData& item) {
        if (item.Self().Get<engine::Animator>() == nullptr) {
            throw engine::Error("a news item needs an Animator");
        }
    });
}

void Newsfeed::Describe(engine::Schema<Newsfeed>& schema) {
    schema.Field("newsItems", &Newsfeed::newsItems);
    schema.Field("news_delay", &Newsfeed::news_delay);
    schema.Operation("ActionCurrent", &Newsfeed::ActionCurrent);
}

void Newsfeed::ActionCurrent() {
    // The index is -1 until Rotate has shown its first item, so a request in that opening wait
    // opens nothing.
    if (current_news >= 0) {
        gotoUrl(valids[current_news]->epicURL);
    }
}

void Newsfeed::gotoUrl(const std::string& url) {
    if (!url.empty()) {
        engine::Engine::Current().GetHost().OpenLink(url);
    }
}

void Newsfeed::OnEnabled() {
    // Filters a copy, so newsItems stays whole and each enabling starts again from the full list.
    valids = newsItems;
    std::erase_if(valids, [](const NewsData* item) { return item->epicAndroidURL.empty(); });

    // Rotate divides by the list's size, so it must not start with an empty list.
    if (!valids.empty()) {
        rotation = Start(Rotate());
    }
}

engine::Sequence Newsfeed::Rotate() {
    co_await engine::Seconds(FirstItemSeconds);

    while (true) {
        // The index outlives a disabling, so a restarted rotation first hides the item it had
        // reached and then goes on to the next.
        if (current_news >= 0) {
            SetShowing(*valids[current_news], false);
        }

        // With three items the index runs -1, 0, 1, 2, 0: the start at -1 makes the first step
        // land on item 0.
        current_news = (current_news + 1) % static_cast<int>(valids.size());
        // The node is switched on before its flag is set. Rotate never switches it off again; an
        // item leaves by its "showing" flag alone.
        valids[current_news]->Self().SetActive(true);
        SetShowing(*valids[current_news], true);
        co_await engine::Seconds(news_delay);
    }
}

} // namespace ostrel
