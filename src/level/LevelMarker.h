#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"
#include "platform/tilemap/PropertyMap.h"

// A level marker that another part of the game gives its behaviour to (teleporters, ice): what the
// map says of it, kept on the marker's object. The level builds these; the parts that add to the
// level templates find them after the level is built.
class LevelMarker : public ks::Behaviour {
public:
    // The object's id in the map, its class and its size (0 for a point).
    int id = 0;
    std::string type;
    ks::Vec2 size;
    ks::PropertyMap properties;
};
