#include "client/gui/match/emote_display.h"

#include "base/log.h"
#include "client/gui/kit/kit.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace korvalen {

using namespace kit;

namespace {

// Whoever floods the room must not keep the display busy for minutes.
constexpr size_t kLongestQueue = 8;

}  // namespace

EmoteDisplay& EmoteDisplay::Build(SceneObject& parent, const std::string& name, Vec2 edge, EaseCurve popIn) {
    const Widget root = Group(parent).At(edge, {edge == kLeft ? 40 : -40, 250}).Size(420, 340);
    EmoteDisplay& display = *root.With<EmoteDisplay>();
    const Widget panel = Group(root, name + "_Panel").Hidden();
    display._popIn = std::move(popIn);
    display._panel = panel;
    display._image = Picture(panel, name + "_Image", "").At(kCenter, {0, 40}).Size(270);
    display._text = Heading(panel, name + "_Text", "", {theme::kBodyText}).AlongBottom(70).Pivot(kCenter);
    return display;
}

void EmoteDisplay::Enqueue(Call call) {
    if (!IsActiveAndEnabled() || _calls.size() >= kLongestQueue) return;
    _calls.push_back(std::move(call));
    if (_calls.size() == 1) StartRoutine(ShowFirst());
}

void EmoteDisplay::Clear() {
    StopAllRoutines();
    _calls.clear();
    _panel->SetActive(false);
}

// Each emote has a run of its own, which hands on to the next as it makes way and then holds. Whichever run first
// finds nothing left to show when its hold ends hides the display, even if the emote on show came later.
Routine EmoteDisplay::ShowFirst() {
    if (_calls.empty()) co_return;
    Show(_calls.front());
    co_await Wait(1);
    _calls.pop_front();
    if (!_calls.empty()) {
        log::Debug("{} emotes wait", _calls.size());
        StartRoutine(ShowFirst());
    }
    co_await Wait(2);
    if (_calls.empty()) _panel->SetActive(false);
}

void EmoteDisplay::Show(const Call& call) {
    _image->SetPicture(call.picture);
    _text->SetText(call.sender);
    _panel->SetActive(true);

    const auto popIn = [this](SceneObject& part, float delay) {
        part.SetLocalScale(0);
        tween::Scale(part, 1, 0.5F).SetEase(_popIn).SetDelay(delay);
    };
    popIn(_image->Object(), 0);
    popIn(_text->Object(), 0.2F);
}

}  // namespace korvalen
