// A stand-in gamepad for a program that reads pads as SFML 2.5.1 does on
// Linux (through libudev and /dev/input/js*), on a machine with no input
// devices at all. Preloaded (LD_PRELOAD) with QUADRILO_CONTROLE_FALSO naming
// a directory that the harness (palco.cpp, "controle") keeps:
//
//   DIR/ligado    exists while the pad is plugged in
//   DIR/eventos   a FIFO of struct js_event records, as the kernel's joydev
//                 driver gives them
//   DIR/lidos     when it exists, one line is added to it for every record
//                 the program reads: the record's time (ms) and the moment
//                 it was read (CLOCK_MONOTONIC, µs)
//
// The libudev calls list one joystick, /dev/input/js0, while DIR/ligado
// exists, and the monitor's descriptor is an inotify watch on DIR, so a plug
// or an unplug wakes the program's select() as a udev event would. Opening
// /dev/input/js0 opens the FIFO; the joystick ioctls answer as an Xbox-layout
// pad does under xpad (8 axes, 11 buttons); a read once the pad is pulled out
// fails with ENODEV, as the kernel's does.
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/input-event-codes.h>
#include <linux/joystick.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/types.h>
#include <unistd.h>

#define NO "/dev/input/js0"
#define CAMINHO_SYS "/sys/devices/virtual/input/input90/js0"
#define NOME "Microsoft X-Box 360 pad (stand-in)"
#define MAX_ABERTOS 8

struct udev {
    int nada;
};
struct udev_monitor {
    int fd;
};
struct udev_enumerate {
    int nada;
};
struct udev_list_entry {
    int nada;
};
struct udev_device {
    int nada;
};

static struct udev contexto;
static struct udev_monitor monitor = {-1};
static struct udev_enumerate enumeracao;
static struct udev_list_entry entrada;
static struct udev_device dispositivo;

// Descriptors of the FIFO handed out for the device node.
static std::atomic<int> abertos[MAX_ABERTOS] = {-1, -1, -1, -1, -1, -1, -1, -1};

static const char* pasta() {
    const char* p = getenv("QUADRILO_CONTROLE_FALSO");
    return p != nullptr ? p : "/nonexistent";
}

static void caminho(char* destino, size_t tamanho, const char* nome) {
    snprintf(destino, tamanho, "%s/%s", pasta(), nome);
}

static int ligado() {
    char c[4096];
    caminho(c, sizeof c, "ligado");
    return access(c, F_OK) == 0;
}

using Open = int (*)(const char*, int, ...);
using Read = ssize_t (*)(int, void*, size_t);
using Ioctl = int (*)(int, unsigned long, ...);
using Close = int (*)(int);

template <class F>
F seguinte(const char* nome) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nome));
}
static Open open_real() {
    static const Open f = seguinte<Open>("open");
    return f;
}
static Read read_real() {
    static const Read f = seguinte<Read>("read");
    return f;
}
static Ioctl ioctl_real() {
    static const Ioctl f = seguinte<Ioctl>("ioctl");
    return f;
}
static Close close_real() {
    static const Close f = seguinte<Close>("close");
    return f;
}

static bool nosso(int fd) {
    if (fd < 0)
        return false;
    for (const std::atomic<int>& aberto : abertos)
        if (aberto.load() == fd)
            return true;
    return false;
}

static void anotar(int fd) {
    for (std::atomic<int>& aberto : abertos) {
        int livre = -1;
        if (aberto.compare_exchange_strong(livre, fd))
            return;
    }
}

static void esquecer(int fd) {
    for (std::atomic<int>& aberto : abertos) {
        int esse = fd;
        aberto.compare_exchange_strong(esse, -1);
    }
}

extern "C" {

// ---- The device node ----

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): libc names them reserved words
int open(const char* nome, int flags, ...) {
    mode_t modo = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list args;
        va_start(args, flags);
        modo = va_arg(args, mode_t);
        va_end(args);
    }
    if (strcmp(nome, NO) != 0)
        return open_real()(nome, flags, modo);
    if (!ligado()) {
        errno = ENOENT;
        return -1;
    }
    char c[4096];
    caminho(c, sizeof c, "eventos");
    const int fd = open_real()(c, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        anotar(fd);
    return fd;
}

static void registrar(const js_event* eventos, ssize_t bytes) {
    char c[4096];
    caminho(c, sizeof c, "lidos");
    if (access(c, F_OK) != 0)
        return;
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    FILE* f = fopen(c, "a");
    if (f == nullptr)
        return;
    for (ssize_t k = 0; k < bytes / static_cast<ssize_t>(sizeof *eventos); ++k)
        fprintf(f, "%u %lld\n", eventos[k].time, static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000);
    fclose(f);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): libc names them reserved words
ssize_t read(int fd, void* dados, size_t tamanho) {
    if (!nosso(fd))
        return read_real()(fd, dados, tamanho);
    // Pulled out: the kernel's joydev answers ENODEV from then on.
    if (!ligado()) {
        errno = ENODEV;
        return -1;
    }
    const ssize_t n = read_real()(fd, dados, tamanho);
    if (n > 0 && n % static_cast<ssize_t>(sizeof(js_event)) == 0)
        registrar(static_cast<const js_event*>(dados), n);
    return n;
}

// Xbox 360 pad under xpad: left stick, left trigger, right stick, right
// trigger, d-pad.
static const unsigned char EIXOS[] = {ABS_X, ABS_Y, ABS_Z, ABS_RX, ABS_RY, ABS_RZ, ABS_HAT0X, ABS_HAT0Y};
#define N_BOTOES 11

