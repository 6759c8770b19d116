// Renders the game's icon to a PNG of one size: render-icon SVG SIZE PNG
#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SVG SIZE PNG\n", argv[0]);
        return 2;
    }
    // Text that is not a number becomes 0, which the check on the next step refuses before
    // SDL_image is asked to draw.
    const int size = std::atoi(argv[2]);
    SDL_RWops* file = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* picture = file && size > 0 ? IMG_LoadSizedSVG_RW(file, size, size) : nullptr;
    // The loader leaves the stream open, so it is closed here whether or not a picture came out.
    if (file) SDL_RWclose(file);
    if (!picture || IMG_SavePNG(picture, argv[3]) != 0) {
        std::fprintf(stderr, "%s: cannot render %s at %s pixels: %s\n", argv[0], argv[1], argv[2],
                     SDL_GetError());
        return 1;
    }
    SDL_FreeSurface(picture);
    return 0;
}
