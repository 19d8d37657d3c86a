#pragma once

#include "platform/ui/Group.h"

namespace hd {

class ReadableView;

/// A few words on a scroll of parchment, which lets touches through. It is placed and scaled by its centre.
///
/// It takes a place where it hides no text that can be read, and over the table neither the card, the figures nor the
/// timer dial; it becomes smaller where it must. Each placing says whether there was such a place.
class NotificationScroll final : public Group {
public:
    enum class Edge { Top, Bottom };

    explicit NotificationScroll(std::string text);

    /// In the middle of the top edge, else at one of its ends, else along the bottom edge in the same order.
    bool hangFromEdge(const ReadableView& view);
    /// As near above the card as the figures allow, else where hangFromEdge() would put it. It keeps off what it would
    /// hide at `reach` times its size, for a growth that goes beyond it.
    bool standOverCard(const ReadableView& view, double reach = 1);

    /// The edge along which it was last placed.
    Edge edge() const { return edge_; }
    /// Whether, where it was placed, it now hides something.
    bool hidesAnything(const ReadableView& view) const;

private:
    /// Keeps the place that it has been given.
    bool rest();

    Edge edge_ = Edge::Top;
    double reach_ = 1;
    Rect place_;
};

} // namespace hd
