#include "level/GameManager.h"

#include "data/profile/DataManager.h"
#include "map/RenderMapManager.h"
#include "platform/core/Engine.h"
