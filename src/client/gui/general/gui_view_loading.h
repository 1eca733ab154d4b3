#pragma once

#include "client/gui/framework/gui_view.h"

namespace korvalen {

class ButtonDemoMaster;

// Covers the change from one screen to another.
class GUIViewLoading final : public GUIView {
public:
    // Executes the view now, opens it a little later and then closes itself. Closing this view calls that off.
    template <class View>
    void FinishWith() {
        StopAllRoutines();
        StartRoutine(HandOver(Owner().Find<View>()));
    }

private:
    void BuildLayout() override;
    Routine HandOver(Handle<GUIView> target);

    Handle<ButtonDemoMaster> _demoMaster;
};

}  // namespace korvalen
