#include "ui/level/UI_Booster.h"

bool UI_Booster::isChoosesHP = false;
bool UI_Booster::isChoosesDamage = false;
bool UI_Booster::isChoosesArmor = false;
bool UI_Booster::isChoosesMS = false;
