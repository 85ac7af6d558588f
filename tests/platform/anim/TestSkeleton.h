/*
 * Holds one small skeleton as JSON text and a helper that parses it, for the skeleton tests to
 * share. The tests take their expected numbers from it: the muzzle sits at 0 + 1 + 2 = 3 on the x
 * axis, the three slots give three draw items in the order legs, body, gun, and turn covers 90
 * degrees in one second. A changed offset, size, key or slot order therefore changes results in
 * several test files.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/anim/SkeletonLoader.h"

// A tiny soldier: root > body > arm > muzzle, and legs. "turn" keys the body, "aim" the arm, "walk"
// the legs; "shoot" fires "attack" at its last frame.
inline const char* kTestSkeletonJson = R"({
  "name": "tiny",
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root"},
    {"name": "arm", "parent": "body", "x": 1},
    {"name": "muzzle", "parent": "arm", "x": 2},
    {"name": "legs", "parent": "root"}
  ],
  "slots": [
    {"name": "legs", "bone": "legs", "attachment": "legs"},
    {"name": "body", "bone": "body", "attachment": "body", "color": "ff0000"},
    {"name": "gun", "bone": "arm", "attachment": "gun"}
  ],
  "skins": {
    "default": {
      "legs": {"legs": {"type": "circle", "radius": 0.5, "segments": 8}},
      "body": {"body": {"type": "rect", "width": 2, "height": 1}},
      "gun": {"gun": {"type": "region", "region": "pistol", "x": 1, "width": 2, "height": 0.5}}
    },
    "rifle": {
      "gun": {"gun": {"type": "region", "region": "rifle", "x": 1.5, "width": 3, "height": 0.5}}
    }
  },
  "events": {"attack": {"int": 1}, "step": {}},
  "animations": {
    "turn": {"bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
    "hold90": {"bones": {"body": {"rotate": [{"time": 0, "angle": 90}]}}, "duration": 1},
    "aim": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 40}]}}, "duration": 0.5},
    "walk": {"bones": {"legs": {"translate": [{"time": 0, "x": 0}, {"time": 1, "x": 2}]}},
             "events": [{"time": 0.5, "name": "step"}]},
    "shoot": {"duration": 1, "events": [{"time": 0.4, "name": "attack", "string": "left"},
                                        {"time": 1, "name": "attack", "int": 2}],
              "slots": {"gun": {"attachment": [{"time": 0, "name": "gun"}, {"time": 0.5, "name": null}]}}},
    "blink": {"slots": {"body": {"color": [{"time": 0, "color": "ffffff"},
                                            {"time": 1, "color": "00000000", "curve": "stepped"}]}}}
  }
})";

// The test skeleton, loaded (fails the test if it does not load).
inline std::shared_ptr<const ks::SkeletonData> LoadTestSkeleton() {
    // Each call parses the text anew, so two calls give separate data objects; tiny.json is only
    // the name used in messages.
    auto result = ks::SkeletonLoader::Parse(kTestSkeletonJson, "tiny.json");
    // An ASSERT cannot be used in a function that returns a value, so a failure is recorded and
    // the caller goes on with what data holds.
    EXPECT_TRUE(result.Ok()) << result.error;
    return result.data;
}
