/* The least an SDL2 program can do to put one frame in the analyzer's window:
 * open a 640 x 480 window with the same title and renderer, fill a
 * streaming texture of the same format with one colour, present it once,
 * and exit. Its time from exec to exit is the floor for the start-up of
 * `zentavo` run with ZENTAVO_EXIT_AFTER_FIRST_FRAME set.
 *
 * usage: zentavo_minimal_window
 */
#include <SDL.h>
#include <stdint.h>
#include <stdio.h>

enum { kWidth = 640, kHeight = 480 };

static uint32_t frame[kWidth * kHeight];

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "zentavo_minimal_window: %s\n", SDL_GetError());
    return 1;
  }
  int status = 1;
  SDL_Window* window = SDL_CreateWindow("Calvoria 'Zentavo' Lottery Analyzer",
                                        SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                        kHeight, SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer = NULL;
  SDL_Texture* texture = NULL;
  if (window) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer) {
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                kWidth, kHeight);
  }
  if (texture) {
    for (int i = 0; i < kWidth * kHeight; ++i) frame[i] = 0x008080;
    SDL_UpdateTexture(texture, NULL, frame, kWidth * (int)sizeof frame[0]);
    SDL_RenderCopy(renderer, texture, NULL, NULL);
    SDL_RenderPresent(renderer);
    status = 0;
  } else {
    fprintf(stderr, "zentavo_minimal_window: %s\n", SDL_GetError());
  }
  if (texture) SDL_DestroyTexture(texture);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}
