/*
 * Passes storage reads and writes to the page's script and turns its result codes and malloc'd
 * texts into C++ values, freeing each text it receives.
 */
#include "platform/web/local_storage.h"

#include <cstdlib>

#include "platform/web/page_js.h"

namespace zentavo {

StorageRead ReadLocalStorage(const std::string& key, std::string* text) {
  char* out = nullptr;
  int length = 0;
  const int found = zentavo_storage_read(key.c_str(), &out, &length);
  if (found > 0) {
    // By its length: a NUL in the item must not end it early.
    text->assign(out, static_cast<size_t>(length));
    std::free(out);
    return StorageRead::kFound;
  }
  *text = TakePageText(out);
  // By now text holds the page's reason, or is empty if the page gave none.
  if (found == 0) return StorageRead::kAbsent;
  return found == -2 ? StorageRead::kNotText : StorageRead::kFailed;
}

bool WriteLocalStorage(const std::string& key, const std::string& text, std::string* error) {
  char* reason = nullptr;
  if (zentavo_storage_write(key.c_str(), text.c_str(), &reason)) return true;
  *error = TakePageText(reason);
  return false;
}

}  // namespace zentavo
