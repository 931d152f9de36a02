#include "platform/web/local_storage.h"

#include "platform/web/page_js.h"

namespace zentavo {

StorageRead ReadLocalStorage(const std::string& key, std::string* text) {
  char* out = nullptr;
  int found = zentavo_storage_read(key.c_str(), &out);
  *text = TakePageText(out);
  if (found > 0) return StorageRead::kFound;
  return found == 0 ? StorageRead::kAbsent : StorageRead::kFailed;
}

bool WriteLocalStorage(const std::string& key, const std::string& text, std::string* error) {
  char* reason = nullptr;
  if (zentavo_storage_write(key.c_str(), text.c_str(), &reason)) return true;
  *error = TakePageText(reason);
  return false;
}

}  // namespace zentavo
