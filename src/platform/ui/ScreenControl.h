#pragma once

#include "platform/ui/Control.h"

#include <functional>

namespace hd {

/// A page of a navigator, or a pop-up: built when it first joins the stage, and as large as the stage unless it is
/// given a size.
class ScreenControl : public Control {
public:
    /// The screen has done its work.
    static constexpr Event<> COMPLETE{"complete"};

    /// Its id in the navigator that made it.
    const std::string& screenID() const { return screenID_; }
    void setScreenID(std::string id) { screenID_ = std::move(id); }

    /// What the back key does while this is the topmost screen with a handler. With none, the key passes it by.
    void setBackButtonHandler(std::function<void()> handler);

protected:
    /// Builds the content; called once.
    virtual void initialize() {}
    virtual void screen_addedToStageHandler() {}
    virtual void screen_removedFromStageHandler() {}
    /// While this is false the screen swallows the back key.
    virtual bool answersBackKey() const { return isLive(); }

    Size measure() override;

private:
    void addedToStage() final;
    void removedFromStage() final { screen_removedFromStageHandler(); }

    std::string screenID_;
    bool initialized_ = false;
};

} // namespace hd
