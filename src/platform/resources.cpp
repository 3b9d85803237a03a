/*
 * Keeps one process-wide map from resource name to a pointer and length, guarded by a mutex so
 * registration and look-up may run from any thread, and recognises the "incbin::" prefix of paths
 * that name such resources; the prefix helpers touch no shared state.
 */
#include "platform/resources.h"

#include <map>
#include <mutex>
#include <utility>

namespace plat {

namespace {

constexpr char kScheme[] = "incbin::";
// sizeof counts the closing zero byte, so the scheme is 8 characters long.
constexpr size_t kSchemeLength = sizeof(kScheme) - 1;

struct Registry {
    std::mutex mutex;
    // try_emplace leaves an existing entry untouched, which is how a second registration of a name
    // is refused.
    std::map<std::string, std::pair<const uint8_t*, size_t>, std::less<>> entries;
};

// Built on first use, so resources may be registered from static initialisers of other files.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

int RegisterResource(const std::string& name, const uint8_t* data, size_t size) {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    return registry.entries.try_emplace(name, data, size).second ? 1 : 0;
}

bool FindResource(const std::string& name, const uint8_t** data, size_t* size) {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    auto it = registry.entries.find(name);
    if (it == registry.entries.end()) return false;
    if (data) *data = it->second.first;
    if (size) *size = it->second.second;
    return true;
}

bool IsResourcePath(const std::string& path) {
    if (path.size() < kSchemeLength) return false;
    for (size_t i = 0; i < kSchemeLength; ++i) {
        char c = path[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kScheme[i]) return false;
    }
    return true;
}

std::string ResourceName(const std::string& path) {
    return IsResourcePath(path) ? path.substr(kSchemeLength) : std::string();
}

}  // namespace plat
