/*
 * Runs the engine on a headless host and lets a test step it, look into its scene and probe its
 * picture. Messages are gathered from construction to destruction, and the destructor then holds
 * the errors against the expected ones. A picture kept for Pixel is dropped by whatever steps the
 * engine or adds nodes here.
 */
#include "support/stage.h"

namespace engine {
namespace {

bool Holds(std::string_view message, std::string_view text) {
    return message.find(text) != std::string_view::npos;
}

} // namespace

StageRig::StageRig(const StageOptions& options) {
    host.display.pixels = options.pixels;
    if (!options.dataFolder.empty()) {
        host.dataFolder = options.dataFolder;
    }
    if (!options.assetFolders.empty()) {
        host.assetFolders = options.assetFolders;
    }

    // The host must be set up by now, since the engine is built on it. Folders left empty keep the
    // host's own.
    engine = std::make_unique<Engine>(host);
}

Stage::Stage(const StageOptions& options) : StageRig(options), PointerDriver(host, [this] { Step(); }) {
    Use(options.pointer);
    logListener =
        OnLog().Add([this](LogLevel level, const std::string& message) { log.emplace_back(level, message); });
}

Stage::~Stage() {
    // The engine goes while the listener still stands, so errors logged during its shutdown count
    // too. The listener must then be removed, as it writes into this object.
    engine.reset();
    OnLog().Remove(logListener);
    CheckLog();
}

Node* Stage::Instantiate(std::string_view name, Node* parent) {
    const std::string prefab = fmt::format("Prefabs/{}", name);
    // A prefab wins when both paths exist, and its path is also the one asked for when neither
    // does.
    const bool isWholePath = !Assets().Exists(prefab) && Assets().Exists(name);

    probed.reset();
    return Assets().Get<Template>(isWholePath ? name : prefab)->Instantiate(parent);
}

Node* Stage::Build(std::string_view json, Node* parent) {
    probed.reset();
    return FromJson<Template>(json, {.source = "the test's template", .loader = &Assets()})
        .Instantiate(parent);
}

Node& Stage::Find(std::string_view name) {
    const std::vector<Node*> active = FindActiveNodes(name);

    Node* node = active.empty() ? GetWorld().Root().Find(name) : active.front();
    if (node == nullptr) {
        throw Error("No node is named \"{}\"", name);
    }
    return *node;
}

void Stage::Step(int count) {
    probed.reset();
    for (int done = 0; done < count; ++done) {
        engine->Step();
    }
}

void Stage::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each step and once after the last, so one that already holds
    // costs no step.
    for (std::int64_t left = StepsIn(seconds); !condition(); --left) {
        if (left == 0) {
            throw Error("What the test waits for has not happened within {} s", seconds);
        }
        Step();
    }
}

void Stage::Resize(Int2 pixels) {
    host.display.pixels = pixels;
    Step();
}

Picture Stage::Capture() {
    if (!offscreen) {
        offscreen.emplace();
    }
    return offscreen->Capture();
}

Color Stage::Pixel(Vec2 point) {
    if (!probed) {
        probed = Capture();
    }
    // Scales logical to picture pixels: (960, 540) on a 1920 by 1080 screen is (1920, 1080) in a
    // picture twice that size.
    return probed->At(Int2(point * Vec2(probed->size) / host.ScreenSize()));
}

bool Stage::HasLogged(std::string_view text) const {
    return std::ranges::any_of(log, [&](const auto& entry) { return Holds(entry.second, text); });
}

// The check runs both ways: each error must hold some expected text, and each expected text must
// be held by some error. One error may settle several texts. Failures are recorded and not thrown,
// as this runs in a destructor.
void Stage::CheckLog() const {
    std::vector<std::string> missing = expectedErrors;

    for (const auto& entry : log) {
        const auto matches = [&](const std::string& text) { return Holds(entry.second, text); };
        if (entry.first == LogLevel::Error) {
            EXPECT_TRUE(std::ranges::any_of(expectedErrors, matches)) << "Logged error: " << entry.second;
            std::erase_if(missing, matches);
        }
    }

    for (const std::string& text : missing) {
        ADD_FAILURE() << "No error was logged that holds: " << text;
    }
}

} // namespace engine
