/* Loads every SVG given on the command line with SDL2_image, the same reader
 * the game draws with, and fails when one does not load, has no size or
 * draws nothing at all. With an output folder it also saves each picture as
 * PNG so the art can be looked at.
 *
 * Build: gcc -O2 -o /tmp/svgcheck tools/art/svgcheck.c $(pkg-config --cflags --libs sdl2 SDL2_image)
 * Use:   /tmp/svgcheck [-o OUTDIR] [-s SCALE] file.svg...
 */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int visible_pixels(SDL_Surface *s)
{
    SDL_Surface *c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    int count = 0;
    if (!c)
        return -1;
    SDL_LockSurface(c);
    for (int y = 0; y < c->h; ++y) {
        const Uint8 *row = (const Uint8 *)c->pixels + y * c->pitch;
        for (int x = 0; x < c->w; ++x)
            if (row[4 * x + 3] > 16)
                ++count;
    }
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return count;
}

/* content/sprites/dishes/a/crudo.svg -> dishes__a__crudo.png */
static void png_name(const char *svg, const char *outdir, char *out, size_t n)
{
    const char *p = strstr(svg, "sprites/");
    char flat[512];
    size_t k = 0;
    p = p ? p + 8 : svg;
    for (; *p && k + 1 < sizeof flat; ++p)
        flat[k++] = (*p == '/') ? '_' : *p;
    flat[k] = 0;
    if (k > 4 && strcmp(flat + k - 4, ".svg") == 0)
        flat[k - 4] = 0;
    snprintf(out, n, "%s/%s.png", outdir, flat);
}

int main(int argc, char **argv)
{
    const char *outdir = NULL;
    double scale = 1.0;
    int failures = 0, checked = 0;
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        if (strcmp(argv[i], "-o") == 0 && i + 1 < argc)
            outdir = argv[++i];
        else if (strcmp(argv[i], "-s") == 0 && i + 1 < argc)
            scale = atof(argv[++i]);
        else {
            fprintf(stderr, "usage: %s [-o OUTDIR] [-s SCALE] file.svg...\n", argv[0]);
            return 2;
        }
    }
    if (SDL_Init(0) != 0 || !(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) {
        fprintf(stderr, "SDL/SDL_image init failed: %s\n", SDL_GetError());
        return 2;
    }
    for (; i < argc; ++i) {
        SDL_Surface *s = NULL;
        ++checked;
        if (scale == 1.0) {
            s = IMG_Load(argv[i]);
        } else {
            SDL_RWops *rw = SDL_RWFromFile(argv[i], "rb");
            SDL_Surface *probe = rw ? IMG_LoadSVG_RW(rw) : NULL;
            if (rw)
                SDL_RWclose(rw);
            if (probe) {
                rw = SDL_RWFromFile(argv[i], "rb");
                s = IMG_LoadSizedSVG_RW(rw, (int)(probe->w * scale), (int)(probe->h * scale));
                SDL_RWclose(rw);
                SDL_FreeSurface(probe);
            }
        }
        if (!s) {
            printf("FAIL %s: %s\n", argv[i], IMG_GetError());
            ++failures;
            continue;
        }
        if (s->w <= 0 || s->h <= 0) {
            printf("FAIL %s: empty size %dx%d\n", argv[i], s->w, s->h);
            ++failures;
        } else if (visible_pixels(s) <= 0) {
            printf("FAIL %s: draws nothing\n", argv[i]);
            ++failures;
        } else if (outdir) {
            char png[1024];
            png_name(argv[i], outdir, png, sizeof png);
            if (IMG_SavePNG(s, png) != 0) {
                printf("FAIL %s: cannot save %s: %s\n", argv[i], png, IMG_GetError());
                ++failures;
            }
        }
        SDL_FreeSurface(s);
    }
    printf("%d checked, %d failed\n", checked, failures);
    IMG_Quit();
    SDL_Quit();
    return failures ? 1 : 0;
}
