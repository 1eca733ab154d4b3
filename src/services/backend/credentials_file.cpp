/*
 * Makes random credentials and keeps them on disk as a mark followed by the sealed bytes in hex.
 * Reading goes from the file's text, through the key store if the mark is there, to two lines, the
 * user name first. Whatever does not end as exactly two non-empty lines counts as no credentials.
 */
#include "services/backend/credentials_file.h"

#include <sodium.h>

#include "base/log.h"
#include "base/text.h"
#include "platform/keys/key_store.h"
#include "protocol/secrets.h"

namespace korvalen {

namespace {

constexpr std::string_view kSealedMark = "sealed ";

}  // namespace

std::string GenerateCredential() {
    constexpr size_t kRandomBytes = 19;
    constexpr size_t kLength = 25;
    // Nineteen bytes encode to 26 characters and two '='. A draw is kept only if exactly one of
    // the 26 is '+' or '/', which leaves 25; that is about one draw in three, so the loop often
    // runs again.
    while (true) {
        const Bytes random = protocol::SecureRandomBytes(kRandomBytes);
        char base64[sodium_base64_ENCODED_LEN(kRandomBytes, sodium_base64_VARIANT_ORIGINAL)];
        std::string text =
            sodium_bin2base64(base64, sizeof base64, random.data(), random.size(), sodium_base64_VARIANT_ORIGINAL);
        std::erase_if(text, [](char character) { return character == '+' || character == '/' || character == '='; });
        if (text.size() == kLength) return text;
    }
}

std::optional<Credentials> CredentialsFile::Read() const {
    const std::vector<std::string> lines = NonEmptyLines(ReadLines().value_or(""));
    if (lines.size() != 2) return std::nullopt;
    return Credentials{lines[0], lines[1]};
}

std::optional<std::string> CredentialsFile::ReadLines() const {
    try {
        std::optional<std::string> content = ReadFile(_path);
        if (!content || !content->starts_with(kSealedMark)) return content;
        const std::optional<Bytes> sealed = FromHex(Trimmed(content->substr(kSealedMark.size())));
        // Bad hex and a blob that the key store cannot open both end in the nullopt below.
        if (const auto lines = sealed ? _keys.Open(*sealed) : std::nullopt) return std::string(AsText(*lines));
    } catch (const FileError& error) {
        log::Warning("{}", error.what());
    }
    return std::nullopt;
}

void CredentialsFile::Write(const Credentials& credentials) const {
    const Bytes sealed = _keys.Seal(AsBytes(credentials.username + "\n" + credentials.password + "\n"));
    try {
        // This has to come before the write, which would replace the old content for good. If the
        // move throws a FileError, the write is skipped as well.
        if (std::error_code unknown; exists(_path, unknown) && !Read()) {
            log::Warning("The saved credentials cannot be read, and were moved to {}",
                         korvalen::SetAside(_path).string());
        }
        WriteFileAtomically(_path, std::string(kSealedMark) + ToHex(sealed) + "\n", FileAccess::OwnerOnly);
    } catch (const FileError& error) {
        log::Error("{}", error.what());
    }
}

void CredentialsFile::SetAside() const {
    try {
        log::Warning("The credentials of an account that the server does not know were moved to {}",
                     korvalen::SetAside(_path).string());
    } catch (const FileError& error) {
        log::Error("{}", error.what());
    }
}

}  // namespace korvalen
