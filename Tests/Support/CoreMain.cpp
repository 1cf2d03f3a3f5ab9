/*
 * Runs the tests under a QCoreApplication, with the private home in place beforehand.
 */
#include "Support/PrivateHome.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const quorvex::test::PrivateHome home;
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
