#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvalen {

class ParticleSystem;
class Text3D;

// Marks one of the hats that a car carries, of which at most one shows.
struct Hat final : Component {
    explicit Hat(std::string catalogueId) : id(std::move(catalogueId)) {}

    std::string id;
};

enum class Gestures { bounce, lowRider, backFlip, winFlip, sadFace, rollOn, lose };

// The rig of a car model: it dresses the car and animates its parts. Whatever moves the car moves the rig's object.
// SpawnCar builds one.
class CarRoot final : public Component {
public:
    // In a menu the car keeps its own paint and shows no name.
    void Init(const Color& color, std::string_view name, std::string_view hatGUID, bool inMenu);

    void SetHatGUID(std::string_view hatGUID);
    void SetHat(int index);
    void SetSticker(const std::string& decal);

    // Turns the car into a flat silhouette, unless it is premium.
    void ChangeToLockedColor();

    // Leans the body and steers the front wheels after the way in which the car is turning. Once a frame.
    void TurnWheels();

    // A somersault about a random axis.
    void Flip();
    void FlipEnded();

    // The tween's id is the gesture's prefix and the name: "car_bounce_Milo". Bounce and winFlip go on until killed.
    void CarGestures(Gestures animGesture);
    void ResetCarForEndPanel();

    // Records the rest pose; stops whatever is moving the parts and returns to it.
    void SetPropertiesBackup();
    void ResetPropertiesBackup();

    std::string rootName;
    bool colorChange = true;
    bool isPremium = false;
    bool isFlipping = false;

    // The full scale of the car's gauges, in seconds.
    float dashTime = 0;
    float nitroTime = 0;

    Handle<SceneObject> pivot;  // jumps and turns over
    Handle<SceneObject> body;   // leans and bobs
    Handle<SceneObject> frontLeft;
    Handle<SceneObject> frontRight;  // mounted half a turn round
    std::vector<Handle<SceneObject>> wheels;
    std::vector<Handle<Hat>> hatList;
    Handle<Text3D> nameText3D;
    Handle<SceneObject> menuExhaust;
    Handle<SceneObject> gameExhaust;
    Handle<ParticleSystem> nitroParticle;
    Handle<ParticleSystem> dashParticle;
    Handle<ParticleSystem> skidMarkLeft;
    Handle<ParticleSystem> skidMarkRight;

private:
    struct ObjectProperties {
        Handle<SceneObject> gameObject;
        Vec3 localPosition;
        Quat localRotation;
    };

    // From 0 for full left to 1 for full right.
    void ShowSteering(float steering);

    float _alpha = 0.5F;
    float _lastYaw = 0;
    std::vector<ObjectProperties> _propertiesBackup;
};

}  // namespace korvalen
