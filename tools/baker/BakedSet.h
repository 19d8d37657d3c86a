#pragma once

#include "baker/Bitmap.h"
#include "baker/Files.h"

#include <map>

namespace hd::baker {

/// Pictures by name, untrimmed and with premultiplied alpha.
using Album = std::map<std::string, Bitmap>;

/// Reads a baked texture set back as the game would. Stand-alone files are gathered under "standAlone".
std::map<std::string, Album> readBakedSet(const fs::path& baked, int set);

/// Reads one baked picture file.
Bitmap readBakedPicture(const fs::path& file);

} // namespace hd::baker
