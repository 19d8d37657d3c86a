#include "platform/ui/PopUpManager.h"

#include "platform/display/Stage.h"
#include "platform/ui/Group.h"
#include "platform/ui/Theme.h"

namespace hd {
namespace {

/// Covers the stage for as long as it has a child, which it keeps in the middle.
class Overlay : public Group {
public:
    Overlay() : Group(Layout::vertical(0, Align::Center, Align::Center)) {
        setBackground(Theme::instance().overlay());
        Stage::instance().addEventListener(Stage::RESIZE, this, &Control::invalidate);
    }

private:
    Size measure() override { return Stage::instance().stageSize(); }

    void childrenChanged() override {
        setVisible(numChildren() > 0);
        Group::childrenChanged();
    }

    void draw() override { numChildren() > 0 ? Group::draw() : removeFromParent(); }
};

} // namespace

Sprite& PopUpManager::addOverlay() {
    return instance().root_.add<Overlay>();
}

} // namespace hd
