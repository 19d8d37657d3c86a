/*
 * Turns drawing requests into the coloured, textured triangles of a DrawList. Each picture or fill
 * ends in addQuad, which places it by the top state, clips it and appends it to the last call or a
 * new one. States are stacked by Saved, and turned clips share edges_ with them. While drawing,
 * large upright quads are noted in beneath_ and opaque areas in hiders_; finish sets the two
 * against each other and rewrites the vertices, so it has to come after the last drawing.
 * drawWithHoles runs its callbacks several times, with pass_ choosing where addQuad sends the
 * result.
 */
#include "platform/display/RenderBatch.h"

#include "platform/display/DrawList.h"
#include "platform/display/TextureSource.h"

#include <map>
#include <numeric>
#include <optional>

namespace hd {
namespace {

/// In pixels of the texture: the least that is drawn in its shown parts alone.
constexpr double TRIMMED_AREA = 64 * 64;
/// In pixels of the target: the least of a picture that pictures drawn later may hide in part.
constexpr double HIDDEN_AREA = 64 * 64;
/// The side, in pixels of the target, of the squares in which hidden pixels are found.
constexpr int CELL = 8;

// A polygon's corner in target pixels, with the point of the texture that belongs there. Both are
// interpolated together when a side is cut, so the picture does not slide under its clip.
struct Corner {
    Point position;
    Point texel;
};

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

/// Keeps the part of a convex polygon in which dot(normal, point) >= offset.
void cut(std::vector<Corner>& polygon, Point normal, double offset) {
    std::vector<Corner> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const double fromDepth = dot(normal, from.position) - offset;
        const double toDepth = dot(normal, to.position) - offset;
        // A corner right on the line is kept here, and its product of zero below adds no second
        // corner in the same place.
        if (fromDepth >= 0)
            kept.push_back(from);
        if (fromDepth * toDepth < 0) {
            // The share of the side at which it crosses the line. From x = 2 to x = 10 with the
            // limit x >= 4, the depths are -2 and 6, so the share is -2 / -8 = 0.25 and the new
            // corner is at x = 4.
            const double share = fromDepth / (fromDepth - toDepth);
            kept.push_back(
                {from.position + (to.position - from.position) * share, from.texel + (to.texel - from.texel) * share});
        }
    }
    polygon = std::move(kept);
}

// Appends a convex polygon as a fan of triangles. What clipping has reduced to fewer than three
// corners leaves no trace, not even an empty call.
void appendPolygon(DrawList& list, DrawList::Call call, std::span<const Corner> polygon, Pixel color) {
    if (polygon.size() < 3)
        return;
    // Only the last call may be continued, as joining an earlier one would change the order of
    // painting. The blend is not compared, because an additive quad differs only in the alpha of
    // its vertices.
    const auto continues = [&](const DrawList::Call& last) {
        return last.source == call.source && last.route == call.route && last.mix == call.mix;
    };
    if (list.calls.empty() || !continues(list.calls.back()))
        list.calls.push_back(std::move(call));
    DrawList::Call& open = list.calls.back();
    // One vertex colour that is not opaque makes the whole call need blending, so the flag can
    // only fall.
    open.solid = open.solid && color.a == 0xFF;
    // Four corners give the triangles 0, 1, 2 and 0, 2, 3, which is six vertices.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        for (const Corner& corner : {polygon[0], polygon[i - 1], polygon[i]}) {
            list.vertices.push_back({static_cast<float>(corner.position.x), static_cast<float>(corner.position.y),
                                     color, static_cast<float>(corner.texel.x), static_cast<float>(corner.texel.y)});
        }
        open.vertexCount += 3;
    }
}

/// A rectangle cut into smaller ones that lie either wholly under some boxes or wholly clear of them.
struct Partition {
    std::vector<Rect> covered;
    std::vector<std::size_t> coveredBy; ///< for each covered part, a box that it lies within
    std::vector<Rect> clear;
};

