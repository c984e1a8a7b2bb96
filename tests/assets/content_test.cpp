#include "content/locale/ui_strings.h"
#include "engine/render/atlas.h"
#include "engine/render/material.h"
#include "support/stage.h"

#include <map>

namespace ostrel {
namespace {

using engine::Component;
using engine::Node;
using engine::Record;
using engine::Template;

/// Holds every asset of the game. Reading one checks its fields, names, references and animation events.
class Content : public testing::Test {
protected:
    void SetUp() override {
        const engine::Loader withoutFixtures({stage.Assets().Locate("Fonts/Body.json").parent_path() / ".."});

        for (const std::string& path : withoutFixtures.List("")) {
            const bool isTemplate = path.starts_with("Prefabs/") || path.starts_with("Scenes/");
            try {
                assets.push_back(isTemplate ? stage.Assets().Get<Template>(path)
                                            : stage.Assets().GetRecord(path, engine::TypeOf<Record>()));
            } catch (const engine::Error& error) {
                faults.emplace_back(error.what());
            }
        }
    }

    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> found;
        for (const auto& asset : assets) {
            if (const auto* wanted = dynamic_cast<const T*>(asset.get())) {
                found.push_back(wanted);
            }
        }
        return found;
    }

    /// The caches know these assets by the last step of their path, up to its first full stop.
    template <class T>
    void ExpectUniqueNames() const {
        std::map<std::string, std::string> paths;
        for (const T* asset : All<T>()) {
            const std::string name(asset->AssetName());
            const auto [first, isNew] = paths.emplace(name, asset->AssetPath());

            EXPECT_TRUE(isNew) << asset->AssetPath() << " has the name of " << first->second;
            EXPECT_EQ(name.find('.'), std::string::npos) << asset->AssetPath();
        }
    }

    Stage stage;
    std::vector<std::shared_ptr<const Record>> assets;
    std::vector<std::string> faults;
};

/// The id that a component shows a UI string by; empty for one of another kind, or one that code sets.
std::string UIStringIdOf(Component& component) {
    if (!component.Type().Is("StaticTMPLocale")) {
        return {};
    }
    return *static_cast<std::string*>(
        component.Type().FindField("id")->address(dynamic_cast<void*>(&component)));
}

TEST_F(Content, EveryAssetLoads) {
    ASSERT_FALSE(All<Template>().empty());

    for (const std::string& fault : faults) {
        ADD_FAILURE() << fault;
    }
}

// Asleep, because most components expect the screen that they belong to around them once they wake.
TEST_F(Content, EveryTemplateAndSceneInstantiates) {
    Node* shelf = stage.Build(R"({"active": false})");

    for (const Template* each : All<Template>()) {
        EXPECT_NO_THROW(each->Instantiate(shelf)) << each->AssetPath();
    }
    stage.Step();
}

TEST_F(Content, EveryLabelNamesATextThatExists) {
    const auto strings = stage.Assets().Get<UIStrings>("Data/Locale/UIStrings");

    for (const Template* each : All<Template>()) {
        each->Root().Visit([&](const Node& node) {
            for (const auto& component : node.Components()) {
                const std::string id = UIStringIdOf(*component);
                EXPECT_TRUE(id.empty() || strings->GetString(id) != nullptr)
                    << each->AssetPath() << ": " << node.Path() << ": there is no UI string \"" << id << '"';
            }
        });
    }
}

TEST_F(Content, CachedAssetsHaveNamesOfTheirOwn) {
    ExpectUniqueNames<Template>();
    ExpectUniqueNames<engine::Atlas>();
    ExpectUniqueNames<engine::Material>();
}

} // namespace
} // namespace ostrel
