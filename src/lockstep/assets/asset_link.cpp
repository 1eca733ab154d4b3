/*
 * Encodes asset links, reads them from data and reports those that lead nowhere. A link holds only
 * a GUID, and the asset is looked up at each use.
 */
#include "lockstep/assets/asset_link.h"

#include <cstdlib>

#include <cxxabi.h>

#include "base/bit_stream.h"
#include "base/data_node.h"
#include "base/log.h"

namespace korvalen::lockstep {
namespace {

std::string NameOf(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and the
    // raw name is used instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

}  // namespace

void UntypedAssetLink::Serialize(BitStream& stream) {
    std::optional<std::string> text;
    if (!Guid.empty()) text = Guid;
    stream.Serialize(text);
    if (stream.IsReading()) Guid = text.value_or("");
}

void UntypedAssetLink::ReportIfUnknown(const AssetDatabase& database, const std::type_info& type) const {
    // This looks for an asset of any type, so a GUID that names one of the wrong type is not
    // reported.
    if (Guid.empty() || database.Find(Guid) != nullptr) return;
    log::Error("No {} has the GUID \"{}\"", NameOf(type), Guid);
}

void Read(const DataNode& node, UntypedAssetLink& link) {
    link.Guid = node.AsString();
}

}  // namespace korvalen::lockstep
