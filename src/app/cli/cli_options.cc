#include "app/cli/cli_options.h"

#include <getopt.h>

#include <algorithm>
#include <utility>

namespace zentavo::cli {

bool Options::Has(const std::string& flag) const {
  return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

std::optional<std::string> Options::Value(const std::string& name) const {
  auto it = values.find(name);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

namespace {

// getopt_long's codes for our options start above every code it returns
// of its own (1 for a positional word, '?' and ':' for faults).
constexpr int kFirstOptionCode = 256;

// getopt_long also takes an unambiguous abbreviation ("--num" for
// "--number"); only the whole name, alone or before "=", is ours.
bool SpelledOut(const char* word, const std::string& name) {
  const std::string w = word;
  return w == name || w.rfind(name + "=", 0) == 0;
}

}  // namespace

bool ParseOptions(const std::vector<std::string>& args,
                  const std::vector<std::string>& value_options,
                  const std::vector<std::string>& flag_options, Options* out, std::string* error) {
  std::vector<std::string> names = value_options;
  names.insert(names.end(), flag_options.begin(), flag_options.end());
  std::vector<option> table;
  for (size_t i = 0; i < names.size(); ++i) {
    const bool takes_value = i < value_options.size();
    table.push_back({names[i].c_str() + 2, takes_value ? required_argument : no_argument, nullptr,
                     kFirstOptionCode + static_cast<int>(i)});
  }
  table.push_back({nullptr, 0, nullptr, 0});

  std::vector<std::string> words{"zentavo-cli"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  // "-": positional words come back in place; ":": a missing value is told
  // apart from an unknown option. optind 0 starts getopt afresh.
  optind = 0;
  opterr = 0;
  int code;
  while ((code = getopt_long(argc, argv.data(), "-:", table.data(), nullptr)) != -1) {
    const char* word = argv[optind - 1];
    if (code == 1) {
      out->positional.push_back(optarg);
      continue;
    }
    if (code == ':') {
      *error = "option " + std::string(word) + " needs a value";
      return false;
    }
    if (code == '?') {
      if (optopt >= kFirstOptionCode) {
        *error = "option " + names[optopt - kFirstOptionCode] + " takes no value";
      } else if (optopt != 0) {
        *error = "unknown option -" + std::string(1, static_cast<char>(optopt));
      } else {
        *error = "unknown option " + std::string(word);
      }
      return false;
    }
    const std::string& name = names[code - kFirstOptionCode];
    // A value given as a word of its own stands after its option.
    if (optarg == word) word = argv[optind - 2];
    if (!SpelledOut(word, name)) {
      *error = "unknown option " + std::string(word);
      return false;
    }
    if (out->Value(name) || out->Has(name)) {
      *error = "option " + name + " is given twice";
      return false;
    }
    if (optarg) {
      out->values[name] = optarg;
    } else {
      out->flags.push_back(name);
    }
  }
  // The words after "--" are positional whatever they look like.
  for (int i = optind; i < argc; ++i) out->positional.push_back(argv[i]);
  return true;
}

}  // namespace zentavo::cli
