/*
 * Lets the base class write the real count, then replaces it with "1" for a waiting free opening;
 * the reverse order would lose the "1".
 */
#include "ui/rewards/CrateShowValue.h"

#include "platform/ui/Text.h"
#include "ui/rewards/ChestOpening.h"

void CrateShowValue::ShowData(USER_DATA_SIMPLE type) {
    DataUserShowValue::ShowData(type);
    if (type != userDataType || !txtShowValue) return;
    if (GetValue(userDataType) <= 0 && ChestOpening::IsFreeOpenWaiting()) txtShowValue->SetText("1");
}
