/*
 * Gives physics tests an engine with a physics system, short builders for objects, colliders and
 * bodies, and a behaviour that writes down the callbacks it receives. A test builds its scene,
 * attaches a log with Watch, advances with Step and then compares the lines. Time moves only
 * through the engine's manual clock and the steps a test asks for, so distances can be worked out
 * by hand.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace ks::test {

// Writes every physics callback as "Enter:Other", "Stay:Other", "Exit:Other" or "Hit:Other".
class ContactLog : public Behaviour {
public:
    std::vector<std::string> lines;
    // Holds one entry for each Hit line, in the same order. Take clears the lines but leaves these
    // in place.
    std::vector<Collision> collisions;
    std::vector<std::string>* sink = nullptr;  // also written, for tests that outlive the object

    void OnTriggerEnter2D(Collider* other) override { Write("Enter:" + other->gameObject().name); }
    void OnTriggerStay2D(Collider* other) override { Write("Stay:" + other->gameObject().name); }
    void OnTriggerExit2D(Collider* other) override { Write("Exit:" + other->gameObject().name); }
    void OnCollisionEnter2D(const Collision& c) override {
        Write("Hit:" + c.collider->gameObject().name);
        collisions.push_back(c);
    }
    // The lines so far, cleared.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    void Write(std::string line) {
        // The sink gets a copy first, because the next statement moves the string away.
        if (sink) sink->push_back(line);
        lines.push_back(std::move(line));
    }
};

// An engine on a manual clock with a physics system, and builders for small scenes.
struct PhysicsFixture {
    Engine engine{std::make_unique<ManualClock>()};
    // Declared after the engine because it is initialised from it.
    PhysicsSystem& physics = engine.AddSystem<PhysicsSystem>();

    PhysicsFixture() { Log::SetQuiet(true); }
    // The quiet switch is static and would outlast the engine, so it is turned off again here for
    // the tests that follow.
    ~PhysicsFixture() { Log::SetQuiet(false); }

    GameObject* Object(const std::string& name, Vec2 pos, int layer = 0) {
        GameObject* o = engine.scene().CreateObject(name);
        o->transform().SetPosition(pos);
        o->layer = layer;
        return o;
    }
    // The size is the full width and height: a box at x = 2 with width 1 reaches from 1.5 to 2.5.
    BoxCollider2D* Box(const std::string& name, Vec2 pos, Vec2 size, int layer = 0, bool trigger = false) {
        auto* c = Object(name, pos, layer)->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        c->SetTrigger(trigger);
        return c;
    }
    CircleCollider2D* Circle(const std::string& name, Vec2 pos, float r, int layer = 0,
                             bool trigger = false) {
        auto* c = Object(name, pos, layer)->AddComponent<CircleCollider2D>();
        c->SetRadius(r);
        c->SetTrigger(trigger);
        return c;
    }
    // Adds a new body at each call, so call it once per object.
    static Rigidbody2D* Body(Collider* c, BodyType type) {
        auto* rb = c->gameObject().AddComponent<Rigidbody2D>();
        rb->SetBodyType(type);
        return rb;
    }
    static ContactLog* Watch(Collider* c) { return c->gameObject().AddComponent<ContactLog>(); }
    // One frame of exactly one fixed step.
    void Step(int frames = 1) {
        // Advancing by exactly the fixed step keeps frames and physics steps in pace. The body
        // tests count on 0.02 seconds: 10 steps at speed 10 make 2 units.
        for (int i = 0; i < frames; ++i) engine.Step(engine.time().fixedDeltaTime);
    }
};

}  // namespace ks::test
