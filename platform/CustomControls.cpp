/*
 * Holds one process-wide map from class name to a headless factory and an opaque window factory,
 * guarded by one mutex. Registering writes one slot of the entry and creates the entry on first
 * use. Lookups copy the factory out while holding the lock.
 */
#include "platform/CustomControls.h"

#include <map>
#include <mutex>

namespace zorvex {

namespace {

struct CustomControlClass {
    HeadlessFactory headless;
    std::any window;
};

// The function-local statics are built on first call, so registration that runs from other static
// initialisers still finds the mutex and map ready.
std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, CustomControlClass>& Registry() {
    static std::map<std::string, CustomControlClass> classes;
    return classes;
}

}  // namespace

void RegisterCustomControl(const std::string& className, HeadlessFactory factory) {
    std::lock_guard lock(RegistryMutex());
    Registry()[className].headless = std::move(factory);
}

void RegisterCustomControlWindow(const std::string& className, std::any factory) {
    std::lock_guard lock(RegistryMutex());
    Registry()[className].window = std::move(factory);
}

HeadlessFactory FindHeadlessFactory(const std::string& className) {
    std::lock_guard lock(RegistryMutex());
    auto it = Registry().find(className);
    return it == Registry().end() ? HeadlessFactory() : it->second.headless;
}

std::any FindWindowFactory(const std::string& className) {
    std::lock_guard lock(RegistryMutex());
    auto it = Registry().find(className);
    return it == Registry().end() ? std::any() : it->second.window;
}

}  // namespace zorvex
