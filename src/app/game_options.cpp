/*
 * Binds the command line's options to a GameOptions and checks their text while parsing. Window
 * size and server go through parsers that throw a ValidationError, which CLI11 reports like its
 * own errors; the fingerprint goes through a validator.
 */
#include "app/game_options.h"

#include <CLI/CLI.hpp>

#include "base/bytes.h"
#include "base/number_format.h"

namespace korvalen {
namespace {

PixelSize ParseWindowSize(std::string_view text) {
    constexpr int kShortestSide = 240;
    constexpr int kLongestSide = 8192;
    const auto side = [](std::string_view digits) {
        // Text that does not parse counts as 0, which is below the shortest side, so the one range
        // check refuses it too.
        const int pixels = ParseNumber<int>(digits).value_or(0);
        if (pixels >= kShortestSide && pixels <= kLongestSide) return pixels;
        throw CLI::ValidationError("--size", "must be like 1280x720, each side from 240 to 8192");
    };
    const size_t cross = text.find('x');
    // For "1280x720" the cross is at 4, which gives "1280" and "720". Without a cross the whole
    // text is the width and the height is left empty.
    return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

protocol::HostAndPort ParseServer(std::string_view text) {
    const std::optional<protocol::HostAndPort> server = protocol::HostAndPort::Parse(text);
    if (!server) throw CLI::ValidationError("--server", "must be like example.org:7420");
    return *server;
}

std::string CheckFingerprint(const std::string& text) {
    constexpr size_t kDigestSize = 32;
    // CLI11 takes an empty string from a check as a pass. Two hex digits make a byte, so 64 digits
    // give the 32 bytes wanted; unreadable hex becomes no bytes and fails.
    return FromHex(text).value_or(Bytes()).size() == kDigestSize ? "" : "must be the 64 digits that the server prints";
}

}  // namespace

void AddGameOptions(CLI::App& commandLine, GameOptions& options) {
    commandLine.add_option("--data-dir", options.dataFolder, "Keep the profile and settings here")->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.windowSize = ParseWindowSize(text); },
            "The window's size")
        ->type_name("WIDTHxHEIGHT");
    CLI::Option* server =
        commandLine
            .add_option_function<std::string>(
                "--server", [&options](const std::string& text) { options.server = ParseServer(text); },
                "Play on this server, not on one of the game's own")
            ->type_name("HOST:PORT");
    commandLine.add_option("--fingerprint", options.fingerprint, "Trust the server that has this certificate")
        ->type_name("HEX")
        ->check(CheckFingerprint)
        ->needs(server);
    // Arcade mode plays without a server, so naming both is refused at parsing.
    commandLine.add_flag("--arcade", options.isArcade, "Play the offline arcade mode")->excludes(server);
    commandLine.add_flag("--developer", options.isDeveloper, "Development mode, with the developer menu");
}

}  // namespace korvalen
