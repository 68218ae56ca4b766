/*
 * Looks a picture up in the map first, then in the local file cache, decoding it into a texture on
 * first use.
 */
#include "menus/lists/FriendPictures.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "base/Log.h"
#include "renderer/Image.h"
#include "renderer/Texture2D.h"
#include "services/FriendsManager.h"

mv::Texture2D* FriendPictures::textureFor(const std::string& url) {
	auto found = m_textures.find(url);
	if (found != m_textures.end()) return found->second.get();
	// Not stored in the map, so a picture that arrives later is found at a later fill.
	if (!FriendsManager::isPictureExist(url)) return nullptr;
	std::ifstream file(FriendsManager::httpToLocal(url), std::ios::binary);
	const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
	mv::Image image;
	std::string why;
	mv::Texture2D* texture = nullptr;
	if (mv::Image::decode(bytes.data(), bytes.size(), image, why)) {
		texture = mv::Texture2D::createWithRGBA(image.rgba.data(), image.width, image.height);
	} else {
		mv::Log::warn("lists", "friend picture not readable (%s): default shown", why.c_str());
	}
	// A damaged file stays refused for the list's life rather than decoded at every fill.
	m_textures.emplace(url, texture);
	// The map holds the reference; callers get a plain pointer that it keeps alive.
	return texture;
}
