#pragma once

#include "engine/scene/component.h"

namespace ostrel {

/// One item of news and its link for each store. The animator on its node shows and hides it.
class NewsData : public engine::Component {
public:
    static void Describe(engine::Schema<NewsData>& schema);

    std::string steamURL;
    std::string gogURL;

    /// The link that is opened.
    std::string epicURL;

    /// An item without this one is left out.
    std::string epicAndroidURL;
    std::string epicIOSURL;
    std::string switchURL;
    std::string androidURL;
    std::string iOSURL;
    std::string standaloneURL;
};

/// The title's ticker, which shows its items one after another.
class Newsfeed : public engine::Component {
public:
    static void Describe(engine::Schema<Newsfeed>& schema);

    /// Opens the link of the item that is shown, if there is one.
    void ActionCurrent();
    void gotoUrl(const std::string& url);

private:
    void OnEnabled() override;
    void OnDisabled() override { rotation.Stop(); }

    engine::Sequence Rotate();

    std::vector<engine::Ref<NewsData>> newsItems;
    float news_delay = 5.0f;

    std::vector<engine::Ref<NewsData>> valids;
    int current_news = -1;
    engine::SequenceHandle rotation;
};

} // namespace ostrel
