#pragma once

#include "content/locale/locale_strings_file.h"

namespace engine {
class Loader;
}

namespace ostrel {

/// Reads every record, template and scene, and gives a row for each text that goes to the translators, asset
/// by asset. The loader must hold none of them yet. Throws `Error` when two different texts share an id.
LocaleStringsFile GatherTexts(engine::Loader& loader);

} // namespace ostrel
