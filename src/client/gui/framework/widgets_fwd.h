#pragma once

// What a screen's header needs in order to hold handles to its widgets.
namespace korvalen::ui {

class Button;
class CanvasGroup;
class Dropdown;
class Image;
class InputField;
class Rect;
class ScrollView;
class Text;
class Toggle;

}  // namespace korvalen::ui
