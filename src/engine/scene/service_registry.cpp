#include "engine/scene/service_registry.h"

#include <stdexcept>
#include <string>

namespace korvalen {

void ServiceRegistry::Add(const Entry& entry) {
    std::erase_if(_entries, [&](const Entry& earlier) { return *earlier.type == *entry.type; });
    _entries.push_back(entry);
}

void* ServiceRegistry::Find(const std::type_info& type) const {
    for (const Entry& entry : _entries) {
        if (*entry.type == type && (!entry.provider || entry.provider->IsAlive())) return entry.service;
    }
    return nullptr;
}

void* ServiceRegistry::Get(const std::type_info& type) const {
    void* service = Find(type);
    if (!service) throw std::logic_error(std::string("nothing provides the service ") + type.name());
    return service;
}

}  // namespace korvalen
