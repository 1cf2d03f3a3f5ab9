// What the sanitizers must overlook in the libraries under a program with windows.

// What these libraries keep until the process ends is not ours to free.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig\nleak:libQt6WebEngineCore\nleak:libnss\nleak:libnspr\nleak:libdbus\nleak:_dri.so\n";
}

// The web engine deletes some of its own objects through a base class without a virtual destructor.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "new_delete_type_mismatch=0";
}
