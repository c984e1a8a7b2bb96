#pragma once

#include "content/locale/qorv_string.h"

namespace ostrel {

struct UIString {
    std::string id;
    QorvString text;
};

/// The texts of the interface. The bake gathers them from one file for each screen.
struct UIStrings : engine::Record {
    static void Describe(engine::Schema<UIStrings>& schema);

    /// Null when there is none.
    const UIString* GetString(std::string_view id) const;

    std::vector<UIString> strings;
};

} // namespace ostrel