// Cuts `whole` into bands at the top and bottom of every box, so that a box meeting a band spans
// its full height. The boxes must lie within `whole`, since their edges are not clipped here.
Partition partition(const Rect& whole, const std::vector<Rect>& boxes) {
    std::vector<double> rows{whole.y, whole.bottom()};
    for (const Rect& box : boxes)
        rows.insert(rows.end(), {box.y, box.bottom()});
    std::ranges::sort(rows);
    std::vector<std::size_t> fromLeft(boxes.size());
    std::iota(fromLeft.begin(), fromLeft.end(), 0);
    std::ranges::sort(fromLeft, {}, [&](std::size_t box) { return boxes[box].x; });

    Partition parts;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const Rect band = Rect::between(whole.x, rows[row - 1], whole.right(), rows[row]);
        double done = band.x;
        // Takes the band from `done` up to `right`, if that is any further, and moves `done`
        // there. In a band from 0 to 100 with boxes at 10 to 40 and 30 to 60, the parts are clear
        // to 10, covered to 40, covered to 60 and clear to 100; nothing is taken twice where the
        // boxes overlap. Equal rows give an empty band, which adds nothing.
        const auto extend = [&](std::vector<Rect>& kind, double right) {
            const bool extended = right > done && !band.empty();
            if (extended)
                kind.push_back(Rect::between(std::exchange(done, right), band.y, right, band.bottom()));
            return extended;
        };
        for (const std::size_t box : fromLeft) {
            if (boxes[box].intersects(band)) {
                extend(parts.clear, boxes[box].x);
                // Pushed only when a part was, which keeps coveredBy in step with covered.
                if (extend(parts.covered, boxes[box].right()))
                    parts.coveredBy.push_back(box);
            }
        }
        extend(parts.clear, band.right());
    }
    return parts;
}

/// Lays pieces of these sizes out in rows no wider than `width`, as their places in a layer, and returns how much of
/// the layer they take.
Size placeInRows(std::span<const Size> pieces, double width, std::vector<Point>& places) {
    Size used;
    Point next;
    double rowHeight = 0;
    for (const Size& piece : pieces) {
        // A piece wider than the row still gets a place at its start, so the used width can exceed
        // `width`. With a width of 100, pieces 60, 50 and 30 wide go to x = 0, then to a new row
        // at 0, then beside that one at 50.
        if (next.x > 0 && next.x + piece.width > width)
            next = {0, next.y + std::exchange(rowHeight, 0)};
        places.push_back(next);
        next.x += piece.width;
        rowHeight = std::max(rowHeight, piece.height);
        used = {std::max(used.width, next.x), std::max(used.height, next.y + rowHeight)};
    }
    return used;
}

// Rounds outwards, so that every pixel which the box touches is included.
Rect wholePixels(const Rect& box) {
    return Rect::between(std::floor(box.x), std::floor(box.y), std::ceil(box.right()), std::ceil(box.bottom()));
}

