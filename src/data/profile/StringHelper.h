/*
 * Holds the game's fixed texts and a small formatter for those with placeholders. Format converts
 * each argument to text through the ToText overloads and passes the results to the array form, and
 * FormatArgs does the same for arguments that are already text. The constants are views of string
 * literals, so they stay valid for the whole run and need no copying.
 */
#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

// Shared string constants (keys, scene names, formats, popup texts) and the placeholder formatter
// that fills them: "{0}" takes the first argument, "{1:00}" the second padded to two digits.
class StringHelper {
public:
    // One key per item: filling it with 100 gives "UIUpgradeKeyTryAmountItem_100". Changing the
    // text would make values stored under the old keys unreachable.
    static constexpr std::string_view keyTryAmountItem = "UIUpgradeKeyTryAmountItem_{0}";
    static constexpr std::string_view MUSIC_MUTE = "music_mute";
    static constexpr std::string_view QUIET_MODE = "quite_mod";
    static constexpr std::string_view SFX = "quite_mod";
    static constexpr std::string_view SCENE_NAME_LOBBY = "Lobby";
    static constexpr std::string_view SCENE_NAME_GAMEPLAY = "GamePlay";
    static constexpr std::string_view BOX_WALL = "BoxWall";
    static constexpr std::string_view PLAYER_ID_DEFAULT = "Player1";

    static constexpr std::string_view PLUS_NUMBER = "+{0}";
    static constexpr std::string_view PERCENT_STRING = "{0}%";
    static constexpr std::string_view MULTIPLE_STRING = "x{0}";
    // Both parts are padded to two digits, so 4 and 9 give "04:09". A part with more digits is not
    // cut: 125 and 9 give "125:09".
    static constexpr std::string_view KEY_TIME_FORMAT = "{0:00}:{1:00}";
    static constexpr std::string_view KEY_TIME_FORMAT_WITH_COUNTDOWN = "Countdown : {0:00}:{1:00}";
    static constexpr std::string_view TIME_FORMAT = "{0:00}:{1:00}:{2:00}";
    // The formatter only adds the letter and does no division, so the caller passes the reduced
    // number: 5 gives "5k", while 5000 would give "5000k". The two formats below work the same
    // way.
    static constexpr std::string_view INT_ROUND_TO_THOUSAND = "{0}k";
    static constexpr std::string_view INT_ROUND_TO_MILLION = "{0}m";
    static constexpr std::string_view INT_ROUND_TO_BILLION = "{0}b";
    static constexpr std::string_view STRING_THOUSAND = "k";
    static constexpr std::string_view STRING_MILLION = "m";
    static constexpr std::string_view STRING_BILLION = "b";
    static constexpr std::string_view STRING_AMOUNT_SPIN_REMAIN = "Free today : {0}";
    // Entry n is the text of digit n, so only 0 to 9 are valid indexes.
    static constexpr std::array<std::string_view, 10> NUMBER_BASIC = {"0", "1", "2", "3", "4",
                                                                      "5", "6", "7", "8", "9"};

    // Takes four arguments in this order: the colour code without its hash sign, the name, the
    // level and the level shown after the slash.
    static constexpr std::string_view FORMAT_NAME_ITEM_N_LEVEL = "<#{0}>{1}</color>\nLevel : {2}/{3}";
    // The tags are part of the text and are meant for a label that understands rich text. The gun
    // takes four arguments, while the other item descriptions below take two.
    static constexpr std::string_view CONTENT_GUN_DESCRIBE =
        "<size=120%>{0}\n<#98F2FF><size=80%>Damage : {1}\nRange : {2}\nShoot Interval : {3}</color>";
    // The percent sign is already in the text, so the second argument is the bare number.
    static constexpr std::string_view CONTENT_HAT_DESCRIBE =
        "<size=120%>{0}\n<#98F2FF><size=80%>Damage Reduce</color> + {1}%";
    static constexpr std::string_view CONTENT_SHIRT_DESCRIBE =
        "<size=120%>{0}\n<#98F2FF><size=80%>Armor</color> + {1}%";
    static constexpr std::string_view CONTENT_SHOES_DESCRIBE =
        "<size=120%>{0}\n<#98F2FF><size=80%>Movement Speed</color> + {1}%";
    static constexpr std::string_view CONTENT_BACKPACK_DESCRIBE =
        "<size=120%>{0}\n<#98F2FF><size=80%>Health</color> + {1}%";
    static constexpr std::string_view CONTENT_GLASSES_DESCRIBE =
        "<size=120%>{0}\n<#98F2FF><size=80%>Range Bonus</color> + {1}%";
    // The constant is named after the item's state, but the text is the action that ends that
    // state.
    static constexpr std::string_view EQUIPPED = "Unequip";
    static constexpr std::string_view NOT_EQUIPPED = "Equip";
    // The position is the rank number, 0 to 4, as GetRankName reads it. Reordering the names would
    // rename ranks.
    static constexpr std::array<std::string_view, 5> NAME_RANK = {"Common", "Great", "Rare", "Legend",
                                                                  "Royal"};

