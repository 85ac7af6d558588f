#pragma once

// How an enemy moves while it has not seen the player.
enum class EnemyMoveType : int { Random = 0, FollowPath = 1, None = 2 };
