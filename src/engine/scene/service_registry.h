#pragma once

#include <optional>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/lifetime.h"

namespace korvalen {

// What a scene's components may ask of the world around them, by interface. It owns nothing: a provider either outlives
// the scene, or is a Lifetime and is forgotten when that ends.
class ServiceRegistry {
public:
    // Replaces an earlier provider of the same service.
    template <class Service, class Provider>
    void Provide(Provider& provider) {
        Entry entry{&typeid(Service*), const_cast<std::remove_const_t<Service>*>(static_cast<Service*>(&provider))};
        if constexpr (std::is_base_of_v<Lifetime, Provider>) entry.provider = Lifetime::Watcher(provider);
        Add(entry);
    }

    // Null when nothing provides the service.
    template <class Service>
    Service* Find() const {
        return static_cast<Service*>(Find(typeid(Service*)));
    }

    // Throws std::logic_error when nothing provides the service.
    template <class Service>
    Service& Get() const {
        return *static_cast<Service*>(Get(typeid(Service*)));
    }

private:
    struct Entry {
        const std::type_info* type;
        void* service;
        std::optional<Lifetime::Watcher> provider;
    };

    void Add(const Entry& entry);
    const Entry* EntryOf(const std::type_info& type) const;
    void* Find(const std::type_info& type) const;
    void* Get(const std::type_info& type) const;

    std::vector<Entry> _entries;
};

}  // namespace korvalen
