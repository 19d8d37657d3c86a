#pragma once

#include "platform/ui/ScrollContainer.h"

#include <functional>
#include <string>
#include <string_view>

namespace hd {

/// The endless carousel of the eight faces, standing centred on its parent's origin.
class AvatarGraphicsContainer final : public ScrollContainer {
public:
    /// `onFace` is given the face on which a scroll has come to rest.
    AvatarGraphicsContainer(std::string_view face, std::function<void(const std::string&)> onFace);

    static bool isFace(std::string_view name);
    /// A name that is no face gives the first.
    void changeAvatar(std::string_view face, Seconds duration = {});

private:
    void onScrollComplete();

    std::function<void(const std::string&)> onFace_;
};

} // namespace hd