/// The parts of `below` that `hidden` cells, `columns` to a row, do not cover, in rectangles of pixels; nothing where
/// they cover none of it.
std::optional<std::vector<Rect>> unhidden(const Rect& below, const std::vector<bool>& hidden, int columns) {
    const int rows = static_cast<int>(hidden.size()) / columns;
    const int firstColumn = std::max(0, static_cast<int>(std::floor(below.x / CELL)));
    const int endColumn = std::min(columns, static_cast<int>(std::ceil(below.right() / CELL)));
    const int endRow = std::min(rows, static_cast<int>(std::ceil(below.bottom() / CELL)));
    std::vector<Rect> parts;
    bool cut = false;
    // The parts that the last row of cells ended, by their first and last column: a run below takes them further.
    std::map<std::pair<int, int>, std::size_t> open;
    for (int row = std::max(0, static_cast<int>(std::floor(below.y / CELL))); row < endRow; ++row) {
        // The outer parts end where the picture does, not at the cell's border. A picture from x =
        // 4 to 20 with its middle cell hidden is left with 4 to 8 and 16 to 20.
        const double top = std::max(below.y, static_cast<double>(row * CELL));
        const double bottom = std::min(below.bottom(), static_cast<double>((row + 1) * CELL));
        std::map<std::pair<int, int>, std::size_t> next;
        for (int column = firstColumn; column < endColumn;) {
            if (hidden[static_cast<std::size_t>(row) * columns + column]) {
                cut = true;
                ++column;
                continue;
            }
            int end = column + 1;
            while (end < endColumn && !hidden[static_cast<std::size_t>(row) * columns + end])
                ++end;
            // A run with the same columns as one directly above lengthens that rectangle, which
            // keeps the number of quads low. Any other run starts a new one.
            if (const auto above = open.find({column, end}); above != open.end()) {
                parts[above->second].height = bottom - parts[above->second].y;
                next.insert(*above);
            } else {
                const double left = std::max(below.x, static_cast<double>(column * CELL));
                const double right = std::min(below.right(), static_cast<double>(end * CELL));
                next.emplace(std::pair(column, end), parts.size());
                parts.push_back(Rect::between(left, top, right, bottom));
            }
            column = end;
        }
        open = std::move(next);
    }
    // An empty vector is a different answer from nullopt: the first means that the picture is
    // hidden entirely, the second that it stays as it is.
    if (!cut)
        return std::nullopt;
    return parts;
}

} // namespace

// The copy on top of the stack takes all changes until the destructor drops it, so these objects
// must end in the reverse order of their making.
RenderBatch::Saved::Saved(RenderBatch& batch) : batch_(batch) {
    batch_.states_.push_back(batch_.state());
}

RenderBatch::Saved::~Saved() {
    batch_.states_.pop_back();
    // After the pop, state() is the enclosing one, and its count cuts off the edges that were
    // added in this scope.
    batch_.edges_.resize(batch_.state().edges);
}

RenderBatch::RenderBatch(DrawList& list, Size pixels)
    : list_(list), target_(Rect::of(pixels)), states_{{.clipBox = target_}} {
    list_.clear();
    list_.size = pixels;
}

// Tests the upright box alone and not the edges of turned clips, so it may say yes to something
// that is then cut away completely.
bool RenderBatch::canShow(const Rect& area) const {
    return transform().apply(area).intersects(state().clipBox);
}

void RenderBatch::concatenate(const Matrix& matrix) {
    // `matrix` applies first and the present transform after it, so a child's coordinates pass
    // through its parent's.
    setTransform(matrix.then(transform()));
}

void RenderBatch::clip(const Rect& area, const Matrix& placement) {
    const Matrix matrix = placement.then(transform());
    State& state = states_.back();
    state.clipBox = state.clipBox.intersection(matrix.apply(area));
    // For an upright clip the box is exact. Otherwise it only bounds the clipped area, and the
    // four sides are added as edges.
    if (matrix.b == 0 && matrix.c == 0)
        return;

    // The normal of a side running along (10, 0) is (0, 10). A mirroring matrix reverses the way
    // round the corners, so there the normals must be turned about to keep pointing inwards.
    const double inwards = matrix.determinant() < 0 ? -1 : 1;
    const auto corners = area.corners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point from = matrix.apply(corners[i]);
        const Point side = matrix.apply(corners[(i + 1) % corners.size()]) - from;
        const Point normal = Point{-side.y, side.x} * inwards;
        // The normal keeps the length of its side, as cut() uses only the signs of depths and
        // their ratio.
        edges_.push_back({normal, dot(normal, from)});
    }
    state.edges = edges_.size();
}

