/*
 * Walks the options in the order given; the first that answers or fails settles the exit code, so
 * --scale 99 --help returns 2 but --help --scale 99 returns 0. A good --scale is stored and the
 * walk goes on, so the last of several wins. Answers go to standard output, complaints with the
 * usage text to standard error.
 */
#include "app/support/start_options.h"

#include <getopt.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace zentavo {
namespace {

constexpr const char* kUsage =
    "usage: zentavo [--scale N] [--help | --version]\n"
    "Opens the Calvoria 'Zentavo' Lottery Analyzer in a window of the desktop.\n"
    "  --scale N  open the window at N times the 640 x 480 screen (1..16)\n"
    "The window can be resized; F11 switches fullscreen. The size and\n"
    "fullscreen state last chosen are kept in $XDG_CONFIG_HOME/zentavo/window.conf\n"
    "(~/.config/zentavo/window.conf) for the next start.\n"
    "Entered draws are kept in $XDG_DATA_HOME/zentavo/draws.journal\n"
    "(~/.local/share/zentavo/draws.journal); zentavo-cli reads the same files.\n"
    "See zentavo(1).\n";

// None is 0, the value an unknown long option leaves in optopt.
enum Code { kHelp = 'h', kVersion = 'v', kScale = 's' };

// A whole number in 1..kMaxStartScale, nothing around it.
std::optional<int> ScaleOf(const char* text) {
  char* end = nullptr;
  // strtol sets errno on overflow but never clears it, so an older error would refuse a good
  // number.
  errno = 0;
  const long n = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || errno != 0 || n < 1 || n > kMaxStartScale) {
    return std::nullopt;
  }
  return static_cast<int>(n);
}

}  // namespace

std::optional<int> AnswerStartOptions(int argc, char** argv, StartOptions* options) {
  static const option kOptions[] = {
      {"help", no_argument, nullptr, kHelp},
      {"version", no_argument, nullptr, kVersion},
      {"scale", required_argument, nullptr, kScale},
      {nullptr, 0, nullptr, 0},
  };
  // Keeps getopt_long from printing its own message beside the ones below.
  opterr = 0;
  int code;
  while ((code = getopt_long(argc, argv, "", kOptions, nullptr)) != -1) {
    if (code == kHelp) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (code == kVersion) {
      std::printf("zentavo %s\n", ZENTAVO_VERSION);
      return 0;
    }
    if (code == kScale) {
      const std::optional<int> scale = ScaleOf(optarg);
      if (!scale) {
        std::fprintf(stderr, "zentavo: --scale takes a whole number from 1 to %d, not '%s'\n%s",
                     kMaxStartScale, optarg, kUsage);
        return 2;
      }
      options->scale = *scale;
      continue;
    }
    // Here getopt_long has returned '?'; a missing argument leaves the option's own code in
    // optopt.
    if (optopt == kScale) {
      std::fprintf(stderr, "zentavo: --scale needs a number\n%s", kUsage);
      return 2;
    }
    if (optopt != 0) {
      std::fprintf(stderr, "zentavo: unknown option -%c\n%s", optopt, kUsage);
    } else {
      // optind has already moved past the bad word, hence the step back.
      std::fprintf(stderr, "zentavo: unknown option %s\n%s", argv[optind - 1], kUsage);
    }
    return 2;
  }
  if (optind < argc) {
    std::fprintf(stderr, "zentavo: unexpected word '%s'\n%s", argv[optind], kUsage);
    return 2;
  }
  return std::nullopt;
}

}  // namespace zentavo
