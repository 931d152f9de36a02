/*
 * Turns the window choice into a short text and back, and moves that text to and from the
 * configuration directory. Loading reads at most a bounded amount and hands it to the parser,
 * which takes the whole text or nothing. Saving formats the choice and replaces the file in one
 * step. Problems come back as message text for the caller to show.
 */
#include "app/support/window_settings.h"

#include <sstream>

#include "app/support/atomic_file.h"
#include "app/support/data_paths.h"
#include "app/support/regular_file.h"

namespace zentavo {
namespace {

constexpr const char* kHeader = "zentavo-window 1";
// Far above any real file, which is some forty bytes.
constexpr size_t kMaxBytes = 4096;
// Wider than any display made; a larger number is a damaged file.
constexpr int kMaxExtent = 65535;

bool Plausible(int extent) { return extent > 0 && extent <= kMaxExtent; }

}  // namespace

std::string WindowSettingsPath() { return ConfigDirectory() + "/window.conf"; }

std::string FormatWindowSettings(const HostWindowChoice& choice) {
  std::ostringstream out;
  out << kHeader << "\nsize " << choice.width << " " << choice.height << "\nfullscreen "
      << (choice.fullscreen ? "yes" : "no") << "\n";
  return out.str();
}

std::optional<HostWindowChoice> ParseWindowSettings(const std::string& text) {
  std::istringstream in(text);
  std::string header, size_word, fullscreen_word, fullscreen, rest;
  HostWindowChoice choice;
  if (!std::getline(in, header) || header != kHeader) return std::nullopt;
  // Extraction fails on a missing word, on letters where a number belongs and on a number too
  // large for int.
  if (!(in >> size_word >> choice.width >> choice.height >> fullscreen_word >> fullscreen)) {
    return std::nullopt;
  }
  // Reading one more word must fail: trailing blanks pass, but any further text refuses the file.
  if (size_word != "size" || fullscreen_word != "fullscreen" || (in >> rest)) return std::nullopt;
  if (!Plausible(choice.width) || !Plausible(choice.height)) return std::nullopt;
  if (fullscreen != "yes" && fullscreen != "no") return std::nullopt;
  choice.fullscreen = fullscreen == "yes";
  return choice;
}

std::optional<HostWindowChoice> LoadWindowSettings(std::string* warning) {
  const std::string path = WindowSettingsPath();
  std::string text, error;
  switch (ReadRegularFile(path, kMaxBytes, LinkPolicy::kFollow, &text, &error)) {
    case ReadOutcome::kMissing: return std::nullopt;
    case ReadOutcome::kFailed:
      *warning = "the window's size from the last run is not used: " + path + ": " + error;
      return std::nullopt;
    case ReadOutcome::kRead: break;
  }
  std::optional<HostWindowChoice> choice = ParseWindowSettings(text);
  // *warning is written only on failure, so a caller that tests it for text must pass it in empty.
  if (!choice) *warning = "the window's size from the last run is not used: " + path +
                          " is not a settings file of this program";
  return choice;
}

bool SaveWindowSettings(const HostWindowChoice& choice, std::string* error) {
  // The directory must exist before the file can be put into it.
  if (!MakeDirectories(ConfigDirectory(), error)) return false;
  return ReplaceFileAtomically(WindowSettingsPath(), FormatWindowSettings(choice), 0600, error) !=
         ReplaceOutcome::kLeftAsItWas;
}

}  // namespace zentavo
