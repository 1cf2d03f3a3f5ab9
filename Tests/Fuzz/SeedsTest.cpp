#include "Fuzz/Targets.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace quorvex::test {

// The seeds include each input with which a fuzzer once broke a rule. A broken rule aborts, after the name of the seed
// that broke it.
TEST(FuzzSeeds, BreakNoRule)
{
    for (const fuzz::Target& target : fuzz::targets) {
        const QFileInfoList seeds =
            QDir(QStringLiteral(QUORVEX_FUZZ_SEEDS "/") + target.name).entryInfoList(QDir::Files);
        EXPECT_FALSE(seeds.isEmpty()) << target.name;
        for (const QFileInfo& seed : seeds) {
            QFile file(seed.filePath());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            std::fprintf(stderr, "Seed %s/%s\n", target.name, qPrintable(seed.fileName()));
            target.run(file.readAll());
        }
    }
}

} // namespace quorvex::test
