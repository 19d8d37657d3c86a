#pragma once

#include "platform/ui/Group.h"

#include <array>

namespace hd {

class TextInput;

/// Five fields for the groups of a transfer code. Typing runs on from one to the next, and a whole code may be pasted
/// into any of them. It raises CHANGE for every change.
class TransferCodeInput final : public Group {
public:
    TransferCodeInput();

    /// The groups, joined by "-".
    std::string code() const;
    bool isComplete() const { return code().size() == CODE_LENGTH; }
    /// Shares this width out among the fields.
    void fitTo(double width);

private:
    static constexpr std::array<std::size_t, 5> GROUP_LENGTHS{8, 4, 4, 4, 12};
    static constexpr std::size_t CODE_LENGTH = 36;

    void onFieldChanged(std::size_t index);
    void fill(std::size_t index, std::string_view text);

    std::vector<TextInput*> fields_;
    bool filling_ = false;
};

} // namespace hd
