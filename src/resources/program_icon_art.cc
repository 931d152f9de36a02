#include "resources/pixel_art.h"

// The program icon: a red lottery ball carrying the highest number.
// Each character is a key of kPixelArtPalette.
namespace zentavo {
namespace {

// One string a row, so the picture reads as it looks.
// clang-format off
const char* const kRows[32] = {
    "................................",
    "...........kkkkkkkkkk...........",
    "........kkkRRRRRRRRRRkkk........",
    ".......kkRRRRRRRRRRRrRrkk.......",
    "......kkRWWWRRRRRRRRRRRrkk......",
    ".....kRWWWWWWRRRRRRRRRrrrrk.....",
    "....kRWWWWWWWRRRRRRRRRRrrrrk....",
    "...kkRWWWWWWWRRkkRRRRRrRrrrkk...",
    "..kkRWWWWWWWkkkWWkkkRRRrRrrrkk..",
    "..kRRWWWWWkkWWWWWWWWkkrrrrrrrk..",
    "..kRRRWWWkkWWWWWWWWWWkkrrrrrrk..",
    ".kRRRRRRRkWWWWWWWWWWWWkrrrrrrrk.",
    ".kRRRRRRkWWWWWWWWWWWWWWkrrrrrrk.",
    ".kRRRRRRkWWWWWbWWWbbbWWkrrrrrrk.",
    ".kRRRRRRkWWWWbbWWbWWWbWkrrrrrrk.",
    ".kRRRRRkWWWWbWbWWWWWWb.Wkrrrrrk.",
    ".kRRRRRkWWWbWWbWWWWbbWW.krrrrrk.",
    ".krRRRRRkWWbbbbbWWbWWW.krrrrrrk.",
    ".kRRRRRRkWWWWWbWWbWWW.Wkrrrrrrk.",
    ".krRrRrRkWWWWWbWWbbbbb.krrrrrrk.",
    ".krrRRRrRkWWWWWWWWW.W.krrrrrrrk.",
    "..krrRrRrkkWWW.W.W.W.kkrrrrrrk..",
    "..krrrRrRrkkWWWWW.W.kkrrrrrrrk..",
    "..kkrrrrrrrrkkkW.kkkrrrrrrrrkk..",
    "...kkrrrrrrrrrrkkrrrrrrrrrrkk...",
    "....krrrrrrrrrrrrrrrrrrrrrrk....",
    ".....krrrrrrrrrrrrrrrrrrrrk.....",
    "......kkrrrrrrrrrrrrrrrrkk......",
    ".......kkrrrrrrrrrrrrrrkk.......",
    "........kkkrrrrrrrrrrkkk........",
    "...........kkkkkkkkkk...........",
    "................................",
};
// clang-format on

}  // namespace

const PixelArt kProgramIconArt = {32, 32, kRows};

}  // namespace zentavo
