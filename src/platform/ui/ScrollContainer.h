#pragma once

#include "platform/core/Time.h"
#include "platform/ui/DragTracker.h"
#include "platform/ui/Group.h"

#include <functional>

namespace hd {

/// A group that scrolls when its children do not fit: sideways with a horizontal layout, else up and down. It
/// follows a finger, glides on after a flick and answers the wheel. Give it a size or a maximum size.
class ScrollContainer : public Group {
public:
    /// A drag, a glide or a scroll that takes time has come to rest. A jump does not raise it.
    static constexpr Event<> SCROLL_COMPLETE{"scrollComplete"};

    explicit ScrollContainer(Layout layout = Layout::vertical());

    /// Whether the player may scroll; code always may.
    void setScrollable(bool scrollable) { scrollable_ = scrollable; }
    void setShowsScrollBar(bool shows) { showsBar_ = shows; }
    /// Children are cut off at the box only while there is something to scroll; this turns even that off.
    void setClipContent(bool clips) { clips_ = clips; }
    /// It comes to rest on whole pages, each as large as the box.
    void setSnapToPages(bool snaps) { snaps_ = snaps; }

    double scrollPosition() const { return position_; }
    /// As of the last layout.
    double maxScrollPosition() const { return maxPosition_; }
    /// The page at which it rests, or to which it is on its way.
    int pageIndex() const { return page_; }
    /// Where the scroll bar's thumb is drawn, in the container's own coordinates; none while no bar shows.
    std::optional<Rect> scrollBarArea() const;
    /// The box in which the content was last laid out: the whole box but for the scroll bar's lane while there is
    /// something to scroll. Titles above the content line up with it.
    Rect contentBox() const { return reserved().within(size()); }

    /// These take effect with the next layout, so they may be called before the container has its size.
    void scrollTo(double position, Seconds duration = {});
    void scrollToEnd(Seconds duration = {}) { scrollTo(UNBOUNDED, duration); }
    void scrollToPage(int page, Seconds duration = {});

protected:
    bool isHorizontal() const { return layout().kind == Layout::Kind::Horizontal; }
    double along(Point point) const { return isHorizontal() ? point.x : point.y; }
    double along(Size size) const { return isHorizontal() ? size.width : size.height; }
    /// Where the content's origin lies in the box.
    Point shift() const { return isHorizontal() ? Point{-position_, 0} : Point{0, -position_}; }
    void scrollAfterLayout(std::function<double()> position, Seconds duration);

    /// Lays the content out at shift() and returns its whole size.
    virtual Size placeContent() { return placeChildren(shift()); }
    /// Called when the position has changed and the children have been moved.
    virtual void scrolled() {}

    void draw() override;
    DisplayObject* hitContent(Point point) override;
    void drawContent(RenderBatch& batch) override;

private:
    struct Request {
        std::function<double()> position;
        Seconds duration;
    };

    bool canScroll() const { return scrollable_ && maxPosition_ > 0; }
    bool isTakenFurtherIn(const Touch& touch) const;
    void onTouch(const Touch& touch);
    void onWheel(const Wheel& wheel);
    void follow(const Touch& touch);
    void letGo(double velocity);
    void turnToPage(int page);
    void glideTo(double position, Seconds duration);
    void stopGliding();
    void moveTo(double position);
    /// The room that the content leaves beside the box's edge for the bar.
    Insets scrollBarLane() const;
    void drawScrollBar(RenderBatch& batch) const;

    double position_ = 0;
    double maxPosition_ = 0;
    int page_ = 0;
    std::optional<Request> request_;
    std::optional<DragTracker> drag_;
    double positionAtGrab_ = 0;
    std::optional<double> glideTarget_;
    Scope glide_;
    bool scrollable_ = true;
    bool showsBar_ = true;
    bool clips_ = true;
    bool snaps_ = false;
};

} // namespace hd
