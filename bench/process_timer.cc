// zentavo_process_timer: runs whole programs in turn, round after round, and
// writes the wall time of every run and the peak memory of each program as
// JSON. Interleaving the rounds spreads a busy moment of the machine over
// all the programs instead of one.
//
// usage: zentavo_process_timer --runs N [--warmup W] --out FILE.json
//            NAME -- PROGRAM ARG... [::: NAME -- PROGRAM ARG...]...
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

struct Command {
  std::string name;
  std::vector<std::string> argv;
  std::vector<double> wall_ms;
  long max_rss_kib = 0;  // the largest ru_maxrss of any run
};

struct Options {
  int runs = 0;
  int warmup = 1;
  std::string out;
  std::vector<Command> commands;
};

[[noreturn]] void Usage(const char* why) {
  std::fprintf(stderr,
               "zentavo_process_timer: %s\n"
               "usage: zentavo_process_timer --runs N [--warmup W] --out FILE.json\n"
               "           NAME -- PROGRAM ARG... [::: NAME -- PROGRAM ARG...]...\n",
               why);
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options o;
  int i = 1;
  for (; i + 1 < argc && argv[i][0] == '-' && argv[i][1] == '-'; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--runs") {
      o.runs = std::atoi(argv[i + 1]);
    } else if (flag == "--warmup") {
      o.warmup = std::atoi(argv[i + 1]);
    } else if (flag == "--out") {
      o.out = argv[i + 1];
    } else {
      Usage(("unknown option " + flag).c_str());
    }
  }
  if (o.runs < 1 || o.warmup < 0 || o.out.empty()) Usage("give --runs, --out and the commands");
  while (i < argc) {
    Command c;
    c.name = argv[i++];
    if (i >= argc || std::strcmp(argv[i], "--") != 0) Usage("a command name goes before --");
    for (++i; i < argc && std::strcmp(argv[i], ":::") != 0; ++i) c.argv.push_back(argv[i]);
    if (c.argv.empty()) Usage("a command has no program");
    if (i < argc) ++i;  // the separator
    o.commands.push_back(std::move(c));
  }
  if (o.commands.empty()) Usage("no command to time");
  return o;
}

double NowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// One run of c with its standard output thrown away; false when it could not
// start or did not exit with 0.
bool RunOnce(Command& c, bool record) {
  std::vector<char*> args;
  for (std::string& a : c.argv) args.push_back(a.data());
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

  const double start = NowMs();
  pid_t pid = 0;
  const int spawn_error = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawn_error != 0) {
    std::fprintf(stderr, "zentavo_process_timer: %s: %s\n", args[0], std::strerror(spawn_error));
    return false;
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  const double elapsed = NowMs() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "zentavo_process_timer: %s failed (status %d)\n", c.name.c_str(), status);
    return false;
  }
  if (record) {
    c.wall_ms.push_back(elapsed);
    c.max_rss_kib = std::max(c.max_rss_kib, usage.ru_maxrss);
  }
  return true;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string Quoted(const std::string& s) {
  std::string q = "\"";
  for (char ch : s) {
    if (ch == '"' || ch == '\\') q += '\\';
    q += ch;
  }
  return q + "\"";
}

bool WriteJson(const Options& o) {
  std::FILE* f = std::fopen(o.out.c_str(), "w");
  if (!f) return false;
  std::fprintf(f, "{\"runs\": %d, \"commands\": [", o.runs);
  for (size_t i = 0; i < o.commands.size(); ++i) {
    const Command& c = o.commands[i];
    std::fprintf(f, "%s\n  {\"name\": %s, \"argv\": [", i ? "," : "", Quoted(c.name).c_str());
    for (size_t a = 0; a < c.argv.size(); ++a)
      std::fprintf(f, "%s%s", a ? ", " : "", Quoted(c.argv[a]).c_str());
    std::fprintf(f, "], \"wall_ms\": [");
    for (size_t r = 0; r < c.wall_ms.size(); ++r)
      std::fprintf(f, "%s%.4f", r ? ", " : "", c.wall_ms[r]);
    std::fprintf(f, "], \"median_ms\": %.4f, \"max_rss_kib\": %ld}", Median(c.wall_ms),
                 c.max_rss_kib);
  }
  std::fprintf(f, "\n]}\n");
  return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o = Parse(argc, argv);
  const size_t n = o.commands.size();
  for (int round = 0; round < o.warmup + o.runs; ++round) {
    const bool record = round >= o.warmup;
    // Each round starts with the next program, so none always runs first.
    for (size_t k = 0; k < n; ++k) {
      if (!RunOnce(o.commands[(round + k) % n], record)) return 1;
    }
  }
  if (!WriteJson(o)) {
    std::fprintf(stderr, "zentavo_process_timer: %s: cannot write\n", o.out.c_str());
    return 1;
  }
  for (const Command& c : o.commands) {
    std::printf("%-28s median %9.3f ms   peak %6ld KiB\n", c.name.c_str(), Median(c.wall_ms),
                c.max_rss_kib);
  }
  return 0;
}