static int responder(unsigned long pedido, void* arg) {
    if (pedido == JSIOCGAXES) {
        *static_cast<unsigned char*>(arg) = sizeof EIXOS;
        return 0;
    }
    if (pedido == JSIOCGBUTTONS) {
        *static_cast<unsigned char*>(arg) = N_BOTOES;
        return 0;
    }
    if (pedido == JSIOCGAXMAP) {
        memset(arg, 0, _IOC_SIZE(JSIOCGAXMAP));
        memcpy(arg, EIXOS, sizeof EIXOS);
        return 0;
    }
    if (_IOC_TYPE(pedido) == 'j' && _IOC_NR(pedido) == 0x13 && _IOC_DIR(pedido) == _IOC_READ) {
        const size_t espaco = _IOC_SIZE(pedido);
        const size_t n = strlen(NOME) + 1 < espaco ? strlen(NOME) + 1 : espaco;
        memcpy(arg, NOME, n);
        return static_cast<int>(n);
    }
    errno = EINVAL;
    return -1;
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): libc names them reserved words
int ioctl(int fd, unsigned long pedido, ...) noexcept {
    va_list args;
    va_start(args, pedido);
    void* arg = va_arg(args, void*);
    va_end(args);
    if (nosso(fd))
        return responder(pedido, arg);
    return ioctl_real()(fd, pedido, arg);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): libc names them reserved words
int close(int fd) {
    if (nosso(fd))
        esquecer(fd);
    return close_real()(fd);
}

// ---- libudev: one joystick while the pad is plugged in ----

struct udev* udev_new() {
    return &contexto;
}
struct udev* udev_unref(struct udev* u) {
    static_cast<void>(u);
    return nullptr;
}

struct udev_monitor* udev_monitor_new_from_netlink(struct udev* u, const char* nome) {
    static_cast<void>(u);
    static_cast<void>(nome);
    if (monitor.fd < 0) {
        monitor.fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (monitor.fd < 0 ||
            inotify_add_watch(monitor.fd, pasta(), IN_CREATE | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM | IN_ATTRIB) < 0)
            return nullptr;
    }
    return &monitor;
}
int udev_monitor_filter_add_match_subsystem_devtype(struct udev_monitor* m, const char* s, const char* t) {
    static_cast<void>(m);
    static_cast<void>(s);
    static_cast<void>(t);
    return 0;
}
int udev_monitor_enable_receiving(struct udev_monitor* m) {
    static_cast<void>(m);
    return 0;
}
int udev_monitor_get_fd(struct udev_monitor* m) { return m->fd; }
// Whatever changed in the directory, the program rescans (a null device asks
// it to), and the scan sees the pad as it is now.
struct udev_device* udev_monitor_receive_device(struct udev_monitor* m) {
    char lixo[4096];
    while (read_real()(m->fd, lixo, sizeof lixo) > 0) {
    }
    return nullptr;
}
struct udev_monitor* udev_monitor_unref(struct udev_monitor* m) {
    static_cast<void>(m);
    return nullptr;
}

struct udev_enumerate* udev_enumerate_new(struct udev* u) {
    static_cast<void>(u);
    return &enumeracao;
}
int udev_enumerate_add_match_subsystem(struct udev_enumerate* e, const char* s) {
    static_cast<void>(e);
    static_cast<void>(s);
    return 0;
}
int udev_enumerate_scan_devices(struct udev_enumerate* e) {
    static_cast<void>(e);
    return 0;
}
struct udev_list_entry* udev_enumerate_get_list_entry(struct udev_enumerate* e) {
    static_cast<void>(e);
    return ligado() ? &entrada : nullptr;
}
struct udev_enumerate* udev_enumerate_unref(struct udev_enumerate* e) {
    static_cast<void>(e);
    return nullptr;
}
const char* udev_list_entry_get_name(struct udev_list_entry* l) {
    static_cast<void>(l);
    return CAMINHO_SYS;
}
struct udev_list_entry* udev_list_entry_get_next(struct udev_list_entry* l) {
    static_cast<void>(l);
    return nullptr;
}

struct udev_device* udev_device_new_from_syspath(struct udev* u, const char* caminhoSys) {
    static_cast<void>(u);
    return caminhoSys != nullptr && strcmp(caminhoSys, CAMINHO_SYS) == 0 ? &dispositivo : nullptr;
}
struct udev_device* udev_device_unref(struct udev_device* d) {
    static_cast<void>(d);
    return nullptr;
}
const char* udev_device_get_devnode(struct udev_device* d) { return d != nullptr ? NO : nullptr; }
const char* udev_device_get_syspath(struct udev_device* d) { return d != nullptr ? CAMINHO_SYS : nullptr; }
const char* udev_device_get_action(struct udev_device* d) {
    static_cast<void>(d);
    return nullptr;
}
const char* udev_device_get_property_value(struct udev_device* d, const char* chave) {
    if (d == nullptr || chave == nullptr)
        return nullptr;
    if (strcmp(chave, "ID_INPUT_JOYSTICK") == 0)
        return "1";
    if (strcmp(chave, "ID_VENDOR_ID") == 0)
        return "045e";
    if (strcmp(chave, "ID_MODEL_ID") == 0)
        return "028e";
    return nullptr;
}
struct udev_device* udev_device_get_parent_with_subsystem_devtype(struct udev_device* d, const char* s, const char* t) {
    static_cast<void>(d);
    static_cast<void>(s);
    static_cast<void>(t);
    return nullptr;
}
const char* udev_device_get_sysattr_value(struct udev_device* d, const char* nome) {
    static_cast<void>(d);
    static_cast<void>(nome);
    return nullptr;
}

} // extern "C"
