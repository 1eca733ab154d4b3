/*
 * Finds and creates accounts through SQL on the caller's database, and keeps sealed social
 * credentials in a table of their own. A name counts within one realm, so the same bytes can name
 * a different user in each. A secret is looked up by its hash, which serves as the name for both
 * device logins and social records.
 */
#include "server/accounts/account_table.h"

#include <sodium.h>

#include "server/host/refusal.h"
#include "server/players/player_table.h"

namespace korvalen::server {

namespace {

constexpr size_t kSocialUserIdBytes = 12;

}  // namespace

std::optional<Account> FindAccount(Database& database, Realm realm, const Bytes& name) {
    std::optional<Account> account;
    database.Query("SELECT user_id, password_hash FROM accounts WHERE realm = $1 AND name = $2",
                   {static_cast<int>(realm), name},
                   [&](const SqlRow& row) { account = Account{{realm, row.Text(0)}, row.Text(1)}; });
    return account;
}

User CreateAccount(Transaction& transaction, Realm realm, const Bytes& name, const std::string& passwordHash) {
    // Comes before CreatePlayer, so that a taken name is refused without making a player for it.
    RefuseUnless(!FindAccount(transaction.database, realm, name), protocol::Failure::kUserNameTaken,
                 "The user name is taken");
    const User user = CreatePlayer(transaction, realm);
    transaction.database.Execute("INSERT INTO accounts VALUES ($1, $2, $3, $4)",
                                 {static_cast<int>(realm), name, passwordHash, user.id});
    return user;
}

Bytes NameOfSecret(const protocol::LoginSecret& secret) {
    Bytes name(crypto_generichash_BYTES);
    crypto_generichash(name.data(), name.size(), secret.data(), secret.size(), nullptr, 0);
    return name;
}

protocol::SocialRecord SyncSocialRecord(Database& database, const protocol::SyncSocialRecord& request) {
    const Bytes name = NameOfSecret(request.secret);
    // Empty credentials make this a plain read. A conflicting row is left as it is, so the query
    // below may return earlier credentials rather than the ones just sent.
    if (!request.sealedCredentials.empty()) {
        database.Execute("INSERT INTO social_records VALUES ($1, $2) ON CONFLICT DO NOTHING",
                         {name, request.sealedCredentials});
    }
    // The first 12 of the hash's 32 bytes, written as 24 hex digits; filled in even when no row is
    // found.
    protocol::SocialRecord record{ToHex(ByteView(name).first(kSocialUserIdBytes))};
    database.Query("SELECT sealed_credentials FROM social_records WHERE name = $1", {name},
                   [&](const SqlRow& row) { record.sealedCredentials = row.Blob(0); });
    return record;
}

}  // namespace korvalen::server
