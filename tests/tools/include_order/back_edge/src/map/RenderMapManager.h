#pragma once
#include "level/GameManager.h"
