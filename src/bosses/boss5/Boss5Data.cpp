/*
 * Each reader fills a copy of its record and assigns it back only if the field reader is still
 * sound after the last field. A refused record therefore keeps all its former values, never a mix
 * of old and new.
 */
#include "bosses/boss5/Boss5Data.h"

#include "bosses/Boss35FieldReader.h"

bool DataBoss5_Dash::Read(const nlohmann::json& j, const std::string& file, const std::string& field,
                          ContentReport& report) {
    DataBoss5_Dash r = *this;
    Boss35FieldReader in(j, file, field, report);
    in.Float("AimDuration", r.AimDuration, 0.0f, true, true);
    // The dash's animation speed is 0.6 ÷ DashDuration.
    in.Float("DashDuration", r.DashDuration, 0.0f, true, true);
    in.Float("Damage", r.Damage, 0.0f, false, true);
    if (in.sound()) *this = r;
    return in.sound();
}

bool Data_Boss5_Ice::Read(const nlohmann::json& j, const std::string& file, const std::string& field,
                          ContentReport& report) {
    Data_Boss5_Ice r = *this;
    Boss35FieldReader in(j, file, field, report);
    in.Float("lifeTime", r.lifeTime, 0.0f, true);
    // The slow is a percentage of speed taken away, so the range stops at 100, where no speed is
    // left.
    in.FloatUpTo("slowPercent", r.slowPercent, 0.0f, 100.0f);
    if (in.sound()) *this = r;
    return in.sound();
}

bool Data_Boss5_Rocket::Read(const nlohmann::json& j, const std::string& file, const std::string& field,
                             ContentReport& report) {
    Data_Boss5_Rocket r = *this;
    Boss35FieldReader in(j, file, field, report);
    // Without a rocket the salvo has nothing to copy and nothing to wait for.
    in.Int("NumberRocket", r.NumberRocket, 1, 60);
    in.Int("Damage", r.Damage, 0, 100000);
    // A delay of 0 makes every launch due at once, so the whole salvo leaves on the attack's first
    // frame.
    in.Float("timeDelay", r.timeDelay, 0.0f, false);
    if (in.sound()) *this = r;
    return in.sound();
}
