// The window's start against a bare Qt window (a QLabel) on one virtual X server: rounds in turn,
// each program started, timed to the mapping of its first top-level window (the moment it becomes
// visible), its resident memory read at that moment, and ended with SIGTERM.
//   window-start-bench [ROUNDS [PROGRAM...]]
// PROGRAMs: other builds' ortivo in place of this build's, each against the same bare window in
// the same run (an old build against a new one).
// ORTIVO_BENCH_DISPLAY=N uses the display :N for the X server it starts; without it Xvfb picks a
// free one.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/goals.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int DefaultRounds = 15;
constexpr int MapTimeoutMilliseconds = 20000;
constexpr int PollMicroseconds = 500;
// The goal: at most 1.2 times as long as the bare window, at most 5 MB more resident.
constexpr double GoalRatio = 1.2;
constexpr double GoalMegabytes = 5;

pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& settings) {
  std::vector<std::string> environment;
  for (char** e = environ; *e != nullptr; ++e) environment.emplace_back(*e);
  for (const std::string& setting : settings) {
    const std::string name = setting.substr(0, setting.find('=') + 1);
    std::erase_if(environment, [&](const std::string& e) { return e.starts_with(name); });
    environment.push_back(setting);
  }
  std::vector<char*> argv, envp;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

// A virtual X server of its own, and its display number.
struct XServer {
  pid_t pid = -1;
  std::string display;
};

std::optional<XServer> StartXServer() {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return std::nullopt;
  std::vector<std::string> arguments = {"Xvfb"};
  if (const char* number = std::getenv("ORTIVO_BENCH_DISPLAY")) {
    arguments.push_back(std::string(":") + number);
  }
  arguments.insert(arguments.end(), {"-displayfd", std::to_string(pipe_ends[1]), "-screen", "0",
                                     "1280x1024x24", "-br", "-nolisten", "tcp"});
  XServer server;
  server.pid = Spawn(arguments, {});
  close(pipe_ends[1]);
  if (server.pid < 0) return std::nullopt;
  char text[32] = {};
  std::size_t length = 0;
  while (length < sizeof text - 1) {
    const ssize_t got = read(pipe_ends[0], text + length, sizeof text - 1 - length);
    if (got <= 0 || std::string_view(text, length + got).find('\n') != std::string_view::npos) {
      length += got > 0 ? got : 0;
      break;
    }
    length += got;
  }
  close(pipe_ends[0]);
  const int number = std::atoi(text);
  if (length == 0) return std::nullopt;
  server.display = ":" + std::to_string(number);
  return server;
}

// Kilobytes of the process's resident set, from /proc.
long ResidentKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmRSS:")) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

struct Start {
  double mapped = 0;  // milliseconds
  double drawn = 0;   // milliseconds
  double megabytes = 0;
};

// Waits for a top-level window to be mapped: the window, or none after the deadline.
std::optional<xcb_window_t> WaitForMap(xcb_connection_t* connection, Clock::time_point deadline) {
  const int fd = xcb_get_file_descriptor(connection);
  while (Clock::now() < deadline) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      std::optional<xcb_window_t> mapped;
      if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
        mapped = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
      }
      std::free(event);
      if (mapped) return mapped;
    }
    if (xcb_connection_has_error(connection)) return std::nullopt;
    pollfd wait{.fd = fd, .events = POLLIN, .revents = 0};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    poll(&wait, 1, static_cast<int>(std::max<long>(left, 0)));
  }
  return std::nullopt;
}

// Whether the window shows more than one colour: drawn, since the server's black root (-br) shows
// through a window that has drawn nothing yet.
bool Drawn(xcb_connection_t* connection, xcb_window_t window) {
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
  if (geometry == nullptr) return false;
  xcb_get_image_reply_t* image =
      xcb_get_image_reply(connection,
                          xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                        geometry->width, geometry->height, ~0u),
                          nullptr);
  std::free(geometry);
  if (image == nullptr) return false;
  const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image));
  const int count = xcb_get_image_data_length(image) / 4;
  const bool drawn =
      count > 0 && std::any_of(pixels, pixels + count, [&](uint32_t p) { return p != pixels[0]; });
  std::free(image);
  return drawn;
}

// Waits for the mapped window to be drawn; false after the deadline.
bool WaitForDrawing(xcb_connection_t* connection, xcb_window_t window, Clock::time_point deadline) {
  while (Clock::now() < deadline) {
    if (Drawn(connection, window)) return true;
    usleep(PollMicroseconds);
  }
  return false;
}

