#pragma once

#include "arcade/car/touch_control.h"
#include "arcade/match/match_content.h"

namespace korvalen {

class CarRoot;
class ParticleSystem;
}  // namespace korvalen

namespace korvalen::arcade {

enum class ControllerType { player, AI };
enum class AIType { aggresive, offansive, defansive, clumpsy, aggresive2, center };

struct CarSetup {
    std::string name;
    ControllerType controllerType = ControllerType::player;
    AIType aiType = AIType::aggresive;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Color color;
    bool canMove = false;
    bool isHome = true;
    int hatID = 0;  // 0 is none
};

// A car of the match, beside its rigid body and its behaviour tree. The player's is driven from here, and a bot's by
// the tasks of its tree.
class RocketCar final : public Component {
public:
    static RocketCar& Spawn(const CarModel& model, SceneObject& parent, const CarSetup& setup);
    const CarModel& Model() const { return _model; }

    RocketCar(CarModel model, const CarSetup& setup);

    bool IsPlayer() const { return controllerType == ControllerType::player; }
    RigidBody& Body() const { return *_body; }

    // Where the near side of a held ball sits.
    Vec3 BallStickPosition() const;

    void SetColor(const Color& color);
    void HideName();

    void StartForce();
    void TutorialStart();
    void PlaySpinner();
    void StopSpinner();

    // In play: every frame for the player's car, and every physics step for all.
    void SpinnerUpdate(const PrimaryPointer& pointer);
    void SpinnerFixedUpdate();

    // Every physics step after a goal, for the player's car.
    void MoveToStartPosition();

    // A bot's dash, which needs no charge.
    void Dash();

    // Drives straight for a place in the manner of its type, without a tree.
    void AI3(const Vec3& target);

    void AIStart();
    void OnSpawnPlayer();
    void SwitchCanMove(float seconds = 0.2F);
    void UpdateExp(int exp);
    void PlayerDies();

    std::string name;
    const ControllerType controllerType;
    const AIType aiType;
    const bool isHome;
    const Vec3 startPosition;
    Handle<CarRoot> carRoot;
    float speed = 0;
    bool canMove;

    bool inRageMode = false;  // the dash is charged
    float rageTimer = 0;

    const std::vector<Handle<RocketCar>>* opponents = nullptr;
    Handle<RocketCar> selectedOpponent;

    bool isHavePowerUp = false;
    int powerUpsTaken = 0;
    bool haveBall = false;
    bool doGloryAnimation = false;
    int experience = 0;  // its weight in a push
    int goalsCount = 0;
    int ownGoalCount = 0;

private:
    void Init(const CarSetup& setup);
    void SetUpTree();
    void StartEngine();
    void ShowExhaust(bool isInMatch);
    Routine Lock(float seconds);

    bool ChargeRage();
    void ShowRage() const;
    void BurstIntoRage();
    void Steer();
    void MoveSpinner(const Vec3& velocity);
    void MoveAI(const Vec3& acceleration);
    void LookAtDirection();
    void AnswerRelease();
    bool MayDash() const;
    void SpendCharge();
    Routine DashOnRelease();

    void OnCollisionEnter(const Collision& collision);
    void OnTriggerEnter(RigidBody& trigger);
    void Push(RocketCar& enemy, const Collision& collision);
    void Rebound(const Vec3& impulse);
    void GivePlayerFeedbacks();

    CarModel _model;
    Color _playerColor;
    Handle<RigidBody> _body;
    Handle<ParticleSystem> _rageTrail;
    TouchControl _touch;
};

}  // namespace korvalen::arcade
