#pragma once
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/framework/HealthBarTarget.h"
#include "platform/render/Renderer.h"

namespace ks {

// A horizontal bar drawn as two quads (back and fill) centred on its object; its bar index 0 follows
// UpdateBar. Hidden bars draw nothing.
class ProgressBar : public Renderer, public HealthBarTarget {
public:
    Vec2 size{1.0f, 0.12f};
    Color backgroundColor = Color::FromBytes(20, 20, 20, 200);
    Color foregroundColor = Color::FromBytes(220, 40, 40);
    // Bar shown when hidden is false.
    bool hidden = false;

    // The fill in [0, 1].
    float progress() const { return progress_; }
    void SetBar(float current, float minimum, float maximum);
    void UpdateBar(int index, float current, float minimum, float maximum, bool show) override;

    void CollectCommands(const RenderContext& ctx) override;

private:
    float progress_ = 1.0f;
};

}  // namespace ks
