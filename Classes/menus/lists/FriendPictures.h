// FriendPictures: the friends' pictures a list shows, decoded once from the
// local picture cache (FriendsManager::httpToLocal) and kept for the list's
// life, so scrolling back over a friend decodes nothing. A file that is
// missing gives null quietly (the download may not have come yet); one that
// does not decode logs once and gives null. Owned by its list. Frame-loop
// thread only.
#pragma once

#include <map>
#include <string>

#include "base/Ref.h"
#include "renderer/Texture2D.h"

class FriendPictures {
public:
	// The picture of url, or null.
	mv::Texture2D* textureFor(const std::string& url);

private:
	std::map<std::string, mv::RefPtr<mv::Texture2D>> m_textures;
};
