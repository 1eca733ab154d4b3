/*
 * Sets up what profile tests share: a profile in a temporary folder, the catalogue and the run
 * switches, registered as services of the scene. Members are built in the order written, which
 * matters because the catalogue is loaded from the simulation assets and the DataManager is given
 * the folder.
 */
#pragma once

#include "engine/test_scene.h"
#include "profile/catalogue/catalogue.h"
#include "profile/data/data_manager.h"
#include "profile/setup/run_switches.h"
#include "profile/setup/runtime_setup.h"
#include "sim/settings/load_assets.h"
#include "support/temporary_folder.h"

namespace korvalen {

// A scene with a new player's profile, the shipped catalogue and the default configurations.
struct ProfileScene : TestScene {
    TemporaryFolder folder;
    lockstep::AssetDatabase simulationAssets = sim::LoadAssets(assets);
    Catalogue catalogue = Catalogue::Load(assets, simulationAssets);
    RunSwitches switches;
    DataManager& profile = scene.Root().AddChild("DataManager").Add<DataManager>(folder.Root());
    RuntimeSetup& setup = scene.Root().AddChild("RuntimeSetup").Add<RuntimeSetup>();

    ProfileScene() {
        profile.SetFirstOpen("Tester");
        scene.Services().Provide<const lockstep::AssetDatabase>(simulationAssets);
        scene.Services().Provide<const Catalogue>(catalogue);
        scene.Services().Provide<RunSwitches>(switches);
    }
    // Empties the scene while the folder, catalogue and switches that its components use still
    // exist.
    ~ProfileScene() { scene.Clear(); }
};

}  // namespace korvalen
