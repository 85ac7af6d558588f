#pragma once
#include <memory>
#include <string>

#include "platform/anim/ClipController.h"

namespace ks {

// Outcome of loading a clip file: the controller, or a message naming the file and the field at fault.
struct ClipLoadResult {
    std::shared_ptr<const ClipController> controller;
    std::string error;

    // True when the file was loaded.
    bool Ok() const { return controller != nullptr; }
};

// Reads clip files. Never throws; any fault comes back as an error such as
// "popup.json: clips.open.tracks[1].keys[0].value: must be an array of 2 numbers".
//
// The format (JSON):
//   {
//     "clips": {
//       "open": {
//         "duration": 0.35,                  optional; default: the last key or event time
//         "loop": false,                     optional
//         "tracks": [
//           {"path": "Content",              optional; child names joined by '/', "" is the object
//            "property": "scale",            position | scale | rotation | alpha | color
//            "keys": [{"time": 0, "value": [0, 0], "curve": "OutBack"},
//                     {"time": 0.35, "value": [1, 1]}]}
//         ],
//         "events": [{"time": 0.35, "function": "OnLayerOpenDone", "argument": "optional text"}]
//       }
//     },
//     "states": [
//       {"name": "Idle"},
//       {"name": "Open", "clip": "open", "speed": 1,
//        "transitions": [{"onEnd": true, "to": "Shown"}, {"trigger": "ClosePopup", "to": "Close"}]}
//     ],
//     "anyState": [{"trigger": "OpenPopup", "to": "Open"}],   optional, triggers only
//     "defaultState": "Idle"                                  optional; default: the first state
//   }
// Key values: position and scale take [x, y]; rotation (degrees) and alpha take a number; color takes
// "RRGGBB" / "RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1. A key's "curve" shapes the way to the
// next key: "linear" (default), "stepped", or an ease name (InSine, OutBack, InOutQuad...).
// "states" may be left out: the clips are then played by name.
class ClipLoader {
public:
    // Loads a clip file.
    static ClipLoadResult LoadFile(const std::string& path);
    // Parses clip JSON text; `sourceName` stands for the file in messages.
    static ClipLoadResult Parse(const std::string& text, const std::string& sourceName);
};

}  // namespace ks
