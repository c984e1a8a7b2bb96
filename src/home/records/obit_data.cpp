#include "home/records/obit_data.h"

namespace ostrel {

// STAND-IN
static const engine::Registration<ObitData> registration;

} // namespace ostrel
