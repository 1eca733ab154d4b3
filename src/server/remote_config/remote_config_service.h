#pragma once

#include "protocol/remote_config_messages.h"
#include "server/host/worker.h"
#include "server/service_context.h"

namespace korvalen {
class AssetStore;
}

namespace korvalen::server {

// Serves remote_config.json from the data folder, where the first start puts the shipped one. The file is read for
// every fetch, so the operator can edit it while the server runs; while it is broken, the last good values stand.
class RemoteConfigService {
public:
    // Throws DataError for a broken file.
    RemoteConfigService(const ServiceContext& context, const AssetStore& assets);

private:
    protocol::ConfigValues CurrentValues();

    // These belong to the reader's thread.
    Path _file;
    std::string _text;
    protocol::ConfigValues _values;

    Worker _reader;
};

}  // namespace korvalen::server
