#pragma once

#include <concepts>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rect.h"

namespace korvalen::kit {

// Points of a parent to hang a widget on.
inline const Vec2 kTopLeft{0, 1}, kTop{0.5F, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5F}, kCenter{0.5F, 0.5F}, kRightSide{1, 0.5F};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5F, 0}, kBottomRight{1, 0};

// A widget that a layout has just built, with its main component, ready to be placed:
//
//     play_Button = Button(home, "play_Button", {.caption = "Play"}).At(kBottomRight, {-48, 48}).Size(520, 200);
//
// It fills its parent until it is given a size. It stands for its object as a parent, and can be stored in a Handle to
// the object or to any of its components. Lengths are canvas units, y up.
template <class T = SceneObject>
class Widget {
public:
    Widget(SceneObject& object, T& main) : _object(object), _main(main) {}

    T& operator*() const { return _main; }
    T* operator->() const { return &_main; }
    SceneObject& Object() const { return _object; }
    ui::Rect& GetRect() const { return ui::RectOf(_object); }

    operator SceneObject&() const { return _object; }

    template <class Target>
    operator Handle<Target>() const {
        if constexpr (std::same_as<Target, SceneObject>) {
            return _object;
        } else if constexpr (std::derived_from<T, Target>) {
            return _main;
        } else {
            return _object.template Get<Target>();
        }
    }

    // Puts the same point of the widget on that point of its parent, and then moves it.
    Widget At(Vec2 point, Vec2 offset = Vec2(0)) const {
        return Change([&](ui::Rect& rect) {
            rect.anchorMin = rect.anchorMax = rect.pivot = point;
            rect.SetAnchoredPosition(offset);
        });
    }

    // Spans the parent's width along its top or its bottom.
    Widget AlongTop(float height, float inset = 0) const { return Across(1, height, -inset); }
    Widget AlongBottom(float height, float inset = 0) const { return Across(0, height, inset); }

    Widget Size(float width, float height) const { return Width(width).Height(height); }
    Widget Size(float side) const { return Size(side, side); }
    Widget Width(float width) const {
        return Change([&](ui::Rect& rect) { rect.SetLength(ui::kHorizontal, width); });
    }
    Widget Height(float height) const {
        return Change([&](ui::Rect& rect) { rect.SetLength(ui::kVertical, height); });
    }
    Widget FitWidth() const {
        return Change([](ui::Rect& rect) { rect.fitsWidth = true; });
    }
    Widget FitHeight() const {
        return Change([](ui::Rect& rect) { rect.fitsHeight = true; });
    }

    // Fills the parent but for the margins: left, top, right, bottom.
    Widget Inset(const ui::Edges& margins) const {
        return Change([&](ui::Rect& rect) { rect.SetInsets(margins); });
    }
    Widget Inset(float margin) const { return Inset({margin, margin, margin, margin}); }

    Widget Pivot(Vec2 point) const {
        return Change([&](ui::Rect& rect) { rect.pivot = point; });
    }
    Widget Weight(float share) const {
        return Change([&](ui::Rect& rect) { rect.weight = share; });
    }
    Widget IgnoreLayout() const {
        return Change([](ui::Rect& rect) { rect.ignoresLayout = true; });
    }
    Widget BlockPointer() const {
        return Change([](ui::Rect& rect) { rect.blocksPointer = true; });
    }
    Widget Hidden() const {
        return Change([](ui::Rect& rect) { rect.Object().SetActive(false); });
    }

    // Gives the object a further component, which becomes the main one.
    template <class Added, class... Arguments>
    Widget<Added> With(Arguments&&... arguments) const {
        return {_object, _object.template Add<Added>(std::forward<Arguments>(arguments)...)};
    }

private:
    Widget Change(const auto& change) const {
        change(GetRect());
        return *this;
    }

    Widget Across(float edge, float height, float offset) const {
        return Change([&](ui::Rect& rect) {
            rect.anchorMin.y = rect.anchorMax.y = rect.pivot.y = edge;
            rect.SetSizeDelta({rect.SizeDelta().x, height});
            rect.SetAnchoredPosition({rect.AnchoredPosition().x, offset});
        });
    }

    SceneObject& _object;
    T& _main;
};

// An object that is there already, as a widget.
inline Widget<> AsWidget(SceneObject& object) {
    ui::RectOf(object);
    return {object, object};
}

// An empty rectangle: something to hold other widgets, or a stretching gap in a row.
inline Widget<> Group(SceneObject& parent, std::string name = "") {
    return AsWidget(parent.AddChild(std::move(name)));
}

}  // namespace korvalen::kit
