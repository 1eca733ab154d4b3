/*
 * Builds the settings overlay from top to bottom: logo, options column, test buttons in
 * development mode, and version. Lines that are added later through Options() land in the options
 * column, so they stand above the tests and the version. The vibration buttons report to the
 * panel's SetVibrateButton, which swaps them and stores the choice.
 */
#include "base/asset_store.h"
#include "client/gui/general/logo.h"
#include "client/gui/kit/kit.h"
#include "engine/host/desktop.h"
#include "engine/scene/scene.h"
#include "frontend/menu/panels/overlay.h"
#include "frontend/menu/panels/settings_panel.h"
#include "platform/device.h"
#include "profile/setup/run_switches.h"

namespace korvalen {

using namespace kit;

namespace {

// Makes a button for each entry under "links" in the data file, so links are changed there and not
// in code. The address is copied into the callback, which runs long after the loop has ended.
void AddLinks(SceneObject& column) {
    for (const DataNode& link : column.GetScene().Assets().ReadData("setup/links.json")["links"].Elements()) {
        Button(column, "link_Button", {.caption = link["caption"].AsString(), .textSize = 48},
               [url = std::string(link["url"].AsString())] { desktop::OpenLink(url); })
            .Width(640);
    }
}

}  // namespace

SettingsPanel& SettingsPanel::Build(SceneObject& parent) {
    const auto [root, content] = Overlay::Build(parent, "settings", "Settings", 1240);
    auto& panel = root.Add<SettingsPanel>();
    Logo(content, 120);
    panel._options = Column(Group(content)).FitHeight();

    const Widget vibration = Row(RaisedPanel(*panel._options).Height(180), {.padding = {44, 0, 28, 8}});
    Icon(vibration, "vibrate").Size(100);
    Heading(vibration, "", "Vibration", {.size = 62, .align = Align::Start});
    // The caption tells the present state, not what a press does: "On" shows while vibration is
    // on, and pressing it turns vibration off.
    panel._vibrate_On_Button =
        Button(vibration, "vibrate_On_Button", {.caption = "On", .color = theme::kConfirm, .textSize = 54}, [&panel] {
            panel.SetVibrateButton(false);
        }).Width(260);
    // Build does not pick which of the two is visible. The first call of SetVibrateButton settles
    // that.
    panel._vibrate_Off_Button =
        Button(vibration, "vibrate_Off_Button", {.caption = "Off", .color = theme::kCancel, .textSize = 54}, [&panel] {
            panel.SetVibrateButton(true);
        }).Width(260);

    AddLinks(*panel._options);

    ServiceRegistry& services = parent.GetScene().Services();
    // The handlers are static, so these buttons need no panel.
    if (services.Get<RunSwitches>().development) {
        const Widget tests = Row(Group(content)).Height(120);
        Button(tests, "notification01_Button", {.caption = "Notify in 10 s", .textSize = 48}, OnNotificationButton01)
            .Width(480);
        Button(tests, "notification02_Button", {.caption = "Notify in 5 s", .textSize = 48}, OnNotificationButton02)
            .Width(480);
    }
    Label(content, "", "Version " + services.Get<Device>().applicationVersion,
          {.size = theme::kSmallText, .color = theme::kMutedText})
        .Height(50);
    return panel;
}

}  // namespace korvalen
