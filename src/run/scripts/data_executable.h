#pragma once

#include "map/func_args.h"

namespace ostrel {

/// A quest script, hung on an objective or a treasure. One asset serves many runs, so it keeps no state.
class DataExecutable : public engine::Record {
public:
    /// A treasure passes its cell's arguments, if there are any; an objective passes none.
    virtual void Execute(const FuncArgs* /*args*/) const {}
};

} // namespace ostrel