void RenderBatch::draw(const Texture& texture, const Rect& area, const Paint& paint) {
    if (!texture || texture.region_.empty())
        return;
    const Matrix frameToArea{area.width / texture.frame_.width,   0,      0,
                             area.height / texture.frame_.height, area.x, area.y};
    // Trimming has removed clear margins from the frame, and this is what remains of it. With a
    // frame of 100 by 100, an offset of (10, 20) and a region of 50 by 50, an area of 200 by 200
    // at the origin gets the picture at (20, 40), 100 by 100 in size.
    const Rect untrimmed{texture.offset_.x, texture.offset_.y, texture.region_.width, texture.region_.height};
    const Rect placed = frameToArea.apply(untrimmed);
    const Rect& region = texture.region_;
    const std::vector<Rect>* parts = texture.source_->shownParts();
    // Turned or cut by a turned clip, the edges between parts would meet where rounding may leave a pixel out or take
    // it twice. A small picture, as a particle's, gains too little for a look through all parts of its atlas.
    const bool upright = transform().b == 0 && transform().c == 0 && state().edges == 0;
    // Taken before this picture's quads are counted, so that it hides only earlier ones. If it is
    // 5, the quads numbered 0 to 4 may be hidden and its own, from 5 on, may not.
    const std::size_t drawnBefore = drawn_;
    const bool hiding = upright && pass_ == Pass::Direct && paint.blend == Blend::Normal &&
                        Pixel::of(paint.color, paint.alpha * state().alpha).a == 0xFF;
    // Has to come before the quads are added: if one of them covers the whole target, addQuad
    // discards this note together with all that lies beneath.
    if (hiding)
        noteHiding(texture, placed, drawnBefore);
    if (!parts || !upright || region.width * region.height < TRIMMED_AREA)
        return addQuad(texture.source_, placed, region, paint);

    // Only the parts that are not clear: a GPU in software pays for every pixel that it samples, even a clear one.
    const auto across = [&](double x) { return placed.x + (x - region.x) * placed.width / region.width; };
    // Row 110 of a region that starts at 100 and is 50 high, placed at y = 20 with a height of
    // 100, falls at 20 + 10 * 100 / 50 = 40.
    const auto down = [&](double y) { return placed.y + (y - region.y) * placed.height / region.height; };
    for (const Rect& part : *parts) {
        // The parts are those of the whole source, which may hold other pictures too, so each is
        // cut to this texture's region.
        if (const Rect texels = part.intersection(region); !texels.empty()) {
            const Rect area =
                Rect::between(across(texels.x), down(texels.y), across(texels.right()), down(texels.bottom()));
            addQuad(texture.source_, area, texels, paint);
        }
    }
}

void RenderBatch::noteHiding(const Texture& texture, const Rect& placed, std::size_t drawnBefore) {
    const TextureSource& source = *texture.source_;
    const Rect& region = texture.region_;
    const auto hide = [&](const Rect& box) {
        // Whole pixels alone, so that what is left below meets what hides it at no pixel's centre.
        const Rect shown = transform().apply(box).intersection(state().clipBox);
        // Rounded inwards: from 3.2 to 20.7, only the pixels from 4 to 20 count as hidden.
        const Rect pixels = Rect::between(std::ceil(shown.x), std::ceil(shown.y), std::floor(shown.right()),
                                          std::floor(shown.bottom()));
        // Anything narrower or lower than a cell cannot fill one, and finish() marks only full
        // cells.
        if (pixels.width >= CELL && pixels.height >= CELL)
            hiders_.push_back({drawnBefore, pixels});
    };
    if (source.opaque())
        return hide(placed);
    const std::vector<Rect>* parts = source.opaqueParts();
    if (!parts)
        return;
    const auto across = [&](double x) { return placed.x + (x - region.x) * placed.width / region.width; };
    const auto down = [&](double y) { return placed.y + (y - region.y) * placed.height / region.height; };
    for (const Rect& part : *parts)
        if (const Rect texels = part.intersection(region); !texels.empty())
            hide(Rect::between(across(texels.x), down(texels.y), across(texels.right()), down(texels.bottom())));
}

