// Resources compiled into the program (the fonts): a registry of byte blocks by name, opened
// through the files layer as "incbin::<name>".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

// Registers bytes under a name. The registry refers to the bytes in place (no copy): they must
// stay valid for as long as the program runs. Returns 1 when the entry was added, 0 when the
// name was registered already (the first entry stays; entries are never removed).
int RegisterResource(const std::string& name, const uint8_t* data, size_t size);
// Finds a registered resource by its exact name (case included); false when there is none.
bool FindResource(const std::string& name, const uint8_t** data, size_t* size);

// True when the path uses the "incbin::" scheme (matched without regard to case).
bool IsResourcePath(const std::string& path);
// The resource name of an "incbin::" path: everything after the scheme, as written.
std::string ResourceName(const std::string& path);

}  // namespace plat
