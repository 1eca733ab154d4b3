#pragma once

#include <cstdint>
#include <string>

namespace korvalen {
class DataNode;
}  // namespace korvalen

namespace korvalen::lockstep {

class AssetDatabase;

// Authored data that a simulation reads. It never changes once its database is loaded, so any thread may read it.
class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    // The name by which configurations and other assets know it.
    const std::string& Guid() const { return _guid; }

    // The number by which a frame knows it: from 1, and the same on every peer. Zero outside a database.
    int32_t Id() const { return _id; }

    // Once all assets are read, each is linked: it looks up those that it names. Once all are linked, each is
    // validated. `source` is what the asset was read from, and either step refuses the asset through it.
    virtual void Link(const AssetDatabase& /*database*/, const DataNode& /*source*/) {}
    virtual void Validate(const AssetDatabase& /*database*/, const DataNode& /*source*/) const {}

private:
    friend class AssetDatabase;

    std::string _guid;
    int32_t _id = 0;
};

}  // namespace korvalen::lockstep