void RenderBatch::finish() {
    const int columns = static_cast<int>(std::ceil(target_.width / CELL));
    const int rows = static_cast<int>(std::ceil(target_.height / CELL));
    std::vector<bool> hidden(static_cast<std::size_t>(columns) * rows);
    // From the last picture to the first, each is cut by what all those after it hide.
    std::vector<std::optional<std::vector<Rect>>> kept(beneath_.size());
    auto hider = hiders_.rbegin();
    bool anyHidden = false;
    for (std::size_t below = beneath_.size(); below-- > 0;) {
        // Hiders were noted in drawing order, so one walk backwards through both lists is enough,
        // and cells once marked stay marked for everything further below.
        for (; hider != hiders_.rend() && hider->drawn > beneath_[below].drawn; ++hider) {
            const Rect& box = hider->box;
            // Only cells wholly inside the box are marked. A box from 4 to 20 marks the cell from
            // 8 to 16 and neither neighbour.
            const int right = std::min(columns, static_cast<int>(std::floor(box.right() / CELL)));
            const int bottom = std::min(rows, static_cast<int>(std::floor(box.bottom() / CELL)));
            for (int row = std::max(0, static_cast<int>(std::ceil(box.y / CELL))); row < bottom; ++row)
                for (int column = std::max(0, static_cast<int>(std::ceil(box.x / CELL))); column < right; ++column)
                    hidden[static_cast<std::size_t>(row) * columns + column] = true;
            anyHidden = true;
        }
        if (anyHidden)
            kept[below] = unhidden(beneath_[below].box, hidden, columns);
    }
    if (std::ranges::any_of(kept, [](const auto& parts) { return parts.has_value(); }))
        keepOnly(kept);
    // The notes refer to places in the old vertex list, which keepOnly may have replaced.
    beneath_.clear();
    hiders_.clear();
}

// Copies the vertices into a new list, replacing each cut quad by its remaining parts. `vertex`
// runs through the old list and `next` through beneath_, which works because the notes are in the
// order of their vertices.
void RenderBatch::keepOnly(const std::vector<std::optional<std::vector<Rect>>>& kept) {
    std::vector<DrawList::Vertex> vertices;
    vertices.reserve(list_.vertices.size());
    std::size_t vertex = 0;
    std::size_t next = 0;
    for (DrawList::Call& call : list_.calls) {
        const std::size_t end = vertex + call.vertexCount;
        const std::size_t first = vertices.size();
        while (vertex < end) {
            const bool starts = next < beneath_.size() && beneath_[next].firstVertex == vertex;
            if (!starts || !kept[next]) {
                next += starts ? 1 : 0;
                vertices.push_back(list_.vertices[vertex++]);
                continue;
            }
            const Beneath& quad = beneath_[next];
            // Texels per pixel, from the corners before clipping. If x from 10 to 110 shows texels
            // 0 to 50, the scale is 0.5, and a part that starts at 30 starts at texel 10.
            const Point scale{(quad.farTexel.x - quad.texel.x) / (quad.farPosition.x - quad.position.x),
                              (quad.farTexel.y - quad.texel.y) / (quad.farPosition.y - quad.position.y)};
            const Pixel color = list_.vertices[vertex].color;
            for (const Rect& part : *kept[next]) {
                const auto corners = part.corners();
                for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
                    const Point at = corners[corner];
                    vertices.push_back({static_cast<float>(at.x), static_cast<float>(at.y), color,
                                        static_cast<float>(quad.texel.x + (at.x - quad.position.x) * scale.x),
                                        static_cast<float>(quad.texel.y + (at.y - quad.position.y) * scale.y)});
                }
            }
            vertex += quad.vertices;
            ++next;
        }
        call.vertexCount = static_cast<int>(vertices.size() - first);
    }
    list_.vertices = std::move(vertices);
    // Calls find their vertices by adding up the counts before them, so removing an empty one
    // shifts nothing.
    std::erase_if(list_.calls, [](const DrawList::Call& call) { return call.vertexCount == 0; });
}

