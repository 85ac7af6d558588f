#pragma once
#include "platform/anim/AlphaTarget.h"
#include "platform/core/Behaviour.h"

namespace ks {
class OpacityGroup;
}

// Lets a layer's clips fade its content root: the clip's opacity track goes to the opacity group on
// the same object (added when missing).
class ContentFade : public ks::Behaviour, public ks::AlphaTarget {
public:
    float GetAlpha() const override;
    void SetAlpha(float alpha) override;

private:
    ks::OpacityGroup* Group() const;
};
