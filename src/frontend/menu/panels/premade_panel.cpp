/*
 * Offers two lines, one to create a room and one to join a room by name, and hands both requests
 * to the menu manager's lobby. The lobby is looked up at the press, so Build can run before there
 * is one.
 */
#include "frontend/menu/panels/premade_panel.h"

#include "base/text.h"
#include "client/gui/kit/kit.h"
#include "frontend/menu/orvo_menu_manager.h"
#include "frontend/menu/panels/overlay.h"

namespace korvalen {

using namespace kit;

PremadePanel& PremadePanel::Build(SceneObject& parent) {
    const auto [root, content] = Overlay::Build(parent, "preMade", "Party", 1500);
    auto& panel = root.Add<PremadePanel>();
    const Flow line{.padding = {40, 0, 32, 8}};

    const Widget create = Row(RaisedPanel(content).Height(210), line);
    Icon(create, "friends").Size(130);
    Paragraph(create, "", "Open a room, and share its name with your team-mates.", {.size = 48, .align = Align::Start});
    Button(create, "premadeCreate_Button", {.caption = "Create", .color = theme::kConfirm}, [] {
        OrvoMenuManager::Instance()->Lobby().OnPremadeCreateButtonPressed();
    }).Width(340);

    const Widget join = Row(RaisedPanel(content).Height(210), line);
    Icon(join, "search").Size(130);
    panel._preMade_InputField = TextField(join, "preMade_InputField", "Room name");
    // Submitting the field and pressing the button take the same path.
    panel._preMade_InputField->onSubmit.Subscribe(panel, [&panel](const auto&) { panel.OnPremadeJoinButtonPressed(); });
    Button(join, "premadeJoin_Button", {.caption = "Join"}, [&panel] {
        panel.OnPremadeJoinButtonPressed();
    }).Width(340);
    return panel;
}

// Drops a name left over from the last time the panel was open.
void PremadePanel::OnEnable() {
    _preMade_InputField->SetText("");
}

void PremadePanel::OnPremadeJoinButtonPressed() {
    // Blanks around the name are cut off, so " room7 " joins "room7". An empty name is passed on
    // as well.
    OrvoMenuManager::Instance()->Lobby().JoinInvitedRoom(std::string(Trimmed(_preMade_InputField->GetText())));
}

}  // namespace korvalen
