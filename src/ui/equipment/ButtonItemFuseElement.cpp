/*
 * Keeps the lock and chosen flags together with their marks. The flags are set even when no mark
 * object is linked.
 */
#include "ui/equipment/ButtonItemFuseElement.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

void ButtonItemFuseElement::SetStateLock(bool isLock) {
    locked_ = isLock;
    if (objLock) objLock->SetActive(isLock);
    if (btnOnClick) btnOnClick->interactable = !isLock;
}

void ButtonItemFuseElement::SetBeChoose(bool isBechoose) {
    isBeChoose = isBechoose;
    if (objBeChoose) objBeChoose->SetActive(isBechoose);
}
