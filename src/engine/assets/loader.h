#pragma once

#include "engine/core/event.h"
#include "engine/core/schema.h"

#include <deque>
#include <filesystem>

namespace engine {

/// One load by key. While anyone holds it, its asset stays in memory: releasing is letting go of it.
class Load {
public:
    enum class Status { Running, Succeeded, Failed };

    const std::string& Key() const { return key; }
    Status State() const { return status; }
    bool Succeeded() const { return status == Status::Succeeded; }

    /// Names the key and the reason.
    const std::string& Failure() const { return failure; }

    /// Null unless the load has succeeded.
    template <class T>
    std::shared_ptr<const T> Result() const {
        return std::dynamic_pointer_cast<const T>(asset);
    }

    /// Fires once, on success and on failure, and never inside the request.
    Event<const Load&> completed;

private:
    friend class Loader;

    std::string key;
    Status status = Status::Running;
    std::string failure;
    std::shared_ptr<const Record> asset;
    std::function<std::shared_ptr<const Record>()> read;
};

/// Reads baked assets. A key ("Assets/Data/Classes/ClassList.asset") and a path ("Data/Classes/ClassList")
/// name the same asset, and everyone who asks for it while it is in memory gets the same object.
class Loader {
public:
    /// An asset is taken from the first folder that has it.
    explicit Loader(std::vector<std::filesystem::path> folders) : folders(std::move(folders)) {}

    /// The running engine's loader.
    static Loader& Current();

    /// Starts a load, or joins the one that is running for this key.
    template <class T>
    std::shared_ptr<Load> Request(std::string_view key) {
        return Enqueue(key, [this, key = std::string(key)] { return Get<T>(key); });
    }

    /// Reads at once. Throws `Error`, naming the asset and the reason.
    template <class T>
    std::shared_ptr<const T> Get(std::string_view key) {
        if constexpr (requires { &T::Resolve; }) {
            return T::Resolve(*this, PathOf(key));
        } else {
            return GetFile<T>(key);
        }
    }

    /// Like `Get`, but always from the asset's own file: for use inside a `Resolve`.
    template <class T>
    std::shared_ptr<const T> GetFile(std::string_view key) {
        auto asset = std::dynamic_pointer_cast<const T>(GetRecord(key, TypeOf<T>()));
        if (!asset) {
            throw Error("{}: not a {}", key, TypeOf<T>().name);
        }
        return asset;
    }

    /// `expected` is the class of an asset whose file names none.
    std::shared_ptr<const Record> GetRecord(std::string_view key, const TypeInfo& expected);

    bool Exists(std::string_view key) const;

    /// Where a baked file such as "Fonts/Body.ttf" lies. Throws `Error` when it is missing.
    std::filesystem::path Locate(std::string_view file) const;

    /// The paths of all assets in and below a folder, sorted; "" lists everything.
    std::vector<std::string> List(std::string_view folder) const;

    static std::string PathOf(std::string_view key);

    /// Completes the loads that were requested before this call, first in first out.
    void CompleteRequests();
    bool IsBusy() const { return !requests.empty(); }

private:
    std::shared_ptr<Load> Enqueue(std::string_view key, std::function<std::shared_ptr<const Record>()> read);
    std::optional<std::filesystem::path> Find(std::string_view file) const;
    std::shared_ptr<const Record> ReadFile(const std::string& path, const TypeInfo& expected);

    std::vector<std::filesystem::path> folders;
    std::deque<std::shared_ptr<Load>> requests;
    std::unordered_map<std::string, std::weak_ptr<const Record>> inMemory;
    std::vector<std::string> beingRead;
};

/// A field that names an asset without holding it: for what is large and seldom wanted, or would close a
/// circle of references. Its file is looked for when the field is read.
template <class T>
struct AssetLink {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    std::shared_ptr<const T> Get() const { return path.empty() ? nullptr : Loader::Current().Get<T>(path); }
};

template <class T>
struct Codec<AssetLink<T>> {
    static void Read(AssetLink<T>& link, const DataReader& reader) {
        link.path = reader.String();

        const Loader* loader = reader.Context().loader;
        if (loader == nullptr || !loader->Exists(link.path)) {
            reader.Fail("no such asset");
        }
    }
};

} // namespace engine
