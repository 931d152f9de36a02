/*
 * Lets the first option on the command line decide: help or version is answered with 0, another
 * option is reported with the usage text and gives 2. Leftover words are refused too, and the
 * program runs only when nothing remains.
 */
#include "app/support/start_options.h"

#include <getopt.h>

#include <cstdio>

namespace zentavo {
namespace {

constexpr const char* kUsage =
    "usage: zentavo [--help | --version]\n"
    "Opens the Calvoria 'Zentavo' Lottery Analyzer in a window of the desktop.\n"
    "Entered draws are kept in $XDG_DATA_HOME/zentavo/draws.journal\n"
    "(~/.local/share/zentavo/draws.journal); zentavo-cli reads the same files.\n"
    "See zentavo(1).\n";

enum Code { kHelp = 'h', kVersion = 'v' };

}  // namespace

std::optional<int> AnswerStartOptions(int argc, char** argv) {
  static const option kOptions[] = {
      {"help", no_argument, nullptr, kHelp},
      {"version", no_argument, nullptr, kVersion},
      {nullptr, 0, nullptr, 0},
  };
  // Silences getopt_long's own messages, since the ones below take their place.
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
    // For an unknown short option optopt holds its character; for an unknown long one it is 0, and
    // the word just passed is named instead.
    if (optopt != 0) {
      std::fprintf(stderr, "zentavo: unknown option -%c\n%s", optopt, kUsage);
    } else {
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
