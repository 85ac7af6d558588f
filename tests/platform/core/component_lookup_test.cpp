#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"

namespace ks {
namespace {

// Look-ups remember per class whether it is a T: the answer must follow each component's own class,
// whatever was asked before, and land on the right sub-object when the component base is not first.
class Shape : public Behaviour {};
class Round : public Shape {};
class Square : public Shape {};
class Tagged {
public:
    virtual ~Tagged() = default;
    int mark = 7;
};
class TaggedRound : public Tagged, public Round {};

struct Lookup {
    Engine engine{std::make_unique<ManualClock>()};
    GameObject* Make(const char* name) { return engine.scene().CreateObject(name); }
};

TEST(ComponentLookup, EachClassAnswersForItselfWhateverWasAskedBefore) {
    Lookup f;
    GameObject* round = f.Make("round");
    GameObject* square = f.Make("square");
    GameObject* both = f.Make("both");
    Round* r = round->AddComponent<Round>();
    Square* s = square->AddComponent<Square>();
    TaggedRound* t = both->AddComponent<TaggedRound>();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(round->GetComponent<Round>(), r);
        EXPECT_EQ(square->GetComponent<Round>(), nullptr);
        EXPECT_EQ(square->GetComponent<Square>(), s);
        EXPECT_EQ(round->GetComponent<Square>(), nullptr);
        EXPECT_EQ(round->GetComponent<Shape>(), r);
        EXPECT_EQ(square->GetComponent<Shape>(), s);
        EXPECT_EQ(both->GetComponent<Round>(), t) << "the Round inside a class whose first base is not one";
        EXPECT_EQ(both->GetComponent<TaggedRound>(), t);
        ASSERT_NE(both->GetComponent<Tagged>(), nullptr);
        EXPECT_EQ(both->GetComponent<Tagged>()->mark, 7);
        EXPECT_EQ(round->GetComponent<Tagged>(), nullptr);
    }
}

// Many more classes than the look-up keeps at hand: even ones are Round, odd ones Square.
template <int N>
class Kind : public std::conditional_t<N % 2 == 0, Round, Square> {};

TEST(ComponentLookup, ManyClassesAskedInTurnEachKeepTheirOwnAnswer) {
    Lookup f;
    constexpr int kKinds = 80;
    std::vector<GameObject*> objects;
    for (int i = 0; i < kKinds; ++i) objects.push_back(f.Make("kind"));
    // One class per object, so that each look-up below asks about one class.
    [&]<int... N>(std::integer_sequence<int, N...>) {
        (objects[N]->AddComponent<Kind<N>>(), ...);
    }
    (std::make_integer_sequence<int, kKinds>{});
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        // Forwards, backwards and in strides, so that classes keep pushing each other out.
        for (int k = 0; k < kKinds; ++k) {
            const int i = pass == 0 ? k : pass == 1 ? kKinds - 1 - k : (k * 37) % kKinds;
            SCOPED_TRACE(i);
            const bool even = i % 2 == 0;
            EXPECT_EQ(objects[i]->GetComponent<Round>() != nullptr, even);
            EXPECT_EQ(objects[i]->GetComponent<Square>() != nullptr, !even);
            EXPECT_NE(objects[i]->GetComponent<Shape>(), nullptr);
            EXPECT_EQ(objects[i]->GetComponent<TaggedRound>(), nullptr);
        }
    }
}

TEST(ComponentLookup, ListsKeepTheirOrderAndSkipDestroyedComponents) {
    Lookup f;
    GameObject* o = f.Make("o");
    Round* first = o->AddComponent<Round>();
    o->AddComponent<Square>();
    TaggedRound* second = o->AddComponent<TaggedRound>();
    EXPECT_EQ(o->GetComponents<Round>(), (std::vector<Round*>{first, second}));
    f.engine.scene().Destroy(first);
    EXPECT_EQ(o->GetComponent<Round>(), second);
    EXPECT_EQ(f.engine.scene().FindObjectsOfType<Round>(), (std::vector<Round*>{second}));
}

}  // namespace
}  // namespace ks
