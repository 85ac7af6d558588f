#pragma once

namespace ks {

// Who drives a character.
enum class CharacterType { Player, AI };

// What a character's body is doing; the movement ability writes Idle and Walking, the dash Dashing.
enum class CharacterMovementState { Idle, Walking, Dashing };

// Whether a character may act: Frozen and Dead characters skip their abilities.
enum class CharacterCondition { Normal, Frozen, Dead };

// Where a character's movement input comes from: the movement ability directly (actions, joystick)
// or the game's path follower, which the character steps after its abilities.
enum class MovementType { JoyStick = 0, PathFinding = 1 };

}  // namespace ks
