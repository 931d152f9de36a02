#pragma once

#include <cstdint>
#include <string>

// The functions of web_page.js, as the C++ side of the web backend calls
// them. Texts that come back were allocated with malloc; TakePageText
// makes them strings.
extern "C" {
void zentavo_page_show(int width, int height);
void zentavo_page_present(const unsigned char* rgba, int width, int height, int x, int y, int w,
                          int h);
void zentavo_page_listen(void* backend);
void zentavo_page_stop_listening();
void zentavo_page_status(const char* state, const char* line);
char* zentavo_page_parameter(const char* name);
int zentavo_page_time_of_day();
int zentavo_storage_read(const char* key, char** out, int* length);
int zentavo_storage_write(const char* key, const char* text, char** error);
void zentavo_tab_lock_request(const char* name, void* callback);
void zentavo_tab_lock_release();
void zentavo_page_reload_when_free(const char* name);
void zentavo_mirror_begin(const char* title);
void zentavo_mirror_text(const char* text);
void zentavo_mirror_button(int id, const char* label, int enabled, int focused);
void zentavo_mirror_menu_item(int depth, const char* text, int command, int grayed);
void zentavo_mirror_end(const char* figures);
void zentavo_page_announce(const char* sentence);
void zentavo_page_copy_text(const char* text);
void zentavo_page_download_screen(const char* file_name);
// palette: colours R G B triples; rows: height rows of row_bytes indices.
void zentavo_page_download_png(const char* file_name, int width, int height, int depth,
                               const uint8_t* palette, int colours, const uint8_t* rows,
                               int row_bytes);
void zentavo_page_download_text(const char* file_name, const char* type, const char* text);
void zentavo_page_files_listen(void* files);
void zentavo_page_files_result(int ok, const char* text);
}

namespace zentavo {

// The text, freed; an empty string for null.
std::string TakePageText(char* text);

}  // namespace zentavo
