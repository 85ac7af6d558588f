#include "ui/level/GameoverController.h"

GameOverState GameoverController::state = GameOverState::WIN;
