/*
 * Loads JSON records by key from a list of root folders, at once through GetRecord or later
 * through queued requests. A key is reduced to a path without prefix or extension, which names the
 * record in the cache, in errors and on disk. A record may refer to others; ReadAssetPath then
 * comes back to the same loader, so GetRecord can run inside itself.
 */
#include "engine/assets/loader.h"

#include "engine/core/strings.h"

#include <fstream>
#include <set>
#include <sstream>

namespace engine {

namespace {

constexpr std::string_view KeyPrefix = "Assets/";
constexpr const char* Extension = ".json";

Json ParseFile(const std::filesystem::path& file, const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();

    // Parse errors gain the asset's path here, since the parser is given only the text.
    try {
        return Json::Parse(text.view());
    } catch (const Error& error) {
        throw Error("{}: {}", path, error.what());
    }
}

} // namespace

std::shared_ptr<const Record> Loader::GetRecord(std::string_view key, const TypeInfo& expected) {
    const std::string path = PathOf(key);
    // The cache holds weak references: a record is shared while someone keeps it, and read again
    // once all have let go.
    if (auto asset = inMemory[path].lock()) {
        return asset;
    }

    // A path still being read has come up again below itself, as when one asset refers to a second
    // and that one back to the first. Without this check the reads would nest without end.
    if (std::ranges::find(beingRead, path) != beingRead.end()) {
        throw Error("assets refer to each other in a circle: {} > {}", Join(beingRead, " > "), path);
    }

    beingRead.push_back(path);
    try {
        auto asset = ReadFile(path, expected);
        beingRead.pop_back();
        // Stored only after success, so a failed read is tried again the next time.
        inMemory[path] = asset;
        return asset;
    } catch (...) {
        beingRead.pop_back();
        throw;
    }
}

bool Loader::Exists(std::string_view key) const {
    return Find(PathOf(key) + Extension).has_value();
}

std::filesystem::path Loader::Locate(std::string_view file) const {
    const auto found = Find(file);
    if (!found) {
        throw Error("{}: no such file among the game's data", file);
    }
    return *found;
}

std::vector<std::string> Loader::List(std::string_view folder) const {
    // The set sorts the paths and merges those found below several roots.
    std::set<std::string> paths;
    for (const std::filesystem::path& root : folders) {
        // With an error code, a root that lacks the folder gives an empty iteration instead of an
        // exception.
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, missing)) {
            if (entry.path().extension() == Extension) {
                // The file cards/ace.json below a root is listed as "cards/ace".
                paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
            }
        }
    }
    return {paths.begin(), paths.end()};
}

std::string Loader::PathOf(std::string_view key) {
    if (key.starts_with(KeyPrefix)) {
        key.remove_prefix(KeyPrefix.size());
        // Cuts at the first dot after the last slash, so "Assets/cards/ace.big.asset" becomes
        // "cards/ace". Without a slash, npos plus one wraps to 0 and the search starts at the
        // front. Keys without the prefix pass unchanged, so ReadAssetPath can hand on a path that
        // is already reduced.
        key = key.substr(0, key.find('.', key.rfind('/') + 1));
    }
    return std::string(key);
}

void Loader::CompleteRequests() {
    // The count is taken first, so requests made by a completion handler wait for the next call.
    for (auto count = requests.size(); count > 0; --count) {
        const std::shared_ptr<Load> load = std::move(requests.front());
        // Removed before the read, so that asking for the same key from the handler makes a new
        // request instead of finding this one.
        requests.pop_front();

        try {
            load->asset = load->read();
            load->status = Load::Status::Succeeded;
        } catch (const Error& error) {
            load->failure = fmt::format("Could not load {}: {}", load->key, error.what());
            load->status = Load::Status::Failed;
        }
        load->completed.TakeAndFire(*load);
    }
}

std::shared_ptr<Load> Loader::Enqueue(std::string_view key,
                                      std::function<std::shared_ptr<const Record>()> read) {
    // A second request for a waiting key shares the first one's Load, and its own read function is
    // dropped.
    const auto running = std::ranges::find(requests, key, &Load::key);
    if (running != requests.end()) {
        return *running;
    }

    auto load = std::make_shared<Load>();
    load->key = key;
    load->read = std::move(read);
    requests.push_back(load);
    return load;
}

std::optional<std::filesystem::path> Loader::Find(std::string_view file) const {
    // Roots are searched in order, so a file in an earlier one hides its namesake in a later one.
    for (const std::filesystem::path& root : folders) {
        std::error_code unreadable;
        if (std::filesystem::is_regular_file(root / file, unreadable)) {
            return root / file;
        }
    }
    return std::nullopt;
}

std::shared_ptr<const Record> Loader::ReadFile(const std::string& path, const TypeInfo& expected) {
    const auto file = Find(path + Extension);
    if (!file) {
        throw Error("{}: no such asset", path);
    }

    const Json json = ParseFile(*file, path);
    // The context carries this loader, through which ReadAssetPath follows references inside the
    // record.
    const ReadContext context{.source = path, .loader = this};
    return detail::ReadRecord(DataReader(json, context), expected, path);
}

std::shared_ptr<const Record>
detail::ReadAssetPath(const DataReader& reader, const TypeInfo& expected,
                      std::shared_ptr<const Record> (*resolve)(Loader&, std::string_view)) {
    Loader* loader = reader.Context().loader;
    if (loader == nullptr) {
        reader.Fail("expected a record");
    }

    // Failures in the referred asset are raised again through the reader that holds the reference.
    // Without a resolve function, the path goes straight to GetRecord.
    try {
        const std::string path = Loader::PathOf(reader.String());
        return resolve != nullptr ? resolve(*loader, path) : loader->GetRecord(path, expected);
    } catch (const Error& error) {
        reader.Fail("{}", error.what());
    }
}

} // namespace engine
