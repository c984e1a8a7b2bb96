#include "content/locale/locale.h"

#include "engine/core/enum_names.h"
#include "engine/core/utf8.h"

namespace ostrel {

std::string LocaleCode(LOCALE locale) {
    return engine::utf8::ToLower(engine::EnumName(locale));
}

} // namespace ostrel