    static constexpr std::string_view TITTLE_OOPS = "Oops!";
    static constexpr std::string_view CONTENT_NOT_ENOUGH_DIAMOND = "Not enough diamond\nplease buy more";
    static constexpr std::string_view CONTENT_NOT_ENOUGH_COIN = "Not enough money\nplease buy more";
    static constexpr std::string_view CONTENT_THERE_ARE_NO_VIDEO_TO_WATCH = "There are no video to watch now";
    static constexpr std::string_view TITLE_CONGRATULATION = "Congratulation!";
    static constexpr std::string_view TITTLE_BUY_CASH = "Buy Cash";
    static constexpr std::string_view CONTENT_DO_YOU_WANT_BUY = "Purchase Cash Pack?";
    static constexpr std::string_view THANK_FOR_PURCHASE = "Thannk you for you purchase!";
    static constexpr std::string_view CONTENT_GET__CASH = "You have {0} cashes";
    static constexpr std::string_view CONTENT_GET__GEM = "You have {0} gems";
    static constexpr std::string_view TITTLE_GET_NEW_CRATE = "NEW CRATE!";
    static constexpr std::string_view CONTENT_OPEN_CRATE = "Open it now?";

    // Store product suffixes, by product index; a product id is the store identifier, a dot and one.
    static constexpr std::array<std::string_view, 13> listInappIdProductSuffix = {
        "pinch_of_gems",       "pocketful_of_gems", "stack_of_gems", "case_of_gems", "chest_of_gems",
        "super_chest_of_gems", "pack_one",          "pack_two",      "pack_three",   "pack_four",
        "starter_offer",       "iap_pack1",         "iap_pack2"};

    // Fills "{n}" and "{n:00}" placeholders with `args` (already text). A placeholder without an
    // argument, or that does not parse, is kept as written so a bad format shows instead of crashing.
    static std::string FormatArgs(std::string_view format, std::initializer_list<std::string_view> args);

    // Fills placeholders with ints, strings or other printable values.
    template <class... A>
    static std::string Format(std::string_view format, const A&... args) {
        // The extra empty string keeps the array from having zero length when there are no
        // arguments, which C++ does not allow. It is left out of the count passed on, so a
        // placeholder pointing at it is still kept as written.
        const std::string texts[] = {ToText(args)..., std::string()};
        return FormatArgsArray(format, texts, sizeof...(A));
    }

    // Name of a rank; "Common" for an invalid rank.
    static std::string_view GetRankName(int rank);

private:
    // The array must hold at least count strings. An index of count or more leaves its placeholder
    // in the output.
    static std::string FormatArgsArray(std::string_view format, const std::string* args, size_t count);
    static std::string ToText(std::string_view s) { return std::string(s); }
    static std::string ToText(const std::string& s) { return s; }
    // String literals need this overload: without it they would convert equally well to a
    // string_view or a std::string, and the call would be ambiguous. The pointer must not be null.
    static std::string ToText(const char* s) { return s; }
    // Floating-point values come out with six decimals, so 0.5 becomes "0.500000", and a bool
    // becomes "1" or "0". Callers wanting another form pass ready-made text.
    template <class T>
    requires std::is_arithmetic_v<T>
    static std::string ToText(T v) { return std::to_string(v); }
};
