#pragma once

#include <string>

// The page's localStorage: text items kept by the browser for this origin
// across reloads and restarts.
namespace zentavo {

enum class StorageRead { kFound, kAbsent, kFailed, kNotText };

// kFound with the item in text, as UTF-8 and NULs included; kFailed with
// the browser's reason in text (storage turned off, refused to this page);
// kNotText with the reason in text when the item holds what UTF-8 cannot
// carry.
StorageRead ReadLocalStorage(const std::string& key, std::string* text);

// Replaces the item. False with the browser's reason (storage full,
// refused) in error; the item is then unchanged.
bool WriteLocalStorage(const std::string& key, const std::string& text, std::string* error);

}  // namespace zentavo
