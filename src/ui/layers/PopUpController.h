#pragma once
#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "ui/layers/KorvaneSoldierCanvas.h"

namespace ks {
class Button;
class Engine;
class GameObject;
class Text;
}  // namespace ks

enum class PopUpType { Optional = 0, ShowUp = 1, CRATE = 2 };

// The standard message popup: a title, a message, a close button and (for Optional and CRATE) an
// accept button; CRATE adds the chest picture. The statics are where a caller puts the texts just
// before showing; each popup copies them, with the type and the action, when it shows, so a popup
// opened over another leaves the lower one's texts and action as they were.
class PopUpController : public KorvaneSoldierCanvas {
public:
    ks::Ref<ks::Button> btnClose;
    ks::Ref<ks::Button> btnAccept;
    ks::Ref<ks::Text> txtTittle;
    ks::Ref<ks::Text> txtContent;
    ks::Ref<ks::Text> txtContentAccept;
    ks::Ref<ks::GameObject> objBoxRare;
    PopUpType popupType = PopUpType::ShowUp;

    static std::string strTittle;
    static std::string strContent;
    static std::string strAccept;
    static PopUpType staticPopupType;
    static std::function<void()> onClickAccept;

    // Stores the texts and type for the next popup; the action only for Optional and CRATE and only
    // when one is given.
    static void SetupContent(const std::string& tittle, const std::string& content, PopUpType type,
                             std::function<void()> delegateClick, const std::string& accept);
    static void ResetStatics();

    // Accept: takes this popup's action (so it runs once), runs it, then closes. An accept whose
    // action is used up does nothing and leaves the popup open.
    void ClickAcceptSolution();
    // Whether accept would still run an action.
    bool HasAcceptAction() const { return static_cast<bool>(action_); }

    void StartLayer() override;
    void ShowLayer() override;

    // The popup's template: registered under `name`.
    static void RegisterTemplate(ks::Engine& engine, const std::string& name);

private:
    std::function<void()> action_;
};
