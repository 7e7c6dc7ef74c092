// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/PackageText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class XmlContentHandler;
class ZipPackage;

// A part's name as a message shows it: a book names its own parts, some of them very long.
std::string shortPartName(std::string_view name);

// Streams one XML part of a package through the handler, for the readers of the package
// kinds. Faults of the XML or of the handler become a FileError naming the file, the part
// and the reason.
void parsePackagePart(const ZipPackage& package, const std::string& path, const std::string& part,
                      std::uint64_t maxBytes, XmlContentHandler& handler, PackageKind kind);

} // namespace platform
