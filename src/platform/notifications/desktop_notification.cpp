/*
 * Starts notify-send as a child process with the two texts as arguments, and leaves a detached
 * thread to collect it when it ends.
 */
#include "platform/notifications/desktop_notification.h"

#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/log.h"

namespace korvalen {

void ShowDesktopNotification(const std::string& title, const std::string& message) {
    // The -- ends the options, so a title such as "-5 gold" is still taken as text.
    const char* arguments[] = {"notify-send", "--icon=applications-games", "--", title.c_str(), message.c_str(),
                               nullptr};

    // The helper must not hold on to the game's sockets or to the lock on its folder.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t helper = 0;
    const int error = posix_spawnp(&helper, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);

    // posix_spawnp returns its error number instead of setting errno. No child exists then, so
    // there is nothing to wait for.
    if (error != 0) return log::Warning("Cannot show the notification \"{}\": {}", message, std::strerror(error));
    // A finished child that nobody waits for stays a zombie for as long as the game runs.
    std::thread([helper] { waitpid(helper, nullptr, 0); }).detach();
}

}  // namespace korvalen