// A fill can be hidden in part by later pictures but is not noted as a hider itself; it removes
// what is below only when it covers the whole target.
void RenderBatch::fill(const Rect& area, const Paint& paint) {
    addQuad(nullptr, area, {}, paint);
}

// Only the surroundings of the holes go through the layer, which spares a renderer without a GPU two passes over the
// whole screen. In the layer the holes lie side by side, each in a place of the most whole pixels that it can cover: so
// the layer is no larger than they are, and keeps its size while they move.
void RenderBatch::drawWithHoles(const std::function<void()>& content, const std::function<void()>& holes,
                                std::span<const Rect> holeAreas) {
    const Rect whole = wholePixels(state().clipBox);
    std::vector<Rect> reaches;
    std::vector<Rect> boxes;
    std::vector<Size> sides;
    for (const Rect& area : holeAreas) {
        if (!canShow(area))
            continue;
        const Rect placed = transform().apply(area);
        reaches.push_back(wholePixels(placed));
        boxes.push_back(reaches.back().intersection(whole));
        // The most pixels that a span can touch wherever it lies: one 10 wide touches 10 at x = 0
        // but 11 at x = 0.5.
        sides.push_back({std::ceil(placed.width) + 1, std::ceil(placed.height) + 1});
    }
    // `holes` is not called when no hole is in sight or a pass through the layer is already
    // running.
    if (boxes.empty() || pass_ != Pass::Direct)
        return content();

    const Partition parts = partition(whole, boxes);
    std::vector<Point> holePlaces;
    const Size used = placeInRows(sides, target_.width, holePlaces);
    std::vector<Point> places;
    for (std::size_t part = 0; part < parts.covered.size(); ++part) {
        const std::size_t hole = parts.coveredBy[part];
        // Measured from the hole's unclipped reach, so that a hole keeps its place in the layer
        // while it leaves the screen. With a place at x = 50 and a reach from -10, a part at 0
        // goes to 60.
        places.push_back(holePlaces[hole] + (parts.covered[part].topLeft() - reaches[hole].topLeft()));
    }
    // Several groups with holes take their turns in the same layer.
    list_.layerSize = {std::max(list_.layerSize.width, used.width), std::max(list_.layerSize.height, used.height)};
    const auto wholeLayer = [&] {
        states_.back().transform = {};
        // The content has been given the group's alpha on its way into the layer, and a second
        // time would make it too faint.
        states_.back().alpha = 1;
        addQuad(nullptr, target_, target_, {});
    };
    drawWithin(parts.clear, Pass::Direct, content);
    // The wipe must come first, as the layer may still hold what an earlier group drew. Each pass
    // then handles all parts before the next begins, so the target changes less often.
    drawWithin(parts.covered, places, Pass::LayerWipe, wholeLayer);
    drawWithin(parts.covered, places, Pass::Layer, content);
    drawWithin(parts.covered, places, Pass::LayerErase, [&] {
        // Erasing takes away as much as the hole's alpha says, so a faded group would otherwise
        // leave remains in its holes.
        states_.back().alpha = 1;
        holes();
    });
    drawWithin(parts.covered, places, Pass::LayerResult, wholeLayer);
    layerShift_ = {};
}

// `draw` runs once for each box, so it must draw the same thing every time it is called.
void RenderBatch::drawWithin(std::span<const Rect> boxes, Pass pass, const std::function<void()>& draw) {
    pass_ = pass;
    for (const Rect& box : boxes) {
        const Saved saved(*this);
        states_.back().clipBox = state().clipBox.intersection(box);
        draw();
    }
    pass_ = Pass::Direct;
}

