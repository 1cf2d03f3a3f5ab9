/*
 * Turns each callback of the partner consent and QR sign-in modules into a short text report, so
 * that a test can wait for an outcome and compare it as a string.
 */
#pragma once

#include "Flows/FlowTest.h"

#include <Quorvex/Ui/ConfirmAuxScope.h>
#include <Quorvex/Ui/SigninQr.h>

namespace quorvex::test {

class PartnerConsentHost final : public HostRecord, public ConfirmAuxScopeModuleOutput {
public:
    void confirmAuxScopeDidSuccesshWith(const QString& given) override
    {
        // Stored before the report, so that whatever runs on the report already finds the
        // cryptogram.
        cryptogram = given;
        note("allowed");
    }
    void confirmAuxScopeDidPressClose() override { note("closed"); }
    void confirmAuxScopeDidPressForbid() override { note("forbidden"); }

    QString cryptogram;
};

class SigninQrHost final : public HostRecord, public SigninQrModuleOutput {
public:
    void signinQrModuleDidAcceptSignin() override { note("accepted"); }
    void signinQrModuleDidDeclineSignin() override { note("declined"); }
    void signinQrModuleDidExpireSignin() override { note("expired"); }
    void signinQrModuleDidClose() override { note("closed"); }
};

} // namespace quorvex::test
