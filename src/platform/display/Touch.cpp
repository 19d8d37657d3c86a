#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"

namespace hd {

Point Touch::locationIn(const DisplayObject& space) const {
    return space.globalToLocal(position);
}

bool Touch::isOver(DisplayObject& object) const {
    return object.hitTest(locationIn(object)) != nullptr;
}

} // namespace hd
