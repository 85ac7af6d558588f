#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/DrawCommand.h"
#include "platform/render/ViewTransform.h"

namespace ks {

// The commands of one frame, in drawing order once sorted, with the view that maps world commands to
// screen pixels. Plain data: a backend draws it, a test reads it.
class DrawList {
public:
    // Removes every command; the view and clear colour stay.
    void Clear() { commands_.clear(); }
    // Appends a command; its place among equal keys is the order of appending.
    void Add(DrawCommand command) { commands_.push_back(std::move(command)); }
    // Sorts by layer, order, then depth; stable, so equal keys keep their appending order.
    void Sort();

    const std::vector<DrawCommand>& commands() const { return commands_; }
    bool empty() const { return commands_.empty(); }
    size_t size() const { return commands_.size(); }

    // The view used for world-space commands.
    const ViewTransform& view() const { return view_; }
    void SetView(const ViewTransform& view) { view_ = view; }
    // The colour the frame starts with.
    Color clearColor = Color::Black();

private:
    std::vector<DrawCommand> commands_;
    ViewTransform view_;
};

}  // namespace ks
