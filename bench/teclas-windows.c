/* What reading the game's twelve keys costs on Windows, as the game reads
 * them there once a frame (SFML's isKeyPressed is GetAsyncKeyState): 6000
 * frames' worth of reads back to back, then the wall time and this process's
 * CPU time per frame, in microseconds. Built by script/bench-windows and run
 * under Wine, where a key's state may be asked of the wineserver, a process
 * of its own: the script measures that one's CPU from outside. */
#include <stdio.h>
#include <windows.h>

static const int TECLAS[] = {VK_ESCAPE, VK_RETURN, VK_LEFT, VK_RIGHT, '1',  '2',
                             '3',       'C',       'M',     VK_F11,   VK_LMENU, VK_RMENU};

static double segundos(FILETIME t) {
    ULARGE_INTEGER u;
    u.LowPart = t.dwLowDateTime;
    u.HighPart = t.dwHighDateTime;
    return (double)u.QuadPart / 1e7;
}

static double cpu(void) {
    FILETIME criado, fim, nucleo, usuario;
    GetProcessTimes(GetCurrentProcess(), &criado, &fim, &nucleo, &usuario);
    return segundos(nucleo) + segundos(usuario);
}

int main(void) {
    const int quadros = 6000;
    LARGE_INTEGER f, t0, t1;
    int seguradas = 0;
    QueryPerformanceFrequency(&f);
    const double c0 = cpu();
    QueryPerformanceCounter(&t0);
    for (int q = 0; q < quadros; ++q)
        for (int k = 0; k < (int)(sizeof TECLAS / sizeof TECLAS[0]); ++k)
            seguradas += (GetAsyncKeyState(TECLAS[k]) & 0x8000) != 0;
    QueryPerformanceCounter(&t1);
    const double c1 = cpu();
    const double parede = (double)(t1.QuadPart - t0.QuadPart) / (double)f.QuadPart;
    printf("%.2f %.2f %d\n", parede / quadros * 1e6, (c1 - c0) / quadros * 1e6, seguradas);
    return 0;
}
