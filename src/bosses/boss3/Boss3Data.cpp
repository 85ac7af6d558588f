#include "bosses/boss3/Boss3Data.h"

#include "bosses/Boss35FieldReader.h"

bool BossData_Boss3LazerData::Read(const nlohmann::json& j, const std::string& file, const std::string& field,
                                   ContentReport& report) {
    BossData_Boss3LazerData r = *this;
    Boss35FieldReader in(j, file, field, report);
    // A zero duration would turn the bone by an infinite step and scale the beam by infinity.
    in.Float("DurationTime", r.DurationTime, 0.0f, true);
    in.Float("DurationTimeCrazy", r.DurationTimeCrazy, 0.0f, true);
    in.Float("Damage", r.Damage, 0.0f, false);
    if (in.sound()) *this = r;
    return in.sound();
}

bool BossData_Boss3ActionShootMachineGun::Read(const nlohmann::json& j, const std::string& file,
                                               const std::string& field, ContentReport& report) {
    BossData_Boss3ActionShootMachineGun r = *this;
    Boss35FieldReader in(j, file, field, report);
    in.Int("damage", r.damage, 0, 100000);
    // An attack without time never ends on its own clock; one of 0 ends before its shot.
    in.Float("timeInState", r.timeInState, 0.0f, true);
    in.Int("NumberRocket", r.NumberRocket, 1, 60);
    in.Int("NumberRocketCrazy", r.NumberRocketCrazy, 1, 60);
    in.Int("Spear", r.Spear, 0, 180);
    if (in.sound()) *this = r;
    return in.sound();
}

bool BossData_Boss3TentacalData::Read(const nlohmann::json& j, const std::string& file,
                                      const std::string& field, ContentReport& report) {
    BossData_Boss3TentacalData r = *this;
    Boss35FieldReader in(j, file, field, report);
    in.Float("Damage", r.Damage, 0.0f, false);
    if (in.sound()) *this = r;
    return in.sound();
}
