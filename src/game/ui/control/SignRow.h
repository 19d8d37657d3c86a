#pragma once

#include "platform/ui/Group.h"

namespace hd {

/// A picture and the words beside it that are read together, such as a face and the count of its lives. Pop-ups keep
/// off the whole row, and not only off its words.
class SignRow final : public Group {
public:
    using Group::Group;
};

} // namespace hd
