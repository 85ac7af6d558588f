#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "data/catalogue/DataShopController.h"
#include "data/catalogue/JsonFieldReader.h"

// Reads each kind of catalogue record from its JSON object, field by field, reporting problems
// through a JsonFieldReader. Fields the records document a default for may be left out.
class CatalogueRecordReader {
public:
    // Problems go to `report` under `file`.
    CatalogueRecordReader(std::string file, ContentReport& report) : fields_(std::move(file), report) {}

    // The field reader, for top-level fields of the file.
    JsonFieldReader& Fields() { return fields_; }

    // One overload per record: fills `out` from `e`, whose path in the file is `at`.
    void Read(const nlohmann::json& e, const std::string& at, CharacterShopData& out);
    void Read(const nlohmann::json& e, const std::string& at, WeaponShopData& out);
    void Read(const nlohmann::json& e, const std::string& at, ShopDataWeaponPerLevel& out);
    void Read(const nlohmann::json& e, const std::string& at, ShopDataHat& out);
    void Read(const nlohmann::json& e, const std::string& at, ShopDataShirt& out);
    void Read(const nlohmann::json& e, const std::string& at, ShopDataShoes& out);
    void Read(const nlohmann::json& e, const std::string& at, ShopDataGloves& out);
    void Read(const nlohmann::json& e, const std::string& at, ShopDataGlasses& out);
    void Read(const nlohmann::json& e, const std::string& at, ShopDataEnemy& out);
    void Read(const nlohmann::json& e, const std::string& at, ShopDataBoss& out);
    void Read(const nlohmann::json& e, const std::string& at, AchivementShopData& out);
    void Read(const nlohmann::json& e, const std::string& at, ShopDataStage& out);
    void Read(const nlohmann::json& e, const std::string& at, InAppShopData& out);
    void Read(const nlohmann::json& e, const std::string& at, ShopDataGemPack& out);
    void Read(const nlohmann::json& e, const std::string& at, ShopDataCashPack& out);
    void Read(const nlohmann::json& e, const std::string& at, PackageBase& out);
    void Read(const nlohmann::json& e, const std::string& at, RewardData& out);
    void Read(const nlohmann::json& e, const std::string& at, SpinWheelReward& out);
    void Read(const nlohmann::json& e, const std::string& at, TaskCheckPointRewardData& out);

private:
    void ReadBase(const nlohmann::json& e, const std::string& at, AbsShopData& out);
    void ReadItem(const nlohmann::json& e, const std::string& at, AbsItemShopData& out);
    void ReadHuman(const nlohmann::json& e, const std::string& at, AbsHumanShopData& out);
    void ReadSound(const nlohmann::json& e, const char* key, const std::string& at, NameSound& out);
    void ReadWeaponType(const nlohmann::json& e, const std::string& at, WeaponType& out);
    void ReadRewards(const nlohmann::json& e, const char* key, const std::string& at,
                     std::vector<RewardData>& out);

    JsonFieldReader fields_;
};
