#include "engine/scene/service_registry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace korvalen {

void ServiceRegistry::Add(const Entry& entry) {
    std::erase_if(_entries, [&](const Entry& earlier) { return *earlier.type == *entry.type; });
    _entries.push_back(entry);
}

// Components ask every frame, and comparing type_infos compares their names. A program has one type_info for each type
// unless a shared library brings its own, so the names are compared only when no address matches.
const ServiceRegistry::Entry* ServiceRegistry::EntryOf(const std::type_info& type) const {
    const auto same = std::ranges::find(_entries, &type, &Entry::type);
    if (same != _entries.end()) return &*same;
    const auto equal = std::ranges::find_if(_entries, [&](const Entry& entry) { return *entry.type == type; });
    return equal != _entries.end() ? &*equal : nullptr;
}

void* ServiceRegistry::Find(const std::type_info& type) const {
    const Entry* entry = EntryOf(type);
    return entry && (!entry->provider || entry->provider->IsAlive()) ? entry->service : nullptr;
}

void* ServiceRegistry::Get(const std::type_info& type) const {
    void* service = Find(type);
    if (!service) throw std::logic_error(std::string("nothing provides the service ") + type.name());
    return service;
}

}  // namespace korvalen
