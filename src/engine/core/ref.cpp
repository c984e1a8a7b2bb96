#include "engine/core/ref.h"

#include "engine/core/error.h"

namespace engine {

Object::~Object() {
    if (life == nullptr) {
        return;
    }

    life->alive = false;
    if (--life->holders == 0) {
        delete life;
    }
}

void Object::Expire() {
    SharedLife()->alive = false;
}

Object::Life* Object::SharedLife() const {
    if (life == nullptr) {
        life = new Life;
    }
    return life;
}

LifeWatch::LifeWatch(const Object* object) : life(object != nullptr ? object->SharedLife() : nullptr) {
    Hold();
}

LifeWatch::~LifeWatch() {
    if (life != nullptr && --life->holders == 0) {
        delete life;
    }
}

void detail::FailOnNullRef() {
    // A fault in the code, not in the data: stopping here leaves the call stack to the debugger.
    fmt::print(stderr, "Used a reference that is unset or whose object is destroyed\n");
    __builtin_trap();
}

void detail::FailOnUnwatchable(const std::type_info& type) {
    throw Error("{} must derive from engine::Object to be referred to weakly", type.name());
}

} // namespace engine
