// The sound names of the game.
#include "services/MusicManager.h"

// The sizes come from the header: a missing name would leave a null entry, which findEffect would
// pass to strcmp.
const char* const MusicManager::ALL_PATH[kAllCount] = {"m_button", "m_button_set_sound", "m_show", "m_level_up"};

// Keep the first six in front: unloadGameAndLoadMenu preloads them by position.
const char* const MusicManager::Menu_PATH[kMenuCount] = {
    "m_cost_life",  "m_hero_select_1", "m_hero_select_2", "m_hero_select_3", "m_hero_select_4", "m_hero_select_5",
    "m_gems_toTop", "m_life_toTop",    "m_reward_show",   "m_reward_fly",    "m_num_add"};

const char* const MusicManager::Game_PATH[kGameCount] = {
    "m_show_setting", "m_stand", "m_bug_die", "m_cannon_in", "m_cannon_out", "m_jump",    "m_kill_big",  "m_kill_small",
    "m_kill_small_1", "m_lose",  "m_good",    "m_cool",      "m_greatjob",   "m_perfect", "m_checkpoint"};
