#pragma once

#include "arcade/ball/ball_skin.h"
#include "engine/physics/rigid_body.h"

namespace korvalen::arcade {

class RocketCar;

// The mode's one ball, from arcade/ball.json: its skins, its bounces, and its ways on and off the field.
class Ball final : public Component {
public:
    // Gives its object a body and a skin, and puts the two markers beside it.
    void Build(const DataNode& node);

    RigidBody& Body() const { return *_body; }
    float Radius() const { return _body->Settings().collider.size.x / 2; }

    // An id that no ball has keeps the present one.
    void SetBallWithID(int id);

    // The next ball if Space may change it, and otherwise the one that the player's points give.
    void ChangeBall();

    void ResetBallForMenu();
    void ResetBallForMatchStart() { Begin(LaunchAfterCountDown()); }
    void SetTutorialBeginPosition() { StartRoutine(DropForTutorial()); }
    void ResetBall() { Begin(ResetAfterGoal()); }

    // The ball has gone into a side's goal, and the score has been counted.
    void OnGoal(bool isAway);

    // Holds the ball in front of the car, taking it from any other, until it is let go.
    void StickEffectStart(RocketCar& car);
    void StickEffectStop();

    BallType balltype = BallType::originalball;
    bool canChangeBallWithSpace = false;
    Handle<RocketCar> theLastCarThatTouchedMe;

    // For the cameras: on the ground below the ball, and on the player's car, facing that.
    Handle<SceneObject> groundProjection;
    Handle<SceneObject> carLookAtRootTransform;

private:
    void Update() override;
    void FixedUpdate() override;

    void OnChangeBall();
    void OnCollisionEnter(const Collision& collision);
    void OnCarTouch(RocketCar& car, const Vec3& normal);
    void FollowHolder();
    void MoveMarkers();
    void Vanish();
    void Launch();

    // One placement at a time: a new one ends the last.
    void Begin(Routine placement);
    Routine ResetAfterGoal();
    Routine Park();
    Routine LaunchAfterCountDown();
    Routine DropForTutorial();

    std::vector<BallSkin> _skins;  // by BallType
    Vec3 _startPosition{0};
    float _bounceSpeed = 0;
    float _startForceMultiplier = 0;
    float _cameraDamp = 0;  // degrees a second
    int _ballNo = 0;

    Handle<RigidBody> _body;
    Handle<SceneObject> _skin;
    Handle<SceneObject> _summonEffect;
    Handle<RocketCar> _holder;
    Handle<RunningRoutine> _placement;
};

}  // namespace korvalen::arcade
