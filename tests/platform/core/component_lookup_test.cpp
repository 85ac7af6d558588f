#include <gtest/gtest.h>

#include <memory>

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
