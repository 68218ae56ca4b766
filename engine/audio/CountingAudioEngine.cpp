/*
 * Keeps a tally of effect plays and a list of started tracks instead of making sound, and renders
 * both as JSON. Tracks are held as numbers: m_trackIds maps a path to its index in m_trackNames,
 * and m_started stores those indexes in play order, so the map and the name list must grow
 * together.
 */
#include "audio/CountingAudioEngine.h"

#include "base/JsonString.h"
#include "base/Log.h"

namespace mv {

namespace {

// A long play changes track every few checkpoints and at every prop.
constexpr size_t kTracksReserved = 4096;

// The size test comes first because size() - 4 would wrap around for shorter paths. The match is
// case-sensitive.
bool isTrack(const std::string& path) {
	return path.size() >= 4 && path.compare(path.size() - 4, 4, ".ogg") == 0;
}

}  // namespace

CountingAudioEngine::CountingAudioEngine() {
	m_started.reserve(kTracksReserved);
}

// Seeding twice is harmless: a known track keeps its index, and emplace leaves an existing count
// alone. A new track's index is the list size before the push, so the first gets 0.
void CountingAudioEngine::seed(const std::string& path) {
	if (isTrack(path)) {
		if (m_trackIds.find(path) != m_trackIds.end()) return;
		m_trackIds.emplace(path, static_cast<int>(m_trackNames.size()));
		m_trackNames.push_back(path);
		return;
	}
	m_counts.emplace(path, 0);
}

// Returns no id because nothing is left playing that could be stopped; a looped play counts once.
std::optional<AudioEngine::EffectId> CountingAudioEngine::playEffect(const std::string& path, bool) {
	auto it = m_counts.find(path);
	if (it == m_counts.end()) it = m_counts.emplace(path, 0).first;
	++it->second;
	return std::nullopt;
}

void CountingAudioEngine::playMusic(const std::string& path, bool) {
	auto it = m_trackIds.find(path);
	if (it == m_trackIds.end()) {
		seed(path);
		it = m_trackIds.find(path);
	}
	if (m_started.size() < m_started.capacity()) {
		m_started.push_back(it->second);
	} else if (m_started.size() == kTracksReserved) {
		Log::warn("audio", "more than %zu tracks started; the rest are not recorded", kTracksReserved);
		m_started.push_back(it->second);  // once, so the warning is not repeated
	}
	m_playing = true;
}

std::vector<std::string> CountingAudioEngine::tracksStarted() const {
	std::vector<std::string> out;
	out.reserve(m_started.size());
	for (int id : m_started)
		out.push_back(m_trackNames[static_cast<size_t>(id)]);
	return out;
}

// "sound/m_jump.mp3" gives "m_jump". A dot before the last slash belongs to a folder, so
// "v1.2/theme" gives "theme".
std::string CountingAudioEngine::bareName(const std::string& path) {
	const size_t slash = path.find_last_of('/');
	const size_t from = slash == std::string::npos ? 0 : slash + 1;
	const size_t dot = path.find_last_of('.');
	const size_t to = dot == std::string::npos || dot < from ? path.size() : dot;
	return path.substr(from, to - from);
}

std::string CountingAudioEngine::effectsJson() const {
	// By bare name: a name can come from two paths only by a caller's slip, and then they add up.
	std::map<std::string, int> byName;
	for (const auto& [path, times] : m_counts) {
		// Skips effects that were seeded but never played.
		if (times > 0) byName[bareName(path)] += times;
	}
	std::string out = "{";
	bool first = true;
	for (const auto& [name, times] : byName) {
		if (!first) out += ", ";
		first = false;
		out += jsonQuote(name) + ": " + std::to_string(times);
	}
	return out + "}";
}

std::string CountingAudioEngine::tracksJson() const {
	std::string out = "[";
	// Output ends after kTracksReserved entries, even if m_started holds more.
	for (size_t i = 0; i < m_started.size() && i < kTracksReserved; ++i) {
		if (i > 0) out += ", ";
		out += jsonQuote(bareName(m_trackNames[static_cast<size_t>(m_started[i])]));
	}
	return out + "]";
}

}  // namespace mv
