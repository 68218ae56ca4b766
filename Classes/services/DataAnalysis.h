// DataAnalysis: the analytics events, one function per event. Each formats
// the event's name and a small JSON object and hands both to the host
// (Host::analyticalData with the flag true).
//
// Some events carry counters kept in the plain integer store: bucketed events
// send the count before this one (divided as noted) and then count it;
// paired events count first in total and per index, then send the total
// event with the old total and the per-index event with the old per-index
// count. Counters flush at once. A JSON text that would not fit the event
// buffer is not sent (a warning says so). Frame-loop thread only.
#pragma once

namespace DataAnalysis {

// --- Social ---

void login(int position);       // "Login"
void share(int type);           // "Share"
void invite(int position);      // "Invite"
void sendGift(int type);        // "Send_Gift"
void askPublish(int position);  // "Ask_Publish"

// --- Shops (bucketed by 5) ---

void showBuyGems(int position, int level);   // "Show_Buy_Gems", "showGemsCount"
void showBuyCoins(int position, int level);  // "Show_Buy_Coins", "showCoinsCount"
void showBuyLife(int position, int level);   // "Show_Buy_Life", "showLifeCount"

// --- Purchases (paired) ---

void preBuyGems(int index, int level);       // "Pre_Buy_Gems", "Pre_Buy_Gems_<index>"
void successBuyGems(int index, int level);   // "Success_Buy_Gems", "Success_Buy_Gems_<index>"
void successBuyCoins(int index, int level);  // "Success_Buy_Coins", "Success_Buy_Coins_<index>"
void successBuyLife(int index, int level);   // "Success_Buy_Life", "Success_Buy_Life_<index>"

// --- Props and heroes ---

void buyProp(int type);                 // "Buy_Prop"
void buyPropDialog(int type);           // "Buy_Prop_Dialog"
void upProp(int type, int level);       // "Up_Prop", "Up_Prop_<type>"
void unlockHero(int index, int level);  // "Unlock_Hero", "Unlock_Hero_<index>"

// --- Plays ---

void playHero(int hero, int unlockedHeroes);  // "Play_Hero_<unlockedHeroes>"
void playTimes();                             // "Play_Times", "DAplayTimes" / 10
void playLastTime(int seconds);               // "Play_Last_Time", seconds / 30
void playScore(int score);                    // "Play_Score", score / 100000
void playCP(int checkpoints);                 // "Play_CP_Count"
// "New_Best_Score", "DAnewBestScore"; props counting auto jump always,
// heroes counting hero 0 always.
void newBestScore(int level, int propsUnlocked, int heroesUnlocked);
void saveMe(int step);  // "Save_Me", "Save_Me_<step>" (paired)

// --- Lists (bucketed by 10) ---

void showArch();         // "Show_Arch", "DAshowArch"
void showSendGift();     // "Show_Send_Gift", "DAshowSendGift"
void showReceiveGift();  // "Show_Receive_Gift", "DAshowReceiveGift"

// --- Offer walls and revives (no parameters: empty JSON text) ---

void showOfferWall(int position);  // "Show_Offerwall"
void showGemsOfferwall();          // "Show_Gems_Offerwall"
void getOfferWallReward();         // "Get_Offerwall_Reward"
void getGemsOfferwall();           // "Get_Gems_Offerwall_Reward"
void showSaveme();                 // "Show_Save_Me"
void preSaveme();                  // "Pre_Save_Me"
void successSaveme();              // "Success_Save_Me"

}  // namespace DataAnalysis
