#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "bosses/BossRecordReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/framework/AIAction.h"
#include "platform/framework/AIBrainFactory.h"

// While set, refusals go to this list instead of the log: the start-up content check reports them,
// each naming file and field. Set and cleared around one check; never left set.
inline std::vector<std::string>*& BossRefusalSink() {
    static std::vector<std::string>* sink = nullptr;
    return sink;
}

// Registers a boss action whose params are read by `read` (a function filling a T from a
// BossRecordReader over the params). Keys outside `keys` are refused; "data" is read by `read` itself
// when the action has a record file. A refusal logs every line and adds nothing.
template <class T>
void RegisterBossAction(
    ks::AIBrainFactory& factory, const std::string& type, std::set<std::string> keys,
    std::function<void(T&, BossRecordReader&, const nlohmann::json&)> plain,
    std::function<void(T&, ks::GameObject&, BossRecordReader&, const nlohmann::json&)> withBoss = nullptr) {
    factory.RegisterAction(
        type,
        [type, keys = std::move(keys), plain = std::move(plain), withBoss = std::move(withBoss)](
            ks::GameObject& o, const nlohmann::json& params) -> ks::AIAction* {
            const auto read = [&](T& t, BossRecordReader& r, const nlohmann::json& p) {
                if (plain) plain(t, r, p);
                if (withBoss) withBoss(t, o, r, p);
            };
            BossRecordReader reader("brain of " + o.name + ": " + type,
                                    params.is_null() ? nlohmann::json::object() : params);
            if (params.is_object())
                for (auto it = params.begin(); it != params.end(); ++it)
                    if (!keys.count(it.key())) reader.Fail(it.key(), "is not a field of this action");
            T staged;
            read(staged, reader, params);
            if (!reader.ok()) {
                if (std::vector<std::string>* sink = BossRefusalSink())
                    sink->push_back(reader.Message());
                else
                    ks::Log::Error("bosses: " + reader.Message());
                return nullptr;
            }
            T* made = o.AddComponent<T>();
            read(*made, reader, params);
            return made;
        });
}

// As RegisterBossAction, for actions whose params name pieces of the boss: `read` is also given the
// boss object (the action being filled may be a loose copy that belongs to no object).
template <class T>
void RegisterBossPartAction(
    ks::AIBrainFactory& factory, const std::string& type, std::set<std::string> keys,
    std::function<void(T&, ks::GameObject&, BossRecordReader&, const nlohmann::json&)> read) {
    RegisterBossAction<T>(factory, type, std::move(keys), nullptr, std::move(read));
}

// Reads the record file named by params["data"] (when present) into `record` with its Read.
template <class Record>
void ReadDataFile(Record& record, BossRecordReader& reader, const nlohmann::json& params) {
    auto it = params.is_object() ? params.find("data") : params.end();
    if (!params.is_object() || it == params.end()) return;
    if (!it->is_string()) return reader.Fail("data", "must name a record file");
    std::string error;
    const std::string file = it->get<std::string>();
    nlohmann::json json = BossRecordReader::LoadFile(file, &error);
    if (json.is_null()) return reader.Fail("data", error);
    BossRecordReader inner(file, json);
    record.Read(inner);
    for (const std::string& e : inner.errors()) reader.Fail("data", e);
}
