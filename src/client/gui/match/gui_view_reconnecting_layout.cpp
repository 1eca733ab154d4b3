/*
 * Builds the image, transparent until Show fades it in, and the text that blinks.
 */
#include "client/gui/kit/kit.h"
#include "client/gui/match/gui_view_reconnecting.h"

namespace korvalen {

using namespace kit;

void GUIViewReconnecting::BuildLayout() {
    _fadeImage = Patch(Object(), "_fadeImage", kClear);
    _text = Heading(Object(), "_text", "Reconnecting...", {theme::kTitleText});
}

}  // namespace korvalen
