/*
 * Answers requests for the remote configuration from a file, which it parses again only when the
 * text has changed. The constructor puts the shipped file in place if there is none and parses it
 * before registering the handler; after that, CurrentValues runs on the worker, where the cached
 * text and values are used.
 */
#include "server/remote_config/remote_config_service.h"

#include "base/asset_store.h"
#include "base/log.h"
#include "server/host/router.h"

namespace korvalen::server {

namespace {

protocol::ConfigValues Parse(const std::string& text, const Path& file) {
    protocol::ConfigValues values;
    for (const auto& [key, value] : DataNode::Parse(text, file.string()).Members()) {
        value.Require(value.IsString() || value.IsNumber(), "must be a whole number or a text");
        // Both kinds end up as text: the number 5 and the text "5" give the same value.
        values[key] = value.IsString() ? value.AsString() : std::to_string(value.AsInt64());
    }
    return values;
}

}  // namespace

RemoteConfigService::RemoteConfigService(const ServiceContext& context, const AssetStore& assets)
    : _file(context.options.dataFolder / "remote_config.json"), _reader(context.loop, context.options.limits) {
    if (!ReadFile(_file)) WriteFileAtomically(_file, assets.ReadText("server/remote_config.json"));
    _text = ReadFile(_file).value_or("");
    _values = Parse(_text, _file);

    context.router.OnRequest<protocol::FetchRemoteConfig>([this](Peer& peer, const auto&, const auto& responder) {
        _reader.Run(
            peer.Id(), [this] { return CurrentValues(); },
            [responder](const protocol::ConfigValues& values) { responder.Succeed(values); }, responder.Failing());
    });
}

protocol::ConfigValues RemoteConfigService::CurrentValues() {
    try {
        // When the file gives no text, the remembered one stands in and so counts as unchanged.
        const std::string text = ReadFile(_file).value_or(_text);
        // The text is remembered before it is parsed, so a broken file is parsed and logged once,
        // not at each fetch, until it changes again. Parse throws before the assignment, which
        // leaves _values as they were.
        if (std::exchange(_text, text) != text) _values = Parse(text, _file);
    } catch (const std::runtime_error& error) {
        log::Warning("The remote configuration keeps its earlier values: {}", error.what());
    }
    return _values;
}

}  // namespace korvalen::server
