/*
 * Logs a device in against the scene's server and checks which account it gets and what its
 * credentials file holds afterwards. A test usually logs in, changes one thing (the file, the
 * server's database or whether the server runs) and logs in again. An unchanged
 * backend->currentUserID then means that the account was kept, a different one that it was
 * replaced. The fixture opens the same path with the scene's keys, so file.Read() shows what the
 * backend stored.
 */
#include <gmock/gmock.h>

#include "server/storage/sqlite_database.h"
#include "services/backend/credentials_file.h"
#include "services/services_scene.h"

namespace korvalen {
namespace {

using namespace testing;

struct Login : Test, ServicesScene {
    // Must stay above file, which is built from it: members are initialised in the order of their
    // declaration.
    const Path path = folder / "backend.info";
    const CredentialsFile file{path, keys};

    // Finds files whose path starts with that of the credentials file and goes on, such as
    // backend.info.damaged. A directory is listed in no fixed order, so callers compare without
    // order or by size.
    std::vector<std::string> SetAsideContents() const {
        std::vector<std::string> contents;
        for (const Path& other : std::filesystem::directory_iterator(folder.Root())) {
            if (other != path && other.string().starts_with(path.string())) contents.push_back(*ReadFile(other));
        }
        return contents;
    }
};

TEST_F(Login, ANewDeviceRegistersAGuestAndKeepsItsCredentialsSealed) {
    LogIn();
    const std::string user = backend->currentUserID;
    const Credentials credentials = file.Read().value();

    EXPECT_THAT(credentials.username, MatchesRegex("[A-Za-z0-9]{25}"));
    EXPECT_THAT(credentials.password, AllOf(MatchesRegex("[A-Za-z0-9]{25}"), Ne(credentials.username)));
    // Joining the file's bytes and the log lets one check prove that the password is in neither.
    EXPECT_THAT(*ReadFile(path) + log.Text(), Not(HasSubstr(credentials.password)));
    EXPECT_THAT(menus.name, AllOf(StartsWith("Guest"), Eq(profile.GetDisplayName())));
    EXPECT_EQ(rooms.Authentication().userId, user);

    LogIn();
    EXPECT_EQ(backend->currentUserID, user);
}

TEST_F(Login, APlainFileOfAnEarlierVersionLogsInAndIsSealed) {
    LogIn();
    const std::string user = backend->currentUserID;
    const Credentials credentials = file.Read().value();
    // The plain form is the username, CRLF and the password, with no seal. It can be read, so the
    // login must rewrite it in place and set nothing aside.
    WriteFileAtomically(path, credentials.username + "\r\n" + credentials.password);

    LogIn();
    EXPECT_EQ(backend->currentUserID, user);
    EXPECT_THAT(*ReadFile(path), Not(HasSubstr(credentials.password)));
    EXPECT_THAT(SetAsideContents(), IsEmpty());
}

TEST_F(Login, AnUnreadableFileIsSetAsideBeforeANewOneIsWritten) {
    // Sealed with another key, so the content has the right form but the scene's keys cannot open
    // it.
    CredentialsFile(path, KeyFile(folder / "lost.key")).Write({"name", "password"});
    const std::vector<std::string> unreadable{*ReadFile(path), "one line", "one\ntwo\nthree", "sealed zz"};

    // Set-aside files pile up over the four rounds. The check after the loop finds all four
    // contents, so a later one must not overwrite an earlier one.
    for (const std::string& content : unreadable) {
        WriteFileAtomically(path, content);
        LogIn();
        EXPECT_TRUE(file.Read());
    }
    EXPECT_THAT(SetAsideContents(), UnorderedElementsAreArray(unreadable));
}

TEST_F(Login, AnAccountThatTheServerHasForgottenIsReplaced) {
    const Credentials forgotten{GenerateCredential(), GenerateCredential()};
    file.Write(forgotten);
    // Set before the login, so that the 777 found on the server below shows the profile's coins
    // reaching the new account.
    profile.SetCoinCount(777);

    LogIn();
    EXPECT_TRUE(log.Contains("UserID no longer exists in Backend, generating new userid"));
    EXPECT_NE(file.Read().value(), forgotten);
    EXPECT_EQ(backend->GetTotalCoin(), 777);

    // Should the server's database be restored, the account is there to go back to.
    const Path aside = Path(path) += ".damaged";
    EXPECT_THAT(SetAsideContents(), SizeIs(1));
    EXPECT_EQ(CredentialsFile(aside, keys).Read(), forgotten);
}

TEST_F(Login, WaitsForAServerThatIsDownAndKeepsItsAccount) {
    LogIn();
    const std::string user = backend->currentUserID;
    server.Stop();
    StartBackend();
    AwaitLog("Backend authenticate error: ");
    EXPECT_FALSE(backend->ready);

    // Nothing starts the backend again here: it has to go on trying by itself until the server
    // answers.
    server.Start();
    Await([&] { return backend->ready; });
    EXPECT_EQ(backend->currentUserID, user);
}

TEST_F(Login, AFailedLoadOfThePlayerObjectIsTriedAgain) {
    const auto database = server::OpenSqliteDatabase(server.DataFolder() / "korvalen.sqlite");
    // With the table under another name the load fails while the server keeps running. Renaming it
    // back loses no rows, so a later try can succeed.
    database->Execute("ALTER TABLE friends RENAME TO mislaid");
    StartBackend();
    AwaitLog("Error loading PlayerObject for user.");
    EXPECT_FALSE(backend->ready);

    database->Execute("ALTER TABLE mislaid RENAME TO friends");
    Await([&] { return backend->ready; });
    EXPECT_FALSE(log.Contains("Disconnected from Backend"));
}

TEST_F(Login, ASocialLinkBringsTheAccountToAnotherDevice) {
    LogIn();
    const std::string user = backend->currentUserID;
    const Credentials credentials = file.Read().value();
    backend->UpdateTotalGem(321);
    backend->SocialSync("token");
    AwaitLog("Success associating device username/password");
    backend->SocialSync("token");
    AwaitLog("Device username/password already associated");

    // Without the file, and with the gems at 0, the next login looks like one from a new device.
    std::filesystem::remove(path);
    profile.SetTotalGem(0);
    LogIn();
    // An assertion, since with the same user the rest would prove nothing about moving the
    // account.
    ASSERT_NE(backend->currentUserID, user);
    backend->SocialSync("token");
    Await([&] { return profile.GetTotalGem() == 321; });
    EXPECT_EQ(rooms.Authentication().userId, user);
    EXPECT_EQ(file.Read(), credentials);
}

TEST_F(Login, ASocialLinkThatFailsSaysWhetherTheServerRefusedTheRecordOrNeverAnswered) {
    constexpr char kRecordError[] = "Error loading playerobject for social-network authenticated Backend user: ";
    constexpr char kTokenError[] = "Error authenticating social-network access token with Backend: ";
    LogIn();
    const auto database = server::OpenSqliteDatabase(server.DataFolder() / "korvalen.sqlite");
    database->Execute("ALTER TABLE social_records RENAME TO mislaid");
    backend->SocialSync("token");
    AwaitLog(kRecordError);
    // Has to come before the server is stopped, because the second half logs this very message.
    EXPECT_FALSE(log.Contains(kTokenError));

    StopServer();
    backend->SocialSync("token");
    AwaitLog(kTokenError);
}

}  // namespace
}  // namespace korvalen
