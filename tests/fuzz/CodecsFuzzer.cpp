// Any bytes, as a stored file and as each kind of encoded text. What can be read must survive being written again.

#include "fuzz/Fuzzer.h"
#include "game/data/CardData.h"
#include "game/utils/Encoder.h"
#include "platform/core/Codecs.h"

namespace hd {
namespace {

// CBOR can encode one value in several ways, so the first rewriting is the yardstick, not the
// input.
void tryValues(std::string_view input) {
    if (const auto value = Value::fromCbor(input)) {
        const std::string bytes = value->toCbor();
        require(Value::fromCbor(bytes).value().toCbor() == bytes, "a stored value is read as it was written");
        require(Value::fromJson(value->toJson()).has_value(), "a stored value can be sent");
    }
    if (const auto value = Value::fromJson(input))
        require(Value::fromJson(value->toJson()) == value, "JSON is read as it was written");
}

// The first three promises hold for any bytes. The later ones apply only to input that parses, and
// compare what was read, not its spelling, which may change in writing.
void tryTexts(std::string_view input) {
    require(fromBase64(toBase64(input)) == input, "Base64 keeps every byte");
    require(percentDecode(percentEncode(input)) == input, "escapes keep every byte");
    require(Encoder::decode(Encoder::encode(input)) == input, "an encoded name keeps every byte");
    // Here the input plays the encoded text, which `encode` need not be able to produce. The
    // result is dropped: only a crash or an exception counts.
    Encoder::decode(input);
    if (const auto form = decodeUrlVariables(input))
        require(decodeUrlVariables(encodeUrlVariables(*form)) == form, "a form is read as it was written");
    // Date and time are formatted apart, and the parser gets them joined by one space.
    if (const auto date = parseCetDate(input))
        require(parseCetDate(formatCetDate(*date) + " " + formatCetTime(*date)) == date, "a date is kept");
    if (const auto number = parseNumber(input))
        require(parseNumber(formatNumber(*number)) == number, "a number is kept");
    if (const auto card = CardData::fromOnlineText(input)) {
        require(CardData::fromOnlineText(card->toOnlineText()) == card, "a card is kept");
        // Whatever card the parser lets through, its figure must be computable.
        card->correctFigure();
    }
}

} // namespace

void fuzz(std::string_view input) {
    tryValues(input);
    tryTexts(input);
}

} // namespace hd
