/*
 * Assembles a car from its model: it finds the named nodes, spawns effects and hats on them and
 * stores the handles in a CarRoot. SpawnCar takes the car's prefab and the hats from the catalogue
 * service and passes them to SpawnCarModel, which runs one CarBuilder and returns the rig.
 */
#include "client/car/spawn_car.h"

#include "base/data_node.h"
#include "client/car/car_root.h"
#include "engine/model/model.h"
#include "engine/particles/effect.h"
#include "engine/particles/particle_system.h"
#include "engine/render/text_3d.h"
#include "engine/scene/scene.h"
#include "profile/catalogue/catalogue.h"

namespace korvalen {
namespace {

constexpr float kNameTagHeight = 3;

class CarBuilder {
public:
    CarBuilder(const std::string& prefab, SceneObject& parent)
        : _prefab(prefab), _model(SpawnModel(prefab, parent)), _car(_model.Add<CarRoot>()) {}

    CarRoot& Build(const std::vector<HatModel>& hats) {
        FindParts();
        AddEffects();
        AddHats(hats);
        AddNameTag();
        return _car;
    }

private:
    SceneObject& Node(const std::string& name) const {
        SceneObject* node = _model.Find(name);
        // Stopping here with the prefab and node named lets the other steps use the node without a
        // null check.
        if (!node) throw DataError(_prefab + ": a car needs a node named \"" + name + "\"");
        return *node;
    }

    void FindParts() {
        _car.pivot = Node("pivot");
        _car.body = Node("body");
        _car.frontLeft = Node("frontLeft");
        _car.frontRight = Node("frontRight");
        // The front wheels are listed as well as held singly, so the rest pose that CarRoot
        // records covers all four.
        _car.wheels = {_car.frontLeft, _car.frontRight, Node("rearLeft"), Node("rearRight")};
    }

    void AddEffects() {
        SceneObject& exhaust = Node("exhaust");
        // Both exhausts sit on the same node, and CarRoot::Init switches on the one that suits the
        // place.
        _car.menuExhaust = SpawnEffect("effects/menu_exhaust.json", exhaust).Object();
        _car.gameExhaust = SpawnEffect("effects/game_exhaust.json", exhaust).Object();
        _car.nitroParticle = SpawnEffect("effects/nitro_flame.json", exhaust);
        _car.dashParticle = SpawnEffect("effects/dash_trail.json", exhaust);
        _car.skidMarkLeft = AddSkidMark(Node("rearLeft"));
        _car.skidMarkRight = AddSkidMark(Node("rearRight"));
    }

    // On the ground below the wheel, where it stays when the car flips.
    ParticleSystem& AddSkidMark(const SceneObject& wheel) {
        // Only the wheel's x and z count: a wheel at (0.8, 0.4, -1.2) in the model gets its mark
        // at (0.8, 0, -1.2). The mark hangs on the model, since below the wheel it would go along
        // with the flip.
        const Vec3 place = _model.WorldToLocal(wheel.Position());
        SceneObject& contact = _model.AddChild("tyreContact");
        contact.SetLocalPosition({place.x, 0, place.z});
        return SpawnEffect("effects/skid_mark.json", contact);
    }

    void AddHats(const std::vector<HatModel>& hats) {
        for (const auto& [id, prefab] : hats) {
            // The mount is looked up for each hat, so a model built without hats may lack it.
            SceneObject& hat = SpawnModel(prefab, Node("hatMount"));
            _car.hatList.emplace_back(hat.Add<Hat>(id));
            // Hats start hidden until CarRoot picks one by its id.
            hat.SetActive(false);
        }
    }

    void AddNameTag() {
        // Hung on the model and not on the pivot, so the name does not tumble with a flip.
        SceneObject& tag = _model.AddChild("nameTag");
        tag.SetLocalPosition(kUp * kNameTagHeight);
        _car.nameText3D = tag.Add<Text3D>();
    }

    const std::string& _prefab;
    // Members are initialised in the order of declaration, and the rig is added to the model, so
    // _model must stay ahead of _car.
    SceneObject& _model;
    CarRoot& _car;
};

}  // namespace

CarRoot& SpawnCarModel(const std::string& prefab, const std::vector<HatModel>& hats, SceneObject& parent) {
    return CarBuilder(prefab, parent).Build(hats);
}

CarRoot& SpawnCar(std::string_view carId, SceneObject& parent) {
    const Catalogue& catalogue = parent.GetScene().Services().Get<const Catalogue>();
    std::vector<HatModel> hats;
    hats.reserve(catalogue.hatsList.products.size());
    for (const KorvalenProduct& hat : catalogue.hatsList.products) hats.push_back({hat.ID, hat.prefab});
    return SpawnCarModel(catalogue.carsList.GetPrefabWithID(carId), hats, parent);
}

}  // namespace korvalen
