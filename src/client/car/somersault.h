#pragma once

namespace korvalen {

class SceneObject;
class Tween;

// Throws the object up and once round a random axis. The tween that it gives ends with the landing.
Tween& Somersault(SceneObject& pivot);

}  // namespace korvalen
