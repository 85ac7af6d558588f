/*
 * Writes the player's value into a text label.
 */
#include "ui/common/DataUserShowValue.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/common/Utils.h"

void DataUserShowValue::Init() {
    // Looked up before the base Init, which calls ShowData at once and would show nothing without
    // a text.
    if (!txtShowValue) txtShowValue = gameObject().GetComponentInChildren<ks::Text>(true);
    BaseDataUserUIShow::Init();
}

void DataUserShowValue::ShowData(USER_DATA_SIMPLE type) {
    if (type != userDataType || !txtShowValue) return;
    txtShowValue->SetText(Utils::RoundBigNumber(GetValue(type)));
}
