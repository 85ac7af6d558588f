/*
 * Reads and checks the thinking times that pace each boss's attacks, and draws a random thinking
 * time for bosses 3 and 5. Problems are reported through the reader and not returned, so the
 * caller must ask the reader whether the record was sound.
 */
#include "bosses/BossCalculatorData.h"

#include "bosses/BossRecordReader.h"
#include "platform/core/Random.h"

namespace {
// Thinking longer than ten minutes is a typo, not a design.
constexpr float kMaxThink = 600.0f;
}  // namespace

void Data_BaseCalculateAttack::Read(BossRecordReader& reader) {
    reader.Float("timeToThinkMinWhenCrazy", timeToThinkMinWhenCrazy, 0.0f, kMaxThink);
    reader.Float("timeToThinkMaxWhenCrazy", timeToThinkMaxWhenCrazy, 0.0f, kMaxThink);
    reader.Float("timeToThinkMinWhenNormal", timeToThinkMinWhenNormal, 0.0f, kMaxThink);
    reader.Float("timeToThinkMaxWhenNormal", timeToThinkMaxWhenNormal, 0.0f, kMaxThink);
    reader.Float("percentHealthGoCrazy", percentHealthGoCrazy, 0.0f, 100.0f);
    // Compared only after both fields are read. An equal pair passes and gives a fixed time; 4
    // above 3 is refused.
    if (timeToThinkMinWhenCrazy > timeToThinkMaxWhenCrazy)
        reader.Fail("timeToThinkMinWhenCrazy", "is above timeToThinkMaxWhenCrazy");
    if (timeToThinkMinWhenNormal > timeToThinkMaxWhenNormal)
        reader.Fail("timeToThinkMinWhenNormal", "is above timeToThinkMaxWhenNormal");
}

void Data_BossOneCalculateAttack::Read(BossRecordReader& reader) {
    // Read is not virtual and this one hides the base version, so the shared fields are read only
    // through this explicit call.
    Data_BaseCalculateAttack::Read(reader);
    reader.Float("normalTimeDash", normalTimeDash, 0.0f, kMaxThink);
    reader.Float("crazyTimeDash", crazyTimeDash, 0.0f, kMaxThink);
}

void Data_BossTwoCalculatorAttack::Read(BossRecordReader& reader) {
    Data_BaseCalculateAttack::Read(reader);
    reader.Int("dashAmount", dashAmount, 0, 1000);
}

// With the default record, a crazy boss draws between 1 and 3 seconds and a normal one between 2
// and 5.
float BossData_Boss3CalculatorAttack::GetTimeToThink(bool isCrazy, ks::Random& random) const {
    return isCrazy ? random.Range(timeToThinkMinWhenCrazy, timeToThinkMaxWhenCrazy)
                   : random.Range(timeToThinkMinWhenNormal, timeToThinkMaxWhenNormal);
}
