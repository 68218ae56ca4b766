// AssetRoot: where our programs find the game's asset files.
//
// A root named on the command line (--assets) or in MOONVAULT_ASSETS wins;
// else the programs look beside themselves, so that a build tree and an
// installed copy both run from wherever they are: first the installed layout
// (PREFIX/bin/PROGRAM with PREFIX/share/moonvault/assets), then the build
// tree's (BUILD/assets, one or two folders above the program). No absolute
// path of the build is compiled in.
#pragma once

#include <string>

namespace mv::AssetRoot {

// The folder holding the running program, "" when the system does not say.
std::string programFolder();

// The installed layout's asset root for a program in folder.
std::string installedCandidate(const std::string& folder);

// The asset root to use: named when not empty, else the first folder beside
// the program that holds anything, else "" (nothing found).
std::string resolve(const std::string& named);

// True when root is a folder with at least one entry. Else false with why
// in a sentence ("no asset folder at '...'", "the asset folder '...' is
// empty"), or, for an empty root, that none was found beside the program.
bool check(const std::string& root, std::string& why);

}  // namespace mv::AssetRoot
