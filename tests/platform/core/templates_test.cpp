/*
 * Checks how a template registry combines a template's own builder with named parts added to it.
 * Every builder appends a letter to the new object's name, so the letters after the template name
 * show which builders ran and in what order. A table of short step strings covers the combinations
 * of registering and adding. The remaining tests cover refused, removed and re-added parts, and a
 * part that changes the registry during a build.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"

using namespace ks;

namespace {

// Each step writes its letter into the object's name, so the name shows what ran and in which order.
TemplateRegistry::Builder Mark(char letter) {
    // The letter is captured by value because the builder is stored and runs long after this call
    // has returned.
    return [letter](GameObject& root) { root.name += letter; };
}

std::string Build(Engine& engine, const std::string& templateName) {
    GameObject* made = engine.Instantiate(templateName);
    if (!made) return "<none>";
    // The marks are copied out before the object is destroyed, as its name goes with it.
    std::string marks = made->name.substr(templateName.size());
    engine.scene().Destroy(made);
    return marks;
}

}  // namespace

struct PartCase {
    const char* label;
    // Steps: 'R' registers the template's own builder (marks 'b'), a lower-case letter adds the part of
    // that name (marks the letter in upper case), '!' registers the template again (marks 'n').
    const char* steps;
    const char* built;
};

class TemplateParts : public ::testing::TestWithParam<PartCase> {};

TEST_P(TemplateParts, RunAfterTheTemplateInOrderOncePerName) {
    Engine engine(std::make_unique<ManualClock>());
    // For "xRy", part x is added before any template exists and is kept; R then registers the
    // builder and y follows. The build gives "bXY", so the builder runs first even though x came
    // earlier.
    for (const char* s = GetParam().steps; *s; ++s) {
        if (*s == 'R')
            engine.templates().Register("thing", Mark('b'));
        else if (*s == '!')
            engine.templates().Register("thing", Mark('n'));
        else
            engine.templates().AddPart("thing", std::string(1, *s), Mark(static_cast<char>(*s - 'a' + 'A')));
    }
    EXPECT_EQ(Build(engine, "thing"), GetParam().built);
}

// A name already taken is refused, so "Rxyx" gives "bXY" and not "bXYX". Registering again
// replaces just the builder: "Rxy!" gives "nXY" with both parts still in place.
INSTANTIATE_TEST_SUITE_P(Cases, TemplateParts,
                         ::testing::Values(PartCase{"plain", "R", "b"}, PartCase{"in_order", "Rxyz", "bXYZ"},
                                           PartCase{"same_name_once", "Rxyx", "bXY"},
                                           PartCase{"added_before_the_template", "xRy", "bXY"},
                                           PartCase{"parts_alone_make_no_template", "xy", "<none>"},
                                           PartCase{"survive_registering_again", "Rxy!", "nXY"},
                                           PartCase{"second_install_adds_nothing", "RxyRxy", "bXY"}),
                         [](const ::testing::TestParamInfo<PartCase>& info) {
                             return std::string(info.param.label);
                         });

TEST(TemplateParts, RefusedSecondPartLeavesTheFirstAndSaysSo) {
    // A bare registry without an engine is enough, since nothing is built here.
    TemplateRegistry t;
    EXPECT_TRUE(t.AddPart("thing", "combat", Mark('A')));
    EXPECT_FALSE(t.AddPart("thing", "combat", Mark('B')));
    EXPECT_TRUE(t.HasPart("thing", "combat"));
    EXPECT_FALSE(t.HasPart("thing", "brain"));
    // Parts alone do not make the template exist, even though they are already stored under its
    // name.
    EXPECT_FALSE(t.Has("thing"));
}

TEST(TemplateParts, RemovedPartNoLongerRunsAndTheOthersKeepTheirOrder) {
    Engine engine(std::make_unique<ManualClock>());
    engine.templates().Register("thing", Mark('b'));
    for (const char* p : {"x", "y", "z"})
        engine.templates().AddPart("thing", p, Mark(static_cast<char>(*p - 'a' + 'A')));
    EXPECT_TRUE(engine.templates().RemovePart("thing", "y"));
    // Removing reports whether there was something to remove: a second try and an unknown template
    // both give false.
    EXPECT_FALSE(engine.templates().RemovePart("thing", "y"));
    EXPECT_FALSE(engine.templates().RemovePart("nothing", "x"));
    EXPECT_FALSE(engine.templates().HasPart("thing", "y"));
    EXPECT_EQ(Build(engine, "thing"), "bXZ");
    // The name is free again.
    EXPECT_TRUE(engine.templates().AddPart("thing", "y", Mark('Y')));
    // A part added again goes to the end and does not get its old place back, hence "XZY" and not
    // "XYZ".
    EXPECT_EQ(Build(engine, "thing"), "bXZY");
}

TEST(TemplateParts, PartThatRegistersTemplatesWhileBuildingStillRuns) {
    Engine engine(std::make_unique<ManualClock>());
    engine.templates().Register("thing", Mark('b'));
    engine.templates().AddPart("thing", "x", [&engine](GameObject& root) {
        // Rebuilding the registry's table while this builder runs must not cut the build short.
        for (int i = 0; i < 64; ++i) engine.templates().Register("other" + std::to_string(i), Mark('o'));
        root.name += 'X';
    });
    // Comes after the part that registers 64 templates, so its mark shows that the build carries
    // on with the remaining parts afterwards.
    engine.templates().AddPart("thing", "y", Mark('Y'));
    EXPECT_EQ(Build(engine, "thing"), "bXY");
}
