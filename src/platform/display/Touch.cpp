/*
 * Maps a touch's stage position into an object's coordinates on request.
 */
#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"

namespace hd {

Point Touch::locationIn(const DisplayObject& space) const {
    return space.globalToLocal(position);
}

} // namespace hd
