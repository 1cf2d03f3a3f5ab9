// The entry points of libFuzzer. QUORVEX_FUZZ_TARGET names the target; Scripts/fuzz sets it.

#include "Fuzz/Targets.h"
#include "Support/PrivateHome.h"

#include <QApplication>

#include <algorithm>

static const quorvex::fuzz::Target* target = nullptr;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    using quorvex::fuzz::targets;
    static const quorvex::test::PrivateHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: libFuzzer leaves through exit(), which ends Qt's own statics first.
    [[maybe_unused]] static const auto* const application = new QApplication(*argc, *argv);
    const QByteArray name = qgetenv("QUORVEX_FUZZ_TARGET");
    target = std::find_if(targets.begin(), targets.end(), [&](const auto& known) { return name == known.name; });
    quorvex::fuzz::require(target != targets.end(), "QUORVEX_FUZZ_TARGET names a target");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    target->run(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
