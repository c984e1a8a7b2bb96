#include "engine/scene/world.h"

namespace ostrel {

/// All that the boot scene holds: it makes way for the persistent scene.
class LoaderScene : public engine::Component {
public:
    static void Describe(engine::Schema<LoaderScene>& schema) {
        schema.Field("mainScenePath", &LoaderScene::mainScenePath);
    }

private:
    void OnStart() override { GetWorld().LoadScene(mainScenePath, engine::SceneMode::Alone); }

    std::string mainScenePath = "Assets/Scenes/mainScene.scene";
};

static const engine::Registration<LoaderScene> registration;

} // namespace ostrel
