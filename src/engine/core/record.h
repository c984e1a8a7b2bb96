#pragma once

#include "engine/core/ref.h"

#include <string>

namespace engine {

/// Base of everything that the loader reads from an asset, or that an asset holds polymorphically.
/// In its data the key `type` names its class, so a field of that name is described under another.
class Record : public Object {
public:
    /// The file's name without folder or extension; empty for a record written inside another.
    const std::string& AssetName() const { return assetName; }

    /// Such as "Data/Classes/ClassList".
    const std::string& AssetPath() const { return assetPath; }

    void SetAssetPath(std::string path) {
        assetName = path.substr(path.rfind('/') + 1);
        assetPath = std::move(path);
    }

private:
    std::string assetName;
    std::string assetPath;
};

} // namespace engine
