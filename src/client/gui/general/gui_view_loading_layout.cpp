/*
 * Stacks the logo, the button demo and a spinner on a backdrop, keeping the demo's handle for
 * HandOver to play.
 */
#include "client/gui/general/button_demo_master.h"
#include "client/gui/general/gui_view_loading.h"
#include "client/gui/general/logo.h"
#include "client/gui/kit/kit.h"

namespace korvalen {

using namespace kit;

void GUIViewLoading::BuildLayout() {
    const Widget column = Column(Backdrop(Object()), {.spacing = 130});
    Logo(column, 190);
    _demoMaster = ButtonDemoMaster::Build(column);
    Spinner(column).Size(120);
}

}  // namespace korvalen