void Drain(xcb_connection_t* connection) {
  // A round trip: every event of the last program has arrived, and is dropped.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) std::free(event);
}

std::optional<Start> TimeStart(xcb_connection_t* connection, const std::string& program,
                               const std::vector<std::string>& settings) {
  Drain(connection);
  const Clock::time_point begin = Clock::now();
  const pid_t pid = Spawn({program}, settings);
  if (pid < 0) return std::nullopt;
  const Clock::time_point deadline = begin + std::chrono::milliseconds(MapTimeoutMilliseconds);
  const std::optional<xcb_window_t> window = WaitForMap(connection, deadline);
  const Clock::time_point mapped = Clock::now();
  const bool drawn = window && WaitForDrawing(connection, *window, deadline);
  const Clock::time_point end = Clock::now();
  const long resident = ResidentKilobytes(pid);
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!drawn || resident < 0) return std::nullopt;
  const auto milliseconds = [&](Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t - begin).count();
  };
  return Start{milliseconds(mapped), milliseconds(end), resident / 1024.0};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : DefaultRounds;
  const std::optional<XServer> server = StartXServer();
  if (!server) {
    std::fprintf(stderr, "window-start-bench: no Xvfb\n");
    return 1;
  }
  xcb_connection_t* connection = xcb_connect(server->display.c_str(), nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "window-start-bench: no connection to %s\n", server->display.c_str());
    kill(server->pid, SIGTERM);
    return 1;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection);

  // The window's lock and runtime files in a folder of the run's own.
  const std::filesystem::path runtime =
      std::filesystem::temp_directory_path() / ("ortivo-window-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  const std::vector<std::string> settings = {"DISPLAY=" + server->display, "QT_QPA_PLATFORM=xcb",
                                             "XDG_RUNTIME_DIR=" + runtime.string()};
  // The bare window first, then this build's ortivo or the programs named.
  std::vector<std::string> programs = {ORTIVO_BARE_WINDOW};
  for (int i = 2; i < argc; ++i) programs.emplace_back(argv[i]);
  if (programs.size() == 1) programs.emplace_back(ORTIVO_PROGRAM);
  const std::size_t count = programs.size();
  std::vector<std::vector<double>> mapped(count), drawn(count), memory(count);
  int failures = 0;
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t turn = 0; turn < count; ++turn) {
      const std::size_t which = (round + turn) % count;  // each goes first in its rounds
      const std::optional<Start> start = TimeStart(connection, programs[which], settings);
      if (!start) {
        ++failures;
        continue;
      }
      mapped[which].push_back(start->mapped);
      drawn[which].push_back(start->drawn);
      memory[which].push_back(start->megabytes);
    }
  }
  xcb_disconnect(connection);
  kill(server->pid, SIGTERM);
  waitpid(server->pid, nullptr, 0);
  std::filesystem::remove_all(runtime);
  if (failures > 0) {
    std::fprintf(stderr, "window-start-bench: %d starts showed no window\n", failures);
    return 1;
  }

  ortivo::PrintLoad();
  std::printf(
      "The window's start against a bare Qt window (QLabel), %d rounds in turn on Xvfb %s;\n"
      "medians: to the mapped window, to its first drawing, the resident set then.\n",
      rounds, server->display.c_str());
  std::printf("  %-15s %7.1f ms %7.1f ms %7.1f MB\n", "bare Qt window", Median(mapped[0]),
              Median(drawn[0]), Median(memory[0]));
  ortivo::MissedGoals missed;
  for (std::size_t which = 1; which < count; ++which) {
    const std::string name = argc > 2 ? programs[which] : "ortivo";
    std::printf("  %s\n", name.c_str());
    std::printf("  %-15s %7.1f ms %7.1f ms %7.1f MB\n", "", Median(mapped[which]),
                Median(drawn[which]), Median(memory[which]));
    std::printf("  %-15s %7.2f x  %7.2f x  %+7.1f MB\n", "/ bare",
                Median(mapped[which]) / Median(mapped[0]), Median(drawn[which]) / Median(drawn[0]),
                Median(memory[which]) - Median(memory[0]));
    ortivo::CheckAtMost(missed, name + ": the first drawing / the bare window's",
                        Median(drawn[which]) / Median(drawn[0]), GoalRatio, "x");
    ortivo::CheckAtMost(missed, name + ": resident memory beyond the bare window's",
                        Median(memory[which]) - Median(memory[0]), GoalMegabytes, "MB");
  }
  return ortivo::ReportMissed(missed);
}
