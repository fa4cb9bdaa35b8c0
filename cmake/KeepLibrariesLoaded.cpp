// Linked into sanitized programs only. SDL unloads the graphics driver when its window closes, after which the leak
// check would take the driver's own globals for leaks. So nothing is ever unloaded.
extern "C" int dlclose(void*) {
    return 0;
}
