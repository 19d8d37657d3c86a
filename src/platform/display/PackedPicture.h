#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hd {

/// A picture in the form in which a GPU keeps and draws it: blocks of 4 by 4 pixels, BC1 (DXT1) when the picture is
/// opaque throughout and BC3 (DXT5) otherwise. That is an eighth or a quarter of the room that its pixels take. A
/// picture may also keep its plain pixels, which a GPU drawn in software reads sooner. On disk it is a KTX file of one
/// level. It depends on nothing but the standard library, so the baker packs with it too.
class PackedPicture {
public:
    /// Red, green, blue and alpha, with the colour already multiplied by the alpha.
    using Rgba = std::array<std::uint8_t, 4>;
    enum class Format { Opaque, Translucent, Plain };

    static constexpr int BLOCK = 4;
    /// The longest side that a file may have.
    static constexpr int MAX_SIDE = 16384;

    /// Packs `width` by `height` pixels given row by row. Both sides are rounded up to whole blocks: with clear pixels,
    /// or in an opaque picture with copies of its last row and column.
    static PackedPicture pack(std::span<const Rgba> pixels, int width, int height);
    /// Keeps the pixels as they are.
    static PackedPicture plain(std::span<const Rgba> pixels, int width, int height);
    /// Reads a KTX file of this kind; nothing when the bytes are anything else, or are cut short.
    static std::optional<PackedPicture> parse(std::string_view file);
    /// The width and height of a file, from its first HEADER_BYTES bytes.
    static std::optional<std::array<int, 2>> sidesOf(std::string_view header);
    static constexpr std::size_t HEADER_BYTES = 64;
    /// The same for a file on disk; both throw std::runtime_error when it cannot be read or is no such picture.
    static PackedPicture read(const std::filesystem::path& file);
    static std::array<int, 2> measure(const std::filesystem::path& file);
    /// Whether the file is meant to be one, by its name.
    static bool isPacked(const std::filesystem::path& file) { return file.extension() == ".ktx"; }

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    /// In blocks, which only the GPU unpacks; or else in plain pixels.
    bool packed() const { return format_ != Format::Plain; }
    /// Whether every pixel is opaque: in blocks that hold no alpha, or in plain pixels that have none below full.
    bool opaque() const;
    /// The OpenGL name of the format, as glCompressedTexImage2D takes it for blocks.
    unsigned glFormat() const;
    /// The blocks, or the pixels row by row.
    const std::string& data() const { return data_; }

    /// As a KTX file.
    std::string file() const;
    /// The pixels again, row by row: for plain pixels, or for a GPU that cannot draw the blocks.
    std::vector<Rgba> unpack() const;
    /// For each block, row by row, whether all of its pixels are clear, of no colour and no alpha: read from the blocks
    /// without unpacking the picture. Empty for plain pixels, and for blocks that hold no alpha.
    std::vector<bool> clearBlocks() const;
    /// The same for blocks of which every pixel is fully opaque; empty where the blocks hold no alpha.
    std::vector<bool> opaqueBlocks() const;

    /// A rectangle of pixels.
    struct Area {
        int x, y, width, height;
    };
    /// The side, in blocks, of the squares of which shown parts are made.
    static constexpr int SQUARE_BLOCKS = 4;
    /// The parts beyond which every pixel is clear, in squares of SQUARE_BLOCKS blocks joined into as few rectangles as
    /// their runs make. A square is shown when a block in it or beside it is not clear, as filtering reads a pixel
    /// beyond: so what lies outside adds nothing to what the picture is drawn over. Found as the picture is packed or
    /// read, on the thread that does that; nothing where no block is clear.
    const std::optional<std::vector<Area>>& shownParts() const { return shownParts_; }
    /// The parts within which every pixel is fully opaque, in the same squares, of which neither a block nor one beside
    /// it lets anything through: filtering there reads opaque pixels alone, so the picture hides what it is drawn over.
    /// The whole picture when its blocks hold no alpha; nothing for plain pixels.
    const std::vector<Area>& opaqueParts() const { return opaqueParts_; }

private:
    PackedPicture(int width, int height, Format format, std::string data);

    enum class BlockKind : std::uint8_t { Clear, Mixed, Opaque };
    /// For each block of colour and alpha, row by row, what its pixels are; empty for other pictures.
    std::vector<BlockKind> blockKinds() const;

    int width_ = 0;
    int height_ = 0;
    Format format_ = Format::Opaque;
    std::string data_;
    std::optional<std::vector<Area>> shownParts_;
    std::vector<Area> opaqueParts_;
};

} // namespace hd
