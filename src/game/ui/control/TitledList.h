#pragma once

#include "game/ui/renderers/ColumnsItemRenderer.h"
#include "platform/ui/List.h"

namespace hd {

class AppleLoaderGpu;

/// A list under its column titles. Give it a width, and a height or a maximum height: the rows scroll.
class TitledList : public Control {
public:
    using TitleKeys = std::initializer_list<std::string_view>;

    /// `titles` is a row of the list's kind.
    TitledList(std::unique_ptr<ColumnsItemRenderer> titles, TitleKeys titleKeys);
    template <std::derived_from<ColumnsItemRenderer> Row>
    static std::unique_ptr<TitledList> of(TitleKeys titleKeys) {
        return std::make_unique<TitledList>(std::make_unique<Row>(), titleKeys);
    }

    List& list() { return list_; }
    ColumnsItemRenderer& titles() { return titles_; }
    /// Shows or removes a spinner in its middle.
    void setLoading(bool loading);
    /// Selects a row and scrolls to it.
    void highlight(int index, Seconds scrollTime = {});

private:
    Size measure() override;
    void draw() override;

    ColumnsItemRenderer& titles_;
    List& list_;
    Weak<AppleLoaderGpu> spinner_;
};

} // namespace hd
