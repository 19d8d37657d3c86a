#pragma once

#include "game/ui/screens/generic/Veil.h"
#include "platform/ui/ImageButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ResourceManager.h"
#include "platform/ui/ScreenControl.h"
#include "platform/ui/ScrollContainer.h"

namespace hd {

/// What screens and popups share: the veil, the titles, the content column, OK and Close, and the order in which
/// they are built and laid out. Derive from GenericScreen or GenericPopup.
class MenuFrame : public ScreenControl {
protected:
    static constexpr double UNSET = -1;

    explicit MenuFrame(double veilAlpha);

    /// Sets the texts, fills `content` and hides the buttons that are not used. Called once, on the stage.
    virtual void initializeScreen() = 0;
    /// The screen's own layout: the first, then one of the other two, whenever the frame has been laid out.
    virtual void drawDefault() {}
    virtual void drawLandscape() {}
    virtual void drawPortrait() {}
    virtual void onOkClick() {}
    virtual void onCloseClick() = 0;
    virtual void onOrientationChange();
    /// Where something beneath the frame could be pressed, and where the corner menu may open, in this frame's
    /// coordinates once its layer has come to rest: the veil keeps its holes off them, lest they light up there.
    std::vector<Rect> pressablesBeneath() const;

    static std::string getLocalizeString(std::string_view key, const std::vector<std::string>& parameters = {}) {
        return ResourceManager::instance().getString(key, parameters);
    }
    /// A button of the frame's size with a picture of the menu atlas, after which it is named.
    ImageButton& addImageButton(std::string_view texture);
    /// One that also answers a tap with the menu sound and a burst.
    ImageButton& addFrameButton(std::string_view texture, std::function<void()> action);

    void initialize() override;
    void draw() override;
    /// Places the title and returns its bottom.
    virtual double drawHeader() { return centerTitle(header, gap); }
    /// Puts a title at `y` and returns its bottom. One that is hidden takes no room, and gives 0.
    double centerTitle(Label& title, double y) const;

    /// The side of the frame's buttons, and the unit in which screens size their controls.
    const double btnSize;
    /// Between the parts of the frame and between the items of `content`. Unless set, 0.05 of the first height.
    double gap = UNSET;
    /// The layout of `content`; its gap is `gap`.
    Layout screenLayout = Layout::vertical();
    int minHolesCnt = 5;
    int maxHolesCnt = 7;

    Veil& maskedBg;
    Quad& background;
    ScrollContainer& content;
    Label& header;
    Label& subtitle;
    ImageButton& btnOk;
    ImageButton& btnClose;
};

} // namespace hd
