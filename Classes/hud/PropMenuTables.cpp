// The prop menu's slots and its once-per-install prompts.
#include "app/GameController.h"
#include "hud/PropMenu.h"
#include "profile/GameData.h"
#include "profile/TutorialManager.h"

// The tutorial steps are the hints whose holes sit over these buttons.
const PropMenu::SlotRule PropMenu::SLOTS[kSlotCount] = {
    {GameData::kPropDouble, 0.0f, "g_ui_buttondoublec.png", "g_ui_buttondouble.png", 1, 21},
    {GameData::kPropMagnet, 120.0f, "g_ui_buttonmagnetc.png", "g_ui_buttonmagnet.png", 2, 18},
    {GameData::kPropAddTime, 240.0f, "g_ui_buttonaddtimec.png", "g_ui_buttonaddtime.png", 0, 15},
    {GameData::kPropAuto, 360.0f, "g_ui_buttonautoc.png", "g_ui_buttonauto.png", 3, -1},
};

// A magnet or double score already running needs no prompt.
const PropMenu::PromptRule PropMenu::PROMPTS[kPromptCount] = {
    {GameData::kPropAddTime, [] { return TutorialManager::getInstance().isUseAddTime(); },
     [] { TutorialManager::getInstance().setUseAddTime(true); }, nullptr},
    {GameData::kPropMagnet, [] { return TutorialManager::getInstance().isUseMagnet(); },
     [] { TutorialManager::getInstance().setUseMagnet(true); },
     [] { return GameController::getInstance().isMagnet(); }},
    {GameData::kPropDouble, [] { return TutorialManager::getInstance().isUseDouble(); },
     [] { TutorialManager::getInstance().setUseDouble(true); },
     [] { return GameController::getInstance().isDoubleScore(); }},
};
