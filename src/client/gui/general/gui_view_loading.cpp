/*
 * Runs the timed change of screens as a coroutine, testing the target's handle again after the
 * first wait.
 */
#include "client/gui/general/gui_view_loading.h"

#include "client/gui/general/button_demo_master.h"

namespace korvalen {

Routine GUIViewLoading::HandOver(Handle<GUIView> target) {
    _demoMaster->PlayAnimation();
    if (target) target->Execute();
    co_await WaitRealtime(2);
    if (target) target->Open();
    co_await WaitRealtime(1);
    Close();
}

}  // namespace korvalen
