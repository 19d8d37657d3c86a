#pragma once

#include "platform/ui/Callout.h"
#include "platform/ui/Theme.h"

namespace hd {

/// The callouts of the menu layer: hints that a touch closes, hints that stay, and those of the tutorial.
class Hints {
public:
    Callout& show(std::string text, DisplayObject& origin, Callout::Direction direction, double widthShare,
                  bool closeOnTouch);
    static Callout& showForTutorial(std::string text, DisplayObject& origin);
    void closeOpen();

private:
    std::vector<Weak<Callout>> open_;
};

} // namespace hd
