/*
 * Makes a uniquely named folder, hands out paths inside it and removes the tree on destruction;
 * after a failed creation m_path stays empty and nothing is removed.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace mv::test {

TempDir::TempDir() {
	std::string pattern = (std::filesystem::temp_directory_path() / "mvtest-XXXXXX").string();
	// mkdtemp overwrites the X's in place, so it needs the string's writable buffer.
	char* made = mkdtemp(pattern.data());
	if (made == nullptr) {
		ADD_FAILURE() << "cannot make a temporary folder";
		return;
	}
	m_path = made;
}

TempDir::~TempDir() {
	if (m_path.empty()) return;
	std::error_code ignored;
	std::filesystem::remove_all(m_path, ignored);
}

std::string TempDir::file(const std::string& name) const {
	return m_path + "/" + name;
}

std::string TempDir::write(const std::string& name, const std::string& text) const {
	const std::string full = file(name);
	std::filesystem::create_directories(std::filesystem::path(full).parent_path());
	std::ofstream out(full, std::ios::binary);
	out << text;
	return full;
}

}  // namespace mv::test