void RenderBatch::drawWithin(std::span<const Rect> boxes, std::span<const Point> places, Pass pass,
                             const std::function<void()>& draw) {
    for (std::size_t box = 0; box < boxes.size(); ++box) {
        // One box at a time, because each has its own shift.
        layerShift_ = places[box] - boxes[box].topLeft();
        drawWithin(boxes.subspan(box, 1), pass, draw);
    }
}

void RenderBatch::addQuad(const std::shared_ptr<TextureSource>& source, const Rect& area, const Rect& texels,
                          const Paint& paint) {
    using enum DrawList::Route;
    using enum DrawList::Mix;
    // In the order of Pass.
    static constexpr std::array<std::pair<DrawList::Route, DrawList::Mix>, 5> PASSES{
        {{ToTarget, Over}, {ToLayer, Replace}, {ToLayer, Over}, {ToLayer, Erase}, {LayerToTarget, Over}}};

    const auto& [matrix, alpha, clipBox, edgeCount] = state();
    const Rect box = matrix.apply(area);
    Pixel color = Pixel::of(paint.color, paint.alpha * alpha);
    // The test for alpha precedes the additive case below, which sets the alpha to zero on purpose
    // and would otherwise be dropped here.
    if (color.a == 0 || !box.intersects(clipBox))
        return;
    // With premultiplied colours, what has no alpha is added.
    if (paint.blend == Blend::Add)
        color.a = 0;
    if (pass_ == Pass::LayerWipe)
        color = {};

    const bool opaque = pass_ == Pass::Direct && color.a == 0xFF && (!source || source->opaque());
    const bool upright = matrix.b == 0 && matrix.c == 0 && edgeCount == 0;
    // Nothing drawn so far can be seen any more, so the list starts again, and the notes on its
    // vertices go with it.
    if (opaque && upright && box.contains(target_) && clipBox.contains(target_)) {
        list_.clear();
        beneath_.clear();
        hiders_.clear();
    }
    const std::size_t drawn = drawn_++;

    const auto [route, mix] = PASSES[static_cast<std::size_t>(pass_)];
    // Cut in the target's pixels, then moved to the box's place in the layer, or read from there.
    const auto toLayer = [&, route = route](std::span<Corner> polygon) {
        for (Corner& corner : polygon) {
            if (route == ToLayer)
                corner.position = corner.position + layerShift_;
            else if (route == LayerToTarget)
                corner.texel = corner.texel + layerShift_;
        }
        return polygon;
    };
    std::array<Corner, 4> quad;
    std::ranges::transform(area.corners(), texels.corners(), quad.begin(), [&](Point corner, Point place) {
        return Corner{transform().apply(corner), place};
    });
    const std::size_t firstVertex = list_.vertices.size();
    if (edgeCount == 0 && clipBox.contains(box)) {
        appendPolygon(list_, {source, route, mix}, toLayer(quad), color);
    } else {
        std::vector<Corner> polygon(quad.begin(), quad.end());
        cut(polygon, {1, 0}, clipBox.x);
        cut(polygon, {0, 1}, clipBox.y);
        // The right and bottom limits are written as -x >= -right and -y >= -bottom to fit the
        // form that cut() takes.
        cut(polygon, {-1, 0}, -clipBox.right());
        cut(polygon, {0, -1}, -clipBox.bottom());
        for (const Edge& edge : edges_)
            cut(polygon, edge.normal, edge.offset);
        appendPolygon(list_, {source, route, mix}, toLayer(polygon), color);
    }
    const Rect shown = box.intersection(clipBox);
    // Only upright quads qualify, since two opposite corners are enough to place their texels. In
    // a direct pass toLayer has moved nothing, so quad still holds the unclipped corners in target
    // pixels.
    if (pass_ == Pass::Direct && upright && shown.width * shown.height >= HIDDEN_AREA)
        beneath_.push_back({drawn, firstVertex, list_.vertices.size() - firstVertex, shown, quad[0].position,
                            quad[0].texel, quad[2].position, quad[2].texel});
}

} // namespace hd
