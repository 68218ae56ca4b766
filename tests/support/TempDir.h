// TempDir: a fresh folder under the system's temporary directory, removed
// with everything in it when the object dies.
#pragma once

#include <string>

namespace mv::test {

class TempDir {
public:
	TempDir();
	~TempDir();
	TempDir(const TempDir&) = delete;
	TempDir& operator=(const TempDir&) = delete;

	const std::string& path() const { return m_path; }
	// path() + "/" + name
	std::string file(const std::string& name) const;
	// Writes text to name (creating folders on the way); returns the full path.
	std::string write(const std::string& name, const std::string& text) const;

private:
	std::string m_path;
};

}  // namespace mv::test
