// DialogBackdrop: a plain menu backdrop with the top bar, and one of the
// shop and settings dialogs open over it: for looking at the dialogs and for
// touch scripts before the menu scenes exist.
//
// Names: "topbar" (the top bar alone), "shop-gems", "shop-coins", "shop-life",
// "shop-props", "money-gems", "money-coins", "earn-gems", "settings". The
// scene lends itself to every dialog (z 10) so their buttons open each other
// as in the menus. The back key asks the host to confirm quitting, and a
// confirmation ends the director. Frame-loop thread only.
#pragma once

#include <string>
#include <vector>

namespace mv {
class Scene;
}

namespace DialogBackdrop {

// The scene names, in the order above.
const std::vector<std::string>& names();
bool isName(const std::string& name);
// The scene for name, its dialog opening in the first frame (autoreleased);
// null for an unknown name.
mv::Scene* create(const std::string& name);

}  // namespace DialogBackdrop
