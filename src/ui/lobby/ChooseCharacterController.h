#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "ui/layers/KorvaneSoldierCanvas.h"

class ChooseCharacterController;
namespace ks {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
class UiSkeleton;
}  // namespace ks

// The character screen's art, by character position.
struct ChooseCharacterData {
    std::vector<std::string> listAvatarCharacter;
    std::vector<std::string> listNameCharacter;
    // Skeleton files of the preview.
    std::vector<std::string> listCharacterDataAnimUI;
    std::vector<std::string> listGunDefault;

    static ChooseCharacterData Default(int characterCount);
};

// The labels and buttons of the character screen.
class ChooseCharacterView : public ks::Behaviour {
public:
    // The name is drawn as a label.
    ks::Ref<ks::Text> imgName;
    ks::Ref<ks::Text> txtHp, txtDmg, txtSpeed, txtArmor, txtReduceHs, txtHSRate, txtRange,
        txtArmorPenetration;
    ks::Ref<ks::GameObject> objNotBought, objBought, objSelected;
    ks::Ref<ks::Button> btnBuy, btnBack;
    ks::Ref<ks::Text> txtPrice;
    ks::Ref<ks::UiSkeleton> skeletonAnimCharacter;
};

// One avatar button of the list.
class ChooseCharacterElement : public ks::Behaviour {
public:
    ChooseCharacterController* controller = nullptr;
    int index = 0;
    ks::Ref<ks::Button> btnOnChoose;
    ks::Ref<ks::Image> imgAvatar;
    ks::Ref<ks::GameObject> objectBeChoose;

    void Init(ChooseCharacterController* owner, int position, const std::string& avatar);
};

// The character selection layer (CHOOSE_CHARACTER): every character as an avatar, a preview of
// the chosen one, and one button that buys it or, once owned, plays it.
class ChooseCharacterController : public KorvaneSoldierCanvas {
public:
    ks::Ref<ChooseCharacterView> viewer;
    ChooseCharacterData data;
    // Makes one avatar button under `parent`.
    std::function<ChooseCharacterElement*(ks::Transform& parent)> elementTemplate;
    ks::Ref<ks::GameObject> parentElement;
    int currenID = 0;
    std::vector<ChooseCharacterElement*> listElement;
    // Distance between two avatars of the row.
    static constexpr float kAvatarStep = 250.0f;

    void StartLayer() override;
    void ShowLayer() override;

    // Previews the character at list position `position`.
    void OnChooseCharacter(int position);
    void LoadInformationCharacter();
    void BuyOrSelect();
    // The list position of character `id` (-1 when unknown).
    int PositionOf(int id) const;
};
