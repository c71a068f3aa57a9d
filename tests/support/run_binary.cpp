/*
 * Runs a program with given input and collects its two outputs and exit status. run_ormalith and
 * run_shell only build the argument vector; run_program makes the pipes, spawns the child, serves
 * the pipes from one poll loop and reaps the child at the end.
 */
#include "support/run_binary.hpp"

#include "support/fake_clock.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace ormalith::testing {

namespace {

BinaryResult run_program(const std::vector<std::string>& argv, const std::string& input) {
    int in_pipe[2], out_pipe[2], err_pipe[2];
    // Close-on-exec keeps the pipe ends out of the child, except for the copies that dup2 makes as
    // descriptors 0, 1 and 2.
    if (pipe2(in_pipe, O_CLOEXEC) != 0 || pipe2(out_pipe, O_CLOEXEC) != 0 ||
        pipe2(err_pipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);

    // A child may end before it has read all of its input: the write then fails with EPIPE
    // instead of killing the test with SIGPIPE. The child starts with the default action.
    static const bool pipe_signal_ignored = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    (void)pipe_signal_ignored;
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t default_signals;
    sigemptyset(&default_signals);
    // An ignored signal stays ignored across exec, so the child needs SIGPIPE reset explicitly.
    sigaddset(&default_signals, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &default_signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    // Searches PATH, which is how a bare "env" is found. The error comes back as the return value,
    // not in errno.
    int spawned = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // The parent must drop its copies of the child's ends: while it held a write end open, the
    // reads below would never see end of file.
    close(in_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[1]);
    if (spawned != 0) {
        throw std::runtime_error(std::string("spawn failed: ") + std::strerror(spawned));
    }

    // Feed the input and drain both outputs together, so that no pipe fills up and blocks.
    BinaryResult result;
    std::size_t fed = 0;
    int in_fd = in_pipe[1];
    // With nothing to feed, closing at once gives the child end of file on its first read.
    if (input.empty()) {
        close(in_fd);
        in_fd = -1;
    } else {
        // POLLOUT promises room for some bytes, not for all the rest; a blocking write of a large
        // input could stall while the child waits for its output to be drained.
        fcntl(in_fd, F_SETFL, O_NONBLOCK);
    }
    int out_fd = out_pipe[0], err_fd = err_pipe[0];
    char buffer[65536];
    // Ends when both outputs reach end of file, which also waits for descendants that still hold
    // them open.
    while (out_fd >= 0 || err_fd >= 0) {
        pollfd fds[3];
        int count = 0;
        if (out_fd >= 0)
            fds[count++] = {out_fd, POLLIN, 0};
        if (err_fd >= 0)
            fds[count++] = {err_fd, POLLIN, 0};
        if (in_fd >= 0)
            fds[count++] = {in_fd, POLLOUT, 0};
        if (poll(fds, static_cast<nfds_t>(count), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int i = 0; i < count; ++i) {
            if (fds[i].revents == 0)
                continue;
            int fd = fds[i].fd;
            if (fd == in_fd) {
                ssize_t n = write(in_fd, input.data() + fed, input.size() - fed);
                if (n > 0)
                    fed += static_cast<std::size_t>(n);
                // Closing after the last byte is what tells the child that its input has ended.
                if (n < 0 || fed == input.size()) {
                    close(in_fd);
                    in_fd = -1;
                }
                continue;
            }
            ssize_t n = read(fd, buffer, sizeof buffer);
            if (n <= 0) {
                close(fd);
                (fd == out_fd ? out_fd : err_fd) = -1;
            } else {
                (fd == out_fd ? result.output : result.errors)
                    .append(buffer, static_cast<std::size_t>(n));
            }
        }
    }
    // Still open if the child closed its outputs before taking all of its input.
    if (in_fd >= 0)
        close(in_fd);
    int status = 0;
    waitpid(pid, &status, 0);
    // A death by signal is reported as shells do it: SIGKILL, signal 9, gives 137.
    result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

}  // namespace

BinaryResult run_ormalith(const std::vector<std::string>& arguments, const std::string& input,
                          const std::string& fake_time) {
    std::vector<std::string> argv;
    if (!fake_time.empty()) {
        // The fake-clock words come first; env then replaces itself with the program, so the exit
        // status is still the program's own.
        argv = fake_clock_command(clock_starting_at(fake_time));
    }
    argv.push_back(ORMALITH_BINARY);
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return run_program(argv, input);
}

BinaryResult run_shell(const std::string& command, const std::string& input) {
    return run_program({"/bin/sh", "-c", command}, input);
}

std::string shell_quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        // A single quote cannot be escaped inside single quotes, so the word is closed, an escaped
        // quote added and the word reopened: it's becomes 'it'\''s'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

}  // namespace ormalith::testing
