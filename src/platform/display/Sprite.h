#pragma once

#include "platform/display/DisplayObject.h"

#include <concepts>
#include <string_view>
#include <vector>

namespace hd {

/// A group of display objects, which it owns and draws from the first to the last.
class Sprite : public DisplayObject {
public:
    Sprite() = default;
    ~Sprite() override;
    void retire() override;

    /// Makes a child on top of the others: `auto& moon = add<Image>(texture);`
    template <std::derived_from<DisplayObject> T, class... Args>
    T& add(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }

    /// Takes over an object from off the tree. An index beyond either end means that end.
    template <std::derived_from<DisplayObject> T>
    T& addChild(std::unique_ptr<T> child) {
        return addChildAt(std::move(child), numChildren());
    }
    template <std::derived_from<DisplayObject> T>
    T& addChildAt(std::unique_ptr<T> child, int index) {
        T& added = *child;
        insert(std::move(child), index);
        return added;
    }

    /// Moves an object that has a parent, this or another, to the top or to an index.
    template <std::derived_from<DisplayObject> T>
    T& addChild(T& child) {
        return addChildAt(child, numChildren());
    }
    template <std::derived_from<DisplayObject> T>
    T& addChildAt(T& child, int index) {
        move(child, index);
        return child;
    }

    /// Calls removeFromParent() of every child.
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject& childAt(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    /// -1 for what is no child.
    int childIndex(const DisplayObject& child) const;
    DisplayObject* childByName(std::string_view name) const;
    /// A copy, so that children may be added and removed while it is walked.
    std::vector<DisplayObject*> children() const;
    /// True for the sprite itself and for all its descendants.
    bool contains(const DisplayObject& object) const;

protected:
    std::optional<Rect> measureContent(const Matrix& matrix) const override;
    DisplayObject* hitContent(Point point) override;
    void drawContent(RenderBatch& batch) override;

    /// Called after a child has come, gone or changed its index.
    virtual void childrenChanged() {}

private:
    friend class DisplayObject;

    void insert(std::unique_ptr<DisplayObject> child, int index);
    void move(DisplayObject& child, int index);
    std::unique_ptr<DisplayObject> extract(DisplayObject& child);
    void updateChildrenOnStage() final;

    std::vector<std::unique_ptr<DisplayObject>> children_;
};

} // namespace hd
