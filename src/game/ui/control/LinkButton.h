#pragma once

#include "game/ui/MainTheme.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pressable.h"

namespace hd {

/// An underlined text to tap.
class LinkButton final : public Pressable {
public:
    explicit LinkButton(std::string text) {
        add<Label>(std::move(text), MainTheme::LABEL_LINK_FORMAT);
        setShrinksWhenPressed(true);
    }

    /// The link to a web address, which may be written without its scheme.
    static std::string webUrl(const std::string& address) {
        return address.starts_with("http://") || address.starts_with("https://") ? address : "http://" + address;
    }
};

} // namespace hd
