#include "Modules/ChoosedOption/ChoosedOptionModule.h"

#include <Quorvex/Ui/ProcessCoordinatorError.h>

#include <gtest/gtest.h>

namespace quorvex {
namespace {

TEST(ChoosedOption, BothAssembliesRefuseAnEmptyListOfOptions)
{
    const StepContext step{{}, {ProcessType::migration, "id"}, QDateTime::currentDateTimeUtc().addDays(1)};
    for (const auto makeModule : {&ChoosePhoneAssembly::makeModule, &ChooseEmailAssembly::makeModule}) {
        EXPECT_THROW((void)makeModule({step, {}}, nullptr), ProcessCoordinatorException);
        EXPECT_TRUE(makeModule({step, {{.id = "1", .title = "+7 900 123-45-67"}}}, nullptr).view);
    }
}

} // namespace
} // namespace quorvex
