#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"

namespace korvalen {

// The scene's one T, which is made when it is first asked for.
template <class T>
T& PerScene(Scene& scene) {
    struct Holder final : Component {
        T value;
    };
    Holder* holder = scene.Root().Get<Holder>();
    return (holder ? *holder : scene.Root().Add<Holder>()).value;
}

// What `Asset::Load(assets, name)` gives, which is asked only once in a scene.
template <class Asset>
const Asset& LoadOnce(Scene& scene, std::string_view name) {
    auto& loaded = PerScene<std::map<std::string, Asset, std::less<>>>(scene);
    const auto known = loaded.find(name);
    return known != loaded.end() ? known->second
                                 : loaded.emplace(name, Asset::Load(scene.Assets(), name)).first->second;
}

// A component of which only one counts at a time: of those that are active and enabled, the last to become so.
template <class Derived>
class LastEnabledWins : public Component {
public:
    // Null when there is none.
    static Derived* Current(Scene& scene) {
        const std::vector<Handle<Derived>>& rivals = PerScene<std::vector<Handle<Derived>>>(scene);
        for (auto rival = rivals.rbegin(); rival != rivals.rend(); ++rival) {
            if (*rival && (*rival)->IsActiveAndEnabled()) return rival->Get();
        }
        return nullptr;
    }

protected:
    void OnEnable() override {
        std::vector<Handle<Derived>>& rivals = PerScene<std::vector<Handle<Derived>>>(GetScene());
        std::erase_if(rivals, [this](const Handle<Derived>& rival) { return !rival || rival.Get() == this; });
        rivals.emplace_back(static_cast<Derived*>(this));
    }

private:
    friend Derived;
    LastEnabledWins() = default;
};

}  // namespace korvalen
