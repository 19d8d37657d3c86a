/*
 * Reads an advertisement from the server's reply, cleans its fields and refuses it unless both
 * addresses pass the check.
 */
#include "game/ui/screens/data/Promotion.h"

namespace hd {
namespace {

/// The server may send its fields as JSON texts, in quotes and with escaped slashes.
std::string unquoted(const UrlVariables& reply, std::string_view field) {
    // A missing field reads as empty, just like one that holds nothing but quotes.
    const auto found = reply.find(field);
    std::string text = found == reply.end() ? "" : found->second;
    std::erase_if(text, [](char character) { return character == '"' || character == '\\'; });
    return text;
}

bool isWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

} // namespace

std::optional<Promotion> Promotion::read(const UrlVariables& reply) {
    Promotion promotion{unquoted(reply, "ImgPath"), unquoted(reply, "Link")};
    // The content only decides whether there is an offer; it is not kept.
    if (promotion.picture.empty() || unquoted(reply, "Content").empty())
        return std::nullopt;
    // Only a picture without any scheme gets one. Another scheme stays and is refused below, as is
    // a link without a scheme.
    if (promotion.picture.find("://") == std::string::npos)
        promotion.picture.insert(0, "http://");
    if (!isWebAddress(promotion.picture) || !isWebAddress(promotion.link))
        return std::nullopt;
    return promotion;
}

} // namespace hd
